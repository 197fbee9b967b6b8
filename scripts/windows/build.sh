#!/bin/sh
# Builds the program and its tests for 64-bit Windows into build-win/, against the Qt that
# build-qt.sh made and the libssh and QtKeychain of build-deps.sh (each built first when the
# cache does not hold it yet).
set -eu
HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
. "$HERE/env.sh"
QT="$("$HERE/build-qt.sh")"
DEPS="$("$HERE/build-deps.sh" "$QT")"
cd "$ROOT"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
LAUNCHER=""
if command -v ccache >/dev/null 2>&1; then
    LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi
WERROR=""
if [ -n "${TK_WERROR:-}" ]; then
    WERROR="-DTK_WERROR=$TK_WERROR"
fi
# Qt's toolchain, with the other libraries' folder among the places searched for Windows files.
mkdir -p build-win
printf 'include("%s")\nlist(APPEND CMAKE_FIND_ROOT_PATH "%s")\n' \
    "$QT/lib/cmake/Qt6/qt.toolchain.cmake" "$DEPS" >build-win/toolchain.cmake
# pkg-config reads libssh's file of the Windows build, never the machine's own, and anew each
# time (-U), as a rebuilt library folder has a new name. -O2 as on
# Linux: at -O3 GCC 12 gives false -Wrestrict warnings on std::string copies.
# shellcheck disable=SC2086
PKG_CONFIG_LIBDIR="$DEPS/lib/pkgconfig" PKG_CONFIG_PATH="" \
    cmake -S . -B build-win -G Ninja -U '*LIBSSH*' -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/build-win/toolchain.cmake" \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTK_QT_PREFIX="$QT" \
    -DQt6Keychain_DIR="$DEPS/lib/cmake/Qt6Keychain" $LAUNCHER $WERROR >/dev/null
cmake --build build-win
