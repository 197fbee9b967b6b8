// The series page: the published overall standings and the only stored form of a series
// (title, kind, N and K, leg dates, the table, the kept leg pages and the footer).
#pragma once

#include "series/SeriesState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The N of a series page must be one that the create panel allows.
inline constexpr int kLeastLegs = 4;
inline constexpr int kMostLegs = 20;

// The page as file bytes (windows-1252, CR LF). Throws Error with footerRefusal's text when
// the footer holds a block line. The footer's line ends are written as CR LF. `linkPrefix` is the
// main window's `pelopolku`; league player names become links when it is not empty.
std::string writeSeriesPage(const SeriesState& s, const std::string& linkPrefix);

// Reads a series page (file bytes) into the state. A page whose table is taken replaces the
// title, the kind, N, K, the table, the kept leg pages (cleaned by cleanLegBody; what was
// taken out is added to `removed`) and the footer. Nothing changes when the page is refused:
// a page that carries a best-legs header but no usable N and K (K outside 1..N) gives the
// reason as its result, to be shown to the user; a page without a best-legs header (a
// tournament page, markup the reader cannot follow) throws NoPlayersError; a line or title
// or cell past its bound TooLongError; a leg block whose number is not an integer
// ConvertError.
std::optional<std::string> readSeriesPage(SeriesState& s, std::string_view bytes,
                                          std::vector<std::string>* removed = nullptr);

// "Avaa kokonaiskilpailu" after the file was read: the page, then the standings.
std::optional<std::string> openSeriesPage(SeriesState& s, std::string_view bytes,
                                          std::vector<std::string>* removed = nullptr);

} // namespace tk
