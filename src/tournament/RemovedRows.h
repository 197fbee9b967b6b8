// The rows removed from the results table, so that Ctrl+Z ("Kumoa poisto") can put them back
// one at a time, the newest first, each with all its cells at its old place.
#pragma once

#include "common/StringGrid.h"

#include <string>
#include <vector>

namespace tk {

class RemovedRows {
  public:
    // Removes the row as the table's delete does (removeGridRow: the only data row is
    // blanked) and remembers it. A row without any text is removed but not remembered, so
    // that an undo never brings back an empty row.
    void remove(StringGrid& grid, int row);

    // Puts the most recently removed row back at its old place; the rows from there on move
    // down by one. Into an empty table (one blank data row) the row fills that blank row, and
    // a place below the last row becomes a new last row. Returns the row it now stands in,
    // or 0 when there is nothing to put back.
    int restore(StringGrid& grid);

    bool empty() const { return removed_.empty(); }
    // Forgets every removed row (another tournament was opened into the table).
    void clear() { removed_.clear(); }

  private:
    struct Removed {
        int row;
        std::vector<std::string> cells;
    };
    std::vector<Removed> removed_;
};

} // namespace tk
