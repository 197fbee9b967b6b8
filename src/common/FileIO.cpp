#include "common/FileIO.h"

#include "common/Errors.h"
#include "common/FileFaults.h"
#include "common/HugePages.h"
#include "common/System.h"
#include "common/TextLimits.h"
#include "common/TextViews.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

namespace tk {

namespace filefaults {
namespace {
Hook& hook() {
    static Hook h;
    return h;
}
} // namespace
void setHook(Hook h) {
    hook() = std::move(h);
}
} // namespace filefaults

namespace {

using filefaults::Step;

constexpr const char* kPairPrefix = ".tk-pair-";
constexpr std::size_t kReadChunk = 1 << 20;

[[noreturn]] void fail(const std::string& path, int err) {
    throw FileError(path, std::strerror(err));
}

[[noreturn]] void failWith(const std::string& path, const char* reason) {
    throw FileError(path, reason);
}

// 0 when the step may run; otherwise the errno an injected fault gives it.
int fault(Step step, const std::string& target) {
    const auto& h = filefaults::hook();
    return h ? h(step, target) : 0;
}

// Runs a system call unless a fault is injected for the step; false with errno set on failure.
template <class F> bool step(Step s, const std::string& target, F&& call) {
    if (const int err = fault(s, target)) {
        errno = err;
        return false;
    }
    return call();
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::ptrdiff_t n = sys::writeSome(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const BytePieces& pieces) {
    return std::all_of(pieces.begin(), pieces.end(),
                       [fd](std::string_view piece) { return writeAll(fd, piece); });
}

std::string baseName(const std::string& path) {
    return path.substr(folderOf(path).size());
}

// The file a path finally names: a symbolic link is followed to its target, relative
// targets taken from the link's own folder, so the save replaces the file the link names.
std::string resolveLinks(const std::string& path) {
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        int err = 0;
        const std::optional<std::string> target = sys::linkTarget(p, err);
        if (err != 0)
            fail(path, err);
        if (!target)
            return p;
        p = sys::isAbsolutePath(*target) ? *target : folderOf(p) + *target;
    }
    fail(path, ELOOP);
}

std::string absolute(const std::string& path) {
    if (sys::isAbsolutePath(path))
        return path;
    const std::string cwd = sys::currentFolder();
    if (cwd.empty())
        return path;
    return cwd + "/" + path;
}

std::string folderForOpen(const std::string& folder) {
    return folder.empty() ? "." : folder;
}

// The folder entry of a rename reaches the disk only when the folder itself is synced.
// False with errno set when that failed; some file systems cannot sync a folder at all,
// which counts as done.
bool syncFolder(const std::string& folder, const std::string& target) {
    if (const int err = fault(Step::SyncFolder, target)) {
        errno = err;
        return false;
    }
    return sys::syncFolder(folderForOpen(folder));
}

// What the target is now: nothing, or a regular file the save may replace.
struct Existing {
    bool exists = false;
    sys::Status st;
};

Existing checkTarget(const std::string& userPath, const std::string& target) {
    Existing e;
    if (!sys::statPath(target, e.st)) {
        if (errno != ENOENT)
            fail(userPath, errno);
        return e;
    }
    e.exists = true;
    if (!e.st.regular)
        failWith(userPath, kNotRegularFile);
    if (!e.st.ownerMayWrite)
        failWith(userPath, kReadOnlyFile);
    return e;
}

// Opens a regular file for reading; anything else is refused before it could block.
int openRegular(const std::string& path, sys::Status& st) {
    const int fd = sys::openForReading(path);
    if (fd < 0) {
        // Windows opens no folder: the refusal says what stands there, as on Linux.
        const int err = errno;
        if (sys::statPath(path, st) && !st.regular)
            failWith(path, kNotRegularFile);
        fail(path, err);
    }
    if (!sys::statOpen(fd, st)) {
        const int err = errno;
        sys::closeFile(fd);
        fail(path, err);
    }
    if (!st.regular) {
        sys::closeFile(fd);
        failWith(path, kNotRegularFile);
    }
    return fd;
}

// One read() into `to`, retried when a signal cut it short; the count read, 0 at the end.
std::size_t readSome(int fd, const std::string& path, char* to, std::size_t want) {
    for (;;) {
        if (const int err = fault(Step::ReadChunk, path)) {
            sys::closeFile(fd);
            fail(path, err);
        }
        const std::ptrdiff_t n = sys::readSome(fd, to, want);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR) {
            const int err = errno;
            sys::closeFile(fd);
            fail(path, err);
        }
    }
}

// A temporary file beside the target, held locked while it lives so that no other save
// takes it for a leftover.
class TempFile {
  public:
    TempFile(const std::string& folder, const std::string& userPath) : userPath_(userPath) {
        std::string name = folder + kTempPrefix + "XXXXXX";
        if (const int err = fault(Step::CreateTemp, userPath))
            fail(userPath, err);
        fd_ = sys::createTempFile(name);
        if (fd_ < 0)
            fail(userPath, errno);
        path_ = name;
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (!path_.empty())
            sys::discardTempFile(fd_, path_);
        else if (fd_ >= 0)
            sys::closeFile(fd_);
    }

