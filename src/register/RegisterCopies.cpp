/*
 * Pairs the backups of a data folder with the game types whose register they hold, and puts a
 * chosen one back. Listing reads each matching copy in full to count its players, so its cost
 * grows with the number of copies. A restore replaces the register file alone; loading it into the
 * lists is left to the caller, who gets the path back.
 */
#include "register/RegisterCopies.h"

#include "common/FileIO.h"
#include "common/Text.h"
#include "register/GameTypes.h"
#include "register/PlayerList.h"

namespace tk {

namespace {

// The types that keep their register in `fileName`, joined with " / ".
std::string gameTypesOf(const std::string& fileName) {
    // Two types sharing a file give "A / B"; an empty result means no type uses the file, and
    // listRegisterCopies drops such a copy.
    std::string types;
    for (int type = 0; type < kGameTypeCount; ++type) {
        const GameTypePreset* preset = gameTypePreset(type);
        if (fileName != preset->registerFile)
            continue;
        if (!types.empty())
            types += " / ";
        types += preset->item;
    }
    return types;
}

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
        // An unreadable copy stays in the list, and -1 keeps it apart from a readable one without
        // named players, which gives 0.
        return -1;
    }
}

} // namespace

std::vector<RegisterCopy> listRegisterCopies(const std::string& dataFolder) {
    std::vector<RegisterCopy> copies;
    for (BackupCopy& copy : listBackups(dataFolder)) {
        std::string types = gameTypesOf(copy.fileName);
        if (types.empty())
            continue;
        // Counted before the push below, which moves `copy` and its path away.
        const int players = countPlayers(copy.path);
        copies.push_back({std::move(copy), std::move(types), players});
    }
    return copies;
}

std::string restoreQuestion(const RegisterCopy& copy, bool unsavedLost) {
    std::string text = "Palautetaanko varmuuskopio " + backupTimeText(copy.copy.time) + " (" +
                       copy.gameType + ", " + std::to_string(copy.players) +
                       " pelaajaa)?\r\rNykyinen " + copy.copy.fileName +
                       " otetaan ensin talteen varmuuskopioksi.";
    if (unsavedLost)
        text += "\r\rListojen tallentamattomat muutokset menetet\xE4\xE4n.";
    return text;
}

std::string restoreRegisterCopy(const BackupCopy& copy, const std::string& dataFolder,
                                const BackupTime& now) {
    // Read first, so a copy that cannot be read throws before any file is written.
    const std::string bytes = readFileWhole(copy.path);
    // Joined without a separator, so `dataFolder` must end with one.
    const std::string target = dataFolder + copy.fileName;
    backupBeforeWrite(target, now);
    writeFileAtomic(target, bytes);
    return target;
}

} // namespace tk
