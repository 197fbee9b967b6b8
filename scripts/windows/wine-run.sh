#!/bin/sh
# Runs one Windows program under Wine (the tests' runner; env.sh sets the prefix and paths).
# A start that fails for Wine's own reasons (the connection to the wineserver lost) is tried
# once more, never more: a test that fails for its own reasons fails at once.
set -u
err=$(mktemp)
wine "$@" 2>"$err"
rc=$?
cat "$err" >&2
if [ "$rc" -ne 0 ] && grep -qiE 'wineserver|wine client error|could not load kernel32' "$err"; then
    echo "wine-run.sh: Wine failed to start the program; trying once more" >&2
    wine "$@"
    rc=$?
fi
rm -f "$err"
exit "$rc"
