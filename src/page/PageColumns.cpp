#include "page/PageColumns.h"

#include <algorithm>

namespace tk {

namespace {

// Rows the grid keeps beyond its current size would come back when it grows, so every row
// that the new table will show is emptied, not only the ones shown before.
void emptyBelowTitles(StringGrid& sg2, int newRowCount) {
    const int rowsToEmpty = std::max(sg2.rowCount(), newRowCount);
    for (int row = 1; row < rowsToEmpty; ++row)
        sg2.clearRow(row);
    sg2.setRowCount(newRowCount);
}

void copyColumn(const StringGrid& scratch, int from, StringGrid& sg2, int to) {
    for (int row = 0; row < scratch.rowCount(); ++row)
        sg2.setCell(to, row, scratch.cell(from, row));
}

} // namespace

void placePageColumns(const StringGrid& scratch, StringGrid& sg2) {
    emptyBelowTitles(sg2, std::max(scratch.rowCount(), 2));
    // Column 0 shows the drawn row numbers, so the page's own numbers are never taken.
    for (int j = 0; j < scratch.colCount(); ++j) {
        for (int col = std::max(j, 1); col < sg2.colCount(); ++col) {
            if (sg2.cell(col, 0) == scratch.cell(j, 0))
                copyColumn(scratch, j, sg2, col);
        }
    }
}

} // namespace tk
