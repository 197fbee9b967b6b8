#include "register/RatingUpdate.h"

#include "common/FileIO.h"
#include "common/FileIdentity.h"
#include "common/Text.h"
#include "register/Backups.h"
#include "register/History.h"
#include "register/PlayerList.h"

#include <filesystem>
#include <map>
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

namespace {

std::string fileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The active rows named exactly `name`, in row order. A list kept in name order is searched
// for the rows equal when folded, which stand together; no row else is looked at.
void rowsNamed(const StringGrid& sg1, std::string_view name, std::vector<int>& rows) {
    const int last = lastNamedRow(sg1);
    int lo = 1, hi = last + 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        compareNoCase(sg1.cell(kListName, mid), name) < 0 ? lo = mid + 1 : hi = mid;
    }
    for (int a = lo; a <= last && compareNoCase(sg1.cell(kListName, a), name) == 0; ++a)
        if (sg1.cell(kListName, a) == name)
            rows.push_back(a);
}

// The new rating of every active row that the update changes, by row: first the earlier
// update's ratings taken back (`earlier`: a row still holding a journal player's new rating
// gets the old one, the later of a name's journal rows standing), then the table's ratings
// (the later of a name's table rows standing). A list not kept in name order is looked at row
// by row once.
std::map<int, std::string> newRatingsOf(const StringGrid& sg1, const StringGrid& sg2,
                                        const ColumnMap& cols,
                                        const std::vector<JournalPlayer>& earlier = {}) {
    std::unordered_map<std::string_view, const JournalPlayer*> takenBack;
    for (const JournalPlayer& p : earlier)
        takenBack[p.name] = &p;
    std::unordered_map<std::string_view, std::string_view> fromTable;
    for (int r = 1; r < sg2.rowCount(); ++r)
        if (!sg2.cell(cols.colPlayer, r).empty()) // a free row of the table names nobody
            fromTable[sg2.cell(cols.colPlayer, r)] = sg2.cell(cols.colNewPelo, r);

    std::map<int, std::string> ratings;
    const auto take = [&](int a) {
        const std::string_view name = sg1.cell(kListName, a);
        if (const auto it = fromTable.find(name); it != fromTable.end())
            ratings[a] = it->second;
        else if (const auto back = takenBack.find(name);
                 back != takenBack.end() && sg1.cell(kListRating, a) == back->second->newRating)
            ratings[a] = back->second->oldRating;
    };
    if (!sg1.rowsOrdered()) {
        for (int a = 1; a < sg1.rowCount(); ++a)
            take(a);
        return ratings;
    }
    std::vector<int> rows;
    for (const auto& [name, rating] : fromTable)
        rowsNamed(sg1, name, rows);
    for (const auto& [name, player] : takenBack)
        if (!fromTable.contains(name))
            rowsNamed(sg1, name, rows);
    for (const int a : rows)
        take(a);
    return ratings;
}

// The journal's files still hold what the update wrote, and its copies are there.
void requireUntouchedSince(const UpdateJournal& journal, const std::string& playerListPath,
                           const std::string& refusal) {
    const std::string logPath = historyLogPath(playerListPath);
    for (const auto& [file, after] :
         {std::pair{playerListPath, journal.registerAfter}, std::pair{logPath, journal.logAfter}})
        if (!fileStillIs(file, after))
            throw UpdateRefused(refusal + fileNameOf(file) +
                                " on muuttunut p\xE4ivityksen j\xE4lkeen.");
    const std::string folder = backupFolderFor(playerListPath);
    for (const std::string& copy : {journal.registerCopy, journal.logCopy})
        if (!copy.empty() && !fileExists(folder + copy))
            throw UpdateRefused(refusal + "p\xE4ivityst\xE4 edelt\xE4nyt varmuuskopio " + copy +
                                " puuttuu.");
}

