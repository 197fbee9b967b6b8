#include "common/Errors.h"

namespace tk {

FileError::FileError(const std::string& path, const std::string& reason)
    : Error(reason + ": \"" + path + "\""), path_(path) {}

std::string noPlayersText(const std::string& path) {
    return path + ": " + NoPlayersError().what();
}

} // namespace tk
