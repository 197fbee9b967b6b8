/*
 * Fills the place column in two passes over a laid-out table. The first collects the rows that get
 * a place, with their parsed totals; the second looks each total up in a sorted copy and writes
 * the label to the row it came from, so the rows themselves keep their order.
 */
#include "series/SeriesPlaces.h"

#include "common/Numbers.h"
#include "series/SeriesState.h"
#include "tournament/Places.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace tk {

namespace {

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

void fillSeriesPlaces(SeriesState& s) {
    if (!s.laidOut())
        return;
    struct Entry {
        int row;
        long double total;
    };
    std::vector<Entry> entries;
    for (int r = 1; r < s.sg5.rowCount(); ++r) {
        const std::string_view total = s.sg5.cell(s.seriesColBest, r);
        if (!isBlank(s.sg5.cell(s.seriesColPlayer, r)) && !isBlank(total))
            entries.push_back({r, strToFloat(total)});
    }
    // Largest total first: a total's place runs from one past the players above it to the
    // last of those who share it.
    std::vector<long double> totals;
    totals.reserve(entries.size());
    for (const Entry& e : entries)
        totals.push_back(e.total);
    std::sort(totals.begin(), totals.end(), std::greater<>());
    // With totals 30, 25, 25 and 20, the total 25 gives first 1 and last 3, so places 2 to 3; 20
    // then gets 4.
    for (const Entry& e : entries) {
        const auto [first, last] =
            std::equal_range(totals.begin(), totals.end(), e.total, std::greater<>());
        s.sg5.setCell(s.seriesColPlace, e.row,
                      placeLabel(first - totals.begin() + 1, last - totals.begin()));
    }
}

} // namespace tk
