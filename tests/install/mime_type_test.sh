#!/usr/bin/env bash
# The file type of Lumavek's models as the desktop's MIME database takes it:
# built with the system's own definitions beside it, it must load without a
# complaint, know the glob, the parent type, the icon and the magic.
#   mime_type_test.sh PACKAGE_FILE SCRATCH
set -euo pipefail
package=$1 scratch=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$scratch"
mkdir -p "$scratch/mime/packages"
system=/usr/share/mime/packages/freedesktop.org.xml
[ -f "$system" ] && cp "$system" "$scratch/mime/packages/"
cp "$package" "$scratch/mime/packages/cz.hangarix.Lumavek.xml"
# Named in XDG_DATA_DIRS, the database is where the tool expects one (it
# warns about any other place).
if ! out=$(XDG_DATA_DIRS=$scratch XDG_DATA_HOME=$scratch update-mime-database "$scratch/mime" 2>&1) || [ -n "$out" ]; then
  fail "update-mime-database: $out"
fi
db=$scratch/mime
grep -qx '50:application/x-lumavek+json:\*.lumavek' "$db/globs2" || fail "no glob *.lumavek in $(cat "$db/globs2" | grep -i lumavek)"
grep -qx 'application/x-lumavek+json application/json' "$db/subclasses" || fail "not a sub-class of application/json"
grep -qx 'application/x-lumavek+json:cz.hangarix.Lumavek' "$db/icons" || fail "no file icon"
grep -qa '"lumavek-model"' "$db/magic" || fail "no magic on \"lumavek-model\""
[ -f "$db/application/x-lumavek+json.xml" ] || fail "the type was not defined"
grep -q 'xml:lang="cs">Model Lumavek<' "$db/application/x-lumavek+json.xml" || fail "no Czech name"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "The model file type is defined."
