// Reading the table of a page line by line, shared by the leg import and the series page
// reader: a cell stands on a line of its own holding "<P ALIGN=LEFT>", a row ends at "</TR>".
// The readers look for these markers together with their own in one walk over each line.
#pragma once

#include "common/LineMarkers.h"
#include "common/StringGrid.h"

#include <optional>
#include <string>
#include <string_view>

namespace tk {

inline constexpr std::string_view kCellMarker = "<P ALIGN=LEFT>";
inline constexpr std::string_view kRowEndMarker = "</TR>";

// The text of a page's table cell, as the line holds it (entities still in it): what follows
// "<P ALIGN=LEFT>" up to "</P>", a link reduced to its text, the first "<BR>" removed.
// nullopt when the line is not a cell line.
std::optional<std::string> pageCellText(std::string_view line);
// The same for a line whose first "<P ALIGN=LEFT>" stands at `cellAt`.
std::string pageCellTextAt(std::string_view line, std::size_t cellAt);

// The cells of a page's table by page row and column, row 0 the headers. The table holds at
// least 2 x 2 cells and grows to hold every cell read.
class PageScratch {
  public:
    // Stores the line's cell, if any, and moves on to the next row at "</TR>". `cellAt` is
    // where the line's first cell marker stands (npos: none).
    // A cell past kLongestCell throws TooLongError with the page's line: every line of the
    // page up to here has come through readLine.
    void readLine(std::string_view line, std::size_t cellAt, bool rowEnds);
    const StringGrid& table() const { return table_; }
    // The lines read so far.
    std::size_t lines() const { return lines_; }
    // hasPlayerRows of the table.
    bool hasPlayerRows() const;

  private:
    StringGrid table_{2, 2, 0, 0};
    std::size_t lines_ = 0;
    int col_ = 0;
    int row_ = 0;
};

// The lines that bound the blocks of a series page: a leg's kept page starts at a leg marker
// and ends at an end marker, the footer starts at its marker. By these indexes in
// seriesBlockMarkers().
enum SeriesBlockMark : std::size_t { kLegMark, kFooterMark, kBlockEndMark };
const LineMarkers& seriesBlockMarkers();

} // namespace tk
