/*
 * Turns text into 32-bit integers and long doubles, and long doubles back into text. Two parsers
 * do the checking and answer a bad text with an empty optional. Two pairs of callers sit on top of
 * them: one pair turns the empty answer into -1, the other throws ConvertError quoting the text.
 * No state is kept between calls.
 */
#include "common/Numbers.h"

#include "common/Errors.h"
#include "common/System.h"

#include <charconv>
#include <cstdio>

namespace tk {

std::string formatNumber(long double value) {
    if (value == 0)
        value = 0; // no "-0"
    char buf[64];
    // An exponent appears once the value reaches 15 digits before the point: 1e15 gives "1e+15".
    std::snprintf(buf, sizeof buf, "%.15Lg", value);
    return buf;
}

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<std::int32_t> parseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    // The sign comes before the prefix, so "-$10" is -16. A prefix with no digits after it leaves
    // nothing to read and is refused below.
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = base == 16 ? hexDigit(text[i]) : (isDigit(text[i]) ? text[i] - '0' : -1);
        if (d < 0)
            return std::nullopt;
        value = value * base + d;
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        // 2147483648 itself must pass here, as "-2147483648" is valid; without a minus the range
        // check below refuses it.
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL || value < -2147483648LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<long double> parseDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, "." does not.
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // The reading takes no leading "+"; it is locale-independent.
    std::string_view body = text.substr(start);
    // The sign is taken off here and put back on the result.
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    const std::optional<long double> value = sys::longDoubleOf(body);
    if (!value)
        return std::nullopt;
    return negative ? -*value : *value;
}

std::int32_t kokonaisluvuksi(std::string_view text) {
    const auto v = parseInteger(text);
    return v ? *v : -1;
}

long double desimaaliluvuksi(std::string_view text) {
    std::string s(text);
    const auto comma = s.find(',');
    // Only one comma is replaced: "2,5" reads as 2.5, while "1,234,5" becomes "1.234,5" and gives
    // -1.
    if (comma != std::string::npos)
        s[comma] = '.';
    const auto v = parseDecimal(s);
    return v ? *v : -1.0L;
}

std::int32_t strToInt(std::string_view text) {
    const auto v = parseInteger(text);
    if (!v)
        throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
    return *v;
}

long double strToFloat(std::string_view text) {
    const auto v = parseDecimal(text);
    if (!v)
        throw ConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return *v;
}

} // namespace tk
