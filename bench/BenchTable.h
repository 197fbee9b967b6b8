// Benchmarks come in pairs: "<path>|program" times the program's own code, "<path>|baseline"
// the least work that path could do, or the plain rule it replaced, measured in the same run
// so that the ratio means something on a busy machine. The reporter prints one line per path.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace tkbench {

// Registers one side of a pair. Times are CPU time per iteration in milliseconds, or the
// manually set time for process-level timings (the child's CPU time).
benchmark::internal::Benchmark* add(const std::string& path, bool program,
                                    std::function<void(benchmark::State&)> body);

// Runs what the command line selects, printing each timing to stderr and the table
// "path | program ms | baseline ms | ratio" to stdout; `header` prints its title rows.
int runAll(int argc, char** argv, bool header);

} // namespace tkbench
