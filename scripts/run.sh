#!/bin/sh
# Sets up, builds and starts Tasokirjuri.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Tasokirjuri is a desktop program and needs a display, but none is set (DISPLAY and" >&2
    echo "WAYLAND_DISPLAY are empty). Start it from a desktop session, or under Xvfb:" >&2
    echo "  xvfb-run -a ./build/src/tasokirjuri" >&2
    exit 2
fi
exec ./build/src/tasokirjuri
