#!/bin/sh
# Configures, builds and tests the core alone (no Qt windows) into build-core/, as a machine
# without Qt would: the core must stand on its own.
set -eu
cd "$(dirname "$0")/.."
# Paths are hashed relative to the clone, so build/ and build-core/ share what ccache keeps.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
LAUNCHER=""
if command -v ccache >/dev/null 2>&1; then
    LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi
# shellcheck disable=SC2086
cmake -S . -B build-core -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTK_BUILD_GUI=OFF \
    -DTK_WERROR="${TK_WERROR:-ON}" $LAUNCHER >/dev/null
cmake --build build-core
ctest --test-dir build-core --output-on-failure -j2
