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
# The English pictures of those with words, under the same names in en/.
if [ -e "$ready/4/Lumavek" ]; then
  for picture in wing01.gif wing01@2x.gif graf1.gif; do
    [ -f "$app/4/images/en/$picture" ] && [ -f "$app/4/images/$picture" ] ||
      fail "Lumavek has no English and Czech $picture"
  done
fi
# The English translations beside each program, never anywhere else.
[ -f "$app/translations/hangarix_en.qm" ] || fail "Hangarix has no English translation"
[ -f "$app/4/translations/lumavek_en.qm" ] || [ ! -e "$ready/4/Lumavek" ] || fail "Lumavek has no English translation"
[ -f "$app/4/translations/lumavek_cs.qm" ] || [ ! -e "$ready/4/Lumavek" ] || fail "Lumavek has no Czech plural forms"
for small in Kolinda:1 Merota:2 Sarvina:3; do
  name=${small%:*} folder=${small#*:}
  [ -e "$ready/$folder/$name" ] || continue
  for qm in "${name,,}_en.qm" utilities_en.qm; do
    [ -f "$app/$folder/translations/$qm" ] || fail "$name has no $qm beside it"
  done
done
# No translation lies anywhere but beside its program.
stray=$(cd "$app" && find . -name '*.qm' | grep -vE '^\./([1-4]/)?translations/[a-z]+_(en|cs)\.qm$' || true)
[ -z "$stray" ] || fail "translations outside the programs' folders: $stray"
for program in "${programs[@]}"; do
  command=$root/bin/${program,,}
  [ -x "$command" ] || { fail "no command $command"; continue; }
  # The command leads to the program in the launcher's folder.
  # The path is one single-quoted word, in which the shell interprets nothing.
  quoted=$(sed -n 's|^exec "$here"/\(.*\) "$@"$|\1|p' "$command")
  [[ $quoted =~ ^\'([^\']|\'\\\'\')*\'$ ]] || { fail "$command starts nothing or no quoted path: $quoted"; continue; }
  eval "target=$quoted"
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
    # Lumavek opens the model files it is given.
    exec_line="Exec=${program,,}"
    [ "$program" = Lumavek ] && exec_line="Exec=lumavek %F"
    grep -qx "$exec_line" "$desktop" || fail "$desktop does not run ${program,,} as $exec_line"
    grep -qx "Icon=$id" "$desktop" || fail "$desktop does not name the icon $id"
    # The window class the program's windows carry, so that a dock
    # finds the entry and its icon.
    grep -qx "StartupWMClass=$program" "$desktop" || fail "$desktop does not name the window class $program"
  fi
  # The manual page, in English and in Czech, compressed.
  for page in "$root/share/man/man1/${program,,}.1.gz" "$root/share/man/cs/man1/${program,,}.1.gz"; do
    gzip -t "$page" 2>/dev/null || fail "no compressed manual page $page"
  done
  # The menu finds the entry's icon in the hicolor theme at the sizes
  # desktops ask for, and as a drawing for any other size.
  icon=$(sed -n 's/^Icon=//p' "$desktop" 2>/dev/null | head -n1)
  for size in 16 32 48 64 128 256; do
    png=$root/share/icons/hicolor/${size}x${size}/apps/$icon.png
    if [ ! -f "$png" ]; then
      fail "no $size px icon for Icon=$icon of $desktop"
    elif ! file -b "$png" | grep -q "^PNG image data, $size x $size,"; then
      fail "$png is no $size px picture: $(file -b "$png")"
    fi
  done
  svg=$root/share/icons/hicolor/scalable/apps/$icon.svg
  file -b "$svg" 2>/dev/null | grep -q "SVG" || fail "no scalable icon $svg for Icon=$icon"
done

# The file type of Lumavek's models, named by its menu entry and its
# AppStream data.
if [[ " ${programs[*]} " == *" Lumavek "* ]]; then
  mime=$root/share/mime/packages/cz.hangarix.Lumavek.xml
  if [ ! -f "$mime" ]; then
    fail "no file type $mime"
  else
    grep -q 'type="application/x-lumavek+json"' "$mime" || fail "$mime does not define application/x-lumavek+json"
    grep -q '<glob pattern="\*.lumavek"/>' "$mime" || fail "$mime has no glob *.lumavek"
    grep -q '<sub-class-of type="application/json"/>' "$mime" || fail "$mime is no kind of JSON"
    grep -qx "MimeType=application/x-lumavek+json;" "$root/share/applications/cz.hangarix.Lumavek.desktop" ||
      fail "the menu entry does not open application/x-lumavek+json"
    grep -q "<mediatype>application/x-lumavek+json</mediatype>" "$root/share/metainfo/cz.hangarix.Lumavek.metainfo.xml" ||
      fail "the AppStream data does not provide application/x-lumavek+json"
  fi
fi

# Who holds the copyright, and the history.
for doc in copyright changelog.gz; do
  [ -s "$root/share/doc/hangarix/$doc" ] || fail "no $root/share/doc/hangarix/$doc"
done

# Beside Lumavek its calculation for the command line: a program in bin/
# itself, with its manual pages.
commands=${#programs[@]}
if [ -e "$ready/4/Lumavek" ]; then
  commands=$((commands + 1))
  calc=$root/bin/lumavek-calc
  file -b "$calc" 2>/dev/null | grep -q "^ELF .* executable" || fail "no program $calc"
  for page in "$root/share/man/man1/lumavek-calc.1.gz" "$root/share/man/cs/man1/lumavek-calc.1.gz"; do
    gzip -t "$page" 2>/dev/null || fail "no compressed manual page $page"
  done
  # Its drawings come from the helper in Lumavek's folder, found from bin/;
  # file managers ask it for thumbnails of models.
  [ -x "$app/4/lumavek-template" ] || fail "no helper $app/4/lumavek-template"
  thumbnailer=$root/share/thumbnailers/lumavek.thumbnailer
  grep -qx 'Exec=lumavek-calc --thumbnail %s %i %o' "$thumbnailer" 2>/dev/null || fail "no thumbnailer entry $thumbnailer"
  grep -qx 'MimeType=application/x-lumavek+json;' "$thumbnailer" 2>/dev/null || fail "$thumbnailer names no model type"
  scratch_model=$(mktemp -d)
  printf '%s\n' '{"format": "lumavek-model", "version": 1, "layout": "flying-wing", "name": "", "note": "",' \
    '"fields": {"L": "1000", "B1": "250", "B2": "150", "X": "100", "R": "5"}}' > "$scratch_model/m.lumavek"
  if ! "$calc" --thumbnail 64 "$scratch_model/m.lumavek" "$scratch_model/m.png" 2>&1 ||
     ! file -b "$scratch_model/m.png" | grep -q "^PNG image data, 64 x 64,"; then
    fail "the installed lumavek-calc draws no thumbnail"
  fi
  rm -rf "$scratch_model"
fi

# Nothing else is a command or a menu entry.
[ "$(ls "$root/bin" | wc -l)" -eq "$commands" ] || fail "unexpected commands: $(ls "$root/bin")"
[ "$(ls "$root/share/applications" | wc -l)" -eq "${#programs[@]}" ] || fail "unexpected menu entries"

# The icons the build drew, all under hicolor.
if ! diff <(listing "$icons") <(listing "$root/share/icons/hicolor") >&2; then
  fail "the installed icons differ from the drawn ones"
fi

# Everything is readable by every user; only the programs and the commands
# are executable.
# One find reads every mode: a stat per file made this the slowest check.
while IFS= read -r -d '' entry; do
  mode=${entry%% *} entry=${entry#* }
  type=${entry%% *} path=${entry#* }
  if [ "$type" = d ]; then
    want=755
  else
    case $path in
      "$app/Hangarix" | "$app/1/Kolinda" | "$app/2/Merota" | "$app/3/Sarvina" | "$app/4/Lumavek" | "$app/4/lumavek-template" | "$root/bin/"*) want=755 ;;
      *) want=644 ;;
    esac
  fi
  [ "$mode" = "$want" ] || fail "$path has mode $mode, not $want"
done < <(find "$app" "$root/bin" "$root/share" -printf '%m %y %p\0')
# So are the folders above the launcher's that the installation made.
for folder in "$root" "$(dirname "$app")"; do
  mode=$(stat -c %a "$folder")
  [ "$mode" = 755 ] || fail "$folder has mode $mode, not 755"
done

# The installed AppStream data agrees with the menu entries beside it (the
# root is the folder that holds usr/).
if [ "$(basename "$root")" = usr ]; then
  if ! report=$(appstreamcli validate-tree --no-net "$(dirname "$root")" 2>&1); then
    fail "AppStream data of the installed tree: $report"
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) in the layout under $root" >&2
  exit 1
fi
echo "Layout under $root is right: ${programs[*]}."
