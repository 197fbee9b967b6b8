#!/bin/sh
# Runs a test in a D-Bus session of its own with a gnome-keyring that it starts, under a home
# folder of its own that is removed afterwards, so the user's own keyring is never touched.
#   run-in-keyring.sh <test executable>
set -eu
test_binary="$1"
home=$(mktemp -d "${TMPDIR:-/tmp}/tk-keyring-XXXXXX")
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
export XDG_RUNTIME_DIR="$home/run" XDG_CACHE_HOME="$home/.cache"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
export TK_KEYRING_HOME="$home"
# The login keyring is made, and unlocked, with this password (read from stdin), so what it
# stores on disk is encrypted.
dbus-run-session -- sh -c '
    printf %s "keyring-test-unlock" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    exec "$0"
' "$test_binary"