    // Writes and syncs the bytes, with the old file's permission bits and owner when there
    // was one, else the user's usual ones.
    void fill(const BytePieces& bytes, const Existing& old) {
        keepMode(old);
        if (!step(Step::WriteTemp, userPath_, [&] { return writeAll(fd_, bytes); }))
            fail(userPath_, errno);
        sync();
    }

    // The same with bytes made a stretch at a time.
    void fillFrom(const ByteMaker& bytes, const Existing& old) {
        keepMode(old);
        if (const int err = fault(Step::WriteTemp, userPath_))
            fail(userPath_, err);
        bytes([this](std::string_view stretch) {
            if (!writeAll(fd_, stretch))
                fail(userPath_, errno);
        });
        sync();
    }

    // The same with the bytes of the file at `source` (resolved and checked), copied a chunk
    // at a time so that a long file is never held whole.
    void fillCopyOf(const std::string& source, const Existing& old) {
        keepMode(old);
        sys::Status st;
        const int in = openRegular(source, st);
        std::vector<char> chunk(kReadChunk);
        const bool written = step(Step::WriteTemp, userPath_, [&] {
            while (const std::size_t n = readSome(in, source, chunk.data(), chunk.size()))
                if (!writeAll(fd_, std::string_view(chunk.data(), n)))
                    return false;
            return true;
        });
        const int err = errno;
        sys::closeFile(in);
        if (!written)
            fail(userPath_, err);
        sync();
    }

    const std::string& path() const { return path_; }

    // Renames the file over `target`; afterwards it is no longer this object's to remove.
    void replace(const std::string& target, Step s = Step::Replace) {
        if (!step(s, userPath_, [&] { return sys::replaceFile(fd_, path_, target); }))
            fail(userPath_, errno);
        path_.clear();
    }

  private:
    void keepMode(const Existing& old) {
        if (old.exists)
            sys::keepModeOf(fd_, old.st);
        else
            sys::giveUsualMode(fd_);
    }

    void sync() {
        if (!step(Step::SyncTemp, userPath_, [&] { return sys::syncFile(fd_); }))
            fail(userPath_, errno);
    }

