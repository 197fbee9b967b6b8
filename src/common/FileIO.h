// Files are read and written whole, and only regular files: a device, a pipe or a folder is
// refused with its path. Every write is atomic (a temporary file beside the target, synced,
// renamed over it, the folder synced), goes through a symbolic link to the file it names,
// keeps that file's permission bits and never replaces a file its owner made read-only.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// The reason given when a path names something other than a regular file.
inline constexpr const char* kNotRegularFile = "T\xE4m\xE4 ei ole tavallinen tiedosto";
// The reason given when a save would replace a file without its owner's write permission.
inline constexpr const char* kReadOnlyFile = "Tiedosto on kirjoitussuojattu, eik\xE4 sit\xE4 "
                                             "korvata";

// True when the path names a regular file (through links).
bool fileExists(const std::string& path);
// True when anything at all stands at the path (a file, a folder, a device, a pipe).
bool pathExists(const std::string& path);
// The size of the regular file at the path, or 0 when there is none.
std::size_t fileSizeOf(const std::string& path);

// Told how many bytes have been read of how many; returns false to stop the read.
using ReadProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Thrown when a ReadProgress asked to stop; nothing has been changed by then.
class ReadCancelled : public std::exception {
  public:
    const char* what() const noexcept override { return "read cancelled"; }
};

// Throws FileError (path and reason) when the path is no regular file or cannot be read.
// A FIFO is refused at once, never waited for. The text is read into room for the file's size
// plus `spareCapacity` bytes, so a caller that will add to it can do so without a second copy.
std::string readFileWhole(const std::string& path, std::size_t spareCapacity = 0);
std::string readFileWhole(const std::string& path, const ReadProgress& progress,
                          std::size_t spareCapacity = 0);

// readFileWhole for a text file that every reader bounds: a line longer than kLongestLine
// stops the read there, at its first chunk past the bound, with a FileError that names the
// file and the line (tooLongInFile), so a file of one endless line (a sparse file of zeros, a
// sheet of one huge field) is never read whole.
std::string readTextFileWhole(const std::string& path, const ReadProgress& progress = {});
// The same check on the file's first chunk alone, reading nothing more: a quick refusal of
// such a file before something else (a backup) would read it whole.
void probeTextFile(const std::string& path);

// A file's bytes as pieces, written one after the other: a caller that adds lines to a long
// text passes its unchanged stretches as they stand rather than a copy of the whole.
using BytePieces = std::vector<std::string_view>;

// Calls f(block) for the file's text a block of whole lines at a time, each line with its own
// line end (the last line of the file may have none), so that a reader that needs more than
// one line at once (a quoted field that holds line breaks) can still read a long file without
// holding it whole. The blocks joined are the file's bytes. Throws as forEachLineOfFile does.
void forEachBlockOfLines(const std::string& path, const ReadProgress& progress,
                         const std::function<void(std::string_view)>& f);

// Calls f(line) for every line of the file, as forEachLine does over its whole bytes, reading
// a chunk at a time so that a long file is never held whole. Throws as readFileWhole does,
// ReadCancelled when the progress asks to stop, TooLongError for a line longer than
// kLongestLine.
void forEachLineOfFile(const std::string& path, const ReadProgress& progress,
                       const std::function<void(std::string_view)>& f);

// Throws FileError when the file cannot be written; the old file is then untouched.
void writeFileAtomic(const std::string& path, const std::string& bytes);
void writeFileAtomic(const std::string& path, const BytePieces& bytes);
// Bytes made a stretch at a time: the maker hands each stretch to `put` in file order, so a
// long file is written as it is made and never held whole. `put` throws FileError when the
// stretch cannot be written.
using BytePut = std::function<void(std::string_view)>;
using ByteMaker = std::function<void(const BytePut& put)>;
void writeFileAtomic(const std::string& path, const ByteMaker& bytes);

// Keeps the file at `path` (through symbolic links) also under `copyPath`, a name not yet
// taken: by a hard link, so that nothing is copied, where the file system makes one (a link
// across file systems, or on a USB stick's, cannot be made); else by a copy written as
// writeFileAtomic writes. Every write replaces a file by a rename and never changes one in
// place, so the second name keeps the bytes the file has now. Throws FileError when neither
// can be made.
void keepUnderSecondName(const std::string& path, const std::string& copyPath);

// Replaces two files so that either both keep their old bytes or both hold the new ones.
// Both new files are prepared and synced first; then `first` and `second` are replaced one
// right after the other. When the second cannot be replaced the first gets its old bytes
// back and FileError is thrown. A process killed in between leaves a note beside `first`
// from which finishInterruptedPair completes the pair.
void writeFilesTogether(const std::string& first, const std::string& firstBytes,
                        const std::string& second, const std::string& secondBytes);
void writeFilesTogether(const std::string& first, const BytePieces& firstBytes,
                        const std::string& second, const BytePieces& secondBytes);
// The same with the second file's bytes made a stretch at a time (written as they are made
// when both files share a folder).
void writeFilesTogether(const std::string& first, const BytePieces& firstBytes,
                        const std::string& second, const ByteMaker& secondBytes);
// Completes a pair replacement that a killed process left half done, if the note of one
// stands beside `first`. Call it before reading either file of the pair.
void finishInterruptedPair(const std::string& first);

// While set, every write of a file under `folder` (ending in "/"; backups and notes included)
// is refused with FileError naming the file and `reason`: the program opened that folder
// read-only. An empty folder lifts it.
void refuseWritesUnder(const std::string& folder, const std::string& reason);

// The folder part of a path including its last "/", or "" when there is none.
std::string folderOf(const std::string& path);

// The name pattern of the temporary files of a save: a file whose name starts with this and
// that no running save holds is a leftover of a killed one and is removed before a save.
inline constexpr const char* kTempPrefix = ".tk-save-";

// Removes from the folder the temporary files that killed saves left: only names of the
// pattern above (the prefix and six letters or digits, "-old" after them for a pair's kept
// old bytes), only files last written at least
// `age` ago, and only those no running save holds.
void removeLeftoverSaves(const std::string& folder, std::chrono::seconds age);

} // namespace tk
