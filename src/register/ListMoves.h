// Moving a player between the active and the passive list, and deleting a passive player.
#pragma once

#include "common/StringGrid.h"

#include <string>

namespace tk {

// The row when it is a data row of the list whose name is not empty, otherwise -1. Editing,
// the moves and deleting act only on such a row.
int selectedPlayerRow(const StringGrid& list, int row);

// Adds the player of `row` to `to`, removes the row from `from` (the only row is blanked
// instead) and sorts `to`. Returns false and changes nothing when `row` holds no player.
bool movePlayer(StringGrid& from, int row, StringGrid& to);
inline bool makePassive(StringGrid& sg1, int row, StringGrid& sg3) {
    return movePlayer(sg1, row, sg3);
}
inline bool makeActive(StringGrid& sg3, int row, StringGrid& sg1) {
    return movePlayer(sg3, row, sg1);
}

// The question asked before a passive player is deleted for good.
std::string deleteQuestion(std::string_view name);
// Removes the player of `row` from the passive list; false when `row` holds no player.
bool deletePassivePlayer(StringGrid& sg3, int row);

} // namespace tk
