// Places by points, counted from the lowest score upward so that the last place is N.
#include "tournament/Places.h"

#include "common/Numbers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tk {

std::string placeLabel(long long first, long long last) {
    if (first == last)
        return std::to_string(first) + ".";
    return std::to_string(first) + "-" + std::to_string(last) + ".";
}

void assignPlaces(StringGrid& sg2, const ColumnMap& map, int fullRoundsIndex) {
    const long long players = sg2.rowCount() - 1;
    const long long highestHalf = std::max(0LL, 2 * players * (fullRoundsIndex + 2));
    // Rows by their points counted in halves; doubling a binary number is exact, so a row
    // lands in a slot only when its points equal that half exactly.
    std::vector<std::vector<int>> rowsAtHalf(highestHalf + 1);
    for (int row = 1; row < sg2.rowCount(); ++row) {
        const long double halves = 2 * strToFloat(sg2.cell(map.colPoints, row));
        if (halves >= 0 && halves <= highestHalf && halves == static_cast<long long>(halves))
            rowsAtHalf[static_cast<std::size_t>(halves)].push_back(row);
    }
    long long next = players + 1;
    for (const auto& rows : rowsAtHalf) {
        if (rows.empty())
            continue;
        const long long count = static_cast<long long>(rows.size());
        const std::string label = placeLabel(next - count, next - 1);
        for (const int row : rows)
            sg2.setCell(map.colPlace, row, label);
        next -= count;
    }
}

} // namespace tk
