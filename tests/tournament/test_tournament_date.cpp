// The date check and its message.
#include "tournament/TournamentDate.h"

#include "common/Text.h"

#include <gtest/gtest.h>

using namespace tk;

TEST(DateIsValid, DayMonthYearPieces) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"05.03.2010", true},
        {"01.01.2000", true},    // first year
        {"31.12.2040", true},    // last day, month and year
        {"31.02.2010", true},    // the day is not checked against the month
        {"01-01-2000", true},    // separators are not looked at
        {"01/01/2000", true},    //
        {"05.03.2010xyz", true}, // nothing after the year is read
        {"5.3.2010", false},     // "5." is no whole number
        {"01.01.2041", false},   // year after the range
        {"01.01.1999", false},   // year before it
        {"00.01.2010", false},   // day 0
        {"32.01.2010", false},   // day 32
        {"01.00.2010", false},   // month 0
        {"01.13.2010", false},   // month 13
        {"", false},             // every piece empty
        {"05.03.10", false},     // the year piece is 10
        {"05.03.201", false},    // ... or 201
        {"05.03", false},        // the year piece is absent
        {"05", false},           // month and year absent
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateIsValid(c.text), c.valid) << '"' << c.text << '"';
}

TEST(DateMessage, ExactText) {
    std::string expected;
    ASSERT_TRUE(utf8ToCp1252("Aseta päivämäärä oikein (päivä.kuukausi.vuosi)", expected));
    EXPECT_EQ(std::string(kDateMessage), expected);
}

TEST(DateRefusal, SaysWhatWasTypedAndTheForm) {
    std::string expected;
    ASSERT_TRUE(utf8ToCp1252(
        "2.1.2027 ei kelpaa: anna päivämäärä muodossa pp.kk.vvvv, esim. 02.01.2027", expected));
    EXPECT_EQ(dateRefusal("2.1.2027"), expected);
    ASSERT_TRUE(utf8ToCp1252(
        "Päivämäärä puuttuu: anna päivämäärä muodossa pp.kk.vvvv, esim. 02.01.2027", expected));
    EXPECT_EQ(dateRefusal(""), expected);
}
