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
# shellcheck disable=SC2086
exec "$(dirname "$0")/install-packages.sh" "" $PACKAGES
