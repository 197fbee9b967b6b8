#include "common/DataFolderLock.h"

#include "common/Errors.h"
#include "common/Text.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

namespace {

std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string momentNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return twoDigits(local.tm_mday) + "." + twoDigits(local.tm_mon + 1) + "." +
           std::to_string(local.tm_year + 1900) + " " + twoDigits(local.tm_hour) + ":" +
           twoDigits(local.tm_min) + ":" + twoDigits(local.tm_sec);
}

std::string readAll(int fd) {
    std::string text;
    char buffer[512];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() < 4096;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

bool writeWhole(int fd, const std::string& text) {
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
        return false;
    return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
           ::fsync(fd) == 0;
}

// The open file is still the one the name stands for (the holder that ended may have removed
// the name between our open and our lock).
bool stillNamed(int fd, const std::string& path) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
           open.st_ino == named.st_ino && open.st_dev == named.st_dev;
}

} // namespace

std::string thisHost() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return "?";
    return name;
}

std::string lockFileText(const LockHolder& h) {
    return h.host + "\n" + std::to_string(h.pid) + "\n" + h.since + "\n";
}

LockHolder parseLockFile(const std::string& text) {
    const std::vector<std::string> lines = splitLines(text);
    LockHolder h;
    if (!lines.empty())
        h.host = lines[0];
    if (lines.size() > 1) {
        try {
            h.pid = std::stol(lines[1]);
        } catch (const std::exception&) {
            h.pid = 0;
        }
    }
    if (lines.size() > 2)
        h.since = lines[2];
    return h;
}

DataFolderLock::DataFolderLock(const std::string& folder) : path_(folder + kLockFileName) {
    const LockHolder me{thisHost(), static_cast<long>(::getpid()), momentNow()};
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            throw FileError(path_, std::strerror(errno));
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // A live program of this computer (or of one whose locks reach here) holds it.
            holder_ = parseLockFile(readAll(fd));
            ::close(fd);
            return;
        }
        if (!stillNamed(fd, path_)) {
            ::close(fd);
            continue;
        }
        const LockHolder found = parseLockFile(readAll(fd));
        if (!found.host.empty() && found.host != me.host) {
            // Another computer's lock: its file lock may not reach this one, so it stands.
            holder_ = found;
            ::close(fd);
            return;
        }
        // No holder, or one of this computer whose process has ended: the lock is ours.
        if (!writeWhole(fd, lockFileText(me))) {
            const int err = errno;
            ::close(fd);
            throw FileError(path_, std::strerror(err));
        }
        fd_ = fd;
        holder_ = me;
        return;
    }
    throw FileError(path_, "lukkoa ei saatu");
}

DataFolderLock::~DataFolderLock() {
    if (fd_ < 0)
        return;
    // The name goes while the lock is still held, so nobody takes a lock on a file that is
    // about to vanish.
    ::unlink(path_.c_str());
    ::close(fd_);
}

std::string lockHeldQuestion(const LockHolder& h, const std::string& folder) {
    return "Tietokansiota " + folder + " k\xE4ytt\xE4\xE4 jo toinen Tasokirjuri: tietokone " +
           h.host + ", prosessi " + std::to_string(h.pid) + ", " + h.since +
           " alkaen.\r\rAvaa vain luettavaksi: rekisteri n\xE4ytet\xE4\xE4n, mutta mit\xE4\xE4n "
           "ei tallenneta.\rLopeta: ohjelma suljetaan.";
}

std::string readOnlyReason(const LockHolder& h) {
    return "Rekisteri on avattu vain luettavaksi, koska sit\xE4 k\xE4ytt\xE4\xE4 toinen "
           "Tasokirjuri (tietokone " +
           h.host + ", prosessi " + std::to_string(h.pid) + ", " + h.since + " alkaen)";
}

} // namespace tk
