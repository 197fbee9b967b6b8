// A page's columns placed into the results table by their titles, so that a page written
// with other columns shown still fills the columns it has.
#pragma once

#include "common/StringGrid.h"

namespace tk {

// Empties `sg2` below its title row, gives it the scratch table's row count (at least 2) and
// places each scratch column in every `sg2` column of the same title at or right of its own
// position. Column 0 of `sg2` (the drawn running number) never takes a page column.
void placePageColumns(const StringGrid& scratch, StringGrid& sg2);

} // namespace tk
