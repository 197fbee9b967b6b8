// The tournament page as the program writes it: the results table, title, date and round
// setting as one HTML page that is both the published result and the program's storage of it.
#pragma once

#include "common/StringGrid.h"

#include <string>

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

} // namespace tk
