// Copies of the register files and history logs kept in "varmuuskopiot/" of the data folder:
// one taken before every write of such a file, the newest 30 kept per file, and a copy put
// back in place of its file.
#pragma once

#include "common/Errors.h"

#include <string>
#include <vector>

namespace tk {

inline constexpr const char* kBackupFolderName = "varmuuskopiot";
inline constexpr int kBackupsKept = 30;

// A wall-clock moment, to the second, as the copies' names carry it.
struct BackupTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    auto operator<=>(const BackupTime&) const = default;
};

// The local time now.
BackupTime backupTimeNow();
// "16.12.2026 06:30:12", as the restore dialog shows a copy's moment.
std::string backupTimeText(const BackupTime& t);

// A copy could not be made or put back: the message says so and names the file left as it was.
class BackupError : public Error {
  public:
    BackupError(const std::string& message, const std::string& path);
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// The backup folder of a data file's folder, ending in "/".
std::string backupFolderFor(const std::string& dataFile);

// Before `path` is written: copies the file as it is now into the backup folder under
// "<name>_<YYYY-MM-DD>_<hh-mm-ss>[_<n>].<ext>" (n counts copies of one second from 2), then
// removes the oldest copies of that file beyond 30. Nothing is copied when there is no file
// yet. Throws BackupError when the folder or the copy cannot be made; the data file and
// the copies already there are then untouched. A surplus copy that cannot be removed stays.
// Returns the copy's path ("" when nothing was copied).
std::string backupBeforeWrite(const std::string& path, const BackupTime& now);

// One copy found in a backup folder.
struct BackupCopy {
    std::string path;     // the copy
    std::string fileName; // the data file it was taken of, "pikapeli.dat"
    BackupTime time;
    int sequence = 1; // 1 for the first copy of its second, then 2, 3, ...
};

// The copies of the files in `dataFolder` (ending in "/"), newest first; names that are no
// copy's are passed over. An absent folder gives none.
std::vector<BackupCopy> listBackups(const std::string& dataFolder);

} // namespace tk
