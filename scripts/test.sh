#!/usr/bin/env bash
# Everything the CI checks: the full build with all tests on the offscreen
# platform, and the calculation core again under ASan and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMAVEK_BUILD_DIR:-$root/build}
san=${build}-sanitize

bash "$root/scripts/setup-debian.sh"

# The sanitizer build and its tests share nothing with the main build, so
# they run beside it: each build alone leaves a core idle while it
# configures, links and waits on its last long compilation. Their output is
# kept apart and shown once the main tests are done.
generator=()
if [ ! -f "$san/CMakeCache.txt" ] && [ -z "${CMAKE_GENERATOR:-}" ]; then
  generator=(-G Ninja)
fi
mkdir -p "$san"
san_log="$san/run.log"
# Line tables are enough for the sanitizers' reports. A session of its own,
# so that a failing main build can stop all of it.
setsid -w bash -c '
  set -e
  cmake -S "$1" -B "$2" "${@:3}"
  cmake --build "$2" -j"$(nproc)"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$2" --output-on-failure -j"$(nproc)"' sanitizer-run \
  "$root" "$san" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DLUMAVEK_CALC_ONLY=ON -DLUMAVEK_SANITIZE=ON > "$san_log" 2>&1 &
san_run=$!
trap 'kill -- -"$san_run" 2>/dev/null || kill "$san_run" 2>/dev/null || true' EXIT

LUMAVEK_SETUP_DONE=1 bash "$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
# One test more than there are cores: a few of them spend most of their time
# waiting on a display server or on the packaging tools.
ctest --test-dir "$build" --output-on-failure -j"$(($(nproc) + 1))"

san_status=0
wait "$san_run" || san_status=$?
trap - EXIT
echo "--- calculation core under the sanitizers ($san) ---"
cat "$san_log"
if [ "$san_status" -ne 0 ]; then
  echo "The sanitizer build or its tests failed." >&2
  exit "$san_status"
fi
echo "All tests passed."