// The bytes a copy of the journal holds; "" for a file that did not exist before.
std::string copyBytes(const std::string& playerListPath, const std::string& copy,
                      const ReadProgress& progress = {}) {
    return copy.empty() ? std::string()
                        : readFileWhole(backupFolderFor(playerListPath) + copy, progress);
}

// The update proper over the active list with `ratings` given and the log `log` as it is to
// grow: both files replaced together, then the journal. `journal` carries the copies. The
// list itself is only read: the window's thread gives it the ratings afterwards.
UpdateDone writeUpdate(const UpdatedTournament& t, const UpdatedRegister& r,
                       std::map<int, std::string> ratings, std::string_view log,
                       UpdateJournal journal) {
    const std::string stamp = historyStampOfDate(t.paivays);
    const std::string logPath = historyLogPath(r.playerListPath);
    // The new lines are written between the log's own stretches, never spliced into a copy.
    const HistoryAddition addition(log, t.sg2, t.cols, stamp);
    std::vector<RowRating> rows;
    for (const auto& [row, rating] : ratings)
        rows.push_back({row, rating});
    // The register's bytes go to its new file as they are made, hashed on the way.
    ByteHash registerHash;
    writeFilesTogether(logPath, addition.pieces(), r.playerListPath, [&](const BytePut& put) {
        registerHash = ByteHash();
        putPlayerListBytes(
            r.sg1, r.sg3,
            [&](std::string_view stretch) {
                registerHash.add(stretch);
                put(stretch);
            },
            rows);
    });

    journal.date = t.paivays;
    journal.title = t.title;
    journal.players = journalPlayersOf(t.sg2, t.cols);
    journal.registerAfter = identityAfterWrite(r.playerListPath, registerHash.value());
    journal.logAfter = identityAfterWrite(logPath, addition.pieces());
    try {
        writeUpdateJournal(r.playerListPath, journal);
    } catch (const FileError&) {
        // The update stands; without its journal it just cannot be taken back. A stale
        // journal is no danger: the files no longer match it, so it refuses.
    }
    return {journal.registerAfter, std::move(ratings)};
}

} // namespace

UpdateDone updateFiles(const UpdatedTournament& t, const UpdatedRegister& r,
                       const ReadProgress& progress) {
    historyStampOfDate(t.paivays); // a date not in the calendar fails before anything is copied
    const std::string logPath = historyLogPath(r.playerListPath);
    // An update that a killed process left half done is made whole before anything is copied
    // or read.
    finishInterruptedPair(logPath);
    // A log that no reader takes (one endless line, a sparse file of zeros) is refused before
    // its backup would copy it whole.
    if (fileExists(logPath))
        probeTextFile(logPath);
    // Both files are backed up before either is written: a failed copy changes nothing. The
    // copies are made before the log is read, so a long log is never held twice at once.
    const BackupTime now = backupTimeNow();
    UpdateJournal journal;
    journal.logCopy = fileNameOf(backupBeforeWrite(logPath, now));
    journal.registerCopy = fileNameOf(backupBeforeWrite(r.playerListPath, now));

    std::string log;
    if (fileExists(logPath))
        log = readTextFileWhole(logPath, progress);
    return writeUpdate(t, r, newRatingsOf(r.sg1, t.sg2, t.cols), log, std::move(journal));
}

FileIdentity takeUpdate(const UpdatedRegister& r, UpdateDone done) {
    for (const auto& [row, rating] : done.ratings)
        r.sg1.setCell(kListRating, row, rating);
    r.playerListSaved = true;
    return done.registerAfter;
}

FileIdentity paivitaPelot(const UpdatedTournament& t, const UpdatedRegister& r) {
    return takeUpdate(r, updateFiles(t, r, {}));
}

void paivitaPelot(const std::string& paivays, const std::string& playerListPath, StringGrid& sg1,
                  const StringGrid& sg3, const StringGrid& sg2, const ColumnMap& cols,
                  bool& playerListSaved) {
    const std::string title;
    paivitaPelot({paivays, title, sg2, cols}, {playerListPath, sg1, sg3, playerListSaved});
}

