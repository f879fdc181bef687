#!/usr/bin/env bash
# Installs the toolset into a prefix whose path holds spaces and Czech
# letters and, on a virtual X display of its own and from an unrelated
# current folder:
#   - runs the installed `hangarix`, clicks "Výpočet polohy těžiště" and
#     checks that the installed Lumavek shows its window "Lumavek 1.0" while
#     the launcher stays open;
#   - clicks the other three captions and checks that each starts its
#     installed program from 1/, 2/ and 3/ while the launcher stays open;
#   - runs the installed `lumavek` and checks that it is the same program.
#   start_from_launcher_test.sh BUILD_DIR APP_DIR SCRATCH
# Exits with 77 (skipped) only when Xvfb is not installed.
set -euo pipefail
build=$1 app=$2 scratch=$3

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIPPED: Xvfb is not installed (Debian package xvfb, which scripts/setup-debian.sh" \
       "installs), so there is no display to run the installed launcher on."
  exit 77
fi
command -v xdotool >/dev/null 2>&1 ||
  { echo "FAIL: xdotool is not installed (scripts/setup-debian.sh installs it)" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"
prefix="$scratch/Modelářské programy/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null
lumavek_file=$(readlink -f "$prefix/$app/4/Lumavek")

started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# Xvfb chooses a free display itself and writes its number, so tests that
# run at the same time cannot take the same one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
started+=($!)
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  kill -0 "${started[0]}" 2>/dev/null || break
  sleep 0.1
done
[ -s "$scratch/display" ] ||
  { echo "FAIL: Xvfb did not start:" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

fail() { echo "FAIL: $*" >&2; exit 1; }
# The visible windows called exactly $1.
windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
# Waits up to 20 s for a visible window called $1 and prints its id.
wait_window() {
  for _ in $(seq 200); do
    local found
    found=$(windows "$1" | head -n1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}
# The real file of the program that shows window $1.
program_of() { readlink -f "/proc/$(xdotool getwindowpid "$1")/exe"; }
# Ends process $1 (not ours to wait for) and waits until it is gone.
end_process() {
  kill "$1"
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  fail "process $1 did not end"
}

# Whether window $1 carries the window class that the installed menu entry
# of program $2 names, by which a dock finds the entry and its icon.
has_entry_class() {
  local class
  class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/cz.hangarix.$2.desktop")
  [ -n "$class" ] && xdotool search --class "^$class\$" 2>/dev/null | grep -qx "$1"
}

cd /

# The launcher, through its command.
"$prefix/bin/hangarix" &
launcher=$!
started+=("$launcher")
window=$(wait_window 'Hangarix 1\.0') || fail "the launcher window did not show"
[ "$(xdotool getwindowpid "$window")" = "$launcher" ] || fail "the launcher window belongs to another process"
[ -z "$(windows 'Lumavek 1\.0')" ] || fail "a Lumavek window was there before the click"
has_entry_class "$window" Hangarix || fail "the launcher window's class is not its menu entry's"

# Into "Výpočet polohy těžiště", whose label starts at 200,224.
xdotool mousemove --window "$window" 212 231 click 1
lumavek=$(wait_window 'Lumavek 1\.0') || fail "Lumavek did not show after the click"
pid=$(xdotool getwindowpid "$lumavek")
started+=("$pid")
[ "$(program_of "$lumavek")" = "$lumavek_file" ] ||
  fail "the click started $(program_of "$lumavek"), not $lumavek_file"
[ "$pid" != "$launcher" ] || fail "Lumavek's window belongs to the launcher"
has_entry_class "$lumavek" Lumavek || fail "the Lumavek window's class is not its menu entry's"
[ "$(windows 'Lumavek 1\.0' | wc -l)" -eq 1 ] || fail "one click opened more than one Lumavek window"
kill -0 "$launcher" 2>/dev/null || fail "the launcher did not stay open"
[ -n "$(windows 'Hangarix 1\.0')" ] || fail "the launcher window went away"
end_process "$pid"
kill -0 "$launcher" 2>/dev/null || fail "the launcher ended with Lumavek"
echo "The installed launcher started $lumavek_file."

# The three small programs, each from its caption: label position, folder,
# program and the start of its window's caption.
for entry in "16 36 1/Kolinda Kolinda" "168 60 2/Merota Merota" "16 208 3/Sarvina Sarvina"; do
  read -r x y file name <<<"$entry"
  want=$(readlink -f "$prefix/$app/$file")
  [ -z "$(windows "$name 1\\.0 .*")" ] || fail "a $name window was there before the click"
  xdotool mousemove --window "$window" $((x + 12)) $((y + 7)) click 1
  shown=$(wait_window "$name 1\\.0 .*") || fail "$name did not show after the click on its caption"
  pid=$(xdotool getwindowpid "$shown")
  started+=("$pid")
  [ "$(program_of "$shown")" = "$want" ] || fail "the click started $(program_of "$shown"), not $want"
  [ "$pid" != "$launcher" ] || fail "$name's window belongs to the launcher"
  end_process "$pid"
  kill -0 "$launcher" 2>/dev/null || fail "the launcher ended with $name"
  echo "The installed launcher started $want."
done

# Lumavek through its own command.
"$prefix/bin/lumavek" &
direct=$!
started+=("$direct")
lumavek=$(wait_window 'Lumavek 1\.0') || fail "the lumavek command showed no Lumavek window"
[ "$(xdotool getwindowpid "$lumavek")" = "$direct" ] || fail "the Lumavek window is not the command's"
[ "$(program_of "$lumavek")" = "$lumavek_file" ] ||
  fail "the lumavek command started $(program_of "$lumavek"), not $lumavek_file"
echo "The installed lumavek command started $lumavek_file."
