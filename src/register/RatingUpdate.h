// "Päivitä pelot": the new ratings of the results table into the active list, the tournament
// into the history log, and the register file saved, all of it or nothing.
#pragma once

#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"

#include <string>

namespace tk {

// Every active row whose name equals a table player's name exactly (case counts) takes that
// row's new rating; with the name twice in the table the later row's rating stands. The
// passive list is not touched.
void updateActiveRatings(StringGrid& sg1, const StringGrid& sg2, const ColumnMap& cols);

// The data work of the update, for a date that the date check accepted: the stamp (a day
// that is not in the calendar throws ConvertError); an update a killed process left half done
// completed; the log and the register backed up (BackupError); the log read (FileError) and
// the new log and register bytes built in memory; then both files replaced together
// (FileError). Any failure leaves both files, sg1 and `playerListSaved` as they were, so
// pressing again adds the tournament to the log once. On success sg1 holds the new ratings
// and `playerListSaved` is true.
void paivitaPelot(const std::string& paivays, const std::string& playerListPath, StringGrid& sg1,
                  const StringGrid& sg3, const StringGrid& sg2, const ColumnMap& cols,
                  bool& playerListSaved);

} // namespace tk
