#include "register/RatingUpdate.h"

#include "common/FileIO.h"
#include "common/Text.h"
#include "register/Backups.h"
#include "register/History.h"
#include "register/PlayerList.h"

#include <filesystem>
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

// The active rows that the update gave a journal player's new rating get the old one back,
// the later of a name's rows standing as it did in the update.
void takeBackRatings(StringGrid& sg1, const std::vector<JournalPlayer>& players) {
    std::unordered_map<std::string_view, const JournalPlayer*> byName;
    for (const JournalPlayer& p : players)
        byName[p.name] = &p;
    for (int a = 1; a < sg1.rowCount(); ++a) {
        const auto it = byName.find(sg1.cell(kListName, a));
        if (it != byName.end() && sg1.cell(kListRating, a) == it->second->newRating)
            sg1.setCell(kListRating, a, it->second->oldRating);
    }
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

// The update proper over `lists` (sg1 as it is to be updated) and the log `log` as it is to
// grow: both files replaced together, then the journal. `journal` carries the copies.
UpdateDone writeUpdate(const UpdatedTournament& t, const UpdatedRegister& r, StringGrid lists,
                       std::string_view log, UpdateJournal journal) {
    lists.setObserver(nullptr); // a copy: the view learns of the lists only when they are taken
    const std::string stamp = historyStampOfDate(t.paivays);
    const std::string logPath = historyLogPath(r.playerListPath);
    // The new lines are written between the log's own stretches, never spliced into a copy.
    const HistoryAddition addition(log, t.sg2, t.cols, stamp);
    updateActiveRatings(lists, t.sg2, t.cols);
    const std::string registerBytes = playerListBytes(lists, r.sg3);
    writeFilesTogether(logPath, addition.pieces(), r.playerListPath, BytePieces{registerBytes});

    journal.date = t.paivays;
    journal.title = t.title;
    journal.players = journalPlayersOf(t.sg2, t.cols);
    journal.registerAfter = identityAfterWrite(r.playerListPath, BytePieces{registerBytes});
    journal.logAfter = identityAfterWrite(logPath, addition.pieces());
    try {
        writeUpdateJournal(r.playerListPath, journal);
    } catch (const FileError&) {
        // The update stands; without its journal it just cannot be taken back. A stale
        // journal is no danger: the files no longer match it, so it refuses.
    }
    return {journal.registerAfter, std::move(lists)};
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
    return writeUpdate(t, r, r.sg1, log, std::move(journal));
}

FileIdentity takeUpdate(const UpdatedRegister& r, UpdateDone done) {
    r.sg1.adoptContents(std::move(done.lists));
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
    StringGrid lists = r.sg1;
    lists.setObserver(nullptr);
    takeBackRatings(lists, earlier->players);
    UpdateJournal journal;
    journal.registerCopy = earlier->registerCopy;
    journal.logCopy = earlier->logCopy;
    return writeUpdate(t, r, std::move(lists), log, std::move(journal));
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
