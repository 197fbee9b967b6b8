#include "tournament/ResultsTable.h"

namespace tk {

// Every cell of the data rows, row by row, with the row count in front: a row added or
// removed changes the list even when its cells were empty.
std::vector<std::string> ResultsTable::playerCells() const {
    std::vector<std::string> cells;
    const int rows = sg2Data.rowCount();
    const int columns = sg2Data.colCount();
    cells.reserve(static_cast<std::size_t>(rows * columns) + 1);
    cells.push_back(std::to_string(rows));
    for (int r = sg2Data.fixedRows(); r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            cells.emplace_back(sg2Data.cell(c, r));
    return cells;
}

bool ResultsTable::holdsPlayers() const {
    for (int r = sg2Data.fixedRows(); r < sg2Data.rowCount(); ++r)
        for (int c = 0; c < sg2Data.colCount(); ++c)
            if (!sg2Data.cell(c, r).empty())
                return true;
    return false;
}

void ResultsTable::markSaved() {
    savedCells_ = playerCells();
    savedHeader_ = header();
    savedCrosstable_ = crosstable;
    savedTieBreakOrder_ = tieBreakOrder;
    forcedUnsaved_ = false;
}

bool ResultsTable::saved() const {
    if (forcedUnsaved_)
        return false;
    if (!holdsPlayers())
        return true;
    return header() == savedHeader_ && crosstable == savedCrosstable_ &&
           tieBreakOrder == savedTieBreakOrder_ && playerCells() == savedCells_;
}

} // namespace tk
