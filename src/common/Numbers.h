// Numbers in texts: "." is always the decimal separator, whatever the machine's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tk {

// The shortest general form with at most 15 significant digits: 10, 10.5, 0.333333333333333.
std::string formatNumber(long double value);

// Whole-text 32-bit integer: leading blanks, optional sign, decimal digits or hexadecimal
// after "$", "x" or "0x". Anything else (empty, trailing blank, decimal point, overflow)
// is not an integer.
std::optional<std::int32_t> parseInteger(std::string_view text);
// Whole-text decimal number with "." as separator: leading blanks, optional sign, digits
// with an optional fraction, an optional exponent.
std::optional<long double> parseDecimal(std::string_view text);

// The integer value of a text, or -1 when it is not one (a valid "-1" also gives -1).
std::int32_t kokonaisluvuksi(std::string_view text);
// The first "," becomes "."; then the decimal value, or -1 when the text is not a number.
long double desimaaliluvuksi(std::string_view text);

// Conversions of texts that should be valid; a bad text throws ConvertError with the
// standard report "'x' is not a valid integer value" / "... floating point value".
std::int32_t strToInt(std::string_view text);
long double strToFloat(std::string_view text);

} // namespace tk
