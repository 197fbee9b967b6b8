// "Päivitä pelot": the new ratings of the results table into the active list, the tournament
// into the history log, and the register file saved, in an order that never leaves the
// lists showing ratings that are neither saved nor marked unsaved.
#pragma once

#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"

#include <string>

namespace tk {

// Every active row whose name equals a table player's name exactly (case counts) takes that
// row's new rating; with the name twice in the table the later row's rating stands. The
// passive list is not touched.
void updateActiveRatings(StringGrid& sg1, const StringGrid& sg2, const ColumnMap& cols);

// The data work of the update, for a date that the date check accepted:
// 1. the stamp (a day that is not in the calendar throws ConvertError): nothing changed yet;
// 2. the log and the register backed up (BackupError: neither file nor sg1 changed);
// 3. the log read (FileError: nothing changed but the copies) and the new log and register
//    bytes built in memory; the log written atomically (FileError: nothing changed);
// 4. sg1 takes the new ratings and `playerListSaved` becomes false;
// 5. the register written atomically (FileError: sg1 keeps the new ratings, which the log
//    already holds, and `playerListSaved` stays false); then `playerListSaved` is true.
void paivitaPelot(const std::string& paivays, const std::string& playerListPath, StringGrid& sg1,
                  const StringGrid& sg3, const StringGrid& sg2, const ColumnMap& cols,
                  bool& playerListSaved);

} // namespace tk
