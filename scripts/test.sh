#!/usr/bin/env bash
# Everything the CI checks: the full build with all tests on the offscreen
# platform, then the calculation core again under ASan and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMAVEK_BUILD_DIR:-$root/build}

bash "$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

san=${build}-sanitize
generator=()
if [ ! -f "$san/CMakeCache.txt" ] && [ -z "${CMAKE_GENERATOR:-}" ]; then
  generator=(-G Ninja)
fi
# Line tables are enough for the sanitizers' reports.
cmake -S "$root" -B "$san" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DLUMAVEK_CALC_ONLY=ON -DLUMAVEK_SANITIZE=ON
cmake --build "$san" -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$san" --output-on-failure -j"$(nproc)"
echo "All tests passed."
