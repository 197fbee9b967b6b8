// The series page as the program writes it: the published overall standings and the only
// stored form of a series (title, kind, N and K, leg dates, the table, the kept leg pages and
// the footer). The block lines that mark its parts for the reader are defined here too, so
// that nothing written can end a block early.
#pragma once

#include "series/SeriesState.h"

#include <optional>
#include <string>
#include <string_view>

namespace tk {

// A player's name for the link to the rating page: letters, digits and ! $ ' ( ) * - . @ _
// stay, a blank becomes "+", every other byte "%" and two upper-case hex digits.
std::string encodeLinkName(std::string_view name);

// The lines that mark the blocks of the series page for its reader: the start of a kept leg
// page ("<!--Osakilpailu"), the footer ("<!--Footer") and the end of either ("<!--Loppu-->"),
// in any case and anywhere in the line. Such a line inside a kept leg page or the footer
// would end that block early when the page is read, so neither may hold one.
bool isSeriesBlockLine(std::string_view line);
// The first block line in a text, if it holds one.
std::optional<std::string> firstSeriesBlockLine(std::string_view text);

// The refusal of a footer that holds a block line, naming that line; nullopt when the
// footer can be saved.
std::optional<std::string> footerRefusal(std::string_view footer);

// The page as file bytes (windows-1252, CR LF). Throws Error with footerRefusal's text when
// the footer holds a block line. The footer's line ends are written as CR LF. `linkPrefix` is the
// main window's `pelopolku`; league player names become links when it is not empty.
std::string writeSeriesPage(const SeriesState& s, const std::string& linkPrefix);

} // namespace tk