bool updatedBefore(const UpdatedTournament& t, const std::string& playerListPath) {
    const auto journal = readUpdateJournal(playerListPath);
    return journal && sameTournament(*journal, t.paivays, journalPlayersOf(t.sg2, t.cols));
}

UpdateDone replaceFiles(const UpdatedTournament& t, const UpdatedRegister& r,
                        const ReadProgress& progress) {
    historyStampOfDate(t.paivays);
    const std::string logPath = historyLogPath(r.playerListPath);
    finishInterruptedPair(logPath);
    const auto earlier = readUpdateJournal(r.playerListPath);
    if (!earlier)
        throw UpdateRefused("Aiempaa p\xE4ivityst\xE4 ei l\xF6ydy.");
    requireUntouchedSince(*earlier, r.playerListPath, "Aiempaa p\xE4ivityst\xE4 ei voi korvata: ");
    // The log as it was before the earlier update grows by this one; the copies taken before
    // the earlier update stay the journal's, so an undo goes back to before both.
    const std::string log = copyBytes(r.playerListPath, earlier->logCopy, progress);
    const BackupTime now = backupTimeNow();
    backupBeforeWrite(logPath, now);
    backupBeforeWrite(r.playerListPath, now);
    UpdateJournal journal;
    journal.registerCopy = earlier->registerCopy;
    journal.logCopy = earlier->logCopy;
    return writeUpdate(t, r, newRatingsOf(r.sg1, t.sg2, t.cols, earlier->players), log,
                       std::move(journal));
}

FileIdentity replaceLastUpdate(const UpdatedTournament& t, const UpdatedRegister& r) {
    return takeUpdate(r, replaceFiles(t, r, {}));
}

FileIdentity undoLastUpdate(const std::string& playerListPath) {
    const std::string logPath = historyLogPath(playerListPath);
    finishInterruptedPair(logPath);
    const auto journal = readUpdateJournal(playerListPath);
    if (!journal)
        throw UpdateRefused("Kumottavaa p\xE4ivityst\xE4 ei ole.");
    requireUntouchedSince(*journal, playerListPath, "P\xE4ivityst\xE4 ei voi kumota: ");
    const std::string registerBytes = copyBytes(playerListPath, journal->registerCopy);
    const std::string logBytes = copyBytes(playerListPath, journal->logCopy);
    const BackupTime now = backupTimeNow();
    backupBeforeWrite(logPath, now);
    backupBeforeWrite(playerListPath, now);
    writeFilesTogether(logPath, logBytes, playerListPath, registerBytes);
    removeUpdateJournal(playerListPath);
    return identityAfterWrite(playerListPath, BytePieces{registerBytes});
}

namespace {

std::string tournamentText(const UpdateJournal& j) {
    std::string text = j.date;
    if (!j.title.empty())
        text += " \"" + j.title + "\"";
    return text + " (" + std::to_string(j.players.size()) + " pelaajaa)";
}

} // namespace

std::string undoQuestion(const UpdateJournal& journal, bool unsavedLost) {
    std::string text = "Kumotaanko p\xE4ivitys " + tournamentText(journal) +
                       "?\r\rRekisteri ja pelohistoria palautetaan sellaisiksi kuin ne olivat "
                       "ennen p\xE4ivityst\xE4. Nykyiset tiedostot otetaan ensin talteen "
                       "varmuuskopioiksi.";
    if (unsavedLost)
        text += "\r\rListojen tallentamattomat muutokset menetet\xE4\xE4n.";
    return text;
}

std::string replaceQuestion(const UpdateJournal& journal) {
    return "T\xE4m\xE4 kilpailu on jo p\xE4ivitetty: " + tournamentText(journal) +
           ".\r\rKorvataanko aiempi p\xE4ivitys t\xE4ll\xE4? Aiempi p\xE4ivitys kumotaan ja "
           "t\xE4m\xE4 tehd\xE4\xE4n sen tilalle.";
}

} // namespace tk
