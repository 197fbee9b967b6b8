// The table of rating differences and scoring probabilities, and the K factor.
#include "tournament/Rating.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tk {

namespace {

// The last difference of each band; the lower-rated player's share falls by one percent per
// band, from 50 in the first band to 1 in the fiftieth. Differences above the last get 0.
constexpr std::array<long long, 50> kBandEnds = {
    3,   10,  17,  25,  32,  39,  46,  53,  61,  68,  76,  83,  91,  98,  106, 113, 121,
    129, 137, 145, 153, 162, 170, 179, 188, 197, 206, 215, 225, 235, 245, 256, 267, 278,
    290, 302, 315, 328, 344, 357, 374, 391, 411, 432, 456, 484, 517, 559, 619, 735};

int lowerRatedShare(long long difference) {
    const auto band = std::lower_bound(kBandEnds.begin(), kBandEnds.end(), difference);
    return 50 - static_cast<int>(band - kBandEnds.begin());
}

} // namespace

int expectedScore(int rating, int opponentRating) {
    const long long difference = std::llabs(static_cast<long long>(rating) - opponentRating);
    const int lower = lowerRatedShare(difference);
    return opponentRating < rating ? 100 - lower : lower;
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
