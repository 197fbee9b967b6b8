// The overall standings: each player's total of the K best legs out of N, the marks of the
// legs that don't count, and the order of the rows by total.
#pragma once

#include "common/StringGrid.h"

#include <string>

namespace tk {

struct SeriesState;

// Total of the K best legs of one row (leg i in column i + 8), as text. Marks the legs that
// don't count with a leading "*" and clears the mark of those that do; an empty leg counts
// as 0 and is never marked. Among equal values the lower leg number counts first. A leg cell
// that is not a number throws ConvertError before the row is touched.
std::string bestLegsTotal(StringGrid& grid, int row, int n, int k);

// Orders the data rows by the number in `column`, largest first, keeping the order of equal
// values. A row whose key is empty stays where it is and no row moves past it. Column 0 of the
// data rows is emptied (it only shows the drawn running number). A key that is not a number
// throws ConvertError before anything moves.
void sortSeriesRows(StringGrid& grid, int column);

// Totals of every data row into the best-legs column, then the rows ordered by them.
void recomputeStandings(SeriesState& s);

} // namespace tk
