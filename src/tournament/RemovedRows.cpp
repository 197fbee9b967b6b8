/*
 * Keeps deleted table rows as a stack: remove copies a row's cells to the back before the row
 * goes, and restore pops the back and writes those cells into a row opened for them.
 */
#include "tournament/RemovedRows.h"

#include "common/GridRows.h"

#include <algorithm>

namespace tk {

namespace {

bool isBlankRow(const StringGrid& grid, int row) {
    for (int c = 0; c < grid.colCount(); ++c)
        if (!grid.cell(c, row).empty())
            return false;
    return true;
}

// Opens a blank row at `row` (1..RowCount): the rows from there on move down by one.
void insertBlankRow(StringGrid& grid, int row) {
    const int last = grid.rowCount();
    grid.setRowCount(last + 1);
    // Copied from the bottom up, since going down would overwrite each row before it had been
    // moved.
    for (int r = last; r > row; --r)
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(c, r, grid.cell(c, r - 1));
    grid.clearRow(row);
}

} // namespace

void RemovedRows::remove(StringGrid& grid, int row) {
    if (row < 1 || row >= grid.rowCount())
        return;
    if (!isBlankRow(grid, row)) {
        Removed removed{row, {}};
        for (int c = 0; c < grid.colCount(); ++c)
            removed.cells.emplace_back(grid.cell(c, row));
        removed_.push_back(std::move(removed));
    }
    removeGridRow(grid, row);
}

int RemovedRows::restore(StringGrid& grid) {
    if (removed_.empty())
        return 0;
    const Removed removed = std::move(removed_.back());
    removed_.pop_back();
    int row = 1;
    // A single blank data row is filled in place. Otherwise the old place is capped at the row
    // count: with rows 1 to 3 left, a remembered 7 becomes 4, a new last row.
    if (grid.rowCount() > 2 || !isBlankRow(grid, 1)) {
        row = std::min(removed.row, grid.rowCount());
        insertBlankRow(grid, row);
    }
    for (int c = 0; c < static_cast<int>(removed.cells.size()); ++c)
        grid.setCell(c, row, removed.cells[static_cast<std::size_t>(c)]);
    return row;
}

} // namespace tk
