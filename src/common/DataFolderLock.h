// The lock a running program holds in its data folder, so that a second program on the same
// folder (started twice, or two laptops on a club's shared folder) learns who works there
// before it writes anything. The lock is a file "tasokirjuri.lukko" naming the computer, the
// process and the moment it was taken, held open with a file lock while the program runs. A
// lock of this computer whose process is gone (a crash, a power cut) is taken over; a lock of
// another computer is taken as held, since whether its process lives cannot be seen from here.
#pragma once

#include <string>

namespace tk {

inline constexpr const char* kLockFileName = "tasokirjuri.lukko";

struct LockHolder {
    std::string host;  // the computer's name
    long pid = 0;      // its process
    std::string since; // "02.01.2027 19:05:12"
    bool operator==(const LockHolder&) const = default;
};

class DataFolderLock {
  public:
    // Tries to take the lock of `folder` (ending in "/"). Throws FileError when the lock file
    // cannot be made or read at all.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // True when this program holds the lock.
    bool held() const { return fd_ >= 0; }
    // Who holds it when this program does not (held() false); this program's own otherwise.
    const LockHolder& holder() const { return holder_; }

  private:
    std::string path_;
    int fd_ = -1;
    LockHolder holder_;
};

// The lock file's text and back.
std::string lockFileText(const LockHolder& holder);
LockHolder parseLockFile(const std::string& text);
// This computer's name.
std::string thisHost();

// What the second program is told: who holds the folder, and what it may do.
std::string lockHeldQuestion(const LockHolder& holder, const std::string& folder);
// The reason every save gives in a program that opened the folder read-only.
std::string readOnlyReason(const LockHolder& holder);

} // namespace tk
