// The series page read back into the series state: all of it or, when the page is refused,
// nothing.
#pragma once

#include "series/SeriesState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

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
