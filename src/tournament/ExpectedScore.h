// The expected scores of the rating calculation: the table of rating differences read both
// ways, and the K factor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tk {

// A player's expected score in whole percent against one opponent: the lower-rated player's
// share of the rating-difference table, or 100 minus it for the higher-rated player.
int expectedScore(int rating, int opponentRating);

// The sum of expectedScore(ratings[self], other) over every other entry of `ratings`: one
// round's expected percentages of that player.
long long expectedSumAgainst(std::span<const std::int32_t> ratings, std::size_t self);

// The table read the other way, for performance ratings: the rating difference at which a
// player's expected score is `percent` (held to 0..100): the middle of that band of
// differences, rounded down, negative below 50; 0 at 50, and 800 at 100 as FIDE sets it.
int ratingDifferenceForScore(int percent);

// K from the player's own old rating: 45 below 1650, down to 20 from 2050.
int kFactor(int rating);

} // namespace tk
