#!/bin/sh
# The Windows part of the test command: builds the program, its tests and its installer for
# Windows (Qt from the cache folder, built first on a new machine) and runs them under Wine on
# an Xvfb display: the unit tests, the window tests on the offscreen platform, a director's
# evening driven by xdotool (its page must be the Linux build's to the byte), then the
# installer, installed silently, after which the installed program must show its main window
# (a screenshot lands in build-win/shots/) and the uninstaller must leave the data alone.
set -eu
HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
. "$HERE/env.sh"
step() { echo "== windows: $1 ($(date +%T))"; }

step "build and installer"
INSTALLER=$("$HERE/package.sh" | tail -n 1)
QT="$("$HERE/build-qt.sh")"
tk_wine_env "$QT" "$("$HERE/build-deps.sh" "$QT")"
trap 'tk_stop_xvfb; wineserver -k 2>/dev/null || true' EXIT
tk_start_xvfb
# One wineserver for the whole run instead of one per test program.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    step "new Wine prefix"
    wineboot -i >/dev/null 2>&1 || true
fi
wineserver -p

step "unit and window tests under Wine"
ctest --test-dir "$ROOT/build-win" --output-on-failure -j2

step "an evening on the Windows build, its page against the Linux build's"
"$ROOT/scripts/test-evening-xvfb.sh" windows

step "installer"
"$HERE/test-installer.sh" "$INSTALLER"
step "done"
