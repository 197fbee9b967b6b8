// The Windows forms of the system calls of common/System.h. Paths are UTF-8 and go to the
// wide-character calls, so that names with ä, ö and å work whatever the code page; files are
// opened as bytes, never in text mode, which would turn CR LF into LF.
#include "common/System.h"

#ifdef _WIN32

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

namespace tk::sys {

namespace {

// A path for the wide-character calls. Paths from Qt come as UTF-8; those the program makes of
// its own texts (a site's page named after a player, "M\xE4ki") are Latin-1, which is no
// UTF-8 whenever it holds a letter past ASCII: such a path is read as Latin-1, so that the
// file gets the name with "ä" in it rather than none.
std::wstring wide(const std::string& path) {
    if (path.empty())
        return {};
    const int size = static_cast<int>(path.size());
    const int n =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (n == 0) {
        std::wstring latin1(path.size(), L'\0');
        for (std::size_t i = 0; i < path.size(); ++i)
            latin1[i] = static_cast<wchar_t>(static_cast<unsigned char>(path[i]));
        return latin1;
    }
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, path.data(), size, out.data(), n);
    return out;
}

std::string utf8(const std::wstring& w) {
    if (w.empty())
        return {};
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr,
                                        0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), out.data(), n, nullptr,
                          nullptr);
    return out;
}

// The errno of a Windows error, so that the reason reads as on Linux.
int errnoOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return ENOENT;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_NAME:
        return EINVAL;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    default:
        // A file held open by another program, a read-only one, a folder: no access.
        return EACCES;
    }
}

Status statusOf(const struct _stat64& st) {
    Status s;
    s.regular = (st.st_mode & _S_IFMT) == _S_IFREG;
    s.folder = (st.st_mode & _S_IFMT) == _S_IFDIR;
    // The CRT gives a file with the read-only attribute no write bit.
    s.ownerMayWrite = (st.st_mode & _S_IWRITE) != 0;
    s.size = static_cast<std::uint64_t>(st.st_size);
    return s;
}

// A path without the last separator, which _wstat64 takes for no file at all.
std::wstring forStat(const std::string& path) {
    std::wstring w = wide(path);
    while (w.size() > 1 && (w.back() == L'/' || w.back() == L'\\') && w[w.size() - 2] != L':')
        w.pop_back();
    return w;
}

} // namespace

bool statPath(const std::string& path, Status& st) {
    struct _stat64 raw {};
    if (::_wstat64(forStat(path).c_str(), &raw) != 0)
        return false;
    st = statusOf(raw);
    return true;
}

std::optional<std::int64_t> modifiedTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(forStat(path).c_str(), GetFileExInfoStandard, &data)) {
        errno = errnoOf(::GetLastError());
        return std::nullopt;
    }
    // Tenths of a microsecond since 1601.
    const std::uint64_t ticks = (std::uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) |
                                data.ftLastWriteTime.dwLowDateTime;
    return static_cast<std::int64_t>(ticks) * 100;
}

