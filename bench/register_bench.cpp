// Timings of a large register: loading and sorting 100,000 players, and one more
// 40-player tournament into a history log of 1,000,000 lines.
#include "common/FileIO.h"
#include "common/Text.h"
#include "register/History.h"
#include "register/PlayerList.h"
#include "register/RatingUpdate.h"
#include "tournament/ColumnMap.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kPlayers = 100000;
constexpr int kLogPlayers = 50000; // 20 lines each: header, 18 point lines, one empty line
constexpr int kTournament = 40;
const std::string kStamp = "1263513600000";

// Takes one draw from the caller's generator, so the first name depends on how many draws came
// before; the number keeps names distinct.
std::string playerName(std::mt19937& rng, int i) {
    static const char* first[] = {"Aino",     "aapo", "Bertta", "\xC4rr\xE4", "\xC5sa",
                                  "\xD6hman", "Zeta", "matti",  "Pekka",      "\xE4ij\xE4"};
    return std::string(first[rng() % 10]) + " Pelaaja" + std::to_string(i);
}

// The folder is made on the first call and its path kept. main calls this too when cleaning up, so
// a run that wrote no files makes the folder just to remove it.
std::string folder() {
    static const std::string path = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tk-bench-XXXXXX").string();
        // mkdtemp returns a pointer into tmpl, so the path is copied into a new string before tmpl
        // goes away.
        return std::string(::mkdtemp(tmpl.data())) + "/";
    }();
    return path;
}

// Written once, on first use, and shared by the benchmarks that load it. Numbers divisible by ten
// get "P:", which makes 10,000 of the 100,000 players passive, and ratings run from 1000 to 2499.
std::string registerFile() {
    static const std::string path = [] {
        std::mt19937 rng(1);
        std::string bytes;
        for (int i = 0; i < kPlayers; ++i)
            bytes += (i % 10 ? "A:" : "P:") + playerName(rng, i) + ",QSK," +
                     std::to_string(1000 + rng() % 1500) + "\r\n";
        const std::string file = folder() + "pikapeli.dat";
        tk::writeFileAtomic(file, bytes);
        return file;
    }();
    return path;
}

// The lines carry no line ends; the benchmark that needs a file joins them with CR LF. The names
// in the headers must have the same form as those in tournament, or no row would find its block.
std::vector<std::string> millionLineLog() {
    std::vector<std::string> log;
    log.reserve(kLogPlayers * 20);
    for (int p = 0; p < kLogPlayers; ++p) {
        log.push_back("*Pelaaja " + std::to_string(p) + ":[" + kStamp + ", 1500]");
        for (int k = 0; k < 18; ++k)
            log.push_back(",[" + kStamp + ", " + std::to_string(1500 + k) + "]");
        log.emplace_back();
    }
    return log;
}

// 40 players spread over the log, the last one's block included, and a few newcomers.
tk::StringGrid tournament(const tk::ColumnMap& cols) {
    tk::StringGrid sg2(tk::kResultsColumns, kTournament + 1, 1, 1);
    for (int r = 1; r <= kTournament; ++r) {
        // Row 2 gives player 2,762 and row 36 gives 49,716, both in the log; row 37 gives 50,037,
        // which is past its last player. Row 1 is replaced below by 49,999, the last block.
        const int p = r <= 36 ? (r * 1381) % kLogPlayers : kLogPlayers + r;
        sg2.setCell(cols.colPlayer, r, "Pelaaja " + std::to_string(r == 1 ? kLogPlayers - 1 : p));
        sg2.setCell(cols.colOldPelo, r, "1500");
        sg2.setCell(cols.colNewPelo, r, "1512");
    }
    return sg2;
}

void BM_LoadAndSort100k(benchmark::State& state) {
    const std::string file = registerFile();
    for (auto _ : state) {
        // The lists are made inside the timed part, so each load starts from empty ones and their
        // creation and release count in the result.
        tk::StringGrid sg1 = tk::makePlayerList(), sg3 = tk::makePlayerList();
        tk::lataa_pelaajalista(file, sg1, sg3);
        benchmark::DoNotOptimize(sg1.rowCount());
    }
}
BENCHMARK(BM_LoadAndSort100k)->Unit(benchmark::kMillisecond);

void BM_SortGrid100k(benchmark::State& state) {
    std::mt19937 rng(2);
    tk::StringGrid unsorted = tk::makePlayerList();
    unsorted.setRowCount(kPlayers + 1);
    for (int r = 1; r <= kPlayers; ++r) {
        unsorted.setCell(tk::kListName, r, playerName(rng, r));
        unsorted.setCell(tk::kListRating, r, "1500");
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration sorts a new copy, made with the clock stopped. Sorting the same list
        // again would time input that is already in order.
        tk::StringGrid list = unsorted;
        state.ResumeTiming();
        tk::SortGrid(list);
        benchmark::DoNotOptimize(list.cell(0, 1));
    }
}
BENCHMARK(BM_SortGrid100k)->Unit(benchmark::kMillisecond);

void BM_HistoryMillionLines(benchmark::State& state) {
    const tk::ColumnMap cols;
    const tk::StringGrid sg2 = tournament(cols);
    const std::vector<std::string> base = millionLineLog();
    for (auto _ : state) {
        state.PauseTiming();
        // The update changes the log it is given, so each iteration gets its own copy of the same
        // 1,000,000 lines, copied outside the timing.
        std::vector<std::string> log = base;
        state.ResumeTiming();
        tk::lataahistoria(log, sg2, cols, kStamp);
        benchmark::DoNotOptimize(log.size());
    }
}
BENCHMARK(BM_HistoryMillionLines)->Unit(benchmark::kMillisecond);

// The whole update with its files: a 1,000,000-line log and a 100,000-player register read,
// grown and written back.
void BM_PaivitaPelotWithFiles(benchmark::State& state) {
    const tk::ColumnMap cols;
    const tk::StringGrid sg2 = tournament(cols);
    tk::StringGrid sg1 = tk::makePlayerList(), sg3 = tk::makePlayerList();
    // Loaded once, before the timing; the two lists are then carried from one iteration to the
    // next.
    tk::lataa_pelaajalista(registerFile(), sg1, sg3);
    // A separate name keeps the update from writing over the file that registerFile shares with
    // the loading benchmark.
    const std::string registerPath = folder() + "update.dat";
    // Joined once here, so that each iteration only has to write the bytes.
    const std::string logBytes = tk::joinLinesCrLf(millionLineLog());
    for (auto _ : state) {
        state.PauseTiming();
        // Puts back the original log before each update, with the clock stopped, at the path
        // derived from the register's. Without this the log would grow from one iteration to the
        // next.
        tk::writeFileAtomic(tk::historyLogPath(registerPath), logBytes);
        state.ResumeTiming();
        bool saved = false;
        tk::paivitaPelot("15.01.2010", registerPath, sg1, sg3, sg2, cols, saved);
        benchmark::DoNotOptimize(saved);
    }
}
BENCHMARK(BM_PaivitaPelotWithFiles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Comes after the run, since the benchmarks read and write their files in this folder.
    std::filesystem::remove_all(folder());
    return 0;
}
