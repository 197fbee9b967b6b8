// The rating calculation of "Laske pelot": expected scores from the table of rating
// differences, the K factor, the rounding rule and the run over the results table.
#pragma once

#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tk {

// Truncates toward zero, then adds 1 when the fraction is at least 0.5: halves round up
// above zero and toward zero below it (22.5 -> 23, -22.5 -> -22). Saturates at the int range.
int truncRound(long double x);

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

// The new rating as integer text: old + truncRound((points - expectedSum / 100) * k), where
// the points are read from their decimal text exactly (22.5 stays 22.5, never 22.4999...).
// A points text that is not a number throws ConvertError. The text may exceed the int
// range for absurd points; reading it back as an integer then fails with the standard report.
std::string newRatingText(std::int32_t oldRating, std::string_view points, long long expectedSum,
                          int k);

// Writes colNewPelo and colChange of every data row, top to bottom. Only old ratings enter
// the expected scores. A text that is not a number throws ConvertError at the row that
// first reads it; the rows before it keep what was written.
void calculateRatings(StringGrid& sg2, const ColumnMap& map, int fullRoundsIndex);

} // namespace tk