    std::string userPath_;
    std::string path_;
    int fd_ = -1;
};

// A second name for the file at `source` (links followed); false with errno set when the
// file system makes none.
bool linkAs(const std::string& source, const std::string& name, const std::string& userPath) {
    return step(Step::Link, userPath, [&] { return sys::linkFile(source, name); });
}

// The old bytes of the first file of a pair, kept beside it while the pair is replaced: a
// second link to the file where the file system makes one, else a copy. The link is held
// locked like a temporary file, so that no other save takes it for a leftover.
class KeptOld {
  public:
    KeptOld(const std::string& folder, const std::string& userPath, const std::string& target,
            const Existing& old)
        : userPath_(userPath), reserved_(folder, userPath) {
        linked_ = reserved_.path() + "-old";
        if (linkAs(target, linked_, userPath)) {
            fd_ = sys::openHeld(linked_);
        } else {
            linked_.clear();
            reserved_.fillCopyOf(target, old);
        }
    }
    KeptOld(const KeptOld&) = delete;
    KeptOld& operator=(const KeptOld&) = delete;
    ~KeptOld() {
        if (!linked_.empty())
            sys::removeFile(linked_);
        if (fd_ >= 0)
            sys::closeFile(fd_);
    }

    void replace(const std::string& target, Step s) {
        if (linked_.empty()) {
            reserved_.replace(target, s);
            return;
        }
        if (!step(s, userPath_, [&] { return sys::renameOver(linked_, target); }))
            fail(userPath_, errno);
        linked_.clear();
    }

  private:
    std::string userPath_;
    TempFile reserved_; // the name the link is made beside; the copy, when no link is made
    std::string linked_;
    int fd_ = -1;
};

std::vector<std::string> namesStartingWith(const std::string& folder, const char* prefix) {
    std::vector<std::string> names;
    for (const std::string& name : sys::namesIn(folderForOpen(folder)))
        if (name.starts_with(prefix))
            names.push_back(folder + name);
    return names;
}

// A temporary file of a save that was killed: nobody holds its lock any more.
// The names a save's temporary files get: the prefix and the six characters mkstemp puts in,
// and "-old" after them for the kept old bytes of a pair.
bool isTempName(const std::string& path) {
    std::string name = path.substr(folderOf(path).size());
    if (name.ends_with("-old"))
        name.resize(name.size() - 4);
    const std::size_t prefix = std::strlen(kTempPrefix);
    if (name.size() != prefix + 6 || !name.starts_with(kTempPrefix))
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// Whether the file was last written at least `age` ago; false when that cannot be told.
bool olderThan(const std::string& path, std::chrono::seconds age) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    return !ec && std::filesystem::file_time_type::clock::now() - written >= age;
}

std::vector<std::string> newFilesOfNotesIn(const std::string& folder);

void removeStaleTemps(const std::string& folder,
                      std::chrono::seconds age = std::chrono::seconds(0)) {
    // The new files of a pair whose note still stands are that pair's, not leftovers.
    const std::vector<std::string> held = newFilesOfNotesIn(folder);
    for (const std::string& path : namesStartingWith(folder, kTempPrefix))
        if (isTempName(path) && (age.count() == 0 || olderThan(path, age)) &&
            std::find(held.begin(), held.end(), baseName(path)) == held.end())
            sys::removeIfLeftOver(path);
}

// Writes `bytes` over the already resolved and checked target.
void replaceResolved(const std::string& userPath, const std::string& target,
                     const BytePieces& bytes, const Existing& old) {
    TempFile tmp(folderOf(target), userPath);
    tmp.fill(bytes, old);
    tmp.replace(target);
    // The new file stands under its name now; a folder that cannot be synced does not make
    // the save a failure the user would then repeat.
    syncFolder(folderOf(target), userPath);
}

// The note of a pair replacement: both targets and both new contents, so that the pair can
// be completed from it alone.
// The pieces point into the paths, the contents and the note's own number texts.
struct PairNote {
    PairNote(const std::string& first, const BytePieces& firstBytes, const std::string& second,
             const BytePieces& secondBytes) {
        const auto sizeOf = [](const BytePieces& bytes) {
            std::size_t n = 0;
            for (const auto piece : bytes)
                n += piece.size();
            return n;
        };
        const std::size_t sizes[4] = {first.size(), sizeOf(firstBytes), second.size(),
                                      sizeOf(secondBytes)};
        for (int k = 0; k < 4; ++k)
            numbers[k] = std::to_string(sizes[k]) + "\n";
        pieces = {"tk-pair 1\n", numbers[0], first, numbers[1]};
        pieces.insert(pieces.end(), firstBytes.begin(), firstBytes.end());
        pieces.insert(pieces.end(), {numbers[2], second, numbers[3]});
        pieces.insert(pieces.end(), secondBytes.begin(), secondBytes.end());
        pieces.push_back("end\n");
    }
    PairNote(const PairNote&) = delete;
    PairNote& operator=(const PairNote&) = delete;

