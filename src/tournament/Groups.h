// The groups of "Laske pelot": the upper and lower group by old rating.
#pragma once

#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"

namespace tk {

// Writes colGroup: "A" for everyone up to five players, else "A" for the upper half by old
// rating and "B" for the lower half; the middle player of an odd field joins the nearer one.
// An old rating that is not a whole number throws ConvertError.
void assignGroups(StringGrid& sg2, const ColumnMap& map);

} // namespace tk
