#!/bin/sh
# Sets up, builds and runs every test (unit tests and the windows on the offscreen platform).
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
