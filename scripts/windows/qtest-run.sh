#!/bin/sh
# Runs one Qt Test program under Wine and shows what it reported. Run under Wine, a Qt program
# has no console, so Qt Test writes its lines where no pipe sees them; they go to a file here
# (the `-o` option) and are printed after the run, so that ctest shows them on a failure.
#   qtest-run.sh <test.exe> [test functions and options]
set -u
here=$(cd "$(dirname "$0")" && pwd)
program="$1"
shift
log=$(mktemp "${TMPDIR:-/tmp}/tk-qtest-XXXXXX")
"$here/wine-run.sh" "$program" -o "$log,txt" "$@"
rc=$?
cat "$log"
rm -f "$log"
exit "$rc"
