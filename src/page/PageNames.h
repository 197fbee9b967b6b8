// The name the save dialog proposes stays a bare file name: a title read from someone's page
// cannot point the dialog into another folder. And a page is not saved over another unasked.
#pragma once

#include <string>

namespace tk {

// The file name the save dialog proposes: title followed by date, every "." made "_".
std::string proposedPageName(const std::string& title, const std::string& date);

// Path separators ("/" and "\") become "_"; every other character stays.
std::string bareFileName(std::string name);

// The question before a page (a tournament or a series page) replaces an existing file: its
// name without the folder, " on jo olemassa.", two carriage returns, "Korvataanko?".
std::string overwriteQuestion(const std::string& path);

} // namespace tk
