// The results table as a spreadsheet file, for the club's own records and further sums.
#pragma once

#include "common/StringGrid.h"

#include <string>
#include <vector>

namespace tk {

// The table as it is shown, for a file or a printed page: the titles of the visible columns
// (width above 0, never the last column, where the cursor is parked), then every data row
// with a text in one of them. Column 0 gets the running number.
std::vector<std::vector<std::string>> resultsTableRows(const StringGrid& sg2);
// Those rows as a file: UTF-8 with its mark, ";" between fields. A decimal number is written
// with a decimal comma ("2.5" -> "2,5"), as a spreadsheet with Finnish settings would
// otherwise read it as a date.
std::string resultsTableCsv(const StringGrid& sg2);

} // namespace tk
