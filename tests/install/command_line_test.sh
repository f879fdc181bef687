#!/usr/bin/env bash
# The installed commands, and the three small programs the launcher starts
# (which have none), at a terminal without a display: --help and
# --version answer and succeed (and fail, saying why, when their answer
# cannot be written), anything else is a usage error, and with no
# display to show a window on each says so in one line and fails, instead of
# Qt's abort.
#   command_line_test.sh BUILD_DIR SCRATCH
set -euo pipefail
build=$1 scratch=$2
# Each run names its locale; the one the tests run in must not reach them.
unset LC_ALL LANGUAGE
rm -rf "$scratch"
mkdir -p "$scratch"
prefix="$scratch/Modelářské programy/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs the installed command $1 with the rest as arguments, with no display
# of any kind and an English locale unless LC_ALL says otherwise; sets
# status, out and err.
run() {
  local command=$1
  shift
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL="${LC_ALL:-C.UTF-8}" \
    "${display_env[@]}" "$(path_of "$command")" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null
  status=$?
  set -e
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}
# The installed file that runs as $1: a command, or a program of the
# launcher's folder.
path_of() {
  case $1 in
    Kolinda) echo "$utilities/1/Kolinda" ;;
    Merota) echo "$utilities/2/Merota" ;;
    Sarvina) echo "$utilities/3/Sarvina" ;;
    *) echo "$prefix/bin/$1" ;;
  esac
}
utilities=$(dirname "$(find "$prefix" -path '*/hangarix/Hangarix' -type f | head -n1)")
lines() { [ -z "$1" ] && echo 0 || printf '%s\n' "$1" | wc -l; }
display_env=()

# A display number nobody serves.
free_display=900
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done

for command in hangarix lumavek Kolinda Merota Sarvina; do
  title="${command^} 1.0"

  for option in --help -h; do
    run "$command" "$option"
    [ "$status" -eq 0 ] || fail "$command $option exited with $status"
    [[ $out == "Usage: $command [OPTION]"* ]] || fail "$command $option printed: $out"
    [[ $out == *"--version"* ]] || fail "$command $option does not name --version: $out"
    [ -z "$err" ] || fail "$command $option wrote to standard error: $err"
  done
  LC_ALL=cs_CZ.UTF-8 run "$command" --help
  [ "$status" -eq 0 ] && [[ $out == "Použití: $command [VOLBA]"* ]] ||
    fail "$command --help in a Czech locale ($status): $out"

  for option in --version -V; do
    run "$command" "$option"
    [ "$status" -eq 0 ] || fail "$command $option exited with $status"
    [ "$out" = "$title" ] || fail "$command $option printed: $out"
    [ -z "$err" ] || fail "$command $option wrote to standard error: $err"
  done

  # An answer that cannot be written is a failure, said in one line.
  for option in --help --version; do
    for target in full closed; do
      set +e
      if [ "$target" = full ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 "$(path_of "$command")" "$option" \
          >/dev/full 2>"$scratch/err" </dev/null
      else
        env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 "$(path_of "$command")" "$option" \
          >&- 2>"$scratch/err" </dev/null
      fi
      status=$?
      set -e
      err=$(cat "$scratch/err")
      [ "$status" -ne 0 ] && [ "$status" -lt 128 ] ||
        fail "$command $option with standard output $target exited with $status"
      [ "$(lines "$err")" -eq 1 ] && [[ $err == "$command: write error: "* ]] ||
        fail "$command $option with standard output $target said: $err"
    done
  done

  # Lumavek takes model files; a word that is no option is one.
  usage_errors=("--bogus" "-x" "-platform offscreen")
  [ "$command" = lumavek ] || usage_errors+=("model.txt")
  for args in "${usage_errors[@]}"; do
    # shellcheck disable=SC2086 # each case is split into its arguments
    run "$command" $args
    [ "$status" -eq 2 ] || fail "$command $args exited with $status, not 2"
    [ -z "$out" ] || fail "$command $args wrote to standard output: $out"
    [ "$(lines "$err")" -eq 2 ] && [[ $err == "$command: "*"'${args%% *}'"* ]] &&
      [[ $err == *"'$command --help'"* ]] || fail "$command $args said: $err"
  done

  # No display at all, and one that is named but not there.
  for case in none unreachable; do
    display_env=()
    want="$command: no display to show the window on"
    if [ "$case" = unreachable ]; then
      display_env=("DISPLAY=:$free_display")
      want="$command: cannot open the display (DISPLAY=:$free_display)"
    fi
    run "$command"
    display_env=()
    [ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "$command with display $case exited with $status"
    [ -z "$out" ] || fail "$command with display $case wrote to standard output: $out"
    [ "$(lines "$err")" -eq 1 ] && [[ $err == "$want"* ]] ||
      fail "$command with display $case did not say it in one line: $err"
    [[ $err == *"ssh -X"* && $err != *xvfb* ]] || fail "$command with display $case gives no way out: $err"
  done
  # A model file is no usage error: without a display, the display is missing.
  if [ "$command" = lumavek ]; then
    run "$command" -- model.lumavek
    [ "$status" -eq 1 ] && [[ $err == "$command: no display to show the window on"* ]] ||
      fail "$command model.lumavek without a display ($status): $err"
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "The installed commands behave at the command line."
