#!/usr/bin/env bash
# Installs the toolset into a prefix whose path holds spaces and Czech
# letters, runs the installed `hangarix` command on a virtual X display from
# an unrelated current folder, clicks "Výpočet polohy těžiště" and checks
# that the installed Lumavek starts. Without a built Lumavek a stand-in
# takes its place and records its start.
#   start_from_launcher_test.sh BUILD_DIR APP_DIR SCRATCH real|stand-in
set -euo pipefail

if [ "${1:-}" = --on-display ]; then
  shift
  prefix=$1 app=$2 scratch=$3 kind=$4
  find_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1; }

  cd /
  "$prefix/bin/hangarix" &
  launcher=$!
  trap 'kill "$launcher" 2>/dev/null || true' EXIT

  window=$(find_window '^Hangarix 1\.0$') || { echo "FAIL: the launcher window did not show" >&2; exit 1; }
  # Into "Výpočet polohy těžiště", whose label starts at 200,224.
  xdotool mousemove --window "$window" 212 231 click 1

  if [ "$kind" = real ]; then
    lumavek=$(find_window '^Lumavek 1\.0$') || { echo "FAIL: Lumavek did not show" >&2; exit 1; }
    pid=$(xdotool getwindowpid "$lumavek")
    started=$(readlink -f "/proc/$pid/exe")
    kill "$pid"
  else
    for _ in $(seq 100); do
      [ -s "$scratch/started" ] && break
      sleep 0.1
    done
    [ -s "$scratch/started" ] || { echo "FAIL: nothing was started" >&2; exit 1; }
    IFS='|' read -r started count <"$scratch/started"
    [ "$count" = 0 ] || { echo "FAIL: started with $count arguments" >&2; exit 1; }
  fi
  expected=$(readlink -f "$prefix/$app/4/Lumavek")
  [ "$started" = "$expected" ] || { echo "FAIL: started $started, not $expected" >&2; exit 1; }
  kill -0 "$launcher" || { echo "FAIL: the launcher did not stay open" >&2; exit 1; }
  echo "The installed launcher started $started."
  exit 0
fi

build=$1 app=$2 scratch=$3 kind=$4
rm -rf "$scratch"
mkdir -p "$scratch"
prefix="$scratch/Modelářské programy/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null

if [ "$kind" = stand-in ]; then
  [ ! -e "$prefix/$app/4/Lumavek" ] || { echo "FAIL: a Lumavek was installed, but none was expected" >&2; exit 1; }
  mkdir -p "$prefix/$app/4"
  cat >"$prefix/$app/4/Lumavek" <<STANDIN
#!/bin/sh
printf '%s|%s\n' "\$(readlink -f "\$0")" "\$#" >"$scratch/started"
STANDIN
  chmod +x "$prefix/$app/4/Lumavek"
fi

unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --on-display "$prefix" "$app" "$scratch" "$kind"
