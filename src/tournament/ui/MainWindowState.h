// The main window's shared state: the data of its three grids, the results table's column
// map, the saved flags, the register file and the game type it belongs to. The window owns
// one; each feature class of the window is given it.
#pragma once

#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"
#include "tournament/RemovedRows.h"

#include <array>
#include <string>

namespace tk {

struct MainWindowState {
    // The folder of the register files and the default folder of pages, ending in "/".
    std::string dataDir;
    ColumnMap cols;
    StringGrid sg1Data{3, 2, 0, 1};               // the active players' list
    StringGrid sg2Data{kResultsColumns, 2, 1, 1}; // the results table
    StringGrid sg3Data{3, 2, 0, 1};               // the passive players' list
    std::string playerListPath;                   // the register the lists were read from
    bool PlayerListSaved = false;
    bool TableSaved = false;
    // The game type whose presets and register the window holds (typed text changes neither).
    int gameTypeApplied = 0;
    // Rows removed from the results table, for "Kumoa poisto"; a page read forgets them.
    RemovedRows removedRows;
    // The widths the optional columns take when shown, in the order colNewPelo, colClub,
    // colOldPelo, colChange, colComparison, colGroup, colPlace.
    std::array<int, 7> shownWidths{};
    int listClubWidth = 0;  // the lists' club column when shown
    int listsFullWidth = 0; // the lists' tab width with the club column
};

} // namespace tk
