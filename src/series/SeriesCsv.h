// The series table out of the program, as a spreadsheet file and as rows for printing.
#pragma once

#include "series/SeriesState.h"

#include <string>
#include <vector>

namespace tk {

// The visible columns with their titles (the leg columns titled with their dates), then a
// row per player, as the table holds them: a leg that does not count keeps its "*" mark.
// Column 0 gets the running number.
std::vector<std::vector<std::string>> seriesTableRows(const SeriesState& s);
// Those rows as a file: UTF-8 with its mark, ";" between fields, decimal commas.
std::string seriesTableCsv(const SeriesState& s);

} // namespace tk
