// "Tuo pelaajia..." and the list entries of "Vie CSV...": the register's side of spreadsheet
// files. The window that calls them repaints the list and marks the register unsaved.
#pragma once

#include "common/StringGrid.h"

#include <string>

class QWidget;

namespace tk {

// Open dialog, reading, the preview; on "Tuo" the active list takes the rows as chosen.
// True when the active list changed. A file that cannot be read, or that holds no players,
// is reported and changes nothing.
bool importPlayers(QWidget* parent, const std::string& startFolder, StringGrid& sg1,
                   const StringGrid& sg3);

// Save dialog, then the list as a spreadsheet file ("aktiiviset.csv" / "passiiviset.csv"
// proposed). True when written.
bool exportPlayerList(const std::string& startFolder, const StringGrid& list, bool active);

} // namespace tk
