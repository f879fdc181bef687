#!/usr/bin/env bash
# Everything the CI checks: the full build with all tests on the offscreen
# platform; the calculation core again under ASan and UBSan; and the
# libraries compiled once more without the build-speed settings, so that a
# source missing an include fails here rather than hidden by a unity build.
# Each part reports; the script fails when any part failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMAVEK_BUILD_DIR:-$root/build}
san=${build}-sanitize
plain=${build}-plain

bash "$root/scripts/setup-debian.sh"

# A build folder made earlier with another generator keeps it.
generator_for() {
  if [ ! -f "$1/CMakeCache.txt" ] && [ -z "${CMAKE_GENERATOR:-}" ]; then
    echo -G
    echo Ninja
  fi
}

# The sanitizer build and its tests, and the plain build of the libraries,
# share nothing with the main build, so they run beside it: each build alone
# leaves a core idle while it configures, links and waits on its last long
# compilation. Their output is kept apart and shown once the main tests are
# done. Each in a session of its own, so that an interrupted run stops all
# of it.
mkdir -p "$san" "$plain"
san_log="$san/run.log"
plain_log="$plain/run.log"
mapfile -t san_generator < <(generator_for "$san")
mapfile -t plain_generator < <(generator_for "$plain")
# Line tables are enough for the sanitizers' reports.
setsid -w bash -c '
  set -e
  cmake -S "$1" -B "$2" "${@:3}"
  cmake --build "$2" -j"$(nproc)"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$2" --output-on-failure -j"$(nproc)"' sanitizer-run \
  "$root" "$san" "${san_generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DLUMAVEK_CALC_ONLY=ON -DLUMAVEK_SANITIZE=ON > "$san_log" 2>&1 &
san_run=$!
# Compiled only, without debug information: it is the includes that count.
setsid -w bash -c '
  set -e
  cmake -S "$1" -B "$2" "${@:3}"
  cmake --build "$2" -j"$(nproc)" --target libraries' plain-run \
  "$root" "$plain" "${plain_generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0 \
  -DLUMAVEK_BUILD_SPEED=OFF -DLUMAVEK_HARDENING=OFF > "$plain_log" 2>&1 &
plain_run=$!
trap 'for run in "$san_run" "$plain_run"; do kill -- -"$run" 2>/dev/null || kill "$run" 2>/dev/null || true; done' EXIT

main_status=0
if LUMAVEK_SETUP_DONE=1 bash "$root/scripts/build.sh"; then
  # One test more than there are cores: a few of them spend most of their
  # time waiting on a display server or on the packaging tools.
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j"$(($(nproc) + 1))" || main_status=$?
else
  main_status=$?
  echo "The main build failed." >&2
fi

san_status=0
wait "$san_run" || san_status=$?
plain_status=0
wait "$plain_run" || plain_status=$?
trap - EXIT

echo "--- the libraries without the build-speed settings ($plain) ---"
if [ "$plain_status" -ne 0 ]; then
  cat "$plain_log"
else
  echo "Compiled."
fi
echo "--- calculation core under the sanitizers ($san) ---"
cat "$san_log"

failed=()
[ "$main_status" -eq 0 ] || failed+=("the main build or its tests ($build)")
[ "$plain_status" -eq 0 ] || failed+=("the libraries without the build-speed settings ($plain)")
[ "$san_status" -eq 0 ] || failed+=("the sanitizer build or its tests ($san)")
if [ ${#failed[@]} -gt 0 ]; then
  printf 'Failed: %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "All tests passed."
