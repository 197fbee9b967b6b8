// The main window's shared state, as each feature class of the window is given it: the data of
// its three grids, the results table's column map, the saved flags, the register file and the
// game type it belongs to. The results table is owned by ResultsTableUi and the register by
// RegisterUi; this struct names their parts for the other features.
#pragma once

#include "common/StringGrid.h"
#include "register/PlayerRegister.h"
#include "tournament/ColumnMap.h"
#include "tournament/RemovedRows.h"
#include "tournament/ResultsTable.h"

#include <array>
#include <string>

namespace tk {

struct MainWindowState {
    MainWindowState(ResultsTable& table, PlayerRegister& players)
        : cols(table.cols), sg1Data(players.sg1Data), sg2Data(table.sg2Data),
          sg3Data(players.sg3Data), playerListPath(players.playerListPath),
          PlayerListSaved(players.PlayerListSaved), TableSaved(table),
          removedRows(table.removedRows), crosstable(table.crosstable),
          tieBreakOrder(table.tieBreakOrder) {}
    MainWindowState(const MainWindowState&) = delete;

    // The folder of the register files and the default folder of pages, ending in "/".
    std::string dataDir;
    ColumnMap& cols;
    StringGrid& sg1Data;         // the active players' list
    StringGrid& sg2Data;         // the results table
    StringGrid& sg3Data;         // the passive players' list
    std::string& playerListPath; // the register the lists were read from
    bool& PlayerListSaved;
    TableSavedFlag TableSaved;
    // The game type whose presets and register the window holds (typed text changes neither).
    int gameTypeApplied = 0;
    // Rows removed from the results table, for "Kumoa poisto"; a page read forgets them.
    RemovedRows& removedRows;
    // The evening's crosstable ("Kierrokset"), kept and saved with the table.
    std::optional<Crosstable>& crosstable;
    std::vector<TieBreak>& tieBreakOrder;
    // The widths the optional columns take when shown, in the order colNewPelo, colClub,
    // colOldPelo, colChange, colComparison, colGroup, colPlace.
    std::array<int, 7> shownWidths{};
    int listClubWidth = 0;  // the lists' club column when shown
    int listsFullWidth = 0; // the lists' tab width with the club column
};

} // namespace tk
