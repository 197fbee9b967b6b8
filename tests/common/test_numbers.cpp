/*
 * Pins how numbers become text and how text is read back as numbers. The lenient readers,
 * kokonaisluvuksi and desimaaliluvuksi, answer -1 for text they refuse, while strToInt and
 * strToFloat throw a ConvertError that quotes it.
 */
#include "common/Errors.h"
#include "common/Numbers.h"

#include <gtest/gtest.h>

using namespace tk;

TEST(FormatNumber, ShortestGeneralFormWithFifteenDigits) {
    struct Case {
        long double value;
        const char* text;
    };
    // The fifteen digits count from the first significant one: 1/3 shows fifteen after the point,
    // 94/3 two before it and thirteen after. Negative zero loses its sign.
    for (const Case c : {Case{10, "10"}, Case{10.5L, "10.5"}, Case{1.0L / 3, "0.333333333333333"},
                         Case{2.55L, "2.55"}, Case{0, "0"}, Case{-0.0L, "0"}, Case{-7, "-7"},
                         Case{94.0L / 3, "31.3333333333333"}, Case{0.5L, "0.5"}})
        EXPECT_EQ(formatNumber(c.value), c.text) << c.text;
}

TEST(Kokonaisluvuksi, WholeTextIntegerOrMinusOne) {
    struct Case {
        const char* text;
        int value;
    };
    // "$", "0x" and "x" introduce hexadecimal, so "$1F" is 1 * 16 + 15 = 31. A leading blank
    // passes, a trailing one does not, and 2147483648, one past the largest int, is refused rather
    // than wrapped.
    for (const Case c : {Case{" 12", 12}, Case{"+5", 5}, Case{"$1F", 31}, Case{"0x10", 16},
                         Case{"x10", 16}, Case{"-7", -7}, Case{"2147483647", 2147483647},
                         Case{"12 ", -1}, Case{"1.5", -1}, Case{"", -1}, Case{"2147483648", -1},
                         Case{"-", -1}, Case{"0x", -1}, Case{"1e3", -1}, Case{"abc", -1}})
        EXPECT_EQ(kokonaisluvuksi(c.text), c.value) << '"' << c.text << '"';
    // The least int is written as a subtraction because 2147483648 itself does not fit in an int.
    EXPECT_EQ(parseInteger("-2147483648"), -2147483647 - 1);
}

TEST(Desimaaliluvuksi, FirstCommaIsADecimalPoint) {
    struct Case {
        const char* text;
        long double value;
    };
    // With just the first comma turned into a point, "2,5,5" becomes "2.5,5", which is no number.
    for (const Case c :
         {Case{"2,5", 2.5L}, Case{"0.5", 0.5L}, Case{" 3", 3}, Case{"1e3", 1000}, Case{".5", 0.5L},
          Case{"-2", -2}, Case{"", -1}, Case{"abc", -1}, Case{"2,5,5", -1}, Case{"2.5 ", -1},
          Case{"inf", -1}, Case{"nan", -1}, Case{"0x1p3", -1}, Case{"1e", -1}})
        EXPECT_EQ(desimaaliluvuksi(c.text), c.value) << '"' << c.text << '"';
}

TEST(StrictConversions, ThrowTheStandardReport) {
    EXPECT_EQ(strToInt("1500"), 1500);
    // FAIL() is reached when nothing was thrown. The catch is spelled out because EXPECT_THROW
    // checks the type but not the message.
    try {
        strToInt("1500.5");
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'1500.5' is not a valid integer value");
    }
    try {
        strToFloat("x");
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid floating point value");
    }
    // The strict form reads "." only; a comma is not a separator there.
    EXPECT_THROW(strToFloat("2,5"), ConvertError);
    EXPECT_EQ(strToFloat("2.5"), 2.5L);
}

// A long double reaches far past a double; the reading takes its whole range on every system,
// and a number past even that is no number.
TEST(StrictConversions, ReadTheWholeRangeOfALongDouble) {
    EXPECT_EQ(strToFloat("1.5e400"), 1.5e400L);
    EXPECT_EQ(strToFloat("-2.5E-400"), -2.5e-400L);
    EXPECT_EQ(desimaaliluvuksi("1,5e400"), 1.5e400L);
    // The exponent counts together with the digits' places: 1e-6 times 1e4000 is 1e3994.
    EXPECT_EQ(strToFloat("0.000001e4000"), 1e3994L);
    EXPECT_THROW(strToFloat("1e5000"), ConvertError);
    EXPECT_EQ(desimaaliluvuksi("1e5000"), -1.0L);
}
