#!/bin/sh
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ (core only, ASan+UBSan).
set -eu
cd "$(dirname "$0")/.."
LAUNCHER=""
if command -v ccache >/dev/null 2>&1; then
    LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi
# shellcheck disable=SC2086
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTK_FUZZ=ON -DTK_BUILD_GUI=OFF -DTK_BUILD_TESTS=OFF $LAUNCHER >/dev/null
targets=$(cut -d' ' -f1 build-fuzz/fuzz-targets.txt)
# shellcheck disable=SC2086
cmake --build build-fuzz -j2 --target $targets
