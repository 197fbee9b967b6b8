// The table of rating differences and scoring probabilities, and the K factor.
#include "tournament/ExpectedScore.h"

#include <algorithm>
#include <array>

namespace tk {

namespace {

// The last difference of each band; the lower-rated player's share falls by one percent per
// band, from 50 in the first band to 1 in the fiftieth. Differences above the last get 0.
constexpr std::array<long long, 50> kBandEnds = {
    3,   10,  17,  25,  32,  39,  46,  53,  61,  68,  76,  83,  91,  98,  106, 113, 121,
    129, 137, 145, 153, 162, 170, 179, 188, 197, 206, 215, 225, 235, 245, 256, 267, 278,
    290, 302, 315, 328, 344, 357, 374, 391, 411, 432, 456, 484, 517, 559, 619, 735};

// The expected score, in percent, of a player `d` points above the opponent (below for a
// negative `d`), for every d from -kBeyondTable to kBeyondTable, looked up directly:
// "Laske pelot" asks for it once per pair of players. The ends stand for every larger
// difference: 0 and 100.
constexpr long long kBeyondTable = kBandEnds.back() + 1;
constexpr std::array<unsigned char, 2 * kBeyondTable + 1> kScoreByDifference = [] {
    std::array<unsigned char, 2 * kBeyondTable + 1> scores{};
    std::size_t band = 0;
    for (long long d = 0; d <= kBeyondTable; ++d) {
        while (band < kBandEnds.size() && kBandEnds[band] < d)
            ++band;
        const int lower = static_cast<int>(kBandEnds.size() - band); // 0 beyond the last band
        scores[static_cast<std::size_t>(kBeyondTable - d)] = static_cast<unsigned char>(lower);
        scores[static_cast<std::size_t>(kBeyondTable + d)] =
            static_cast<unsigned char>(d == 0 ? lower : 100 - lower);
    }
    return scores;
}();

// One lookup with the difference held to the table's ends, with no branch on its sign: the
// signs of a field's differences follow no pattern a processor could guess.
int scoreByDifference(long long difference) {
    const long long held = std::clamp(difference, -kBeyondTable, kBeyondTable);
    return kScoreByDifference[static_cast<std::size_t>(held + kBeyondTable)];
}

} // namespace

int expectedScore(int rating, int opponentRating) {
    return scoreByDifference(static_cast<long long>(rating) - opponentRating);
}

long long expectedSumAgainst(std::span<const std::int32_t> ratings, std::size_t self) {
    const long long own = ratings[self];
    long long sum = 0;
    for (const std::int32_t other : ratings)
        sum += scoreByDifference(own - other);
    // The loop met the player once too, at difference 0, which is worth 50.
    return sum - 50;
}

int ratingDifferenceForScore(int percent) {
    const int p = std::clamp(percent, 0, 100);
    if (p < 50)
        return -ratingDifferenceForScore(100 - p);
    if (p == 50)
        return 0;
    if (p == 100)
        return 800;
    // The band whose higher-rated player expects p: the lower-rated one's share 100 - p is 50
    // in the first band and one less in each next one.
    const std::size_t band = static_cast<std::size_t>(50 - (100 - p));
    const long long from = band == 0 ? 0 : kBandEnds[band - 1] + 1;
    return static_cast<int>((from + kBandEnds[band]) / 2);
}

int kFactor(int rating) {
    if (rating < 1650)
        return 45;
    if (rating < 1750)
        return 40;
    if (rating < 1850)
        return 35;
    if (rating < 1950)
        return 30;
    if (rating < 2050)
        return 25;
    return 20;
}

} // namespace tk
