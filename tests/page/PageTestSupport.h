// Shared pieces of the page tests: a results table laid out as the main window lays it out,
// the page fixtures, and pages put together line by line.
#pragma once

#include "common/FileIO.h"
#include "common/StringGrid.h"
#include "page/RoundItems.h"
#include "page/TournamentPage.h"
#include "tournament/ColumnMap.h"

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tk::pagetest {

inline const ColumnMap kCols;

// The results table at window creation: titles, widths, one blank data row.
inline StringGrid resultsTable(int rowCount = 2) {
    StringGrid sg2(kResultsColumns, rowCount, 1, 1);
    const std::vector<std::pair<const char*, int>> columns{
        {"Nr", 20},       {"Pelaaja", 110},   {"Seura", 50},     {"Ryhm\xE4", 40},
        {"Pisteet", 40},  {"Vanha pelo", 60}, {"Uusi pelo", 60}, {"Muutos", 45},
        {"Vertailu", 45}, {"Sija", 35},       {"", -1}};
    for (int col = 0; col < kResultsColumns; ++col) {
        sg2.setCell(col, 0, columns[col].first);
        sg2.setColWidth(col, columns[col].second);
    }
    return sg2;
}

// Hides every optional column except `shown`, as the display settings do.
inline void showOnly(StringGrid& sg2, const std::set<int>& shown) {
    const std::vector<std::pair<int, int>> optional{
        {kCols.colClub, 50},    {kCols.colGroup, 40},  {kCols.colOldPelo, 60},
        {kCols.colNewPelo, 60}, {kCols.colChange, 45}, {kCols.colComparison, 45},
        {kCols.colPlace, 35}};
    for (const auto& [col, width] : optional)
        sg2.setColWidth(col, shown.count(col) ? width : -1);
}

// The display settings of each game type at the start of a tournament.
inline void showPikapeli(StringGrid& sg2) {
    showOnly(sg2,
             {kCols.colGroup, kCols.colOldPelo, kCols.colNewPelo, kCols.colChange, kCols.colPlace});
}
inline void showKetjukilpailu(StringGrid& sg2) {
    showOnly(sg2, {kCols.colClub, kCols.colComparison});
}
inline void showMuuKilpailu(StringGrid& sg2) {
    showOnly(sg2, {kCols.colClub, kCols.colComparison, kCols.colPlace});
}

inline void setRow(StringGrid& sg2, int row,
                   std::initializer_list<std::pair<int, const char*>> cells) {
    for (const auto& [col, text] : cells)
        sg2.setCell(col, row, text);
}

inline std::string fixture(const std::string& name) {
    return readFileWhole(std::string(TK_FIXTURES) + "/page/" + name);
}

// A crafted page: the given lines, each ended by `ending`.
inline std::string pageOf(std::initializer_list<std::string_view> lines,
                          std::string_view ending = "\r\n") {
    std::string out;
    for (const auto line : lines) {
        out += line;
        out += ending;
    }
    return out;
}

// The round controls that show what a read page gave: its round kind and counts.
inline RoundControls controlsShowing(const TournamentPageData& data) {
    RoundControls rounds;
    rounds.roundModeIndex = data.partialMarkerSeen ? 1 : 0;
    const int full = data.fullRoundsIndex.value_or(-1);
    const int partial = data.partialRoundsIndex.value_or(-1);
    if (full >= 0)
        rounds.fullRoundsText = fullRoundItems()[full];
    if (partial >= 0)
        rounds.partialRoundsText = partialRoundItems()[partial];
    return rounds;
}

} // namespace tk::pagetest
