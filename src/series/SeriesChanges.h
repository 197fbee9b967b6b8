// Whether the series has changed since it was last created, opened or saved: the window asks
// before such a series is dropped (closing the program, a new series, another series opened).
#pragma once

#include "series/SeriesState.h"

#include <string>

namespace tk {

// "Kokonaiskilpailua ei ole tallennettu!\r\rTallennetaanko?"
inline constexpr const char* kSeriesQuestion =
    "Kokonaiskilpailua ei ole tallennettu!\r\rTallennetaanko?";

// Everything of the series that its page keeps or the user can change: title, kind, N, K,
// footer (line ends aside), the kept leg pages and every cell of the table, row order included.
std::string seriesContent(const SeriesState& s);

// After the series was created, opened or saved: the present content is the saved one.
void markSeriesSaved(SeriesState& s);

// True when a series was created or opened and its content now differs from the last one
// created, opened or saved. A window that never had a series has nothing to lose.
bool seriesChanged(const SeriesState& s);

} // namespace tk
