// Builds small results tables for the tests: one row per player, columns by the column map.
#pragma once

#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"

#include <string>
#include <vector>

namespace tk::testing {

struct Entry {
    std::string player;
    std::string points;
    std::string oldPelo;
};

inline StringGrid resultsTable(const std::vector<Entry>& entries) {
    const ColumnMap map;
    StringGrid grid(kResultsColumns, entries.empty() ? 2 : static_cast<int>(entries.size()) + 1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid.setCell(map.colPlayer, row, entries[i].player);
        grid.setCell(map.colPoints, row, entries[i].points);
        grid.setCell(map.colOldPelo, row, entries[i].oldPelo);
    }
    return grid;
}

// The texts of one column over the data rows, top to bottom.
inline std::vector<std::string> column(const StringGrid& grid, int col) {
    std::vector<std::string> texts;
    for (int row = 1; row < grid.rowCount(); ++row)
        texts.emplace_back(grid.cell(col, row));
    return texts;
}

} // namespace tk::testing
