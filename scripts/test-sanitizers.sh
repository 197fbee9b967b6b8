#!/bin/sh
# Builds the core and the window tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs them; any report fails the run. To keep the test command short on
# two cores it takes every unit test of the core, the widget tests and the window tests that
# read and write files (TK_SANITIZE_ALL=1 takes every window test). -O1 keeps the build short.
set -eu
cd "$(dirname "$0")/.."
LAUNCHER=""
if command -v ccache >/dev/null 2>&1; then
    LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi
# shellcheck disable=SC2086
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DTK_SANITIZE=ON $LAUNCHER >/dev/null
# Only the test programs (unit tests test_*, window tests tst_*), not the benchmarks.
all=$(ninja -C build-asan -t targets all | sed -n 's/^\(te*st_[A-Za-z0-9_]*\): phony$/\1/p' |
    sort -u)
# The window tests that open, save and back up files, or run work beside the window.
chosen="tst_page_open tst_page_save tst_series tst_register_flow tst_backups tst_rating_history
tst_save_questions tst_player_csv tst_big_reads tst_update_undo tst_register_changed tst_table_changes
tst_rounds_window"
widgets=$(ls tests/gui/widgets | sed -n 's/^\(tst_[A-Za-z0-9_]*\)\.cpp$/\1/p')
targets=""
for t in $all; do
    # shellcheck disable=SC2086
    case "$t" in
    test_*) targets="$targets $t" ;;
    *) if [ -n "${TK_SANITIZE_ALL:-}" ] || echo " " $chosen $widgets " " | grep -q " $t "; then
        targets="$targets $t"
    fi ;;
    esac
done
# shellcheck disable=SC2086
cmake --build build-asan -j2 --target $targets
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan-suppressions.txt:print_suppressions=0"
# shellcheck disable=SC2086
regex=$(echo $targets | sed 's/ /|/g')
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j2 -R "^($regex)\$"
