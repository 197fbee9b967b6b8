// The data the benchmarks run on: club-sized and federation-sized registers, results tables,
// history logs, tournament pages of a series and the series page, made from a fixed seed.
#pragma once

#include "common/StringGrid.h"
#include "series/SeriesState.h"

#include <functional>
#include <string>
#include <vector>

namespace tkbench {

inline const std::string kStamp = "1263513600000";

// A folder of its own under the system's temporary folder, ending with "/".
std::string benchFolder();
void removeBenchFolder();

// 100000 -> "100,000"
std::string thousands(int n);

// A player's name, "Surname Firstname" in mixed case with Finnish letters.
std::string playerName(int i);

// A federation rating list of `players` ("Id;Sukunimi;Etunimi;Seura;Selo;..."; windows-1252),
// the names of playerName split at their first blank.
std::string federationListBytes(int players);

// A results table of `players` rows with ratings and points, ready for "Laske pelot".
tk::StringGrid calculatedField(int players);
std::vector<int> fieldRatings(int players);

// An active list of `players` rows in no order.
tk::StringGrid unsortedList(int players);
// A register file of `players` (one in `passiveOneIn` passive): as the program saves it
// (active rows in order) or in no order. Made once per kind.
std::string registerFile(int players, bool saved, int passiveOneIn = 10);
// A federation's register: 1,000,000 players, 800,000 of them active.
constexpr int kFederation = 1000000;
inline std::string federationFile(bool saved) {
    return registerFile(kFederation, saved, 5);
}

// A history log of `lines` lines (blocks of a header, 18 point lines and an empty line), made
// once per size, and a 40-player table: 36 players spread over the log, the last block's
// player among them, and 4 newcomers.
std::string logFile(int lines);
tk::StringGrid logTournament(int lines);

// The process's peak resident memory so far (VmHWM), in kilobytes.
long peakKilobytes();

// The path of a file that `make` writes, run in a child process: this process never holds
// the file's making, so its peak memory afterwards is what a read of the file adds.
std::string fileMadeByChild(const std::function<std::string()>& make);

// A league of `legs` legs (K = legs / 2) and the tournament page of each leg, the same
// `players` players in each, in a different order; pages[n] is leg n.
struct SeriesOfLegs {
    tk::SeriesState state;
    std::vector<std::string> pages;
};
SeriesOfLegs seriesOfLegs(int players, int legs);
// The series page of that league with every leg imported.
std::string seriesPage(int players, int legs);

} // namespace tkbench
