// Where each column of a grid view starts, as one prefix sum over the column widths, so that
// finding a column's place or the column under a point costs no walk over the columns.
#pragma once

#include "common/StringGrid.h"

#include <vector>

namespace tk {

class ColumnPositions {
  public:
    // Sums the widths of the grid's columns; `line` is the width of the grid line after each
    // shown column. A hidden column (width <= 0) takes no room.
    void rebuild(const StringGrid& grid, int line);

    int colCount() const { return static_cast<int>(pos_.size()) - 1; }
    // Left edge of a column in the unscrolled row; colCount() gives the right end of the row.
    int left(int col) const;
    // Room a column takes: its width plus the grid line, 0 when hidden.
    int span(int col) const { return left(col + 1) - left(col); }
    int total() const { return pos_.back(); }
    // Width of the fixed columns at the left, which stay in place while the rest scrolls.
    int fixedWidth() const { return left(fixedCols_); }
    // The shown column whose room holds x, or -1 when x is left of the row or past its end.
    int colAt(int x) const;

  private:
    std::vector<int> pos_{0};
    int fixedCols_ = 0;
};

} // namespace tk
