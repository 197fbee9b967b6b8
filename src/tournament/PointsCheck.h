// The points check: cleans the points column, sums it against the points that the round
// robin distributes and decides whether "Laske pelot" can be pressed.
#pragma once

#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"

#include <string>

namespace tk {

// Item indexes of the round controls (taysikierroksia, ComboBox2, vajaakierroksia);
// -1 while no item is selected.
struct RoundSettings {
    int fullRoundsIndex = 0;
    int roundModeIndex = 0;
    int partialRoundsIndex = 0;
};

// One points cell as the check leaves it: "," and the one-half sign (byte 0xBD) become
// ".5"-style decimals; a text that is not a number >= 0 that is whole or holds ".5" is blanked.
std::string normalisePoints(std::string cell);

// What the window shows after the check: the label psumma and the state of "Laske pelot".
struct PointsCheck {
    std::string label;     // the sum, then the expected total in parentheses: "9.5(10)"
    bool labelRed = false; // the sum differs from the full round-robin total
    bool laskeEnabled = false;
    long double sum = 0;     // the points of the rows, as cleaned
    long long fullTotal = 0; // what the full rounds hand out
    // The first cell the check blanked (only tarkista blanks): the row and the text typed.
    int refusedRow = -1;
    std::string refusedText;
};

// Why a typed points text was blanked, and what the cell takes:
// "2.0 ei kelpaa: anna kokonaisluku tai puolikas, esim. 2 tai 2.5".
std::string pointsRefusal(const std::string& typed);

// Cleans every points cell of the data rows in place and reports the label and the button.
PointsCheck tarkista(StringGrid& sg2, const ColumnMap& map, const RoundSettings& rounds);
// What the check would report with every cell cleaned, leaving the cells as typed: the label
// while a cell is still being typed.
PointsCheck pointsCheckOf(const StringGrid& sg2, const ColumnMap& map, const RoundSettings& rounds);

// The question "Laske pelot" asks first when the points of a rapid tournament ("Pikapeli",
// game type 0) do not add up to what its full rounds hand out; none otherwise.
std::string pointsSumQuestion(const PointsCheck& check, int gameType);

} // namespace tk
