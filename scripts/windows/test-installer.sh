#!/bin/sh
# Tries the Windows installer ($1) under Wine on the display test.sh started: a silent
# install, the installed program started with only what the installer put beside it (its
# main window must show at its designed size; the screenshot lands in build-win/shots/), then
# a silent uninstall, which must remove the program and leave the registers alone.
set -eu
HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
INSTALLER=$1
SHOTS="$ROOT/build-win/shots"
mkdir -p "$SHOTS"
C="$WINEPREFIX/drive_c"
DIR="$C/Program Files/Tasokirjuri"
fail() {
    echo "installer test: $1" >&2
    exit 1
}
# A director's register in the per-user data folder, which the uninstaller must leave.
APPDATA_DIR=$(find "$C/users" -mindepth 3 -maxdepth 3 -path '*/AppData/Roaming' | head -n 1)
[ -n "$APPDATA_DIR" ] || fail "the Wine prefix has no AppData\\Roaming"
DATA="$APPDATA_DIR/Tasokirjuri"
rm -rf "$DATA" "$DIR"
mkdir -p "$DATA"
printf 'A:Aino Esimerkki,QSK,1525\r\n' >"$DATA/pikapeli.dat"

# Installed as a user installs it, but without questions; Wine's own start is tried again
# once when it fails for Wine's reasons.
"$HERE/wine-run.sh" "$INSTALLER" /S
for f in tasokirjuri.exe Qt6Core.dll Qt6Widgets.dll Qt6Charts.dll plugins/platforms/qwindows.dll \
    libstdc++-6.dll libssh.dll libqt6keychain.dll qt.conf translations/qtbase_fi.qm \
    licenses/COPYING.txt licenses/libssh/copyright \
    licenses/qt/QT_VERSION uninstall.exe; do
    [ -f "$DIR/$f" ] || fail "the installer left out $f"
done
[ -f "$C/ProgramData/Microsoft/Windows/Start Menu/Programs/Tasokirjuri.lnk" ] ||
    fail "no start-menu entry"
echo "installed: $(find "$DIR" -type f | wc -l) files, $(du -sh "$DIR" | cut -f1)"

# Only the installed DLLs: no WINEPATH into the build's Qt or the MinGW folders.
(cd "$DIR" && env -u WINEPATH -u QT_QPA_PLATFORM -u QT_PLUGIN_PATH \
    wine 'C:\Program Files\Tasokirjuri\tasokirjuri.exe' >"$SHOTS/installed.log" 2>&1) &
WINE_PID=$!
WID=""
for _ in $(seq 120); do
    WID=$(xdotool search --onlyvisible --name '^Tasokirjuri$' 2>/dev/null | head -n 1 || true)
    [ -n "$WID" ] && break
    sleep 0.5
done
[ -n "$WID" ] || fail "the installed program showed no main window (see $SHOTS/installed.log)"
sleep 2 # the first paint
eval "$(xdotool getwindowgeometry --shell "$WID")"
import -window root "$SHOTS/installed-main-window.png"
echo "main window ${WIDTH}x${HEIGHT} (screenshot: $SHOTS/installed-main-window.png)"
# The designed client area is 797 x 557 below the menu bar; a window manager's frame, when
# there is one, comes outside it.
[ "$WIDTH" -ge 797 ] && [ "$WIDTH" -le 830 ] && [ "$HEIGHT" -ge 570 ] && [ "$HEIGHT" -le 640 ] ||
    fail "the main window is ${WIDTH}x${HEIGHT}, not at its designed size"
xdotool key --window "$WID" ctrl+q
for _ in $(seq 40); do
    kill -0 "$WINE_PID" 2>/dev/null || break
    sleep 0.5
done
if kill -0 "$WINE_PID" 2>/dev/null; then
    import -window root "$SHOTS/installed-at-close.png"
    fail "the program did not close on Ctrl+Q (see $SHOTS/installed-at-close.png)"
fi

# The uninstaller runs from a copy of itself and returns at once: wait for the files to go.
wine 'C:\Program Files\Tasokirjuri\uninstall.exe' /S
for _ in $(seq 60); do
    [ -e "$DIR/tasokirjuri.exe" ] || break
    sleep 0.5
done
[ ! -e "$DIR/tasokirjuri.exe" ] || fail "the uninstaller left the program"
[ ! -e "$C/ProgramData/Microsoft/Windows/Start Menu/Programs/Tasokirjuri.lnk" ] ||
    fail "the uninstaller left the start-menu entry"
[ "$(cat "$DATA/pikapeli.dat")" = "$(printf 'A:Aino Esimerkki,QSK,1525\r\n')" ] ||
    fail "the uninstaller touched the register"
echo "installer test passed: installed, started, closed, uninstalled; the data stayed"
