/*
 * Joins a file's path and its failure into one message text.
 */
#include "common/Errors.h"

namespace tk {

// Reason first, then the quoted path: denied: "a.txt".
FileError::FileError(const std::string& path, const std::string& reason)
    : Error(reason + ": \"" + path + "\""), path_(path), reason_(reason) {}

std::string noPlayersText(const std::string& path, const NoPlayersError& error) {
    return path + ": " + error.what();
}

} // namespace tk
