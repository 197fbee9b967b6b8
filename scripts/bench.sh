#!/bin/sh
# Builds the benchmarks and prints one table: each heavy path's time in the program beside a
# baseline measured in the same run, and their ratio. Times are CPU milliseconds; the machine
# may be busy, so read the ratios rather than the times. Not a test: nothing is asserted.
# Extra arguments go to the benchmark programs (e.g. --benchmark_filter=Register).
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
LAUNCHER=""
if command -v ccache >/dev/null 2>&1; then
    LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi
# shellcheck disable=SC2086
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $LAUNCHER >/dev/null
targets="bench_core"
[ -f bench/window_bench.cpp ] && targets="$targets bench_windows"
# shellcheck disable=SC2086
cmake --build build -j2 --target $targets >/dev/null

progress=/dev/null
[ "${BENCH_VERBOSE:-}" ] && progress=/dev/stderr
# Each figure of the first table is the median of this many repetitions (BENCH_REPEAT).
repeat="--benchmark_repetitions=${BENCH_REPEAT:-3}"
table=$(mktemp)
trap 'rm -f "$table"' EXIT
build/bench/bench_core "$repeat" "$@" 2>"$progress" | tee "$table"
if [ -x build/bench/bench_windows ]; then
    QT_QPA_PLATFORM=offscreen build/bench/bench_windows --no-header "$repeat" "$@" 2>"$progress"
fi

# The growth of the register sort over its three sizes, from the rows above.
awk -F'|' '
    /Register sort, .* players/ {
      n++; size = $2; gsub(/[^0-9]/, "", size)
      x[n] = log(size); y[n] = log($3); b[n] = log($4) }
    function slope(v,   i, sx, sy, sxy, sxx) {
      for (i = 1; i <= n; i++) { sx += x[i]; sy += v[i] }
      for (i = 1; i <= n; i++) { sxy += (x[i] - sx / n) * (v[i] - sy / n); sxx += (x[i] - sx / n) ^ 2 }
      return sxy / sxx }
    END { if (n > 1)
      printf "\nFitted slope of log(time) over log(players) of the register sort: %.2f, key-word sort %.2f (1 is linear)\n",
             slope(y), slope(b) }' "$table"

# The history update alone in a fresh process per log size: CPU time, and how far the update
# raised the process's peak memory above what it held before, against the log's size. Beside
# it the baseline, a plain read and write of the same log, also in a fresh process per size:
# fresh memory costs more per byte on a big log on some machines, and the baseline shows how
# much of the growth is that. Each figure is the least of five runs.
echo
echo "History update, 40 players, one process per log: growth of time and memory"
echo
printf '| %-10s | %-8s | %-10s | %-20s | %-15s |\n' "log lines" "log MB" "CPU ms" \
    "peak memory added MB" "baseline CPU ms"
echo "|------------|----------|------------|----------------------|-----------------|"
least() {
    for _ in 1 2 3 4 5; do build/bench/bench_core "$1" "$2"; done | sort -n -k3 | head -1
}
for lines in 100000 1000000 5000000; do
    echo "$(least --history-memory "$lines") $(least --history-baseline "$lines" | cut -d' ' -f3)"
done | awk '
    function slope(y,   i, sx, sy, sxy, sxx) {
      for (i = 1; i <= n; i++) { sx += x[i]; sy += y[i] }
      for (i = 1; i <= n; i++) { sxy += (x[i] - sx / n) * (y[i] - sy / n); sxx += (x[i] - sx / n) ^ 2 }
      return sxy / sxx }
    { printf "| %10d | %8.1f | %10.1f | %20.1f | %15.1f |\n", $1, $2 / 1e6, $3, $4 / 1024, $5
      n = NR; x[n] = log($1); y[n] = log($3); b[n] = log($5) }
    END {
      printf "\nFitted slope of log(time) over log(lines): %.2f, baseline %.2f (1 is linear)\n",
             slope(y), slope(b) }'

# The whole button, backups and the pair save included, in a fresh process per log size, with
# a federation's register of 1,000,000 players; beside it one read and one write of the same
# log and register. Each figure is the median of five runs.
echo
echo "Päivitä pelot as the button does it (backups, log, register, pair note), 40 players,"
echo "1,000,000-player register, against one read and write of the log and the register"
echo
printf '| %-10s | %-8s | %-10s | %-20s | %-15s | %-6s |\n' "log lines" "log MB" "CPU ms" \
    "peak memory added MB" "baseline CPU ms" "ratio"
echo "|------------|----------|------------|----------------------|-----------------|--------|"
median() {
    for _ in 1 2 3 4 5; do build/bench/bench_core "$1" "$2"; done | sort -n -k3 | sed -n 3p
}
for lines in 100000 1000000; do
    echo "$(median --update-whole "$lines") $(median --update-baseline "$lines" | cut -d' ' -f3)"
done | awk '{ printf "| %10d | %8.1f | %10.1f | %20.1f | %15.1f | %6.2f |\n",
                     $1, $2 / 1e6, $3, $4 / 1024, $5, $3 / $5 }'

# A big file of each kind read in a fresh process into what the window keeps of it: how far
# the read raised the peak memory, against the file's size.
echo
echo "Peak memory of one read in a fresh process, against the file's size"
echo
printf '| %-44s | %-8s | %-13s | %-6s |\n' "file" "file MB" "peak added MB" "x file"
echo "|----------------------------------------------|----------|---------------|--------|"
for kind in register log page series; do
    build/bench/bench_core --read-memory "$kind"
done | awk '
    BEGIN { what["register"] = "register, 1,000,000 players (both lists)"
            what["log"] = "history log, 1,000,000 lines (Pelohistoria)"
            what["page"] = "tournament page, 100,000 players"
            what["series"] = "series page, 5,000 players, 20 legs" }
    { printf "| %-44s | %8.1f | %13.1f | %6.1f |\n", what[$1], $2 / 1e6, $3 / 1024, $3 * 1024 / $2 }'

# The idle program's memory above an empty start, against the register's size.
if [ -x build/bench/bench_windows ]; then
    echo
    echo "Idle program after start, 1,000,000-player register, against an empty start"
    echo
    printf '| %-8s | %-14s | %-18s | %-8s | %-6s |\n' "file MB" "empty start MB" "with register MB" \
        "added MB" "x file"
    echo "|----------|----------------|--------------------|----------|--------|"
    QT_QPA_PLATFORM=offscreen build/bench/bench_windows --idle-memory | awk '
        { printf "| %8.1f | %14.1f | %18.1f | %8.1f | %6.2f |\n", $1 / 1e6, $2 * 1024 / 1e6,
                 $3 * 1024 / 1e6, ($3 - $2) * 1024 / 1e6, ($3 - $2) * 1024 / $1 }'
fi
