// The rounding rule and the rating change, computed on exact integers from the decimal text
// of the points so that a change of exactly x.5 is never mistaken for x.4999...
#include "tournament/RatingChange.h"

#include "common/Numbers.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>

namespace tk {

namespace {

__extension__ typedef __int128 Wide;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal text as digits * 10^exponent. Only texts whose digits fit comfortably in
// 128 bits qualify; any other falls back to floating point.
struct ExactDecimal {
    Wide digits = 0;
    long exponent = 0;
};

constexpr int kMaxDigits = 30;
constexpr long kMaxExponent = 1000;

// The exponent written after "e" from `i` on, while it stays within kMaxExponent.
std::optional<long> exponentAt(std::string_view text, std::size_t i) {
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long e = 0;
    for (; i < text.size(); ++i) {
        e = e * 10 + (text[i] - '0');
        if (e > kMaxExponent)
            return std::nullopt;
    }
    return negative ? -e : e;
}

// Expects a text that the decimal parser has accepted.
std::optional<ExactDecimal> exactDecimal(std::string_view text) {
    ExactDecimal d;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int significant = 0;
    bool fraction = false;
    for (; i < text.size() && (isDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            fraction = true;
            continue;
        }
        if (d.digits == 0 && text[i] == '0') {
            if (fraction)
                --d.exponent;
            continue;
        }
        if (++significant > kMaxDigits)
            return std::nullopt;
        d.digits = d.digits * 10 + (text[i] - '0');
        if (fraction)
            --d.exponent;
    }
    if (i < text.size()) {
        const auto exponent = exponentAt(text, i + 1);
        if (!exponent)
            return std::nullopt;
        d.exponent += *exponent;
    }
    if (d.exponent > kMaxExponent || d.exponent < -kMaxExponent)
        return std::nullopt;
    if (negative)
        d.digits = -d.digits;
    return d;
}

bool times(Wide& value, Wide factor) {
    return !__builtin_mul_overflow(value, factor, &value);
}

bool timesPowerOfTen(Wide& value, long exponent) {
    for (long n = 0; n < exponent; ++n)
        if (!times(value, 10))
            return false;
    return true;
}

// truncRound of numerator / denominator (denominator > 0) without leaving the integers.
Wide roundedQuotient(Wide numerator, Wide denominator) {
    const Wide whole = numerator / denominator;
    const Wide rest = numerator % denominator; // has the sign of the numerator
    return rest * 2 >= denominator ? whole + 1 : whole;
}

// (100 * points - expectedSum) * k / 100, rounded, on integers; nullopt when it would not fit.
std::optional<Wide> exactChange(const ExactDecimal& points, long long expectedSum, int k) {
    Wide scaledPoints = points.digits;
    Wide scaledExpected = expectedSum;
    Wide denominator = 100;
    if (!times(scaledPoints, 100))
        return std::nullopt;
    if (points.exponent >= 0) {
        if (!timesPowerOfTen(scaledPoints, points.exponent))
            return std::nullopt;
    } else if (!timesPowerOfTen(scaledExpected, -points.exponent) ||
               !timesPowerOfTen(denominator, -points.exponent)) {
        return std::nullopt;
    }
    Wide numerator;
    if (__builtin_sub_overflow(scaledPoints, scaledExpected, &numerator) || !times(numerator, k))
        return std::nullopt;
    return roundedQuotient(numerator, denominator);
}

std::string wideText(Wide value) {
    if (value == 0)
        return "0";
    const bool negative = value < 0;
    std::string digits;
    for (; value != 0; value /= 10) {
        const int d = static_cast<int>(value % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -d : d)));
    }
    return negative ? "-" + digits : digits;
}

// Points beyond the exact range: the same rule in extended precision.
std::string approximateNewRating(std::int32_t oldRating, long double points, long long expectedSum,
                                 int k) {
    const long double x = (points - expectedSum / 100.0L) * k;
    const long double whole = std::trunc(x);
    const long double rating = oldRating + whole + (x - whole >= 0.5L ? 1 : 0);
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.0Lf", rating)), ' ');
    std::snprintf(text.data(), text.size() + 1, "%.0Lf", rating);
    return text;
}

} // namespace

int truncRound(long double x) {
    if (std::isnan(x))
        return 0;
    const long double whole = std::trunc(x);
    const long double rounded = x - whole >= 0.5L ? whole + 1 : whole;
    if (rounded >= static_cast<long double>(INT_MAX))
        return INT_MAX;
    if (rounded <= static_cast<long double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(rounded);
}

std::string newRatingText(std::int32_t oldRating, std::string_view points, long long expectedSum,
                          int k) {
    const long double value = strToFloat(points);
    if (const auto exact = exactDecimal(points))
        if (const auto change = exactChange(*exact, expectedSum, k)) {
            Wide rating;
            if (!__builtin_add_overflow(static_cast<Wide>(oldRating), *change, &rating))
                return wideText(rating);
        }
    return approximateNewRating(oldRating, value, expectedSum, k);
}

} // namespace tk
