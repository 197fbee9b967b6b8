// "Laske pelot" on the results table, after the window has checked the date.
#pragma once

#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"

namespace tk {

// New ratings and changes, then places, groups and the order by points, in that order, so
// places and groups are written before the rows move. When the calculation throws
// (ConvertError), the exception passes on and no places, groups or order are done.
void laskePelot(StringGrid& sg2, const ColumnMap& map, int fullRoundsIndex);

} // namespace tk
