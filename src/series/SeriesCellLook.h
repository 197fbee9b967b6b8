// How a cell of the series table is drawn: its background and the text shown. A leg that
// doesn't count ("*9") is shown grey without its mark; column 0 shows the running number.
#pragma once

#include "common/StringGrid.h"

#include <string>

namespace tk {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct SeriesCellLook {
    Rgb background;
    std::string text;
};

SeriesCellLook seriesCellLook(const StringGrid& sg5, int col, int row);

} // namespace tk
