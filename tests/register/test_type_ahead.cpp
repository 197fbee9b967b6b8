#include "RegisterTestSupport.h"

#include "register/TypeAhead.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tktest;

TEST(TypeAhead, PrefixGrowsCaseIgnoredAndResetStartsOver) {
    const StringGrid list = listOf({{"Aapo", "", ""},
                                    {"Matti", "", ""},
                                    {"mAija", "", ""},
                                    {"Ma", "", ""},
                                    {"\xC4rr\xE4", "", ""}});
    TypeAhead search;
    EXPECT_EQ(search.key('m', list), 2);
    EXPECT_EQ(search.key('a', list), 2);
    EXPECT_EQ(search.key('I', list), 3);
    EXPECT_EQ(search.typedPrefix(), "maI");
    search.reset();
    EXPECT_EQ(search.typedPrefix(), "");
    EXPECT_EQ(search.key('a', list), 1);
    search.reset();
    EXPECT_EQ(search.key('\xE4', list), 5);
}

TEST(TypeAhead, NoMatchGivesMinusOneAndLongerPrefixStillExtends) {
    const StringGrid list = listOf({{"Ma", "", ""}, {"Matti", "", ""}});
    TypeAhead search;
    EXPECT_EQ(search.key('m', list), 1);
    EXPECT_EQ(search.key('a', list), 1);
    EXPECT_EQ(search.key('t', list), 2); // "Ma" is shorter than the prefix
    EXPECT_EQ(search.key('x', list), -1);
    EXPECT_EQ(search.typedPrefix(), "matx");
    EXPECT_EQ(search.key('\r', list), -1);
    EXPECT_EQ(search.typedPrefix(), "");
    EXPECT_EQ(search.key('x', makePlayerList()), -1);
}
