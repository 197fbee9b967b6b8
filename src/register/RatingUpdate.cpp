#include "register/RatingUpdate.h"

#include "common/FileIO.h"
#include "common/Text.h"
#include "register/Backups.h"
#include "register/History.h"
#include "register/PlayerList.h"

#include <unordered_map>

namespace tk {

void updateActiveRatings(StringGrid& sg1, const StringGrid& sg2, const ColumnMap& cols) {
    // Views of the table's cells: the table does not change while the list takes them.
    std::unordered_map<std::string_view, std::string_view> newRating;
    for (int r = 1; r < sg2.rowCount(); ++r)
        newRating[sg2.cell(cols.colPlayer, r)] = sg2.cell(cols.colNewPelo, r);
    for (int a = 1; a < sg1.rowCount(); ++a) {
        const auto it = newRating.find(sg1.cell(kListName, a));
        if (it != newRating.end())
            sg1.setCell(kListRating, a, it->second);
    }
}

void paivitaPelot(const std::string& paivays, const std::string& playerListPath, StringGrid& sg1,
                  const StringGrid& sg3, const StringGrid& sg2, const ColumnMap& cols,
                  bool& playerListSaved) {
    const std::string stamp = historyStampOfDate(paivays);
    const std::string logPath = historyLogPath(playerListPath);
    // An update that a killed process left half done is made whole before anything is copied
    // or read.
    finishInterruptedPair(logPath);
    // Both files are backed up before either is written: a failed copy changes nothing. The
    // copies are made before the log is read, so a long log is never held twice at once.
    const BackupTime now = backupTimeNow();
    backupBeforeWrite(logPath, now);
    backupBeforeWrite(playerListPath, now);

    std::string log;
    if (fileExists(logPath))
        log = readFileWhole(logPath);
    // The new lines are written between the log's own stretches, never spliced into a copy.
    const HistoryAddition addition(log, sg2, cols, stamp);

    StringGrid updated = sg1;
    updated.setObserver(nullptr);
    updateActiveRatings(updated, sg2, cols);
    const std::string registerBytes = playerListBytes(updated, sg3);

    writeFilesTogether(logPath, addition.pieces(), playerListPath, BytePieces{registerBytes});
    updateActiveRatings(sg1, sg2, cols);
    playerListSaved = true;
}

} // namespace tk