    std::string numbers[4];
    BytePieces pieces;
};

// The note of a pair whose new files stand in the targets' own folder: both targets and
// the names of both new files, already written and synced, which the pair's completion
// renames over the targets. It holds no file's bytes, so a pair is written once.
constexpr std::string_view kNamesNote = "tk-pair 2\n";
constexpr std::size_t kLongestNamesNote = 1 << 16;

std::string namesNote(const std::string (&paths)[4]) {
    std::string note(kNamesNote);
    for (const std::string& path : paths)
        note += std::to_string(path.size()) + "\n" + path;
    return note + "end\n";
}

bool readNotePart(const std::string& note, std::size_t& at, std::string& out) {
    const std::size_t nl = note.find('\n', at);
    if (nl == std::string::npos || nl == at || nl - at > 19)
        return false;
    std::size_t n = 0;
    for (std::size_t i = at; i < nl; ++i) {
        if (note[i] < '0' || note[i] > '9')
            return false;
        n = n * 10 + static_cast<std::size_t>(note[i] - '0');
    }
    at = nl + 1;
    if (n > note.size() - at)
        return false;
    out = note.substr(at, n);
    at += n;
    return true;
}

// The four paths of a names note (target, new file, target, new file); false for any other
// note.
bool readNamesNote(const std::string& note, std::string (&paths)[4]) {
    if (!note.starts_with(kNamesNote))
        return false;
    std::size_t at = kNamesNote.size();
    for (std::string& path : paths)
        if (!readNotePart(note, at, path))
            return false;
    return note.substr(at) == "end\n";
}

std::vector<std::string> newFilesOfNotesIn(const std::string& folder) {
    std::vector<std::string> files;
    for (const std::string& notePath : namesStartingWith(folder, kPairPrefix)) {
        if (fileSizeOf(notePath) > kLongestNamesNote)
            continue; // a note with the files' bytes in it names no file
        std::string paths[4];
        try {
            if (!readNamesNote(readFileWhole(notePath), paths))
                continue;
        } catch (const FileError&) {
            continue;
        }
        // By name alone: the folder may be given here as a relative path.
        files.push_back(baseName(paths[1]));
        files.push_back(baseName(paths[3]));
    }
    return files;
}

// A names note's pair made whole: a new file still standing goes over its target; one gone
// was renamed over it before the process was killed.
void completeNamedPair(const std::string& notePath, const std::string (&paths)[4]) {
    for (int k = 0; k < 4; k += 2)
        if (sys::pathTaken(paths[k + 1]) && !sys::renameOver(paths[k + 1], paths[k]))
            fail(paths[k], errno);
}

void completePair(const std::string& notePath) {
    std::string note;
    try {
        note = readFileWhole(notePath);
    } catch (const FileError&) {
        return;
    }
    if (std::string names[4]; readNamesNote(note, names)) {
        completeNamedPair(notePath, names);
        if (!sys::removeFile(notePath))
            fail(notePath, errno);
        syncFolder(folderOf(notePath), notePath);
        return;
    }
    std::string paths[2], contents[2];
    std::size_t at = std::strlen("tk-pair 1\n");
    const bool whole = note.starts_with("tk-pair 1\n") && readNotePart(note, at, paths[0]) &&
                       readNotePart(note, at, contents[0]) && readNotePart(note, at, paths[1]) &&
                       readNotePart(note, at, contents[1]) && note.substr(at) == "end\n";
    // A note is put in place whole by a rename, so a broken one was never the commit of a
    // pair: nothing of the pair had been replaced yet.
    if (whole) {
        for (int k = 0; k < 2; ++k)
            replaceResolved(paths[k], paths[k], {contents[k]}, checkTarget(paths[k], paths[k]));
    }
    if (!sys::removeFile(notePath))
        fail(notePath, errno);
    syncFolder(folderOf(notePath), notePath);
}

void finishPairsIn(const std::string& folder) {
    for (const std::string& note : namesStartingWith(folder, kPairPrefix))
        completePair(note);
}

// Before a save into a folder: a pair that a killed save left half done is completed, and
// the leftovers of killed saves go.
void tidyFolder(const std::string& folder) {
    finishPairsIn(folder);
    removeStaleTemps(folder);
}

} // namespace

