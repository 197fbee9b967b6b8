// The results table as the main window holds it: its cells, column map and removed rows, and
// whether anything of the tournament has changed since the table was last saved or opened.
#pragma once

#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"
#include "tournament/Crosstable.h"
#include "tournament/RemovedRows.h"
#include "tournament/TieBreaks.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tk {

// What the window holds of the tournament beside the table's cells: the top bar, the round
// controls (item indexes) and the game type whose presets the window applied.
struct TableHeader {
    std::string title;
    std::string date;
    int roundMode = 0;
    int fullRounds = 0;
    int partialRounds = 0;
    int gameType = 0;
    bool operator==(const TableHeader&) const = default;
};

class ResultsTable {
  public:
    ColumnMap cols;
    StringGrid sg2Data{kResultsColumns, 2, 1, 1};
    // Rows removed from the table, for "Kumoa poisto"; a page read forgets them.
    RemovedRows removedRows;
    // The round-robin evening of the table, once "Kierrokset" has drawn one or a page
    // brought one back, and the order of its tie-breaks.
    std::optional<Crosstable> crosstable;
    std::vector<TieBreak> tieBreakOrder = defaultTieBreakOrder();

    // Where the header is read when the saved state is taken or compared (the window's
    // controls); without one the header counts as empty.
    void setHeaderSource(std::function<TableHeader()> source) { header_ = std::move(source); }

    // The table as it stands is the saved one (created, opened, saved).
    void markSaved();
    // Counts as unsaved until the next markSaved, whatever the cells hold.
    void markUnsaved() { forcedUnsaved_ = true; }
    // True when nothing differs from the state last marked saved: the cells of the players'
    // rows, the title, the date, the round controls, the game type, the crosstable with its
    // results and the tie-break order. An edit undone by hand
    // counts as no change. A table without any player text has nothing to lose.
    bool saved() const;

  private:
    TableHeader header() const { return header_ ? header_() : TableHeader{}; }
    std::vector<std::string> playerCells() const;
    bool holdsPlayers() const;

    std::function<TableHeader()> header_;
    std::vector<std::string> savedCells_;
    TableHeader savedHeader_;
    std::optional<Crosstable> savedCrosstable_;
    std::vector<TieBreak> savedTieBreakOrder_ = defaultTieBreakOrder();
    bool forcedUnsaved_ = false;
};

// The window's "saved" flag of the table, read and set as a flag: reading asks the table,
// true marks the present table saved, false makes it count as unsaved.
class TableSavedFlag {
  public:
    explicit TableSavedFlag(ResultsTable& table) : table_(&table) {}
    TableSavedFlag(const TableSavedFlag&) = delete;
    operator bool() const { return table_->saved(); }
    TableSavedFlag& operator=(bool saved) {
        if (saved)
            table_->markSaved();
        else
            table_->markUnsaved();
        return *this;
    }

  private:
    ResultsTable* table_;
};

} // namespace tk
