#!/bin/sh
# Fails when a C++ file of src/, tests/, bench/ or fuzz/ differs from what clang-format 14 makes
# of it with the repository's .clang-format. Mend with: clang-format-14 -i <file>
set -eu
cd "$(dirname "$0")/.."
FORMAT=clang-format-14
command -v "$FORMAT" >/dev/null 2>&1 || FORMAT=clang-format
if ! "$FORMAT" --version | grep -q 'version 14\.'; then
    echo "check-format: clang-format 14 is needed, found: $("$FORMAT" --version)" >&2
    exit 1
fi
folders=""
for d in src tests bench fuzz; do
    [ -d "$d" ] && folders="$folders $d"
done
# tests/fixtures holds sample inputs, not the program's code.
# shellcheck disable=SC2086
find $folders -path tests/fixtures -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print |
    sort | xargs -r "$FORMAT" --dry-run --Werror
echo "check-format: every file is formatted"
