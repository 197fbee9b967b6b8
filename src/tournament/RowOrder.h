// The order of the results table's rows by the texts of one column.
#pragma once

#include "common/StringGrid.h"

namespace tk {

// Orders the data rows by the texts of one column, greatest first: a longer key (".0" added
// when it has no ".") is greater, keys of one length compare by their lower-case text. Equal
// keys keep their order and no row passes a row whose key is empty. Blanks column 0 of the
// data rows, so the drawn running numbers follow the new order.
void sortRowsByColumn(StringGrid& grid, int column);

} // namespace tk
