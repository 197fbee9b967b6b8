#!/bin/sh
# Sets up, builds and runs every test (unit tests and the windows on the offscreen platform).
# Further checks each live in a script of their own, called one a line below.
set -eu
cd "$(dirname "$0")/.."
# Warnings fail the build here, so that CI keeps the code free of them.
export TK_WERROR="${TK_WERROR:-ON}"
./scripts/setup.sh
./scripts/check-format.sh
./scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
./scripts/test-evening-xvfb.sh
./scripts/package-check.sh
./scripts/test-core-only.sh
./scripts/test-sanitizers.sh
./scripts/fuzz-check.sh
# The Windows build, its installer and their tests under Wine (Qt for Windows comes from a
# cache folder and is built there on a new machine). TK_TEST_WINDOWS=0 leaves them out.
if [ "${TK_TEST_WINDOWS:-1}" != 0 ]; then
    ./scripts/windows/setup.sh
    ./scripts/windows/test.sh
fi
