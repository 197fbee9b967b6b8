// The standings that finish "Laske pelot": shared places by points, the upper and lower
// group by old rating, and the order of the rows by points.
#pragma once

#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"

namespace tk {

// Writes colPlace from the points: "3." for a place of its own, "4-5." when several players
// share the points. Rows whose points are not a multiple of 0.5 within the possible range
// keep their place cell. A points text that is not a number throws ConvertError.
void assignPlaces(StringGrid& sg2, const ColumnMap& map, int fullRoundsIndex);

// Writes colGroup: "A" for everyone up to five players, else "A" for the upper half by old
// rating and "B" for the lower half; the middle player of an odd field joins the nearer one.
// An old rating that is not a whole number throws ConvertError.
void assignGroups(StringGrid& sg2, const ColumnMap& map);

// Orders the data rows by the texts of one column, greatest first: a longer key (".0" added
// when it has no ".") is greater, keys of one length compare by their lower-case text. Equal
// keys keep their order and no row passes a row whose key is empty. Blanks column 0 of the
// data rows, so the drawn running numbers follow the new order.
void sortRowsByColumn(StringGrid& grid, int column);

} // namespace tk
