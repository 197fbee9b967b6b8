/*
 * Registers benchmarks under names ending in "|program" or "|baseline" and prints them as paired
 * rows. The reporter collects each repetition's time by path while the library runs, and prints
 * medians and their ratio once everything has finished. The two halves depend on each other: the
 * name built at registration is what the reporter takes apart again.
 */
#include "BenchTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace tkbench {

namespace {

// Every repetition's time of each side; the table gives their median.
struct Pair {
    std::vector<double> program, baseline;
};

double median(std::vector<double> times) {
    // -1 marks a side that never ran; Finalize then leaves the ratio as "-".
    if (times.empty())
        return -1;
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    // An even count averages the middle two: 1, 2, 4, 10 gives 3.
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

class TableReporter : public benchmark::BenchmarkReporter {
  public:
    // Returning false would make the library run no benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as its own mean; counting
            // those would distort the median.
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            std::string name = run.benchmark_name();
            // Must be looked up before the next line cuts off the library's suffixes. That cut is
            // at the first slash, so a path must not contain one.
            const bool manual = name.find("/manual_time") != std::string::npos;
            name = name.substr(0, name.find('/'));
            const auto bar = name.rfind('|');
            if (bar == std::string::npos)
                continue;
            const std::string path = name.substr(0, bar);
            const double ms = manual ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            // The map sorts by path, so this list keeps the order in which paths first appeared.
            if (order_.empty() || std::find(order_.begin(), order_.end(), path) == order_.end())
                order_.push_back(path);
            (name.substr(bar + 1) == "program" ? pairs_[path].program : pairs_[path].baseline)
                .push_back(ms);
            // Progress goes to stderr, leaving stdout with the table alone.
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
            const double program = median(pairs_[path].program);
            const double baseline = median(pairs_[path].baseline);
            char ratio[32] = "-";
            // Needs both sides, and a baseline above zero to divide by: 12 ms against 8 ms prints
            // 1.50.
            if (program >= 0 && baseline > 0)
                std::snprintf(ratio, sizeof ratio, "%.2f", program / baseline);
            std::printf("| %-58s | %12.3f | %13.3f | %6s |\n", path.c_str(), program, baseline,
                        ratio);
        }
        std::fflush(stdout);
    }

    bool header_ = true;

  private:
    std::vector<std::string> order_;
    std::map<std::string, Pair> pairs_;
};

} // namespace

benchmark::internal::Benchmark* add(const std::string& path, bool program,
                                    std::function<void(benchmark::State&)> body) {
    // The lambda keeps its own copy of `body`, which runs long after this call returns. The
    // returned pointer lets callers chain settings such as Iterations.
    return benchmark::RegisterBenchmark((path + (program ? "|program" : "|baseline")).c_str(),
                                        [body](benchmark::State& state) { body(state); })
        ->Unit(benchmark::kMillisecond)
        // The whole process's CPU time: big files are read on a worker thread.
        ->MeasureProcessCPUTime();
}

int runAll(int argc, char** argv, bool header) {
    // Takes the library's own flags out of argv, and has to come before the run they control.
    benchmark::Initialize(&argc, argv);
    TableReporter table;
    table.header_ = header;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}

} // namespace tkbench
