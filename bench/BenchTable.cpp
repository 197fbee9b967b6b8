/*
 * Registers the two sides of each benchmark and gathers their timings into one table. add writes
 * the side into the benchmark's name after a bar, and the reporter takes the name apart again to
 * pair the results. The library calls ReportRuns as benchmarks finish and Finalize at the end,
 * when the rows are printed in the order their paths first appeared.
 */
#include "BenchTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace tkbench {

namespace {

// A negative time means that side has not been measured, for instance when a filter left it out.
struct Pair {
    double program = -1, baseline = -1;
};

class TableReporter : public benchmark::BenchmarkReporter {
  public:
    // Returning true lets the run go on; false would stop it.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Failed runs and aggregates such as means are left out. With repetitions, the last
            // one's time stays.
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            std::string name = run.benchmark_name();
            // The library adds suffixes such as "/iterations:3/process_time", so this test must
            // come before the name is cut at its first slash. For the same reason a path can't
            // contain a slash itself.
            const bool manual = name.find("/manual_time") != std::string::npos;
            name = name.substr(0, name.find('/'));
            const auto bar = name.rfind('|');
            if (bar == std::string::npos)
                continue;
            const std::string path = name.substr(0, bar);
            const double ms = manual ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            if (order_.empty() || std::find(order_.begin(), order_.end(), path) == order_.end())
                order_.push_back(path);
            (name.substr(bar + 1) == "program" ? pairs_[path].program : pairs_[path].baseline) = ms;
            std::fprintf(stderr, "  %-62s %10.3f ms\n", name.c_str(), ms);
        }
    }

    void Finalize() override {
        if (header_) {
            std::printf("| %-58s | %12s | %12s | %6s |\n", "path", "program (ms)", "baseline (ms)",
                        "ratio");
            std::printf("|%s|%s|%s|%s|\n", std::string(60, '-').c_str(),
                        std::string(14, '-').c_str(), std::string(15, '-').c_str(),
                        std::string(8, '-').c_str());
        }
        for (const std::string& path : order_) {
            const Pair& p = pairs_[path];
            char ratio[32] = "-";
            // A ratio needs both sides and a baseline above zero: 30 ms against 12 ms gives
            // "2.50", otherwise the dash stays.
            if (p.program >= 0 && p.baseline > 0)
                std::snprintf(ratio, sizeof ratio, "%.2f", p.program / p.baseline);
            std::printf("| %-58s | %12.3f | %13.3f | %6s |\n", path.c_str(), p.program, p.baseline,
                        ratio);
        }
        std::fflush(stdout);
    }

    bool header_ = true;

  private:
    // Keeps the order of first appearance, which the map, sorted by path, would lose.
    std::vector<std::string> order_;
    std::map<std::string, Pair> pairs_;
};

} // namespace

benchmark::internal::Benchmark* add(const std::string& path, bool program,
                                    std::function<void(benchmark::State&)> body) {
    // The lambda holds its own copy of body, because it runs long after add has returned.
    return benchmark::RegisterBenchmark((path + (program ? "|program" : "|baseline")).c_str(),
                                        [body](benchmark::State& state) { body(state); })
        ->Unit(benchmark::kMillisecond)
        // The whole process's CPU time: big files are read on a worker thread.
        ->MeasureProcessCPUTime();
}

int runAll(int argc, char** argv, bool header) {
    // Reads the library's flags, such as the filter, and so comes before the run.
    benchmark::Initialize(&argc, argv);
    TableReporter table;
    table.header_ = header;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}

} // namespace tkbench
