// Timings of the core's heavy paths, each beside its baseline: "Laske pelot" against a plain
// integer loop, the register sort against the key-word sort it replaced, the register's save
// against writing its bytes, loads
// against reading the file, the history update against reading and writing the log's bytes
// once, a late leg import against the first one, reopening a series page against one pass
// over its lines. `--history-memory LINES` times one history update in a fresh process and
// reports its peak memory (used by scripts/bench.sh).
#include "BenchData.h"
#include "BenchTable.h"

#include "common/FileIO.h"
#include "common/StringGrid.h"
#include "common/Text.h"
#include "common/TextViews.h"
#include "page/TournamentPage.h"
#include "register/FederationList.h"
#include "register/History.h"
#include "register/PlayerList.h"
#include "register/RatingHistory.h"
#include "register/RatingUpdate.h"
#include "series/LegImport.h"
#include "series/SeriesPage.h"
#include "tournament/Crosstable.h"
#include "tournament/LaskePelot.h"
#include "tournament/TieBreaks.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace tkbench;

namespace {

// ---- "Laske pelot" ----

// The plain loop: the same sums over plain integers with the band table as one array.
std::vector<long long> plainExpectedSums(const std::vector<int>& ratings) {
    static const std::array<int, 50> bandEnds = {
        3,   10,  17,  25,  32,  39,  46,  53,  61,  68,  76,  83,  91,  98,  106, 113, 121,
        129, 137, 145, 153, 162, 170, 179, 188, 197, 206, 215, 225, 235, 245, 256, 267, 278,
        290, 302, 315, 328, 344, 357, 374, 391, 411, 432, 456, 484, 517, 559, 619, 735};
    static const std::vector<int> share = [] {
        std::vector<int> s(737, 0);
        int band = 0;
        for (int d = 0; d <= 735; ++d) {
            while (bandEnds[band] < d)
                ++band;
            s[d] = 50 - band;
        }
        return s;
    }();
    std::vector<long long> sums(ratings.size());
    for (std::size_t p = 0; p < ratings.size(); ++p) {
        long long sum = 0;
        for (std::size_t q = 0; q < ratings.size(); ++q) {
            if (q == p)
                continue;
            const int d = ratings[p] - ratings[q];
            const int lower = share[std::min(d < 0 ? -d : d, 736)];
            sum += d > 0 ? 100 - lower : lower;
        }
        sums[p] = sum;
    }
    return sums;
}

void registerLaskePelot() {
    const std::string path = "\"Laske pelot\", 2,000 players, one round";
    add(path, true, [](benchmark::State& state) {
        tk::StringGrid sg2 = calculatedField(2000);
        for (auto _ : state) {
            tk::laskePelot(sg2, tk::ColumnMap{}, 0);
            benchmark::DoNotOptimize(sg2.cell(1, 1).data());
        }
    });
    add(path, false, [](benchmark::State& state) {
        const std::vector<int> ratings = fieldRatings(2000);
        for (auto _ : state)
            benchmark::DoNotOptimize(plainExpectedSums(ratings).data());
    });
}

// ---- a round-robin evening ----

// The schedule of 100 players for two cycles, every game given a result, and the standings
// with all four tie-breaks and the performance ratings; beside it one pass over the games
// that sums each player's points.
void registerRoundRobin() {
    const std::string path = "Berger + tie-breaks, 100 players, 2 cycles (vs 1 pass)";
    std::vector<std::string> names;
    std::vector<int> ratings;
    for (int i = 1; i <= 100; ++i) {
        names.push_back("Pelaaja " + std::to_string(i));
        ratings.push_back(1300 + 7 * i);
    }
    auto withResults = [](tk::Crosstable& ct) {
        const tk::Result results[] = {tk::Result::WhiteWin, tk::Result::Draw, tk::Result::BlackWin};
        for (std::size_t i = 0; i < ct.games.size(); ++i)
            ct.games[i].result = results[(i * 7 + i / 13) % 3];
    };
    add(path, true, [=](benchmark::State& state) {
        for (auto _ : state) {
            tk::Crosstable ct = tk::bergerCrosstable(names, 2);
            withResults(ct);
            const auto standings = tk::computeStandings(ct, tk::defaultTieBreakOrder(), ratings);
            benchmark::DoNotOptimize(standings.data());
        }
    });
    add(path, false, [=](benchmark::State& state) {
        tk::Crosstable ct = tk::bergerCrosstable(names, 2);
        withResults(ct);
        for (auto _ : state) {
            std::vector<int> halves(names.size() + 1, 0);
            for (const tk::Game& g : ct.games) {
                halves[static_cast<std::size_t>(g.white)] +=
                    tk::scoreHalves(tk::scoreOf(g, g.white));
                halves[static_cast<std::size_t>(g.black)] +=
                    tk::scoreHalves(tk::scoreOf(g, g.black));
            }
            benchmark::DoNotOptimize(halves.data());
        }
    });
}

// ---- the register ----

// The sort it replaced: the first 16 folded bytes of each name as two numbers, a stable
// comparison sort on them, the names read whenever the numbers tie.
std::vector<int> keyWordOrder(const std::vector<std::string_view>& names) {
    struct Key {
        std::uint64_t high = 0, low = 0;
        int index = 0;
    };
    const auto word = [](std::string_view name, std::size_t from) {
        std::uint64_t w = 0;
        for (std::size_t k = from; k < from + 8; ++k)
            w = w << 8 | (k < name.size() ? tk::foldedByte(name[k]) : 0);
        return w;
    };
    std::vector<Key> keys(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        keys[i] = {word(names[i], 0), word(names[i], 8), static_cast<int>(i)};
    std::stable_sort(keys.begin(), keys.end(), [&names](const Key& a, const Key& b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        return tk::compareNoCase(names[static_cast<std::size_t>(a.index)],
                                 names[static_cast<std::size_t>(b.index)]) < 0;
    });
    std::vector<int> order(names.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        order[i] = keys[i].index;
    return order;
}

void keyWordSort(tk::StringGrid& list) {
    std::vector<std::string_view> names;
    for (int r = 1; r < list.rowCount(); ++r)
        names.push_back(list.cell(tk::kListName, r));
    list.reorderRows(1, keyWordOrder(names));
}

// The sort of an unsorted list at three sizes, for the fitted growth (scripts/bench.sh).
void registerSorts() {
    for (const int rows : {100000, 300000, 1000000}) {
        const std::string path = "Register sort, " + thousands(rows) + " players (vs key words)";
        for (const bool program : {true, false})
            add(path, program, [rows, program](benchmark::State& state) {
                const tk::StringGrid unsorted = unsortedList(rows);
                for (auto _ : state) {
                    state.PauseTiming();
                    tk::StringGrid list = unsorted;
                    state.ResumeTiming();
                    program ? tk::SortGrid(list) : keyWordSort(list);
                    benchmark::DoNotOptimize(list.cell(0, 1).data());
                    state.PauseTiming();
                    list = tk::StringGrid();
                    state.ResumeTiming();
                }
            })->Iterations(rows > 300000 ? 3 : 5);
    }
}

// Saving the loaded register (its backup included) beside writing the same bytes.
void registerSave() {
    const std::string path = "Register save, 1,000,000 players (vs writing its bytes)";
    add(path, true, [](benchmark::State& state) {
        tk::StringGrid sg1 = tk::makePlayerList(), sg3 = tk::makePlayerList();
        const std::string file = benchFolder() + "save/pikapeli.dat";
        std::filesystem::create_directories(benchFolder() + "save");
        tk::writeFileAtomic(file, tk::readFileWhole(federationFile(true)));
        tk::lataa_pelaajalista(file, sg1, sg3);
        for (auto _ : state)
            tk::savePlayerList(file, sg1, sg3);
        std::filesystem::remove_all(benchFolder() + "save");
    })->Iterations(10);
    add(path, false, [](benchmark::State& state) {
        const std::string bytes = tk::readFileWhole(federationFile(true));
        for (auto _ : state)
            tk::writeFileAtomic(benchFolder() + "written.dat", bytes);
    })->Iterations(10);
}

void registerLoads() {
    for (const bool saved : {true, false}) {
        const std::string path = std::string("Register load, 100,000 players, ") +
                                 (saved ? "file as saved" : "file out of order");
        add(path, true, [saved](benchmark::State& state) {
            const std::string file = registerFile(100000, saved);
            tk::StringGrid sg1 = tk::makePlayerList(), sg3 = tk::makePlayerList();
            for (auto _ : state) {
                tk::lataa_pelaajalista(file, sg1, sg3);
                benchmark::DoNotOptimize(sg1.rowCount());
            }
        });
        add(path, false, [saved](benchmark::State& state) {
            const std::string file = registerFile(100000, saved);
            for (auto _ : state) {
                std::size_t lines = 0;
                tk::forEachLine(tk::readFileWhole(file), [&lines](std::string_view) { ++lines; });
                benchmark::DoNotOptimize(lines);
            }
        });
    }
}

// ---- the history log ----

void updateLogFile(const std::string& in, const std::string& out, const tk::StringGrid& sg2) {
    const tk::ColumnMap cols;
    const std::string log = tk::readFileWhole(in);
    const tk::HistoryAddition addition(log, sg2, cols, kStamp);
    tk::writeFileAtomic(out, addition.pieces());
}

void registerHistory() {
    for (const int lines : {100000, 1000000}) {
        const std::string path = "History update, 40 players, " + thousands(lines) + "-line log";
        add(path, true, [lines](benchmark::State& state) {
            const std::string in = logFile(lines);
            const tk::StringGrid sg2 = logTournament(lines);
            for (auto _ : state)
                updateLogFile(in, benchFolder() + "out.log", sg2);
        });
        add(path, false, [lines](benchmark::State& state) {
            const std::string in = logFile(lines);
            for (auto _ : state)
                tk::writeFileAtomic(benchFolder() + "out.log", tk::readFileWhole(in));
        });
    }
}

// "Pelohistoria" on a federation's log: the whole log read into the index by name, as the
// chart window does when it opens, beside reading the same bytes once and splitting lines.
void registerRatingHistory() {
    const std::string path = "Pelohistoria read, 5,000,000-line log (vs its lines)";
    add(path, true, [](benchmark::State& state) {
        const std::string in = logFile(5000000);
        for (auto _ : state) {
            const tk::RatingHistory history = tk::readRatingHistory(tk::readFileWhole(in));
            benchmark::DoNotOptimize(history.points(playerName(7)).size());
        }
    });
    add(path, false, [](benchmark::State& state) {
        const std::string in = logFile(5000000);
        for (auto _ : state) {
            std::size_t lines = 0;
            tk::forEachLine(tk::readFileWhole(in), [&lines](std::string_view) { ++lines; });
            benchmark::DoNotOptimize(lines);
        }
    });
}

// One update in this fresh process (or, as the baseline, one plain read and write of the same
// log): its CPU time and how far it raised the peak memory.
int historyMemory(int lines, bool baseline) {
    const std::string in = fileMadeByChild([lines] { return logFile(lines); });
    const tk::StringGrid sg2 = logTournament(lines);
    const long before = peakKilobytes();
    const std::clock_t start = std::clock();
    if (baseline)
        tk::writeFileAtomic(benchFolder() + "out.log", tk::readFileWhole(in));
    else
        updateLogFile(in, benchFolder() + "out.log", sg2);
    const double ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    std::printf("%d %lld %.1f %ld\n", lines, static_cast<long long>(tk::fileSizeOf(in)), ms,
                peakKilobytes() - before);
    removeBenchFolder();
    return 0;
}

// The whole "Päivitä pelot" of 40 players in this fresh process, as the button does it, with a
// federation's register beside the log: the backups of both files, the log's update and the
// pair save with its note. Its CPU time and how far it raised the peak memory. As the
// baseline, one read and one write of the same log and register.
int wholeUpdate(int lines, bool baseline) {
    const std::string log = fileMadeByChild([lines] { return logFile(lines); });
    // The register beside the log, under the name whose log that is.
    const std::string reg = log.substr(0, log.size() - 4) + ".dat";
    fileMadeByChild([reg] {
        tk::writeFileAtomic(reg, tk::readFileWhole(federationFile(true)));
        return reg;
    });
    tk::StringGrid sg1 = tk::makePlayerList(), sg3 = tk::makePlayerList();
    if (!baseline)
        tk::lataa_pelaajalista(reg, sg1, sg3);
    const tk::StringGrid sg2 = logTournament(lines);
    bool saved = false;
    const long before = peakKilobytes();
    const std::clock_t start = std::clock();
    if (baseline) {
        tk::writeFileAtomic(benchFolder() + "out.log", tk::readFileWhole(log));
        tk::writeFileAtomic(benchFolder() + "out.dat", tk::readFileWhole(reg));
    } else {
        tk::paivitaPelot("15.01.2010", reg, sg1, sg3, sg2, tk::ColumnMap{}, saved);
    }
    const double ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    std::printf("%d %lld %.1f %ld\n", lines, static_cast<long long>(tk::fileSizeOf(log)), ms,
                peakKilobytes() - before);
    removeBenchFolder();
    return 0;
}

// One read of a big file into what the window keeps of it, in this fresh process: the file's
// size and how far the read raised the peak memory.
int readMemory(const std::string& kind) {
    std::string path;
    std::function<void(const std::string&)> read;
    if (kind == "register") {
        path = fileMadeByChild([] { return federationFile(true); });
        read = [](const std::string& in) {
            tk::StringGrid sg1 = tk::makePlayerList(), sg3 = tk::makePlayerList();
            tk::lataa_pelaajalista(in, sg1, sg3);
        };
    } else if (kind == "log") {
        path = fileMadeByChild([] { return logFile(1000000); });
        read = [](const std::string& in) { tk::readRatingHistory(tk::readFileWhole(in)); };
    } else if (kind == "page") {
        path = fileMadeByChild([] {
            const std::string at = benchFolder() + "page.html";
            tk::writeFileAtomic(at, seriesOfLegs(100000, 1).pages[1]);
            return at;
        });
        read = [](const std::string& in) {
            const tk::TournamentPageData page = tk::readTournamentPage(tk::readFileWhole(in));
            tk::StringGrid sg2(tk::kResultsColumns, 2, 1, 1);
            tk::placePageColumns(page.scratch, sg2);
        };
    } else if (kind == "series") {
        path = fileMadeByChild([] {
            const std::string at = benchFolder() + "series.html";
            tk::writeFileAtomic(at, seriesPage(5000, 20));
            return at;
        });
        read = [](const std::string& in) {
            tk::SeriesState s;
            tk::openSeriesPage(s, tk::readFileWhole(in));
        };
    } else {
        return 2;
    }
    const long before = peakKilobytes();
    read(path);
    std::printf("%s %lld %ld\n", kind.c_str(), static_cast<long long>(tk::fileSizeOf(path)),
                peakKilobytes() - before);
    removeBenchFolder();
    return 0;
}

// ---- the series ----

void registerSeries() {
    const std::string legPath = "Leg import, 500 players, leg 20 after legs 1-19 (vs leg 1)";
    add(legPath, true, [](benchmark::State& state) {
        const SeriesOfLegs legs = seriesOfLegs(500, 20);
        tk::SeriesState base = legs.state;
        for (int n = 1; n < 20; ++n)
            tk::importLeg(base, legs.pages[static_cast<std::size_t>(n)], n);
        for (auto _ : state) {
            state.PauseTiming();
            tk::SeriesState s = base;
            state.ResumeTiming();
            tk::importLeg(s, legs.pages[20], 20);
            benchmark::DoNotOptimize(s.sg5.rowCount());
        }
    });
    add(legPath, false, [](benchmark::State& state) {
        const SeriesOfLegs legs = seriesOfLegs(500, 20);
        for (auto _ : state) {
            state.PauseTiming();
            tk::SeriesState s = legs.state;
            state.ResumeTiming();
            tk::importLeg(s, legs.pages[1], 1);
            benchmark::DoNotOptimize(s.sg5.rowCount());
        }
    });

    const std::string pagePath = "Series page reopened, 20 legs, 500 players (vs one pass)";
    add(pagePath, true, [](benchmark::State& state) {
        const std::string page = seriesPage(500, 20);
        const tk::SeriesState fresh = seriesOfLegs(500, 20).state;
        state.counters["MB"] = static_cast<double>(page.size()) / 1e6;
        for (auto _ : state) {
            state.PauseTiming();
            tk::SeriesState s = fresh;
            state.ResumeTiming();
            benchmark::DoNotOptimize(tk::openSeriesPage(s, page));
        }
    });
    add(pagePath, false, [](benchmark::State& state) {
        const std::string page = seriesPage(500, 20);
        for (auto _ : state) {
            std::size_t lines = 0;
            tk::forEachLine(page, [&lines](std::string_view line) { lines += !line.empty(); });
            benchmark::DoNotOptimize(lines);
        }
    });
}

} // namespace

// The new-player panel's type-ahead: one key's search of a 20,000-player federation list,
// averaged over the keys of a typed name, against one case-folded look at every name.
void registerFederationLookup() {
    const std::string path = "Lookup list key, 20,000 players (vs one pass)";
    static const tk::FederationList list = tk::readFederationList(federationListBytes(20000));
    static const std::string typed = "virtanen1 ma";
    add(path, true, [](benchmark::State& state) {
        static const tk::FederationLookup lookup(list.players);
        std::size_t keys = 2;
        for (auto _ : state) {
            benchmark::DoNotOptimize(lookup.matches(std::string_view(typed).substr(0, keys), 12));
            keys = keys == typed.size() ? 2 : keys + 1;
        }
    });
    add(path, false, [](benchmark::State& state) {
        static const std::vector<std::string> folded = [] {
            std::vector<std::string> names;
            for (const auto& p : list.players)
                names.push_back(tk::lowerCase(p.name));
            return names;
        }();
        for (auto _ : state) {
            int hits = 0;
            for (const auto& name : folded)
                hits += name.starts_with("virtanen1 m");
            benchmark::DoNotOptimize(hits);
        }
    });
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--history-memory") == 0)
        return historyMemory(std::atoi(argv[2]), false);
    if (argc == 3 && std::strcmp(argv[1], "--update-whole") == 0)
        return wholeUpdate(std::atoi(argv[2]), false);
    if (argc == 3 && std::strcmp(argv[1], "--update-baseline") == 0)
        return wholeUpdate(std::atoi(argv[2]), true);
    if (argc == 3 && std::strcmp(argv[1], "--history-baseline") == 0)
        return historyMemory(std::atoi(argv[2]), true);
    if (argc == 3 && std::strcmp(argv[1], "--read-memory") == 0)
        return readMemory(argv[2]);
    registerLaskePelot();
    registerRoundRobin();
    registerSorts();
    registerSave();
    registerLoads();
    registerHistory();
    registerRatingHistory();
    registerSeries();
    registerFederationLookup();
    const int rc = runAll(argc, argv, true);
    removeBenchFolder();
    return rc;
}
