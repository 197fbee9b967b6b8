// Row operations shared by every grid of the program.
#pragma once

#include "common/StringGrid.h"

namespace tk {

// Removes one data row: the rows below move up and RowCount falls by one. A grid with a
// single data row (RowCount 2) keeps it and blanks it instead. The row that falls off the
// end is blanked first, so a later growth of the grid shows an empty row, not a ghost of
// the removed data.
void removeGridRow(StringGrid& grid, int row);

} // namespace tk
