// The name the save dialog proposes stays a bare file name: a title read from someone's page
// cannot point the dialog into another folder.
#pragma once

#include <string>

namespace tk {

// Path separators ("/" and "\") become "_"; every other character stays.
std::string bareFileName(std::string name);

} // namespace tk
