#!/bin/sh
# Sets up, builds and runs every test (unit tests and the windows on the offscreen platform).
# Further checks each live in a script of their own, called one a line below.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
./scripts/package-check.sh
