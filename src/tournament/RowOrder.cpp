// The order of the rows by one column, greatest key first.
#include "tournament/RowOrder.h"

#include "common/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tk {

namespace {

// "10" becomes "10.0" so that it outranks "9.5" by length; the case is folded for texts.
std::string sortKey(std::string_view text) {
    std::string key(text);
    if (key.find('.') == std::string::npos)
        key += ".0";
    return lowerCase(key);
}

struct KeyedRow {
    int row;
    bool empty;
    std::string key;
};

bool ranksAbove(const KeyedRow& a, const KeyedRow& b) {
    if (a.key.size() != b.key.size())
        return a.key.size() > b.key.size();
    return compareBytes(a.key, b.key) > 0;
}

// The new order of the data rows. An empty key never moves and nothing passes it, so each
// run of rows between empty keys is ordered on its own; a stable sort keeps equal keys in
// the order they had, which is exactly what swapping neighbours until none is out of order
// gives, without its quadratic time.
std::vector<KeyedRow> orderedRows(const StringGrid& grid, int column) {
    std::vector<KeyedRow> rows;
    for (int row = 1; row < grid.rowCount(); ++row) {
        const std::string_view text = grid.cell(column, row);
        rows.push_back({row, text.empty(), text.empty() ? std::string() : sortKey(text)});
    }
    auto start = rows.begin();
    while (start != rows.end()) {
        const auto barrier =
            std::find_if(start, rows.end(), [](const KeyedRow& r) { return r.empty; });
        std::stable_sort(start, barrier, ranksAbove);
        start = barrier == rows.end() ? barrier : barrier + 1;
    }
    return rows;
}

} // namespace

void sortRowsByColumn(StringGrid& grid, int column) {
    const auto order = orderedRows(grid, column);
    std::vector<std::vector<std::string>> copy;
    copy.reserve(order.size());
    for (const KeyedRow& from : order) {
        std::vector<std::string> cells;
        for (int col = 0; col < grid.colCount(); ++col)
            cells.emplace_back(grid.cell(col, from.row));
        copy.push_back(std::move(cells));
    }
    for (std::size_t i = 0; i < copy.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        for (int col = 0; col < grid.colCount(); ++col)
            grid.setCell(col, row, col == 0 ? std::string() : std::move(copy[i][col]));
    }
}

} // namespace tk
