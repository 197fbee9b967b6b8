#!/bin/sh
# Installs the Debian packages the build and the tests need, when some are missing.
# One package a line, so that each addition says why it is there in its own commit.
set -eu
PACKAGES="
cmake
ninja-build
g++
ccache
clang-format-14
qt6-base-dev
qt6-charts-dev
qt6-svg-dev
poppler-utils
libgl-dev
libgtest-dev
libgmock-dev
libbenchmark-dev
fonts-dejavu-core
fonts-liberation
qt6-translations-l10n
dpkg-dev
desktop-file-utils
appstream
clang
libclang-rt-14-dev
xvfb
xdotool
imagemagick
libssh-dev
qtkeychain-qt6-dev
openssh-server
openssh-client
dbus
gnome-keyring
libsecret-tools
chromium
python3
lintian
"
missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then SUDO=sudo; else
        echo "These Debian packages are missing and this user cannot install them:$missing" >&2
        exit 1
    fi
fi
$SUDO apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $missing
