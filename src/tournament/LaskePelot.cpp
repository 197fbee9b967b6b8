// "Laske pelot" on the results table.
#include "tournament/LaskePelot.h"

#include "tournament/Rating.h"
#include "tournament/Standings.h"

namespace tk {

void laskePelot(StringGrid& sg2, const ColumnMap& map, int fullRoundsIndex) {
    calculateRatings(sg2, map, fullRoundsIndex);
    assignPlaces(sg2, map, fullRoundsIndex);
    assignGroups(sg2, map);
    sortRowsByColumn(sg2, map.colPoints);
}

} // namespace tk
