#include "page/TournamentPage.h"

#include <algorithm>

namespace tk {

void placePageColumns(const StringGrid& scratch, StringGrid& sg2) {
    const int rows = std::max(scratch.rowCount(), 2);
    // Rows the grid keeps beyond its current size would come back when it grows, so every row
    // that the new table will show is emptied, not only the ones shown before.
    const int rowsToEmpty = std::max(sg2.rowCount(), rows);
    for (int row = 1; row < rowsToEmpty; ++row)
        sg2.clearRow(row);
    sg2.setRowCount(rows);
    for (int j = 0; j < scratch.colCount(); ++j) {
        const std::string& title = scratch.cell(j, 0);
        for (int col = std::max(j, 1); col < sg2.colCount(); ++col) {
            if (sg2.cell(col, 0) != title)
                continue;
            for (int row = 0; row < scratch.rowCount(); ++row)
                sg2.setCell(col, row, scratch.cell(j, row));
        }
    }
}

} // namespace tk
