#!/usr/bin/env bash
# CPack builds a Debian package whose contents unpack to the same layout,
# whatever the umask of whoever builds it.
#   package_test.sh BUILD_DIR APP_DIR READY_DIR ICONS_DIR SCRATCH HARDENED
# HARDENED is 1 when the build gives the programs the distribution's
# hardening flags (a release build; not a sanitizer build, nor one
# configured without them), 0 otherwise.
set -euo pipefail
build=$1 app=$2 ready=$3 icons=$4 scratch=$5 hardened=$6
here=$(dirname "$0")
rm -rf "$scratch"
mkdir -p "$scratch"

# Built under a umask that lets nobody else in: the package must not care.
(umask 077 && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >/dev/null)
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
for program in Hangarix 1/Kolinda 2/Merota 3/Sarvina 4/Lumavek; do
  grep -q "^-rwxr-xr-x .* \./usr/$app/$program$" <<<"$contents" || fail "$program is not an executable in the package"
done

# Every folder of the package is 0755.
closed=$(grep '^d' <<<"$contents" | grep -v '^drwxr-xr-x ' || true)
[ -z "$closed" ] || fail "folders that not every user may enter: $closed"
# The maintainer can be written to.
[[ $(dpkg-deb -f "$deb" Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] ||
  fail "maintainer without an e-mail address: $(dpkg-deb -f "$deb" Maintainer)"
# The history the package carries is of the version it is.
changelog_version=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/hangarix/changelog.gz |
  gzip -dc | sed -n '1s/^hangarix (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$(dpkg-deb -f "$deb" Version)" ] ||
  fail "changelog is of version '$changelog_version', the package of $(dpkg-deb -f "$deb" Version)"

# Debian's own check of a package: no error and no warning, pedantic tags
# included; informational tags are listed but allowed.
if ! lintian_out=$(lintian --pedantic --display-experimental --fail-on error,warning \
                     --tag-display-limit 0 "$deb" 2>&1); then
  fail "lintian finds errors or warnings"
fi
printf '%s\n' "$lintian_out"

dpkg-deb -x "$deb" "$scratch/root"
# The programs of a hardened build carry the distribution's hardening:
# position-independent, relocations read-only and bound at start, stacks
# protected.
case $hardened in
  1)
    for program in Hangarix 1/Kolinda 2/Merota 3/Sarvina 4/Lumavek; do
      file=$scratch/root/usr/$app/$program
      elf=$(readelf -hlW --dynamic --dyn-syms "$file")
      grep -q 'Type: *DYN' <<<"$elf" || fail "$program is not position-independent"
      grep -q 'GNU_RELRO' <<<"$elf" || fail "$program has no read-only relocations"
      grep -Eq 'BIND_NOW|FLAGS_1.* NOW' <<<"$elf" || fail "$program binds its symbols lazily"
      grep -q '__stack_chk_fail' <<<"$elf" || fail "$program has no stack protector"
    done
    ;;
  0) echo "The build gives the programs no hardening flags; their hardening is not checked." ;;
  *) fail "HARDENED must be 1 or 0, not '$hardened'" ;;
esac

bash "$here/check_layout.sh" "$scratch/root/usr" "$app" "$ready" "$icons" || fail "layout of the unpacked package"

[ "$failures" -eq 0 ] || exit 1
echo "Package $(basename "$deb") is right."
