// The tournament page: one tournament (results table, title, date, round setting) as an
// HTML page that is both the published result and the program's storage of it. The window
// reads its controls into plain values, calls these functions and applies what they give.
#pragma once

#include "common/StringGrid.h"

#include <optional>
#include <string>
#include <string_view>

namespace tk {

// The round controls of the top bar as the window shows them.
struct RoundControls {
    int roundModeIndex = 0;        // `ComboBox2`: 0 full round robin, 1 partial, -1 none
    std::string fullRoundsText;    // displayed text of `taysikierroksia` (may be typed or empty)
    std::string partialRoundsText; // displayed text of `vajaakierroksia` (may be typed or empty)
};

// The page as file bytes (windows-1252, CR LF): the visible columns of `sg2` (width > 0,
// never its last column), every row of the grid, running numbers in column 0, "<BR>" for an
// empty cell or one of a single blank. Title, date, round count and cells are escaped.
std::string writeTournamentPage(const std::string& title, const std::string& date,
                                const RoundControls& rounds, const StringGrid& sg2);

// The file name the save dialog proposes: title followed by date, every "." made "_".
std::string proposedPageName(const std::string& title, const std::string& date);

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

// Empties `sg2` below its title row, gives it the scratch table's row count (at least 2) and
// places each scratch column in every `sg2` column of the same title at or right of its own
// position. Column 0 of `sg2` (the drawn running number) never takes a page column.
void placePageColumns(const StringGrid& scratch, StringGrid& sg2);

} // namespace tk
