// The places of "Laske pelot": shared places by points.
#pragma once

#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"

#include <string>

namespace tk {

// "3." for a place of its own, "4-5." for the places `first` to `last` shared.
std::string placeLabel(long long first, long long last);

// Writes colPlace from the points: "3." for a place of its own, "4-5." when several players
// share the points. Rows whose points are not a multiple of 0.5 within the possible range
// keep their place cell. A points text that is not a number throws ConvertError.
void assignPlaces(StringGrid& sg2, const ColumnMap& map, int fullRoundsIndex);

} // namespace tk
