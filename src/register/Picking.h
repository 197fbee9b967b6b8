// Picking an active player into the results table (double click or Enter on the list).
#pragma once

#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"

namespace tk {

// Writes the name, club and rating of the list's `row` into the first results row whose
// player cell is empty, or a new last row. Nothing happens, and false is returned, when the
// table already holds that exact name (case counts) or the row's name is shorter than three
// characters. The other cells of the receiving row are left as they are.
bool pickIntoTable(const StringGrid& sg1, int row, StringGrid& sg2, const ColumnMap& cols);

} // namespace tk