bool fileExists(const std::string& path) {
    sys::Status st;
    return sys::statPath(path, st) && st.regular;
}

bool pathExists(const std::string& path) {
    sys::Status st;
    return sys::statPath(path, st);
}

std::size_t fileSizeOf(const std::string& path) {
    sys::Status st;
    if (!sys::statPath(path, st) || !st.regular)
        return 0;
    return static_cast<std::size_t>(st.size);
}

std::string readFileWhole(const std::string& path, std::size_t spareCapacity) {
    return readFileWhole(path, ReadProgress(), spareCapacity);
}

std::string readFileWhole(const std::string& path, const ReadProgress& progress,
                          std::size_t spareCapacity) {
    sys::Status st;
    const int fd = openRegular(path, st);
    const auto total = static_cast<std::size_t>(st.size);
    std::string bytes;
    std::size_t done = 0;
    // The size is known: one allocation, no copies while a large log grows, and room for what
    // the caller will add.
    reserveOnHugePages(bytes, total + spareCapacity);
    bytes.resize(total);
    for (;;) {
        std::size_t n = 0;
        if (done < bytes.size()) {
            n = readSome(fd, path, bytes.data() + done, std::min(kReadChunk, bytes.size() - done));
        } else {
            // At the size the file had when it was opened: a small read tells whether it grew
            // meanwhile, without making room (and copying everything) for a chunk more.
            char more[4096];
            n = readSome(fd, path, more, sizeof more);
            bytes.append(more, n);
        }
        if (n == 0)
            break;
        done += n;
        if (progress && !progress(done, std::max(total, done))) {
            sys::closeFile(fd);
            throw ReadCancelled();
        }
    }
    sys::closeFile(fd);
    bytes.resize(done);
    return bytes;
}

namespace {

// Follows the lines of a text as it arrives a chunk at a time: where the unfinished line
// began and how many lines ended before it.
class LineBound {
  public:
    // Looks at the bytes of `text` from `from` on; throws TooLongError past the longest line.
    void take(std::string_view text, std::size_t from) {
        std::size_t after = 0;
        // From one CR or LF to the next: the bytes between are passed over a word at a time.
        for (std::size_t i = lineEndAt(text, from, after); i < text.size();
             i = lineEndAt(text, i + 1, after)) {
            const char c = text[i];
            if (c == '\n' && i > 0 && text[i - 1] == '\r' && lineStart_ == i) {
                lineStart_ = i + 1; // the LF of a CR LF: the line ended at the CR
            } else if (c == '\r' || c == '\n') {
                if (i - lineStart_ > kLongestLine)
                    throw TooLongError(TextKind::Line, lines_ + 1);
                ++lines_;
                lineStart_ = i + 1;
            }
        }
        if (text.size() - lineStart_ > kLongestLine)
            throw TooLongError(TextKind::Line, lines_ + 1);
    }

  private:
    std::size_t lineStart_ = 0;
    std::size_t lines_ = 0;
};

} // namespace

