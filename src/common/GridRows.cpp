#include "common/GridRows.h"

namespace tk {

void removeGridRow(StringGrid& grid, int row) {
    if (grid.rowCount() <= 2) {
        grid.clearRow(row);
        return;
    }
    const int last = grid.rowCount() - 1;
    for (int r = row; r < last; ++r)
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(c, r, grid.cell(c, r + 1));
    grid.clearRow(last);
    grid.setRowCount(last);
}

} // namespace tk
