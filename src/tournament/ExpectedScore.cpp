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

// The lower-rated player's share for every difference up to the last band's end, and 0 in
// one more entry for every larger difference, looked up directly: "Laske pelot" asks for it
// once per pair of players.
constexpr long long kBeyondTable = kBandEnds.back() + 1;
constexpr std::array<unsigned char, kBeyondTable + 1> kShareByDifference = [] {
    std::array<unsigned char, kBeyondTable + 1> shares{};
    std::size_t band = 0;
    for (long long d = 0; d < kBeyondTable; ++d) {
        while (kBandEnds[band] < d)
            ++band;
        shares[static_cast<std::size_t>(d)] = static_cast<unsigned char>(50 - band);
    }
    shares[kBeyondTable] = 0;
    return shares;
}();

int lowerRatedShare(long long difference) {
    return kShareByDifference[static_cast<std::size_t>(std::min(difference, kBeyondTable))];
}

} // namespace

int expectedScore(int rating, int opponentRating) {
    const long long difference = std::llabs(static_cast<long long>(rating) - opponentRating);
    const int lower = lowerRatedShare(difference);
    return opponentRating < rating ? 100 - lower : lower;
}

long long expectedSumAgainst(std::span<const std::int32_t> ratings, std::size_t self) {
    const long long own = ratings[self];
    long long sum = 0;
    for (const std::int32_t other : ratings) {
        const long long difference = own - other;
        const int lower = lowerRatedShare(difference < 0 ? -difference : difference);
        sum += difference > 0 ? 100 - lower : lower;
    }
    // The loop met the player once too, at difference 0, which is worth 50.
    return sum - 50;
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
