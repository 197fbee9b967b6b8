// Row operations shared by every grid of the program.
#pragma once

#include "common/StringGrid.h"

#include <vector>

namespace tk {

// Removes one data row: the rows below move up and RowCount falls by one. A grid with a
// single data row (RowCount 2) keeps it and blanks it instead. The row that falls off the
// end is blanked first, so a later growth of the grid shows an empty row, not a ghost of
// the removed data.
void removeGridRow(StringGrid& grid, int row);

// The part of a grid that files and printed pages show: the visible columns (width above 0,
// never the last one, where the cursor is parked) and the data rows with a text in one of
// them other than column 0.
struct ShownPart {
    std::vector<int> columns;
    std::vector<int> rows;
};
ShownPart shownPart(const StringGrid& grid);

} // namespace tk
