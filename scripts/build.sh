#!/bin/sh
# Configures and builds everything into build/ (Ninja, CMake). Uses ccache when the machine has it.
set -eu
cd "$(dirname "$0")/.."
# Paths are hashed relative to the clone, so build/ and build-core/ share what ccache keeps.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
LAUNCHER=""
if command -v ccache >/dev/null 2>&1; then
    LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi
# TK_WERROR=ON in the environment (the test command sets it) makes warnings errors.
WERROR=""
if [ -n "${TK_WERROR:-}" ]; then
    WERROR="-DTK_WERROR=$TK_WERROR"
fi
# shellcheck disable=SC2086
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $LAUNCHER $WERROR >/dev/null
cmake --build build
