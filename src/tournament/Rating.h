// The rating calculation of "Laske pelot": expected scores from the table of rating
// differences, the K factor, the rounding rule and the run over the results table.
#pragma once

#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"
#include "tournament/ExpectedScore.h"
#include "tournament/RatingChange.h"

namespace tk {

// Writes colNewPelo and colChange of every data row, top to bottom. Only old ratings enter
// the expected scores. A text that is not a number throws ConvertError at the row that
// first reads it; the rows before it keep what was written.
void calculateRatings(StringGrid& sg2, const ColumnMap& map, int fullRoundsIndex);

} // namespace tk
