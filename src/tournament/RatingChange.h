// A player's rating change: the rounding rule and the new rating from exact decimal points.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

// Truncates toward zero, then adds 1 when the fraction is at least 0.5: halves round up
// above zero and toward zero below it (22.5 -> 23, -22.5 -> -22). Saturates at the int range.
int truncRound(long double x);

// The new rating as integer text: old + truncRound((points - expectedSum / 100) * k), where
// the points are read from their decimal text exactly (22.5 stays 22.5, never 22.4999...).
// A points text that is not a number throws ConvertError. The text may exceed the int
// range for absurd points; reading it back as an integer then fails with the standard report.
std::string newRatingText(std::int32_t oldRating, std::string_view points, long long expectedSum,
                          int k);

} // namespace tk
