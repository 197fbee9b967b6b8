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
build/bench/bench_core "$@" 2>"$progress"
if [ -x build/bench/bench_windows ]; then
    QT_QPA_PLATFORM=offscreen build/bench/bench_windows --no-header "$@" 2>"$progress"
fi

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

# The whole button, backups and the pair save included, in a fresh process per log size.
echo
echo "Päivitä pelot as the button does it (backups, log, register, pair note), 40 players"
echo
printf '| %-10s | %-8s | %-10s | %-20s |\n' "log lines" "log MB" "CPU ms" "peak memory added MB"
echo "|------------|----------|------------|----------------------|"
for lines in 100000 1000000 5000000; do
    least --update-whole "$lines"
done | awk '{ printf "| %10d | %8.1f | %10.1f | %20.1f |\n", $1, $2 / 1e6, $3, $4 / 1024 }'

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