std::string readTextFileWhole(const std::string& path, const ReadProgress& progress) {
    sys::Status st;
    const int fd = openRegular(path, st);
    const auto total = static_cast<std::size_t>(st.size);
    std::string bytes;
    // Room for the whole file, touched only as its chunks arrive: a file refused at its first
    // chunk has cost that chunk.
    bytes.reserve(total);
    LineBound bound;
    try {
        for (;;) {
            const std::size_t done = bytes.size();
            // Chunks up to the size the file had; past it (the end, or a file that grew) a
            // small read first, so that the end costs no bigger room and no copy into it.
            const std::size_t want = done < total ? std::min(kReadChunk, total - done) : 4096;
            bytes.resize(done + want);
            const std::size_t n = readSome(fd, path, bytes.data() + done, want);
            bytes.resize(done + n);
            if (n == 0)
                break;
            bound.take(bytes, done);
            if (progress && !progress(bytes.size(), std::max(total, bytes.size())))
                throw ReadCancelled();
        }
    } catch (const FileError&) {
        throw; // the failed read has closed the file
    } catch (const TooLongError& e) {
        sys::closeFile(fd);
        throw tooLongInFile(path, e);
    } catch (...) {
        sys::closeFile(fd);
        throw;
    }
    sys::closeFile(fd);
    return bytes;
}

void probeTextFile(const std::string& path) {
    sys::Status st;
    const int fd = openRegular(path, st);
    std::string chunk(kReadChunk, '\0');
    const std::size_t n = readSome(fd, path, chunk.data(), chunk.size());
    sys::closeFile(fd);
    chunk.resize(n);
    try {
        LineBound().take(chunk, 0);
    } catch (const TooLongError& e) {
        throw tooLongInFile(path, e);
    }
}

namespace {

using TextSink = std::function<void(std::string_view)>;

// The file a block of whole lines at a time: each line to `line` as it is checked, then the
// block to `block` (either may be empty).
void readLinesOfFile(const std::string& path, const ReadProgress& progress, const TextSink& line,
                     const TextSink& block) {
    sys::Status st;
    const int fd = openRegular(path, st);
    const auto total = static_cast<std::size_t>(st.size);
    std::string buffer(kReadChunk, '\0');
    std::size_t held = 0; // bytes of an unfinished line at the buffer's start
    std::size_t done = 0;
    std::size_t lines = 0;
    // A line past the longest any reader takes ends the read there: a file of one endless
    // line (a sparse file, say) is never gathered whole.
    const auto checked = [&](std::string_view text) {
        forEachLine(text, [&](std::string_view one) {
            ++lines;
            if (one.size() > kLongestLine)
                throw TooLongError(TextKind::Line, lines);
            if (line)
                line(one);
        });
        if (block && !text.empty())
            block(text);
    };
    try {
        for (;;) {
            if (buffer.size() - held < kReadChunk / 2)
                buffer.resize(held + kReadChunk); // a line longer than the buffer
            const std::size_t n = readSome(fd, path, buffer.data() + held, buffer.size() - held);
            if (n == 0)
                break;
            done += n;
            const std::string_view bytes(buffer.data(), held + n);
            // The lines up to the last line end go now; a CR at the very end waits, as an LF
            // may follow it in the next chunk.
            std::size_t cut = bytes.find_last_of("\r\n");
            if (cut != std::string_view::npos && cut + 1 == bytes.size() && bytes[cut] == '\r')
                cut = cut == 0 ? std::string_view::npos : bytes.find_last_of("\r\n", cut - 1);
            const std::size_t taken = cut == std::string_view::npos ? 0 : cut + 1;
            checked(bytes.substr(0, taken));
            held = bytes.size() - taken;
            if (held > kLongestLine)
                throw TooLongError(TextKind::Line, lines + 1);
            std::memmove(buffer.data(), buffer.data() + taken, held);
            if (progress && !progress(done, std::max(total, done)))
                throw ReadCancelled();
        }
    } catch (const FileError&) {
        throw; // the failed read has closed the file
    } catch (...) {
        sys::closeFile(fd);
        throw;
    }
    sys::closeFile(fd);
    checked(std::string_view(buffer.data(), held));
}

} // namespace

