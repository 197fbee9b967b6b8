// The run of the rating calculation over the results table.
#include "tournament/Rating.h"

#include "common/Numbers.h"

#include <vector>

namespace tk {

namespace {

std::int32_t oldRatingOf(const StringGrid& sg2, const ColumnMap& map, int row) {
    return strToInt(sg2.cell(map.colOldPelo, row));
}

// Every old rating in table order. The first row's expected score already reads all of them,
// so a bad one stops the run before any row is written, naming the first bad text.
std::vector<std::int32_t> oldRatings(const StringGrid& sg2, const ColumnMap& map) {
    std::vector<std::int32_t> ratings(sg2.rowCount());
    for (int row = 1; row < sg2.rowCount(); ++row)
        ratings[row] = oldRatingOf(sg2, map, row);
    return ratings;
}

// The sum of a player's expected percentages against every other player, once per full round.
long long expectedSumOf(const std::vector<std::int32_t>& ratings, int row, int fullRounds) {
    const std::span<const std::int32_t> players(ratings.data() + 1, ratings.size() - 1);
    return expectedSumAgainst(players, static_cast<std::size_t>(row - 1)) * fullRounds;
}

std::string signedChange(long long change) {
    return change < 0 ? std::to_string(change) : "+" + std::to_string(change);
}

} // namespace

void calculateRatings(StringGrid& sg2, const ColumnMap& map, int fullRoundsIndex) {
    const int fullRounds = fullRoundsIndex + 1;
    // Without a full round no opponent is looked at, and each row reads only its own rating.
    const auto ratings = fullRounds > 0 ? oldRatings(sg2, map) : std::vector<std::int32_t>();
    for (int row = 1; row < sg2.rowCount(); ++row) {
        const std::int32_t old = oldRatingOf(sg2, map, row);
        const long long expected = fullRounds > 0 ? expectedSumOf(ratings, row, fullRounds) : 0;
        sg2.setCell(map.colNewPelo, row,
                    newRatingText(old, sg2.cell(map.colPoints, row), expected, kFactor(old)));
        // The change is taken from the texts as written, so it always agrees with them.
        const long long change =
            static_cast<long long>(strToInt(sg2.cell(map.colNewPelo, row))) - old;
        sg2.setCell(map.colChange, row, signedChange(change));
    }
}

} // namespace tk
