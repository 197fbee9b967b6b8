#include "common/DataFolderLock.h"

#include "common/Errors.h"
#include "common/System.h"
#include "common/Text.h"

#include <cerrno>
#include <cstring>

namespace tk {

namespace {

std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string momentNow() {
    const std::tm local = sys::localTime(std::time(nullptr));
    return twoDigits(local.tm_mday) + "." + twoDigits(local.tm_mon + 1) + "." +
           std::to_string(local.tm_year + 1900) + " " + twoDigits(local.tm_hour) + ":" +
           twoDigits(local.tm_min) + ":" + twoDigits(local.tm_sec);
}

constexpr std::size_t kLongestLockFile = 4096;

} // namespace

std::string thisHost() {
    return sys::hostName();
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
    const LockHolder me{thisHost(), sys::processId(), momentNow()};
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = sys::openLockFile(path_);
        if (fd < 0)
            throw FileError(path_, std::strerror(errno));
        if (!sys::tryLockFile(fd)) {
            // A live program of this computer (or of one whose locks reach here) holds it.
            holder_ = parseLockFile(sys::readFromStart(fd, kLongestLockFile));
            sys::closeLockFile(fd);
            return;
        }
        if (!sys::isFileAt(fd, path_)) {
            sys::closeLockFile(fd);
            continue;
        }
        const LockHolder found = parseLockFile(sys::readFromStart(fd, kLongestLockFile));
        if (!found.host.empty() && found.host != me.host) {
            // Another computer's lock: its file lock may not reach this one, so it stands.
            holder_ = found;
            sys::closeLockFile(fd);
            return;
        }
        // No holder, or one of this computer whose process has ended: the lock is ours.
        if (!sys::rewriteFile(fd, lockFileText(me))) {
            const int err = errno;
            sys::closeLockFile(fd);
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
    sys::removeFile(path_);
    sys::closeLockFile(fd_);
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
