#!/usr/bin/env bash
# The .ts files are complete and up to date:
#   check.sh LUPDATE LRELEASE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lupdate=$1
lrelease=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
bash "$here/../scripts/update-translations.sh" "$lupdate" --into "$work"
for ts in "$here"/*.ts; do
  name=$(basename "$ts")
  if ! cmp -s "$ts" "$work/$name"; then
    echo "$name is not up to date with the sources (run scripts/update-translations.sh):"
    diff -u "$ts" "$work/$name" | head -40
    status=1
  fi
  if grep -nE 'type="(unfinished|vanished|obsolete)"' "$ts"; then
    echo "$name has entries without a finished translation"
    status=1
  fi
  if ! "$lrelease" -silent "$ts" -qm "$work/${name%.ts}.qm"; then
    echo "lrelease does not take $name"
    status=1
  fi
done
exit $status
