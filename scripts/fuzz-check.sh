#!/bin/sh
# Part of the test command: builds the fuzz targets, replays every seed and corpus input
# (test fixtures and fuzz/corpus/), then fuzzes each target for a short bounded time
# (FUZZ_SECONDS, default 20) on a scratch copy, so the repository is never changed.
set -eu
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
./scripts/fuzz-build.sh
# A smaller quarantine and no fill of new blocks: freed memory is still poisoned for a while,
# but the targets run two to three times as many inputs a second.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:quarantine_size_mb=16:max_malloc_fill_size=0:malloc_context_size=5"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
# Each line: a target, then its fuzzer arguments (its dictionary, if any, and its seed folders).
while read -r target arguments; do
    # shellcheck disable=SC2086
    if ! "build-fuzz/fuzz/$target" -runs=0 -artifact_prefix="$scratch/$target-" $arguments \
        >"$scratch/$target.replay" 2>&1; then
        echo "$target: a seed input fails" >&2
        cat "$scratch/$target.replay" >&2
        failed=1
        continue
    fi
    mkdir -p "$scratch/$target"
    # shellcheck disable=SC2086
    if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$scratch/$target-" "$scratch/$target" $arguments >"$scratch/$target.log" 2>&1; then
        echo "$target: fuzzing found a fault" >&2
        tail -60 "$scratch/$target.log" >&2
        failed=1
        continue
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$target.log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$scratch/$target.log")
    echo "$target: seeds replayed, ${seconds} s fuzzed, $runs executions, $rate per second, no fault"
done <build-fuzz/fuzz-targets.txt
exit $failed
