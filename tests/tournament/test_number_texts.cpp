// The two lenient parsers that the points check and the date check build on.
#include "common/Errors.h"
#include "common/Numbers.h"

#include <gtest/gtest.h>

#include <climits>

using namespace tk;

TEST(Kokonaisluvuksi, WholeTextIntegerOrMinusOne) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"12", 12},
        {" 12", 12},   // leading blanks are skipped
        {"+5", 5},     // an explicit sign
        {"-7", -7},    // a valid negative comes back as itself
        {"$1F", 31},   // hexadecimal after "$"
        {"0x10", 16},  // ... after "0x"
        {"x1f", 31},   // ... after "x"
        {"-$10", -16}, // sign before the hexadecimal mark
        {"12 ", -1},   // a trailing blank fails
        {"1.5", -1},   // a decimal point fails
        {"1e3", -1},   // no exponent for integers
        {"", -1},      // the empty text fails
        {" ", -1},     // blanks alone fail
        {"+", -1},     // a sign alone fails
        {"$", -1},     // a hexadecimal mark alone fails
        {"12a", -1},   // a trailing letter fails
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", -1}, // does not fit 32 bits
        {"-2147483649", -1},
        {"99999999999999999999", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kokonaisluvuksi(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Desimaaliluvuksi, WholeTextDecimalOrMinusOne) {
    struct Case {
        const char* text;
        long double expected;
    };
    const Case cases[] = {
        {"1.5", 1.5L},  {"1,5", 1.5L},   // the first comma stands for the point
        {",5", 0.5L},   {" 2.5", 2.5L},  // leading blanks
        {"+0.5", 0.5L}, {"-0.5", -0.5L}, // a valid negative is itself
        {"1e3", 1000},  {"2.5E-1", 0.25L}, {".5", 0.5L}, {"12", 12},
        {"", -1},       {"abc", -1},       {"1.5 ", -1}, // trailing blank
        {"1,5,", -1},   {"1.2.3", -1},     {"0x10", -1}, {"$10", -1},
        {"1e", -1},     {"-", -1},         {".", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desimaaliluvuksi(c.text), c.expected) << '"' << c.text << '"';
}

TEST(StandardConversions, ReportTheBadTextInTheStandardWording) {
    try {
        strToInt("1500.5");
        FAIL() << "no exception";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'1500.5' is not a valid integer value");
    }
    try {
        strToFloat("x");
        FAIL() << "no exception";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid floating point value");
    }
}