bool pathTaken(const std::string& path) {
    return ::GetFileAttributesW(forStat(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<std::string> linkTarget(const std::string&, int&) {
    return std::nullopt;
}

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

bool isAbsolutePath(const std::string& path) {
    if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
        isSeparator(path[2]))
        return true;
    return !path.empty() && isSeparator(path[0]); // UNC ("\\server\share") or rooted
}

std::string comparablePath(const std::string& path) {
    std::wstring w = wide(path);
    for (wchar_t& c : w)
        if (c == L'\\')
            c = L'/';
    if (!w.empty())
        ::CharLowerBuffW(w.data(), static_cast<DWORD>(w.size()));
    return utf8(w);
}

std::string currentFolder() {
    const DWORD n = ::GetCurrentDirectoryW(0, nullptr);
    if (n == 0)
        return {};
    std::wstring w(n, L'\0');
    w.resize(::GetCurrentDirectoryW(n, w.data()));
    return utf8(w);
}

int openForReading(const std::string& path) {
    int fd = -1;
    if (::_wsopen_s(&fd, wide(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0) !=
        0)
        return -1;
    return fd;
}

bool statOpen(int fd, Status& st) {
    struct _stat64 raw {};
    if (::_fstat64(fd, &raw) != 0)
        return false;
    st = statusOf(raw);
    return true;
}

std::ptrdiff_t readSome(int fd, char* to, std::size_t want) {
    const auto n = static_cast<unsigned>(std::min<std::size_t>(want, 1u << 30));
    return ::_read(fd, to, n);
}

std::ptrdiff_t writeSome(int fd, const char* from, std::size_t count) {
    const auto n = static_cast<unsigned>(std::min<std::size_t>(count, 1u << 30));
    return ::_write(fd, from, n);
}

void closeFile(int fd) {
    ::_close(fd);
}

bool syncFile(int fd) {
    return ::_commit(fd) == 0;
}

bool syncFolder(const std::string&) {
    return true;
}

int createTempFile(std::string& nameTemplate) {
    static std::mt19937 random{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const std::size_t at = nameTemplate.size() - 6;
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (std::size_t i = at; i < nameTemplate.size(); ++i)
            nameTemplate[i] = letters[random() % (sizeof letters - 1)];
        int fd = -1;
        // _SH_DENYNO shares reading and writing but not deleting: while the save holds the
        // file, no other save can remove it as a leftover.
        const errno_t err = ::_wsopen_s(&fd, wide(nameTemplate).c_str(),
                                        _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_NOINHERIT,
                                        _SH_DENYNO, _S_IREAD | _S_IWRITE);
        if (err == 0)
            return fd;
        if (err != EEXIST) {
            errno = err;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

void keepModeOf(int, const Status&) {}

void giveUsualMode(int) {}

bool replaceFile(int& fd, const std::string& from, const std::string& to) {
    if (fd >= 0) {
        ::_close(fd);
        fd = -1;
    }
    if (::MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    errno = errnoOf(::GetLastError());
    return false;
}

void discardTempFile(int fd, const std::string& path) {
    if (fd >= 0)
        ::_close(fd);
    ::DeleteFileW(wide(path).c_str());
}

void removeIfLeftOver(const std::string& path) {
    // A temporary file that a running save holds open cannot be deleted; that is the test.
    ::DeleteFileW(wide(path).c_str());
}

bool removeFile(const std::string& path) {
    if (::DeleteFileW(wide(path).c_str()))
        return true;
    errno = errnoOf(::GetLastError());
    return false;
}

bool linkFile(const std::string&, const std::string&) {
    errno = ENOTSUP;
    return false;
}

int openHeld(const std::string&) {
    return -1;
}

bool renameOver(const std::string& from, const std::string& to) {
    if (::MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    errno = errnoOf(::GetLastError());
    return false;
}

namespace {

// The one byte the lock of the data folder covers: far past any text, since Windows refuses
// other handles' reads and writes of a locked range.
OVERLAPPED lockedByte() {
    OVERLAPPED at{};
    at.OffsetHigh = 0x40000000;
    return at;
}

HANDLE handleOf(int fd) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

bool sameFile(HANDLE a, HANDLE b) {
    BY_HANDLE_FILE_INFORMATION x, y;
    return ::GetFileInformationByHandle(a, &x) && ::GetFileInformationByHandle(b, &y) &&
           x.dwVolumeSerialNumber == y.dwVolumeSerialNumber &&
           x.nFileIndexHigh == y.nFileIndexHigh && x.nFileIndexLow == y.nFileIndexLow;
}

} // namespace

int openLockFile(const std::string& path) {
    const std::wstring name = wide(path);
    // The holder that ends removes the name before it closes the file; until it has closed,
    // Windows refuses every open of the name, so a refusal is tried again for a moment.
    for (int attempt = 0;; ++attempt) {
        const HANDLE h = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), 0);
            if (fd < 0)
                ::CloseHandle(h);
            return fd;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_ACCESS_DENIED || attempt == 20) {
            errno = errnoOf(error);
            return -1;
        }
        ::Sleep(10);
    }
}

bool tryLockFile(int fd) {
    OVERLAPPED at = lockedByte();
    return ::LockFileEx(handleOf(fd), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                        &at) != 0;
}

void closeLockFile(int fd) {
    // Windows frees the lock of a closed file only when it gets round to it; this is at once.
    OVERLAPPED at = lockedByte();
    ::UnlockFileEx(handleOf(fd), 0, 1, 0, &at);
    ::_close(fd);
}

bool isFileAt(int fd, const std::string& path) {
    const HANDLE named =
        ::CreateFileW(wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    const bool same = sameFile(handleOf(fd), named);
    ::CloseHandle(named);
    return same;
}

std::string readFromStart(int fd, std::size_t limit) {
    std::string text;
    char buffer[512];
    if (::_lseeki64(fd, 0, SEEK_SET) != 0)
        return text;
    for (int n; text.size() < limit && (n = ::_read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

bool rewriteFile(int fd, const std::string& text) {
    if (::_chsize_s(fd, 0) != 0 || ::_lseeki64(fd, 0, SEEK_SET) != 0)
        return false;
    return ::_write(fd, text.data(), static_cast<unsigned>(text.size())) ==
               static_cast<int>(text.size()) &&
           ::_commit(fd) == 0;
}

std::string hostName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    if (!::GetComputerNameW(name, &size))
        return "?";
    return utf8(std::wstring(name, size));
}

long processId() {
    return static_cast<long>(::GetCurrentProcessId());
}

bool makeFolder(const std::string& path) {
    if (::CreateDirectoryW(forStat(path).c_str(), nullptr))
        return true;
    errno = errnoOf(::GetLastError());
    return false;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::wstring pattern = wide(folder.empty() ? "." : folder);
    if (!pattern.empty() && pattern.back() != L'/' && pattern.back() != L'\\')
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found;
    const HANDLE h = ::FindFirstFileW(pattern.c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::string name = utf8(found.cFileName);
        if (name != "." && name != "..")
            names.push_back(name);
    } while (::FindNextFileW(h, &found));
    ::FindClose(h);
    return names;
}

std::tm localTime(std::time_t t) {
    std::tm local{};
    ::localtime_s(&local, &t);
    return local;
}

// MinGW's from_chars refuses a long double past the range of a double ("1.5e400"); its own
// strtold reads the whole range. The text has been checked to be digits, "." and an exponent.
std::optional<long double> longDoubleOf(std::string_view text) {
    const std::string s(text);
    char* end = nullptr;
    errno = 0;
    const long double value = ::__mingw_strtold(s.c_str(), &end);
    if (end != s.c_str() + s.size() || errno == ERANGE || s.empty())
        return std::nullopt;
    return value;
}

} // namespace tk::sys

#endif
