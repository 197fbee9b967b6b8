/*
 * Picks a cell's background and text from its content first and its position second, leaving the
 * grid unchanged.
 */
#include "series/SeriesCellLook.h"

#include "common/Text.h"

namespace tk {

namespace {

constexpr Rgb kHeader{162, 179, 203};
constexpr Rgb kOddRow{236, 244, 255};
constexpr Rgb kEvenRow{254, 254, 254};
constexpr Rgb kNotCounted{204, 204, 204};

} // namespace

SeriesCellLook seriesCellLook(const StringGrid& sg5, int col, int row) {
    const std::string_view text = sg5.cell(col, row);
    // Tested before the position, so the mark wins over the row colour: "*9" gives "9" on grey in
    // odd and even rows alike.
    if (text.find('*') != std::string::npos)
        return {kNotCounted, replaceAll(text, "*", "")};
    const Rgb background = row == 0 ? kHeader : (row % 2 == 1 ? kOddRow : kEvenRow);
    if (col == 0 && row > 0)
        return {background, std::to_string(row) + "."};
    return {background, std::string(text)};
}

} // namespace tk