void forEachBlockOfLines(const std::string& path, const ReadProgress& progress,
                         const std::function<void(std::string_view)>& f) {
    readLinesOfFile(path, progress, {}, f);
}

void forEachLineOfFile(const std::string& path, const ReadProgress& progress,
                       const std::function<void(std::string_view)>& f) {
    readLinesOfFile(path, progress, f, {});
}

std::string folderOf(const std::string& path) {
    for (std::size_t i = path.size(); i > 0; --i)
        if (sys::isSeparator(path[i - 1]))
            return path.substr(0, i);
    return {};
}

namespace {

struct RefusedFolder {
    std::string folder; // absolute, ending in "/"
    std::string reason;
};

RefusedFolder& refused() {
    static RefusedFolder r;
    return r;
}

void refuseIfReadOnly(const std::string& path) {
    const RefusedFolder& r = refused();
    if (!r.folder.empty() && sys::comparablePath(absolute(path)).starts_with(r.folder))
        throw FileError(path, r.reason);
}

} // namespace

void refuseWritesUnder(const std::string& folder, const std::string& reason) {
    refused() = {folder.empty() ? std::string() : sys::comparablePath(absolute(folder)), reason};
    if (!refused().folder.empty() && !refused().folder.ends_with('/'))
        refused().folder += '/';
}

void writeFileAtomic(const std::string& path, const std::string& bytes) {
    writeFileAtomic(path, BytePieces{bytes});
}

void writeFileAtomic(const std::string& path, const BytePieces& bytes) {
    refuseIfReadOnly(path);
    const std::string target = resolveLinks(path);
    const Existing old = checkTarget(path, target);
    tidyFolder(folderOf(target));
    replaceResolved(path, target, bytes, old);
}

void writeFileAtomic(const std::string& path, const ByteMaker& bytes) {
    refuseIfReadOnly(path);
    const std::string target = resolveLinks(path);
    const Existing old = checkTarget(path, target);
    const std::string folder = folderOf(target);
    tidyFolder(folder);
    TempFile tmp(folder, path);
    tmp.fillFrom(bytes, old);
    tmp.replace(target);
    syncFolder(folder, path);
}

void keepUnderSecondName(const std::string& path, const std::string& copyPath) {
    if (linkAs(path, copyPath, copyPath)) {
        syncFolder(folderOf(copyPath), copyPath);
        return;
    }
    TempFile copy(folderOf(copyPath), copyPath);
    copy.fillCopyOf(resolveLinks(path), Existing{});
    copy.replace(copyPath);
    syncFolder(folderOf(copyPath), copyPath);
}

void writeFilesTogether(const std::string& first, const std::string& firstBytes,
                        const std::string& second, const std::string& secondBytes) {
    writeFilesTogether(first, BytePieces{firstBytes}, second, BytePieces{secondBytes});
}

