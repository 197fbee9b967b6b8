// The series page: the published overall standings and the only stored form of a series
// (title, kind, N and K, leg dates, the table, the kept leg pages and the footer).
#pragma once

#include "series/SeriesState.h"

#include <optional>
#include <string>
#include <string_view>

namespace tk {

// A player's name for the link to the rating page: letters, digits and ! $ ' ( ) * - . @ _
// stay, a blank becomes "+", every other byte "%" and two upper-case hex digits.
std::string encodeLinkName(std::string_view name);

// The page as file bytes (windows-1252, CR LF). `linkPrefix` is the main window's
// `pelopolku`; league player names become links when it is not empty.
std::string writeSeriesPage(const SeriesState& s, const std::string& linkPrefix);

// Reads a series page (file bytes) into the state. A page whose table is taken replaces the
// title, the kind, N, K, the table, the kept leg pages and the footer. A page without a
// best-legs header (a tournament page, say) leaves the table, N and K and gives only what it
// holds of the rest. A page that carries a best-legs header but no usable N and K changes
// nothing at all: the result is then the reason, to be shown to the user.
// A leg block whose number is not an integer throws ConvertError, with nothing changed.
std::optional<std::string> readSeriesPage(SeriesState& s, std::string_view bytes);

// "Avaa kokonaiskilpailu" after the file was read: the page, then the standings.
std::optional<std::string> openSeriesPage(SeriesState& s, std::string_view bytes);

} // namespace tk
