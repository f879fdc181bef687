#!/usr/bin/env bash
# Set-up and build into build/ (or $LUMAVEK_BUILD_DIR): everything, or the
# targets named in $LUMAVEK_BUILD_TARGETS (scripts/run.sh: the programs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMAVEK_BUILD_DIR:-$root/build}
# scripts/test.sh has done the set-up already when it calls this.
if [ -z "${LUMAVEK_SETUP_DONE:-}" ]; then
  bash "$root/scripts/setup-debian.sh"
fi
# Ninja starts a target's compilations before the libraries it links are
# done, which keeps both cores of a small machine busy; a build folder made
# earlier with another generator keeps it.
generator=()
if [ ! -f "$build/CMakeCache.txt" ] && [ -z "${CMAKE_GENERATOR:-}" ]; then
  generator=(-G Ninja)
fi
targets=()
for t in ${LUMAVEK_BUILD_TARGETS:-}; do
  targets+=(--target "$t")
done
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
