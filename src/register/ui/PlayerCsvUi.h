// "Tuo pelaajia..." and the list entries of "Vie CSV...": the register's side of spreadsheet
// files. The window that calls them repaints the list and marks the register unsaved.
#pragma once

#include "common/StringGrid.h"

#include <string>

class QString;
class QWidget;

namespace tk {

struct ImportResult;
struct PlayerImport;

// Open dialog, reading, the question about "?" in new names, the preview; on "Tuo" the active
// list takes the rows as chosen and the line under `parent` says what came in and which
// players were refused. True when the active list changed. A file that cannot be read, or
// that holds no players, is reported and changes nothing.
bool importPlayers(QWidget* parent, const std::string& startFolder, StringGrid& sg1,
                   const StringGrid& sg3);

// "Tuotu pelaajat.csv: lisätty 3, päivitetty 1; hylätty 2: Eero (rivi 6), ..." with at most
// five refused players named.
QString importOutcome(const QString& fileName, const PlayerImport& import,
                      const ImportResult& result);

// Save dialog, then the list as a spreadsheet file ("aktiiviset.csv" / "passiiviset.csv"
// proposed). True when written.
bool exportPlayerList(const std::string& startFolder, const StringGrid& list, bool active);

} // namespace tk
