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
missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0
echo "Installing for the Windows build:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then SUDO=sudo; else
        echo "These Debian packages are missing and this user cannot install them:$missing" >&2
        exit 1
    fi
fi
$SUDO apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends $missing
