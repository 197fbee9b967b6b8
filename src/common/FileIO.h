// Files are read and written whole. Every write is atomic: a temporary file in the same
// folder, flushed, then renamed over the target, so a failed write leaves the old file.
#pragma once

#include <cstddef>
#include <string>

namespace tk {

bool fileExists(const std::string& path);
// Throws FileError (path and system reason) when the file cannot be read. The text is read
// into room for the file's size plus `spareCapacity` bytes, so a caller that will add to it
// can do so without a second copy.
std::string readFileWhole(const std::string& path, std::size_t spareCapacity = 0);
// Throws FileError when the file cannot be written; the old file is then untouched.
void writeFileAtomic(const std::string& path, const std::string& bytes);

// The folder part of a path including its last "/", or "" when there is none.
std::string folderOf(const std::string& path);

} // namespace tk
