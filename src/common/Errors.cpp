/*
 * Builds the what() text as reason, colon and quoted path.
 */
#include "common/Errors.h"

namespace tk {

FileError::FileError(const std::string& path, const std::string& reason)
    : Error(reason + ": \"" + path + "\""), path_(path) {}

} // namespace tk
