/*
 * Drops or blanks a data row, and picks out the columns and rows worth showing; row 0 never counts
 * as data.
 */
#include "common/GridRows.h"

namespace tk {

void removeGridRow(StringGrid& grid, int row) {
    if (grid.rowCount() <= 2) {
        grid.clearRow(row);
        return;
    }
    grid.removeRow(row);
}

ShownPart shownPart(const StringGrid& grid) {
    ShownPart part;
    for (int col = 0; col + 1 < grid.colCount(); ++col)
        if (grid.colWidth(col) > 0)
            part.columns.push_back(col);
    for (int row = 1; row < grid.rowCount(); ++row)
        for (const int col : part.columns)
            if (col != 0 && !grid.cell(col, row).empty()) {
                part.rows.push_back(row);
                // One text is enough: going on would list the row once per filled column.
                break;
            }
    return part;
}

} // namespace tk