namespace {

// The second file's new bytes: made a stretch at a time, or given whole (which a pair across
// folders needs, as its note carries them).
struct SecondBytes {
    const BytePieces* pieces = nullptr;
    const ByteMaker* maker = nullptr;
};

void replacePair(const std::string& first, const BytePieces& firstBytes, const std::string& second,
                 const SecondBytes& secondBytes) {
    refuseIfReadOnly(first);
    refuseIfReadOnly(second);
    const std::string target1 = absolute(resolveLinks(first));
    const std::string target2 = absolute(resolveLinks(second));
    const Existing old1 = checkTarget(first, target1);
    const Existing old2 = checkTarget(second, target2);
    const std::string folder1 = folderOf(target1);
    const std::string folder2 = folderOf(target2);
    if (folder2 != folder1 && !secondBytes.pieces) {
        const ByteMaker& maker = *secondBytes.maker;
        std::string whole;
        maker([&whole](std::string_view stretch) { whole += stretch; });
        const BytePieces pieces{whole};
        replacePair(first, firstBytes, second, {&pieces, nullptr});
        return;
    }
    tidyFolder(folder1);
    if (folder2 != folder1)
        tidyFolder(folder2);

    TempFile new1(folder1, first);
    new1.fill(firstBytes, old1);
    TempFile new2(folder2, second);
    if (secondBytes.pieces)
        new2.fill(*secondBytes.pieces, old2);
    else
        new2.fillFrom(*secondBytes.maker, old2);
    // The old bytes of the first file, to put back when the second cannot be replaced.
    std::optional<KeptOld> backup;
    if (old1.exists)
        backup.emplace(folder1, first, target1, old1);

    // From here a killed process leaves the note, and the pair is completed from it.
    const std::string notePath = folder1 + kPairPrefix + baseName(target1);
    {
        TempFile note(folder1, first);
        // New files beside their targets are named by the note; only a pair across folders,
        // where the other folder's tidying could not see the note, carries the bytes.
        if (folder2 == folder1) {
            const std::string paths[4] = {target1, new1.path(), target2, new2.path()};
            note.fill(BytePieces{namesNote(paths)}, Existing{});
        } else {
            note.fill(PairNote(target1, firstBytes, target2, *secondBytes.pieces).pieces,
                      Existing{});
        }
        note.replace(notePath, Step::WriteNote);
        if (!syncFolder(folder1, first)) {
            const int err = errno;
            sys::removeFile(notePath);
            fail(first, err);
        }
    }
    // A note that stayed would later complete a pair that was reported as failed; one that
    // cannot be removed is at least put out of the way under a leftover's name.
    auto dropNote = [&] {
        if (!step(Step::RemoveNote, first, [&] { return sys::removeFile(notePath); })) {
            std::string name = folder1 + kTempPrefix + "XXXXXX";
            int fd = sys::createTempFile(name);
            if (fd >= 0) {
                sys::closeFile(fd);
                fd = -1;
                sys::replaceFile(fd, notePath, name);
            }
        }
        syncFolder(folder1, first);
    };
    try {
        new1.replace(target1);
    } catch (const FileError&) {
        dropNote();
        throw;
    }
    try {
        new2.replace(target2);
    } catch (const FileError&) {
        // The first gets its old bytes back; only when even that fails does the note stay,
        // to make the pair whole with the new bytes later.
        bool putBack = false;
        try {
            if (old1.exists)
                backup->replace(target1, Step::PutBack);
            else if (!step(Step::PutBack, first, [&] { return sys::removeFile(target1); }))
                throw FileError(first, std::strerror(errno));
            putBack = true;
        } catch (const FileError&) {
        }
        if (putBack)
            dropNote();
        throw;
    }
    syncFolder(folder2, second);
    if (folder2 != folder1)
        syncFolder(folder1, first);
    dropNote();
}

} // namespace

void writeFilesTogether(const std::string& first, const BytePieces& firstBytes,
                        const std::string& second, const BytePieces& secondBytes) {
    replacePair(first, firstBytes, second, {&secondBytes, nullptr});
}

void writeFilesTogether(const std::string& first, const BytePieces& firstBytes,
                        const std::string& second, const ByteMaker& secondBytes) {
    replacePair(first, firstBytes, second, {nullptr, &secondBytes});
}

void removeLeftoverSaves(const std::string& folder, std::chrono::seconds age) {
    removeStaleTemps(folder, age);
}

void finishInterruptedPair(const std::string& first) {
    // A folder opened read-only belongs to another running program, whose note this may be.
    const RefusedFolder& r = refused();
    if (!r.folder.empty() && absolute(first).starts_with(r.folder))
        return;
    const std::string target = absolute(resolveLinks(first));
    const std::string note = folderOf(target) + kPairPrefix + baseName(target);
    if (sys::pathTaken(note))
        completePair(note);
}

} // namespace tk
