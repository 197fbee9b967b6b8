#include "page/PageNames.h"

#include <algorithm>

namespace tk {

std::string bareFileName(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; }, '_');
    return name;
}

} // namespace tk
