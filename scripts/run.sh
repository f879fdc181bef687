#!/usr/bin/env bash
# Builds the programs (installing what is missing; not the tests and
# benchmarks) and starts Lumavek from the ready folder, laid out as
# installed: build/ready/4/Lumavek beside its images/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMAVEK_BUILD_DIR:-$root/build}
LUMAVEK_BUILD_TARGETS=programs bash "$root/scripts/build.sh"

app="$build/ready/4/Lumavek"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  cat >&2 <<MSG
Built $app, but there is no display to show its window on
(neither DISPLAY nor WAYLAND_DISPLAY is set). Run this from a desktop
session, or log in with "ssh -X" so that the window shows on your desktop.
MSG
  exit 2
fi
exec "$app" "$@"
