#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that
# are missing, and makes the locales the tests run in (Czech, English, C).
# Runs as root, or through sudo when not root; without sudo it says which
# command to run as root and stops.
# With --fuzz also what the fuzz targets need.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libgif-dev
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
  libmpfr-dev
  fonts-wine fonts-dejavu-core
  xvfb xauth
  desktop-file-utils appstream dpkg-dev file xdotool
  scdoc lintian
  poppler-utils
  locales
)
# The tests pass in the first two (tests/locales); British English is there
# to try the English windows in, with its own date and paper conventions.
locales=(cs_CZ.UTF-8 en_US.UTF-8 en_GB.UTF-8)

# The fuzz targets (README, "Fuzzing") need clang besides.
if [ "${1:-}" = --fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# locale -a spells them in its own way: cs_CZ.utf8.
missing_locales=()
available=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -d '-')
for l in "${locales[@]}"; do
  spelled=$(printf '%s' "$l" | tr '[:upper:]' '[:lower:]' | tr -d '-')
  if ! grep -qxF "$spelled" <<<"$available"; then
    missing_locales+=("$l")
  fi
done

if [ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    {
      [ ${#missing[@]} -eq 0 ] || echo "These Debian packages are missing: ${missing[*]}"
      [ ${#missing_locales[@]} -eq 0 ] || echo "These locales are missing: ${missing_locales[*]}"
      echo "Installing them takes root, and there is no sudo here. Run this as root"
      echo "(it asks for root's password), then run your command again:"
      echo
      command="bash $(printf '%q' "$(cd "$(dirname "$0")" && pwd)/setup-debian.sh")${*:+ $*}"
      echo "  su -c '${command//\'/\'\\\'\'}'"
    } >&2
    exit 1
  fi
fi

export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing Debian packages: ${missing[*]}"
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "Making the missing locales: ${missing_locales[*]}"
  for l in "${missing_locales[@]}"; do
    # Named in /etc/locale.gen (commented out or not there), so that
    # locale-gen keeps making it.
    line="$l UTF-8"
    if grep -qE "^# *${line}\$" /etc/locale.gen 2>/dev/null; then
      "${as_root[@]}" sed -i -E "s/^# *(${line})\$/\\1/" /etc/locale.gen
    elif ! grep -qxF "$line" /etc/locale.gen 2>/dev/null; then
      printf '%s\n' "$line" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${as_root[@]}" locale-gen
fi
