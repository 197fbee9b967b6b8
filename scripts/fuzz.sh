#!/bin/sh
# Runs every fuzz target for the given number of seconds each (default 600), one after the
# other, growing its corpus in build-fuzz/corpus/<target>/ from the seeds (test fixtures and
# fuzz/corpus/<target>/). A finding stops the run and is left as build-fuzz/crash-*.
# Usage: scripts/fuzz.sh [seconds]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
./scripts/fuzz-build.sh
# A smaller quarantine and no fill of new blocks: freed memory is still poisoned for a while,
# but the targets run two to three times as many inputs a second.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:quarantine_size_mb=16:max_malloc_fill_size=0:malloc_context_size=5"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Each line: a target, then its fuzzer arguments (its dictionary, if any, and its seed folders).
while read -r target arguments; do
    mkdir -p "build-fuzz/corpus/$target"
    echo "== $target: ${seconds} s"
    # shellcheck disable=SC2086
    "build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/$target-" "build-fuzz/corpus/$target" $arguments \
        >"build-fuzz/$target.log" 2>&1 || true
    grep -E '^(==[0-9]+==|SUMMARY)' "build-fuzz/$target.log" || true
    # The executions and their rate, from the fuzzer's final statistics.
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$target.log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "build-fuzz/$target.log")
    echo "$target: ${runs:-?} executions, ${rate:-?} per second"
    if ls "build-fuzz/$target-"crash-* "build-fuzz/$target-"leak-* "build-fuzz/$target-"timeout-* \
        >/dev/null 2>&1; then
        echo "$target found a fault: build-fuzz/$target-*" >&2
        exit 1
    fi
done <build-fuzz/fuzz-targets.txt
