#!/bin/sh
# Installs those of the given Debian packages that are missing; nothing when all are there.
# Usage: install-packages.sh LABEL [--no-install-recommends] PACKAGE...
# apt waits up to ten minutes for a lock another installer holds.
set -eu
label=$1
shift
options=""
if [ "${1:-}" = "--no-install-recommends" ]; then
    options=$1
    shift
fi
missing=""
for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0
echo "Installing$label:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then SUDO=sudo; else
        echo "These Debian packages are missing and this user cannot install them:$missing" >&2
        exit 1
    fi
fi
$SUDO apt-get -o DPkg::Lock::Timeout=600 update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y $options $missing
