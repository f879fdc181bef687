#!/usr/bin/env bash
# CPack builds a Debian package whose contents unpack to the same layout.
#   package_test.sh BUILD_DIR APP_DIR READY_DIR ICONS_DIR SCRATCH
set -euo pipefail
build=$1 app=$2 ready=$3 icons=$4 scratch=$5
here=$(dirname "$0")
rm -rf "$scratch"
mkdir -p "$scratch"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >/dev/null
shopt -s nullglob
debs=("$scratch"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one package, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ "$(dpkg-deb -f "$deb" Package)" = hangarix ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-wine qt6-translations-l10n libqt6widgets6; do
  [[ $depends == *"$needed"* ]] || fail "does not depend on $needed: $depends"
done
# Read once: a reader that stops early would break dpkg-deb's pipe.
contents=$(dpkg-deb -c "$deb")
# Everything lies below /usr; nothing outside it.
outside=$(awk '{print $6}' <<<"$contents" | grep -v '^\./usr/' | grep -v '^\./$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
# The programs are executable in the package itself, not only once unpacked.
for program in Hangarix 4/Lumavek; do
  grep -q "^-rwxr-xr-x .* \./usr/$app/$program$" <<<"$contents" || fail "$program is not an executable in the package"
done

dpkg-deb -x "$deb" "$scratch/root"
bash "$here/check_layout.sh" "$scratch/root/usr" "$app" "$ready" "$icons" || fail "layout of the unpacked package"

[ "$failures" -eq 0 ] || exit 1
echo "Package $(basename "$deb") is right."
