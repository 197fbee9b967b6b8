/*
 * Plain string work on names and paths; the disk is not touched.
 */
#include "page/PageNames.h"

#include "common/Text.h"

#include <algorithm>

namespace tk {

std::string proposedPageName(const std::string& title, const std::string& date) {
    // Title "A.B" with date "1.2." gives "A_B1_2_"; slashes stay, since only bareFileName replaces
    // them.
    return replaceAll(title + date, ".", "_");
}

std::string bareFileName(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; }, '_');
    return name;
}

std::string overwriteQuestion(const std::string& path) {
    // Only "/" separates folders here.
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name + " on jo olemassa.\r\rKorvataanko?";
}

} // namespace tk
