// "Päivitä pelot": the new ratings of the results table into the active list, the tournament
// into the history log, and the register file saved, all of it or nothing; the journal of
// that update, the same tournament's update replacing the earlier one, and the update taken
// back.
#pragma once

#include "common/Errors.h"
#include "common/FileIO.h"
#include "common/StringGrid.h"
#include "register/UpdateJournal.h"
#include "tournament/ColumnMap.h"

#include <map>
#include <string>

namespace tk {

// Every active row whose name equals a table player's name exactly (case counts) takes that
// row's new rating; with the name twice in the table the later row's rating stands. The
// passive list is not touched.
void updateActiveRatings(StringGrid& sg1, const StringGrid& sg2, const ColumnMap& cols);

// The tournament to update: its date (accepted by the date check), its title and the
// calculated table.
struct UpdatedTournament {
    const std::string& paivays;
    const std::string& title;
    const StringGrid& sg2;
    const ColumnMap& cols;
};

// The register the update writes: its file and its lists.
struct UpdatedRegister {
    const std::string& playerListPath;
    StringGrid& sg1;
    const StringGrid& sg3;
    bool& playerListSaved;
};

// The data work of the update: the stamp (a day that is not in the calendar throws
// ConvertError); an update a killed process left half done completed; the log and the
// register backed up (BackupError); the log read (FileError) and the new log and register
// bytes built in memory; then both files replaced together (FileError), and the journal of
// the update written. Any failure leaves both files, sg1 and `playerListSaved` as they were,
// so pressing again adds the tournament to the log once. On success sg1 holds the new ratings
// and `playerListSaved` is true. Returns what the register file holds then.
FileIdentity paivitaPelot(const UpdatedTournament& t, const UpdatedRegister& r);

// The file work of an update, for a window that runs it beside itself: everything of
// paivitaPelot (or replaceLastUpdate) but the lists and the flag, which takeUpdate then sets
// on the window's own thread. The log's read reports to `progress`.
struct UpdateDone {
    FileIdentity registerAfter;
    std::map<int, std::string> ratings; // the active rows' new ratings, by row
};
UpdateDone updateFiles(const UpdatedTournament& t, const UpdatedRegister& r,
                       const ReadProgress& progress);
UpdateDone replaceFiles(const UpdatedTournament& t, const UpdatedRegister& r,
                        const ReadProgress& progress);
FileIdentity takeUpdate(const UpdatedRegister& r, UpdateDone done);
// The same for a tournament without a title.
void paivitaPelot(const std::string& paivays, const std::string& playerListPath, StringGrid& sg1,
                  const StringGrid& sg3, const StringGrid& sg2, const ColumnMap& cols,
                  bool& playerListSaved);

// A refused undo or replacement: the message says why; nothing was changed.
class UpdateRefused : public Error {
  public:
    using Error::Error;
};

// True when the register's last update was of this tournament (same date, same players).
bool updatedBefore(const UpdatedTournament& t, const std::string& playerListPath);

// The same tournament updated again: the earlier update is taken back (the log as it was
// before it, the players' ratings as they were) and this one applied, in one replacement of
// both files. Throws UpdateRefused when either file changed after the earlier update or its
// copies are gone, and as paivitaPelot does; nothing changes then.
FileIdentity replaceLastUpdate(const UpdatedTournament& t, const UpdatedRegister& r);

// "Kumoa päivitys": the register and the log back, as a pair, to the bytes they had before the
// last update, the files as they were until then kept as copies first, and the journal gone.
// Throws UpdateRefused (no update to take back, a file changed since it, its copies gone),
// BackupError or FileError; the files are then as they were.
FileIdentity undoLastUpdate(const std::string& playerListPath);

// The question before the undo; `unsavedLost` adds that the lists' unsaved changes go.
std::string undoQuestion(const UpdateJournal& journal, bool unsavedLost);
// The question when the same tournament is updated again.
std::string replaceQuestion(const UpdateJournal& journal);

} // namespace tk
