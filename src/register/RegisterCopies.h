// "Palauta varmuuskopio…": the kept copies of the register files with what the restore
// dialog shows of each (game type, moment, number of players), and putting one back.
#pragma once

#include "register/Backups.h"

#include <optional>
#include <string>
#include <vector>

namespace tk {

// What the history log held at the moment of a register copy.
enum class LogAtCopy {
    Unchanged, // the log has not been written since: it is as it was then
    Copied,    // a copy of the log holds it as it was then
    Missing,   // it was written since, and no copy of it as it was then is kept
};

struct RegisterCopy {
    BackupCopy copy;
    std::string gameType; // "Pikapeli", or "Ketjukilpailu / Muu kilpailu" for their shared file
    int players = 0;      // named players, active and passive; -1 when the copy cannot be read
    LogAtCopy log = LogAtCopy::Unchanged;
    std::optional<BackupCopy> logCopy; // with LogAtCopy::Copied
};

// The copies of the register files of `dataFolder`, newest first, each with its history log
// as it was at that moment. A copy is taken of the log before every write of it, so the
// earliest log copy at or after a register copy's moment holds the log as it stood then, and
// with none the log has not been written since.
std::vector<RegisterCopy> listRegisterCopies(const std::string& dataFolder);

// Said before the restore question when the log of the copy's moment is not kept.
std::string logMissingNote(const RegisterCopy& copy);

// The question before a copy is put back; `unsavedLost` adds that the lists' unsaved changes
// go (the copy is of the register the lists hold and they have changed since it was saved).
std::string restoreQuestion(const RegisterCopy& copy, bool unsavedLost);

// Puts a copy back in place of its register file in `dataFolder`: the copy is read, the file
// it replaces is backed up, then the copy's bytes are written. Throws FileError or
// BackupError; the register file is then as it was. Returns the register file's path.
std::string restoreRegisterCopy(const BackupCopy& copy, const std::string& dataFolder,
                                const BackupTime& now);
// The same with the history log of that moment when a copy of it is kept: both files are
// backed up, then replaced together, so the register and the log never disagree.
std::string restoreRegisterCopy(const RegisterCopy& copy, const std::string& dataFolder,
                                const BackupTime& now);

} // namespace tk
