// "Palauta varmuuskopio…": the kept copies of the register files with what the restore
// dialog shows of each (game type, moment, number of players), and putting one back.
#pragma once

#include "register/Backups.h"

#include <string>
#include <vector>

namespace tk {

struct RegisterCopy {
    BackupCopy copy;
    std::string gameType; // "Pikapeli", or "Ketjukilpailu / Muu kilpailu" for their shared file
    int players = 0;      // named players, active and passive; -1 when the copy cannot be read
};

// The copies of the register files of `dataFolder`, newest first. Copies of history logs are
// not listed: a log only ever grows, and nothing but the register is loaded from a copy.
std::vector<RegisterCopy> listRegisterCopies(const std::string& dataFolder);

// The question before a copy is put back; `unsavedLost` adds that the lists' unsaved changes
// go (the copy is of the register the lists hold and they have changed since it was saved).
std::string restoreQuestion(const RegisterCopy& copy, bool unsavedLost);

// Puts a copy back in place of its register file in `dataFolder`: the copy is read, the file
// it replaces is backed up, then the copy's bytes are written. Throws FileError or
// BackupError; the register file is then as it was. Returns the register file's path.
std::string restoreRegisterCopy(const BackupCopy& copy, const std::string& dataFolder,
                                const BackupTime& now);

} // namespace tk
