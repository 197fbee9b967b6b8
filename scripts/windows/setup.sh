#!/bin/sh
# Installs the Debian packages the Windows build, its installer and its tests under Wine need,
# when some are missing. One package a line, so that each addition says why it is there.
set -eu
PACKAGES="
g++-mingw-w64-x86-64-posix
gcc-mingw-w64-x86-64-posix
binutils-mingw-w64-x86-64
googletest
dpkg-dev
debian-archive-keyring
perl
python3
wine
wine64
nsis
xvfb
xdotool
x11-apps
imagemagick
"
# shellcheck disable=SC2086
exec "$(dirname "$0")/../install-packages.sh" " for the Windows build" --no-install-recommends $PACKAGES
