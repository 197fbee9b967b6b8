// The tournament page read back: what a page holds, taken line by line from its markers, so
// that the window can check it whole before it applies anything.
#pragma once

#include "common/StringGrid.h"

#include <optional>
#include <string>
#include <string_view>

namespace tk {

// What a page holds, as read line by line.
struct TournamentPageData {
    std::optional<std::string> title; // only when the page has the title marker
    std::optional<std::string> date;  // only when the page has the date marker
    int gameType = 0;                 // `Pelityyppi` index the page shows
    // The round kind the page shows: the last round marker read. At most one is true.
    bool partialMarkerSeen = false;
    bool fullMarkerSeen = false;
    // Item index the page's round count selects in `vajaakierroksia` / `taysikierroksia`,
    // -1 when the count is no item; empty when the page never gave a count for that kind.
    std::optional<int> partialRoundsIndex;
    std::optional<int> fullRoundsIndex;
    // The page's cells by page row and column, row 0 the column titles (at least 2 x 2).
    StringGrid scratch{2, 2, 0, 0};
};

// Reads page bytes. Lines without markers change nothing, so a file that is no page gives an
// empty scratch table and game type 0 (hasPlayerRows tells). A line, title, date or cell past
// its bound throws TooLongError.
TournamentPageData readTournamentPage(std::string_view bytes);

// True when a row below the headers holds a text outside the "Nr" column, whose running
// numbers stand on every row, a blank one too.
bool hasPlayerRows(const StringGrid& scratch);

} // namespace tk
