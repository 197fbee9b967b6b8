// The crosstable page: a round-robin evening's grid, its rounds with their results and the
// tie-breaks, published beside the tournament page under a name of its own. It is also how
// the crosstable is kept: "Avaa html" reads it back with the tournament page.
#pragma once

#include "tournament/Crosstable.h"
#include "tournament/TieBreaks.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// What the page keeps besides the games: the order of the tie-breaks.
struct CrosstablePageData {
    Crosstable crosstable;
    std::vector<TieBreak> tieBreakOrder;
    bool operator==(const CrosstablePageData&) const = default;
};

// The page as file bytes (windows-1252, CR LF). `ratings` by draw number (negative: none)
// give the performance ratings. Every text of the window is escaped.
std::string writeCrosstablePage(const std::string& title, const std::string& date,
                                const CrosstablePageData& data, const std::vector<int>& ratings);

// True when the bytes carry the crosstable page's marker line.
bool isCrosstablePage(std::string_view bytes);

// Reads page bytes back. Nothing when the bytes are no crosstable page; Error, with the
// reason, when they carry the marker but their games or players do not hold together.
std::optional<CrosstablePageData> readCrosstablePage(std::string_view bytes);

// The crosstable page beside a tournament page: "kisa.html" -> "kisa-ristitaulukko.html".
std::string crosstablePagePath(const std::string& tournamentPagePath);

} // namespace tk
