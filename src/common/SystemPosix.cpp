// The Linux forms of the system calls of common/System.h.
#include "common/System.h"

#ifndef _WIN32

#include <cerrno>
#include <charconv>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk::sys {

namespace {

// Both statPath and statOpen go through this, so a path and an open file are judged by the same
// tests.
Status statusOf(const struct stat& st) {
    Status s;
    s.regular = S_ISREG(st.st_mode);
    s.folder = S_ISDIR(st.st_mode);
    // The owner's own write bit decides, for root too: a file made read-only is kept.
    s.ownerMayWrite = (st.st_mode & S_IWUSR) != 0;
    s.size = static_cast<std::uint64_t>(st.st_size);
    // Drops the file type and keeps the permission, set-id and sticky bits, so 0100644 becomes
    // 0644, a value keepModeOf can hand to fchmod.
    s.mode = st.st_mode & 07777;
    s.uid = st.st_uid;
    s.gid = st.st_gid;
    return s;
}

} // namespace

bool statPath(const std::string& path, Status& st) {
    struct stat raw {};
    if (::stat(path.c_str(), &raw) != 0)
        return false;
    st = statusOf(raw);
    return true;
}

std::optional<std::int64_t> modifiedTime(const std::string& path) {
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(path, ec);
    // The error_code overload does not throw; its code is copied into errno because callers look
    // for the reason there.
    if (ec) {
        errno = ec.value();
        return std::nullopt;
    }
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

bool pathTaken(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// `err` is written only when readlink itself fails. A missing path or an ordinary file leaves it
// as it was, so the caller has to set it beforehand to tell the cases apart.
std::optional<std::string> linkTarget(const std::string& path, int& err) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return std::nullopt;
    std::vector<char> buf(PATH_MAX + 1);
    const ssize_t n = ::readlink(path.c_str(), buf.data(), PATH_MAX);
    if (n < 0) {
        err = errno;
        return std::nullopt;
    }
    // readlink adds no closing zero, so the count it returned sets the length.
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

bool isSeparator(char c) {
    return c == '/';
}

bool isAbsolutePath(const std::string& path) {
    return path.starts_with('/');
}

std::string comparablePath(const std::string& path) {
    return path;
}

std::string currentFolder() {
    std::vector<char> cwd(PATH_MAX + 1);
    if (::getcwd(cwd.data(), cwd.size()) == nullptr)
        return {};
    return cwd.data();
}

int openForReading(const std::string& path) {
    // O_NONBLOCK lets the open of a pipe without a writer return at once, and O_NOCTTY keeps a
    // terminal device from becoming the controlling one.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool statOpen(int fd, Status& st) {
    struct stat raw {};
    if (::fstat(fd, &raw) != 0)
        return false;
    st = statusOf(raw);
    return true;
}

std::ptrdiff_t readSome(int fd, char* to, std::size_t want) {
    return ::read(fd, to, want);
}

std::ptrdiff_t writeSome(int fd, const char* from, std::size_t count) {
    return ::write(fd, from, count);
}

void closeFile(int fd) {
    ::close(fd);
}

bool syncFile(int fd) {
    return ::fsync(fd) == 0;
}

bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // errno is looked at only when fsync failed; EINVAL and ENOTSUP mean that the file system
    // cannot sync a folder.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    // Saved because close may overwrite the reason that the caller is to read.
    const int err = errno;
    ::close(fd);
    errno = err;
    return synced;
}

int createTempFile(std::string& nameTemplate) {
    // mkstemp writes the chosen letters over the X's and needs a closing zero, so it works on a
    // copy; the caller's string changes only on success.
    std::vector<char> name(nameTemplate.begin(), nameTemplate.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return -1;
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    nameTemplate = name.data();
    ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

void keepModeOf(int fd, const Status& old) {
    ::fchmod(fd, old.mode);
    // An ordinary user usually may not give a file away. The second try then passes -1, which
    // leaves the owner alone, and sets only the group.
    if (::fchown(fd, old.uid, old.gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.gid);
    ::fchmod(fd, old.mode); // a chown may clear set-id bits
}

void giveUsualMode(int fd) {
    // The umask can be read only by setting it, so it is set to 0 and put back at once. With a
    // umask of 022 the file gets 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
}

bool replaceFile(int& fd, const std::string& from, const std::string& to) {
    // A rename leaves the descriptor valid, so `fd` stays open here and the caller still has to
    // close it.
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void discardTempFile(int fd, const std::string& path) {
    ::unlink(path.c_str());
    if (fd >= 0)
        ::close(fd);
}

void removeIfLeftOver(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held {};
    struct stat named {};
    // The lock is refused while a running save holds the file. Once it is taken, the name is
    // looked up again: if another file has come to stand there since the open, inode or device
    // differ and that file is left alone.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino &&
        named.st_dev == held.st_dev)
        ::unlink(path.c_str());
    ::close(fd);
}

bool removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool linkFile(const std::string& source, const std::string& name) {
    // Without AT_SYMLINK_FOLLOW, linkat would make a second name for the symbolic link instead of
    // its target.
    return ::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

int openHeld(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

bool renameOver(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

int openLockFile(const std::string& path) {
    // There is no O_TRUNC, so opening the file leaves the present holder's text readable.
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

bool tryLockFile(int fd) {
    // flock belongs to the open, not to the process, so a second open within this program is
    // refused too.
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

void closeLockFile(int fd) {
    ::close(fd);
}

bool isFileAt(int fd, const std::string& path) {
    struct stat open {
    }, named{};
    // Inode numbers are unique only within one device, so both are compared. A name that is gone
    // gives false.
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
           open.st_ino == named.st_ino && open.st_dev == named.st_dev;
}

std::string readFromStart(int fd, std::size_t limit) {
    std::string text;
    char buffer[512];
    // Earlier reads and writes through this descriptor have moved its position, so it goes back to
    // the start first.
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return text;
    for (ssize_t n; text.size() < limit && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

bool rewriteFile(int fd, const std::string& text) {
    // ftruncate does not move the position. Without the seek, a write after 20 bytes had been read
    // would start at byte 20 and leave 20 zero bytes in front.
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
        return false;
    return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
           ::fsync(fd) == 0;
}

std::string hostName() {
    char name[256] = {};
    // The last byte is kept out of the call and stays zero, so a name that was cut short still
    // ends.
    if (::gethostname(name, sizeof name - 1) != 0)
        return "?";
    return name;
}

long processId() {
    return static_cast<long>(::getpid());
}

bool makeFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0777) == 0;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    // An unreadable folder gives the same empty list as one without entries.
    if (dir == nullptr)
        return names;
    while (const dirent* e = ::readdir(dir)) {
        // Copied because the next readdir may overwrite the entry.
        const std::string name = e->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

std::tm localTime(std::time_t t) {
    std::tm local{};
    ::localtime_r(&t, &local);
    return local;
}

std::optional<long double> longDoubleOf(std::string_view text) {
    long double value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "1.5x" parses as 1.5 with the
    // end at "x"; the pointer test refuses it. Empty text fails through `ec`.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace tk::sys

#endif
