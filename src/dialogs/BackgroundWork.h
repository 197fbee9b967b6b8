// Long reads off the window's thread: the work runs on a worker thread while a modal
// progress dialog with "Peruuta" shows how far it is, and the windows keep repainting.
#pragma once

#include "common/FileIO.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tk {

// Files larger than this are read with the progress dialog; smaller ones at once.
inline constexpr std::size_t kBigFileBytes = 4u << 20;

// Whether the progress dialog offers "Peruuta". A read whose cancel would leave the program
// without its data (the register) runs to its end.
enum class Cancel { Offered, NotOffered };

// Runs `work` on a worker thread and waits, showing `label` and the progress the work
// reports of `total` (0: of the total the work reports with its progress). The work stops when its
// ReadProgress returns false, by throwing ReadCancelled (readFileWhole does). Returns false when
// the user cancelled; rethrows any other error of the work on this thread.
bool runWithProgress(const std::string& label, std::size_t total,
                     const std::function<void(const ReadProgress&)>& work,
                     Cancel cancel = Cancel::Offered);

// Does `read` of the file at once when it is small, else off the window's thread with the
// progress dialog, the progress reported through the ReadProgress it is given. nullopt when
// the user cancelled: nothing has changed then. Rethrows what `read` throws.
template <class T>
std::optional<T> workOnFileInBackground(const std::string& path,
                                        const std::function<T(const ReadProgress&)>& read,
                                        Cancel cancel = Cancel::Offered) {
    const std::size_t size = fileSizeOf(path);
    if (size < kBigFileBytes)
        return read(ReadProgress());
    std::optional<T> result;
    const bool done = runWithProgress(
        "Luetaan " + path, size, [&](const ReadProgress& progress) { result = read(progress); },
        cancel);
    if (!done)
        return std::nullopt;
    return result;
}

// Reads a text file whole and does `parse` on its bytes, as above. Throws FileError as
// readTextFileWhole does: a line past the longest any reader takes refuses the file at once.
template <class T>
std::optional<T> readInBackground(const std::string& path,
                                  const std::function<T(std::string&&)>& parse,
                                  Cancel cancel = Cancel::Offered) {
    return workOnFileInBackground<T>(
        path,
        [&](const ReadProgress& progress) { return parse(readTextFileWhole(path, progress)); },
        cancel);
}

} // namespace tk
