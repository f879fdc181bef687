#!/usr/bin/env bash
# QtTest programs started as a user starts them, with nothing redirected and
# a home that holds the program's settings already, leave that home as it
# was: every file with the same bytes, nothing added (no settings, no
# ~/.qttest, no caches).
# usage: untouched_test.sh SCRATCH PROGRAM CLASS... [-- PROGRAM CLASS...]...
set -euo pipefail
scratch=$1
shift
rm -rf "$scratch"
home=$scratch/home
mkdir -p "$home/.config/Hangarix"
cat >"$home/.config/Hangarix/Lumavek.conf" <<'SETTINGS'
[models]
lastFolder=/nikde
recent=/nikde/Čáp.lumavek
SETTINGS

snapshot() {
  (cd "$home" && find . -printf '%y %m %p\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort)
}
before=$(snapshot)

status=0
run() {
  local program=$1 class
  shift
  for class in "$@"; do
    if ! env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME -u XDG_RUNTIME_DIR \
        HOME="$home" "$program" "$class" >"$scratch/$class.log" 2>&1; then
      echo "$(basename "$program") $class failed:"
      cat "$scratch/$class.log"
      status=1
    fi
  done
}
group=()
for argument in "$@"; do
  if [ "$argument" = -- ]; then
    run "${group[@]}"
    group=()
  else
    group+=("$argument")
  fi
done
[ ${#group[@]} -eq 0 ] || run "${group[@]}"

if ! diff <(printf '%s\n' "$before") <(snapshot); then
  echo "The tests changed the home above (< before, > after)."
  status=1
fi
exit "$status"
