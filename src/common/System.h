// The few calls of the operating system that differ between Linux and Windows: files, folders,
// the local time, the lock of the data folder and the reading of a long double. SystemPosix.cpp
// holds the Linux forms, SystemWindows.cpp the Windows ones (wide-character calls, files as bytes).
// Paths are the program's own: bytes as the system gives them on Linux, UTF-8 on Windows (where a
// path that is no UTF-8 is read as Latin-1, the program's own texts). Every call that fails sets
// errno, so that its reason reads the same on both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk::sys {

// What stands at a path, or at an open file.
struct Status {
    bool regular = false;
    bool folder = false;
    bool ownerMayWrite = true; // the owner's write bit; on Windows, no read-only attribute
    std::uint64_t size = 0;
    // Kept for a save to carry over to the new file (Linux; unused on Windows).
    unsigned mode = 0;
    unsigned uid = 0;
    unsigned gid = 0;
};

// True when something stands at the path (links followed); errno tells why not.
bool statPath(const std::string& path, Status& st);
// When a file was last written, in nanoseconds, or nullopt with errno. Only a comparison with
// an earlier reading of the same file means anything: the count starts where the system says.
// Windows gives it to a tenth of a microsecond, as Linux gives it to the nanosecond; a count in
// whole seconds would take a change made in the same second for none.
std::optional<std::int64_t> modifiedTime(const std::string& path);
// True when anything stands at the path itself, a dangling link too.
bool pathTaken(const std::string& path);

// The target of a symbolic link, or nullopt when the path is none (Windows: never one). Throws
// nothing; a link that cannot be read gives nullopt with `err` set.
std::optional<std::string> linkTarget(const std::string& path, int& err);

// "/" and, on Windows, "\" too.
bool isSeparator(char c);
// Whether the path names its place without the working folder: "/..." on Linux; "C:\...",
// "\\server\share\..." and a rooted "\..." on Windows.
bool isAbsolutePath(const std::string& path);
// The path in a form that compares as the system compares names: as it stands on Linux; on
// Windows with "/" for every "\" and in lower case, as Windows takes "C:\Kerho" and "c:/kerho"
// for the same folder.
std::string comparablePath(const std::string& path);
// The working folder, or "" when it cannot be had.
std::string currentFolder();

// Opens a file for reading, as bytes, without waiting on a pipe or a device; -1 with errno.
int openForReading(const std::string& path);
bool statOpen(int fd, Status& st);
// One read; the count read, 0 at the end, -1 with errno.
std::ptrdiff_t readSome(int fd, char* to, std::size_t want);
// One write; the count written, -1 with errno.
std::ptrdiff_t writeSome(int fd, const char* from, std::size_t count);
void closeFile(int fd);
bool syncFile(int fd);
// Makes a rename in the folder durable; false with errno when that failed. A file system that
// cannot sync a folder counts as done, and so does Windows, whose replace writes through.
bool syncFolder(const std::string& folder);

// A new temporary file from `nameTemplate` ending in "XXXXXX", made only when nothing stands
// there, held locked (Linux) or open without delete sharing (Windows) so that another save
// does not take it for a leftover; its name is written back. -1 with errno.
int createTempFile(std::string& nameTemplate);
// Gives the new file the mode and owner of the file it replaces (Linux; nothing on Windows).
void keepModeOf(int fd, const Status& old);
// Gives a file that replaces nothing the user's usual mode (Linux; nothing on Windows).
void giveUsualMode(int fd);
// Puts the temporary file `from` (open as `fd`) in the place of `to` in one step. Windows
// cannot rename an open file, so there `fd` is closed first and set to -1; the target is
// replaced with MoveFileEx (replace existing, write through). False with errno.
bool replaceFile(int& fd, const std::string& from, const std::string& to);
// Removes a temporary file that is no longer needed and closes it (on Windows, in the other
// order, as Windows removes no file that is still open).
void discardTempFile(int fd, const std::string& path);
// A leftover temporary file of a killed save is removed; one that a running save holds stays.
void removeIfLeftOver(const std::string& path);

bool removeFile(const std::string& path);
// A second name for the file at `source` (links followed); false with errno where the file
// system makes none. Windows makes none here, so its saves keep their copies as copies.
bool linkFile(const std::string& source, const std::string& name);
// Opens a file read-only and holds it locked as a running save holds its temporary file;
// -1 when it cannot be opened.
int openHeld(const std::string& path);
// Renames `from` over `to` in one step; false with errno.
bool renameOver(const std::string& from, const std::string& to);
// Makes one folder (Linux: mode 0777 less the umask); false with errno.
bool makeFolder(const std::string& path);
// The names of the entries of a folder, "." and ".." left out; empty when it cannot be read.
std::vector<std::string> namesIn(const std::string& folder);

// The lock file of a data folder. Opened for reading and writing (made when missing), with
// its name removable while it is open, on Windows too; -1 with errno.
int openLockFile(const std::string& path);
// Takes the file's lock without waiting; false when another open of the file holds it (another
// program, or this one through another open). The lock covers no byte of the text, so that
// the others can read who holds it (Windows refuses reads of a locked range).
bool tryLockFile(int fd);
// Gives up the lock and closes the file.
void closeLockFile(int fd);
// True when the open file is still the one `path` names (the holder that ended may have removed
// the name in between).
bool isFileAt(int fd, const std::string& path);
// The file's text from its start, at most `limit` bytes.
std::string readFromStart(int fd, std::size_t limit);
// Replaces the whole text of the file and syncs it; false with errno.
bool rewriteFile(int fd, const std::string& text);
// This computer's name, or "?" when it cannot be had.
std::string hostName();
// This program's process number.
long processId();

// The local time of a moment.
std::tm localTime(std::time_t t);

// A decimal text such as "1.5e400" (digits, ".", an exponent; no sign) as a long double, or
// nullopt when it is no number or out of range.
std::optional<long double> longDoubleOf(std::string_view text);

} // namespace tk::sys
