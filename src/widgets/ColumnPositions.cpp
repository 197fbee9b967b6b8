#include "widgets/ColumnPositions.h"

#include <algorithm>

namespace tk {

void ColumnPositions::rebuild(const StringGrid& grid, int line) {
    const int n = grid.colCount();
    pos_.assign(n + 1, 0);
    for (int c = 0; c < n; ++c) {
        const int w = grid.colWidth(c);
        pos_[c + 1] = pos_[c] + (w > 0 ? w + line : 0);
    }
    fixedCols_ = std::clamp(grid.fixedCols(), 0, n);
}

int ColumnPositions::left(int col) const {
    return pos_[std::clamp(col, 0, colCount())];
}

int ColumnPositions::colAt(int x) const {
    if (x < 0 || x >= total())
        return -1;
    // The last edge at or left of x; hidden columns share their edge with the next one, so
    // this lands on the shown column that owns x.
    const auto it = std::upper_bound(pos_.begin(), pos_.end(), x);
    return static_cast<int>(it - pos_.begin()) - 1;
}

} // namespace tk
