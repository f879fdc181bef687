#!/usr/bin/env bash
# Checks an installed toolset against the ready folder of the build.
#   check_layout.sh PREFIX_ROOT APP_DIR READY_DIR ICONS_DIR
# PREFIX_ROOT is where the prefix's bin/ and share/ are (for a DESTDIR
# install: DESTDIR + prefix), APP_DIR the launcher's folder relative to it.
set -euo pipefail
root=$1 app=$1/$2 ready=$3 icons=$4
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

listing() { (cd "$1" && find . -mindepth 1 \( -type f -o -type l \) | sed 's|^\./||' | sort); }

# The launcher's folder holds exactly what the ready folder holds.
[ -d "$app" ] || { echo "FAIL: no folder $app" >&2; exit 1; }
if ! diff <(listing "$ready") <(listing "$app") >&2; then
  fail "the installed folder differs from the ready folder (< ready, > installed)"
fi
[ -x "$app/Hangarix" ] || fail "Hangarix is not executable at the root of $app"

# One command and one menu entry per program that is there.
programs=(Hangarix)
[ -e "$ready/4/Lumavek" ] && programs+=(Lumavek)
[ -d "$ready/4/images" ] || [ ! -e "$ready/4/Lumavek" ] || fail "Lumavek has no images folder"
for program in "${programs[@]}"; do
  command=$root/bin/${program,,}
  [ -x "$command" ] || { fail "no command $command"; continue; }
  # The command leads to the program in the launcher's folder.
  target=$(sed -n 's|^exec "$here/\(.*\)" "$@"$|\1|p' "$command")
  [ -n "$target" ] || { fail "$command starts nothing"; continue; }
  resolved=$(readlink -f "$root/bin/$target" || true)
  case $program in
    Hangarix) want=$app/Hangarix ;;
    Lumavek) want=$app/4/Lumavek ;;
  esac
  [ "$resolved" = "$(readlink -f "$want")" ] || fail "$command starts $resolved, not $want"

  id=cz.hangarix.$program
  desktop=$root/share/applications/$id.desktop
  metainfo=$root/share/metainfo/$id.metainfo.xml
  [ -f "$desktop" ] || fail "no menu entry $desktop"
  [ -f "$metainfo" ] || fail "no AppStream data $metainfo"
  if [ -f "$desktop" ]; then
    grep -qx "Exec=${program,,}" "$desktop" || fail "$desktop does not run ${program,,}"
    grep -qx "Icon=$id" "$desktop" || fail "$desktop does not name the icon $id"
  fi
  if [ -d "$icons" ] && ! ls "$root"/share/icons/hicolor/*/apps/"$id".* >/dev/null 2>&1; then
    fail "no icon $id"
  fi
done

# Nothing else is a command or a menu entry.
[ "$(ls "$root/bin" | wc -l)" -eq "${#programs[@]}" ] || fail "unexpected commands: $(ls "$root/bin")"
[ "$(ls "$root/share/applications" | wc -l)" -eq "${#programs[@]}" ] || fail "unexpected menu entries"

# The icons, when the build drew them, all under hicolor.
if [ -d "$icons" ]; then
  if ! diff <(listing "$icons") <(listing "$root/share/icons/hicolor") >&2; then
    fail "the installed icons differ from the drawn ones"
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) in the layout under $root" >&2
  exit 1
fi
echo "Layout under $root is right: ${programs[*]}."
