/*
 * Finds the backup copies that belong to some game type's register file and puts a chosen one
 * back. listRegisterCopies filters the backup list by file name, counts each copy's players and
 * lets findLogOf decide which history log goes with it. That verdict, kept in the RegisterCopy,
 * then steers both restoreQuestion and restoreRegisterCopy, so what the user is asked and which
 * files are replaced follow the same value.
 */
#include "register/RegisterCopies.h"

#include "common/FileIO.h"
#include "common/Text.h"
#include "register/GameTypes.h"
#include "register/History.h"
#include "register/PlayerList.h"

#include <algorithm>

namespace tk {

namespace {

// The types that keep their register in `fileName`, joined with " / ".
std::string gameTypesOf(const std::string& fileName) {
    std::string types;
    for (int type = 0; type < kGameTypeCount; ++type) {
        const GameTypePreset* preset = gameTypePreset(type);
        // Game types may share one register file, so the loop goes on after a match. A name that
        // matches none gives "", by which listRegisterCopies drops logs and other files.
        if (fileName != preset->registerFile)
            continue;
        if (!types.empty())
            types += " / ";
        types += preset->item;
    }
    return types;
}

// A line counts when it parses and has a name. An unreadable copy gives -1, which keeps it apart
// from a readable one with 0 players.
int countPlayers(const std::string& path) {
    try {
        int players = 0;
        for (const std::string& line : splitLines(readFileWhole(path))) {
            const auto entry = parsePlayerLine(line);
            if (entry && !entry->name.empty())
                ++players;
        }
        return players;
    } catch (const FileError&) {
        return -1;
    }
}

// Given a bare file name instead of a path, so that the result can be compared with
// BackupCopy::fileName.
std::string logNameOf(const std::string& registerName) {
    return historyLogPath(registerName);
}

// The log of a register copy's moment among `all` (newest first).
void findLogOf(RegisterCopy& copy, const std::vector<BackupCopy>& all) {
    const std::string logName = logNameOf(copy.copy.fileName);
    std::vector<const BackupCopy*> logs; // oldest first
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->fileName == logName)
            logs.push_back(&*it);
    // An update copies the log and then the register in one second: the log copy of that
    // second holds the log as the register copy saw it.
    const auto at = std::find_if(logs.begin(), logs.end(), [&](const BackupCopy* log) {
        // Equal times match. With log copies at 12:00:01, 12:00:05 and 12:00:09, a register copy
        // of 12:00:05 takes the second and one of 12:00:06 the third. The search relies on the
        // oldest-first order.
        return !(log->time < copy.copy.time);
    });
    if (at == logs.end()) {
        copy.log = LogAtCopy::Unchanged;
        return;
    }
    // With the oldest kept copy after the moment and copies pruned, an earlier write since
    // the moment may have lost its copy.
    if (at == logs.begin() && logs.size() >= static_cast<std::size_t>(kBackupsKept) &&
        copy.copy.time < logs.front()->time) {
        // With fewer than kBackupsKept log copies nothing is taken as pruned, and the oldest one
        // still counts as the log of that moment.
        copy.log = LogAtCopy::Missing;
        return;
    }
    copy.log = LogAtCopy::Copied;
    // Stored by value, since `logs` points into the caller's list, which does not outlive the
    // listing.
    copy.logCopy = **at;
}

} // namespace

std::vector<RegisterCopy> listRegisterCopies(const std::string& dataFolder) {
    const std::vector<BackupCopy> all = listBackups(dataFolder);
    std::vector<RegisterCopy> copies;
    for (const BackupCopy& copy : all) {
        std::string types = gameTypesOf(copy.fileName);
        if (types.empty())
            continue;
        const int players = countPlayers(copy.path);
        RegisterCopy found{copy, std::move(types), players, LogAtCopy::Unchanged, {}};
        // Needs the unfiltered list: the log copies it looks for were skipped by the loop above.
        findLogOf(found, all);
        copies.push_back(std::move(found));
    }
    return copies;
}

std::string logMissingNote(const RegisterCopy& copy) {
    return "Pelohistoriasta " + logNameOf(copy.copy.fileName) + " ei ole kopiota hetkelt\xE4 " +
           backupTimeText(copy.copy.time) +
           ", joten se j\xE4\xE4 ennalleen. Siin\xE4 voi silloin olla p\xE4ivityksi\xE4, "
           "joita palautettu pelaajalista ei tunne.";
}

std::string restoreQuestion(const RegisterCopy& copy, bool unsavedLost) {
    const std::string what = "Palautetaanko varmuuskopio " + backupTimeText(copy.copy.time) + " (" +
                             copy.gameType + ", " + std::to_string(copy.players) + " pelaajaa)";
    // Only Copied promises the log as well. Unchanged and Missing both leave the log alone, so
    // they share the shorter question.
    std::string text = copy.log == LogAtCopy::Copied
                           ? what + " yhdess\xE4 saman hetken pelohistorian kanssa?\r\rNykyiset " +
                                 copy.copy.fileName + " ja " + logNameOf(copy.copy.fileName) +
                                 " otetaan ensin talteen varmuuskopioiksi."
                           : what + "?\r\rNykyinen " + copy.copy.fileName +
                                 " otetaan ensin talteen varmuuskopioksi.";
    if (unsavedLost)
        text += "\r\rListojen tallentamattomat muutokset menetet\xE4\xE4n.";
    return text;
}

std::string restoreRegisterCopy(const BackupCopy& copy, const std::string& dataFolder,
                                const BackupTime& now) {
    // Read before anything else, so an unreadable copy throws while the register is untouched, and
    // the new backup cannot affect the bytes to be restored.
    const std::string bytes = readFileWhole(copy.path);
    // Joined without a separator: `dataFolder` has to end with one.
    const std::string target = dataFolder + copy.fileName;
    backupBeforeWrite(target, now);
    writeFileAtomic(target, bytes);
    return target;
}

std::string restoreRegisterCopy(const RegisterCopy& copy, const std::string& dataFolder,
                                const BackupTime& now) {
    if (copy.log != LogAtCopy::Copied || !copy.logCopy)
        return restoreRegisterCopy(copy.copy, dataFolder, now);
    const std::string registerBytes = readFileWhole(copy.copy.path);
    const std::string logBytes = readFileWhole(copy.logCopy->path);
    const std::string target = dataFolder + copy.copy.fileName;
    const std::string logPath = historyLogPath(target);
    // A pair left half replaced is completed first; otherwise the backups below would keep a
    // register and a log that do not belong together.
    finishInterruptedPair(logPath);
    // Both backups get the same `now`, so findLogOf can later pair them by equal time.
    backupBeforeWrite(logPath, now);
    backupBeforeWrite(target, now);
    writeFilesTogether(logPath, logBytes, target, registerBytes);
    return target;
}

} // namespace tk
