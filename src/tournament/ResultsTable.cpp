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

namespace {

// A Berger crosstable with no result yet, numbered in the table's order or by rating, is only
// the schedule that the table gives again: drawing it (opening "Kierrokset" to look) is no
// change worth a question. Numbers drawn by lot (perhaps already on the wall), pairs entered
// by hand and results are work.
std::optional<Crosstable> workIn(const std::optional<Crosstable>& ct) {
    if (ct && ct->cycles > 0 && ct->drawOrder != DrawOrder::Lot && !anyResult(*ct))
        return std::nullopt;
    return ct;
}

} // namespace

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
    return header() == savedHeader_ && workIn(crosstable) == workIn(savedCrosstable_) &&
           tieBreakOrder == savedTieBreakOrder_ && playerCells() == savedCells_;
}

} // namespace tk
