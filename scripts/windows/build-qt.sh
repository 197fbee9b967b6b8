#!/bin/sh
# Builds Qt for 64-bit Windows (MinGW-w64) from Debian's own source packages into a cache
# folder outside the clone, and prints that folder. The folder's name carries the Qt version,
# a hash of the configure options and the compiler's version, so it is rebuilt only when one
# of them changes. Debian's host Qt (/usr) serves as the host tools (moc, rcc, uic).
set -eu
HERE="$(cd "$(dirname "$0")" && pwd)"
. "$HERE/env.sh"

# The host tools must be of the very version that is cross-built.
QT_DEB_VERSION=$(dpkg-query -W -f '${Version}' qt6-base-dev)
QT_VERSION=${QT_DEB_VERSION%%+*}
MINGW_VERSION=$(dpkg-query -W -f '${Version}' g++-mingw-w64-x86-64-posix)

# No D-Bus, OpenGL, SQL or network on Windows: the program uses none of them. Debian's source
# lacks wintab, hence no tablet events. Direct2D stays (PrintSupport's link needs it) and so
# does FreeType (the offscreen platform the window tests run on needs it).
QT_OPTIONS="-release -shared -no-dbus -no-opengl -no-feature-sql -no-feature-network
-no-feature-tabletevent -no-feature-vulkan -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre
-qt-harfbuzz -qt-freetype -nomake examples -nomake tests"
QT_MODULES="qt6-base qt6-charts qt6-svg"

# The hash covers what goes into Qt's build: the options, the modules and the toolchain.
HASH=$( (echo "$QT_OPTIONS $QT_MODULES"; cat "$HERE/mingw-w64.cmake") | sha256sum | cut -c1-12)
NAME=$(echo "qt-mingw-$QT_VERSION-$HASH-gcc$MINGW_VERSION" | tr -c 'A-Za-z0-9.\n-' '_')
PREFIX="$TK_WIN_CACHE/$NAME"
if [ -f "$PREFIX/.complete" ]; then
    echo "$PREFIX"
    exit 0
fi

LOG="$TK_WIN_CACHE/$NAME.log"
WORK="$TK_WIN_CACHE/work-$NAME"
mkdir -p "$TK_WIN_CACHE"
rm -rf "$PREFIX" "$WORK"
mkdir -p "$WORK" "$PREFIX"
echo "Building Qt $QT_VERSION for Windows into $PREFIX (log: $LOG)" >&2
build_qt() {
    # The toolchain goes with the Qt it built: Qt's own toolchain file names it.
    cp "$HERE/mingw-w64.cmake" "$PREFIX/mingw-w64.cmake"

    # Debian's sources through an apt state of this script's own.
    APT="$TK_WIN_CACHE/apt"
    mkdir -p "$APT/parts" "$APT/lists/partial"
    cp "$HERE/debian-sources.sources" "$APT/parts/"
    set -- -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$APT/parts" \
        -o "Dir::State::Lists=$APT/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
    apt-get "$@" update
    cd "$WORK"
    apt-get "$@" source "qt6-base=$QT_DEB_VERSION" qt6-charts
    # Not always served: without it the program writes its SVG itself.
    apt-get "$@" source qt6-svg || echo "qt6-svg's source was not served; building without Qt Svg"

    JOBS=$(tk_win_jobs)
    mkdir build-base
    cd build-base
    # shellcheck disable=SC2086
    ../qt6-base-*/configure -prefix "$PREFIX" -xplatform win32-g++ -qt-host-path /usr \
        $QT_OPTIONS -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PREFIX/mingw-w64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    cmake --build . --parallel "$JOBS"
    cmake --install .
    cd ..
    for module in qt6-charts qt6-svg; do
        src=$(ls -d "$module"-*/ 2>/dev/null | head -n 1)
        [ -n "$src" ] || continue
        mkdir "build-$module"
        cd "build-$module"
        cmake -G Ninja -S "../$src" -B . -DCMAKE_TOOLCHAIN_FILE="$PREFIX/lib/cmake/Qt6/qt.toolchain.cmake" \
            -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_BUILD_TYPE=Release
        cmake --build . --parallel "$JOBS"
        cmake --install .
        cd ..
    done
    # Qt's licences go into the installer with its version.
    mkdir -p "$PREFIX/licenses"
    for d in qt6-base-*/ qt6-charts-*/ qt6-svg-*/; do
        [ -d "$d" ] || continue
        module=${d%%-[0-9]*}
        mkdir -p "$PREFIX/licenses/$module"
        cp "$d"LICENSES/* "$d"debian/copyright "$PREFIX/licenses/$module/"
    done
    echo "$QT_VERSION" >"$PREFIX/licenses/QT_VERSION"
}
# A subshell of its own, outside any condition, so that its first failing step stops it.
set +e
(
    set -e
    build_qt
) >"$LOG" 2>&1
rc=$?
set -e
if [ "$rc" -ne 0 ]; then
    echo "Qt's Windows build failed; the end of $LOG:" >&2
    tail -n 40 "$LOG" >&2
    exit 1
fi
rm -rf "$WORK"
touch "$PREFIX/.complete"
echo "$PREFIX"
