#!/usr/bin/env bash
# `cmake --install` lays the toolset out as the ready folder, both into a
# staging root (as a package build does) and into a prefix whose path holds
# spaces and Czech letters, and with the same modes under a umask that lets
# nobody else in.
#   install_test.sh BUILD_DIR APP_DIR READY_DIR ICONS_DIR SCRATCH
set -euo pipefail
build=$1 app=$2 ready=$3 icons=$4 scratch=$5
here=$(dirname "$0")
rm -rf "$scratch"
mkdir -p "$scratch"

DESTDIR="$scratch/staging" cmake --install "$build" --prefix /usr >"$scratch/staging.log"
bash "$here/check_layout.sh" "$scratch/staging/usr" "$app" "$ready" "$icons"
# Each file comes from one install rule only.
twice=$(sed -n 's/^-- \(Installing\|Up-to-date\): //p' "$scratch/staging.log" | sort | uniq -d)
[ -z "$twice" ] || { echo "FAIL: installed more than once: $twice" >&2; exit 1; }

prefix="$scratch/Modelářské programy/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null
bash "$here/check_layout.sh" "$prefix" "$app" "$ready" "$icons"

# Whatever the umask of whoever installs, every user can run the programs.
(umask 077 && DESTDIR="$scratch/private" cmake --install "$build" --prefix /usr >/dev/null)
bash "$here/check_layout.sh" "$scratch/private/usr" "$app" "$ready" "$icons"
