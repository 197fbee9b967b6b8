// Reading the table of a page line by line, shared by the leg import and the series page
// reader: a cell stands on a line of its own holding "<P ALIGN=LEFT>", a row ends at "</TR>".
#pragma once

#include "common/StringGrid.h"

#include <optional>
#include <string>
#include <string_view>

namespace tk {

// The text of a page's table cell, as the line holds it (entities still in it): what follows
// "<P ALIGN=LEFT>" up to "</P>", a link reduced to its text, the first "<BR>" removed.
// nullopt when the line is not a cell line.
std::optional<std::string> pageCellText(std::string_view line);

// The cells of a page's table by page row and column, row 0 the headers. The table holds at
// least 2 x 2 cells and grows to hold every cell read.
class PageScratch {
  public:
    // Stores the line's cell, if any, and moves on to the next row at "</TR>".
    void readLine(std::string_view line);
    const StringGrid& table() const { return table_; }

  private:
    StringGrid table_{2, 2, 0, 0};
    int col_ = 0;
    int row_ = 0;
};

} // namespace tk
