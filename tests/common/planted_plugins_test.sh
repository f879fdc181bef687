#!/usr/bin/env bash
# Plugins planted in the folder a user starts a program from never run in
# it. The program lies in a folder whose name is not valid UTF-8 (Latin-2
# bytes), the case in which Qt cannot name the program's folder and once
# took the working folder instead; the program then says it cannot use its
# folder, on standard error and in a box. Each program is started from
# working folders holding Qt plugins and a qt.conf, and asked for them by
# name; a planted plugin that is loaded writes its path into a marker file.
# As a check that the plugins would be loaded if offered, the same plugin is
# loaded from an absolute QT_PLUGIN_PATH folder, the user's own setting.
# Nor does a plugin planted beside a program in a folder it can use run.
#   planted_plugins_test.sh LUMAVEK HANGARIX THEME_PLUGIN STYLE_PLUGIN SCRATCH
set -euo pipefail
lumavek=$1 hangarix=$2 theme=$3 style=$4 scratch=$5
rm -rf "$scratch"
mkdir -p "$scratch"
marker=$scratch/marker

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The programs in a folder named in Latin-2.
folder=$scratch/$'Model\xe1\xf8sk\xe9 programy'
mkdir "$folder"
cp "$lumavek" "$folder/lumavek"
cp "$hangarix" "$folder/hangarix"

# plant FOLDER: the plugins as Qt looks for them below a plugin folder.
plant() {
  mkdir -p "$1/platformthemes" "$1/styles"
  cp "$theme" "$1/platformthemes/libqgtk3.so"
  cp "$style" "$1/styles/libplanted.so"
}
# A working folder with plugins in it.
plant "$scratch/with plugins"
# A working folder with a qt.conf naming a plugin folder elsewhere, which
# also offers the system's platforms (else the program would find no platform
# and end before it looks for a theme).
mkdir -p "$scratch/with qt.conf"
plant "$scratch/named by qt.conf"
system_plugins=$(dirname "$(find /usr/lib /usr/lib64 -path '*/qt6/plugins/platforms/libqoffscreen.so' -print -quit)")
ln -s "$system_plugins" "$scratch/named by qt.conf/platforms"
for conf in qt.conf qt6.conf; do
  printf '[Paths]\nPlugins=%s\n' "$scratch/named by qt.conf" >"$scratch/with qt.conf/$conf"
done
# A folder of the user's own choosing, and a working folder with nothing.
plant "$scratch/users own"
mkdir -p "$scratch/empty"

# run PROGRAM WORKING_FOLDER [VARIABLE=VALUE...]: starts the program there
# on the offscreen platform, asking for the planted theme and style, and
# ends it once it has said that it cannot use its folder (the box it then
# shows would wait for a click); sets `said`.
run() {
  local program=$1 work=$2
  shift 2
  rm -f "$marker"
  coproc RUN {
    cd "$work" &&
      exec env -u QT_PLUGIN_PATH -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 \
        QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME=gtk3 QT_STYLE_OVERRIDE=planted \
        PLANTED_PLUGIN_MARKER="$marker" "$@" "$folder/$program" 2>&1 >/dev/null </dev/null
  }
  local pid=$RUN_PID line
  said=""
  while IFS= read -r -t 60 line <&"${RUN[0]}"; do
    if [[ $line == "$program: "* ]]; then said=$line; break; fi
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
loaded() { [ -s "$marker" ] && tr '\n' ' ' <"$marker"; }

for program in lumavek hangarix; do
  for case in "with plugins" "with qt.conf"; do
    run "$program" "$scratch/$case"
    [[ $said == "$program: Složku programu"* ]] ||
      fail "$program started from a folder $case did not say it cannot use its folder: $said"
    [ ! -s "$marker" ] || fail "$program started from a folder $case ran $(loaded)"
  done
  # A relative QT_PLUGIN_PATH names a folder below the working folder.
  run "$program" "$scratch/with plugins" QT_PLUGIN_PATH=.
  [ ! -s "$marker" ] || fail "$program with QT_PLUGIN_PATH=. ran $(loaded)"

  # The check: an absolute QT_PLUGIN_PATH is the user's own and is honoured.
  run "$program" "$scratch/empty" QT_PLUGIN_PATH="$scratch/users own"
  [[ $said == "$program: "* ]] || fail "$program did not get as far as its message: $said"
  grep -qF "$scratch/users own/platformthemes/libqgtk3.so" "$marker" 2>/dev/null ||
    fail "$program did not load the theme from QT_PLUGIN_PATH, so this test sees nothing: $(loaded)"
done

# The programs in a folder they can use, with a theme planted beside them:
# Qt would search the executable's folder too. The style asked for comes
# from a folder of the user's own, and its loading shows that the program
# has looked for its theme (which Qt does first) without the need to wait
# for a message.
good=$scratch/programs
mkdir -p "$good/platformthemes" "$scratch/users style/styles"
cp "$lumavek" "$good/lumavek"
cp "$hangarix" "$good/hangarix"
cp "$theme" "$good/platformthemes/libqgtk3.so"
cp "$style" "$scratch/users style/styles/libplanted.so"
for program in lumavek hangarix; do
  rm -f "$marker"
  (cd "$scratch/empty" &&
    exec env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
      QT_QPA_PLATFORMTHEME=gtk3 QT_STYLE_OVERRIDE=planted QT_PLUGIN_PATH="$scratch/users style" \
      PLANTED_PLUGIN_MARKER="$marker" "$good/$program" >/dev/null 2>&1 </dev/null) &
  pid=$!
  for _ in $(seq 600); do
    grep -qF "$scratch/users style/styles/libplanted.so" "$marker" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep -qF "$scratch/users style/styles/libplanted.so" "$marker" 2>/dev/null ||
    fail "$program in its own folder never loaded the style asked for: $(loaded)"
  ! grep -qF "$good/" "$marker" 2>/dev/null || fail "$program ran a plugin from its own folder: $(loaded)"
done

[ "$failures" -eq 0 ] || exit 1
echo "No plugin from the working folder runs in either program."
