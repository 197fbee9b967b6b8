/*
 * Checks the search that selects a player while the name is being typed. Each call of key adds a
 * character to the prefix kept in TypeAhead and returns the first row whose name starts with that
 * prefix, or -1. The answer therefore depends on the keys before it, until reset or a carriage
 * return clears the prefix.
 */
#include "RegisterTestSupport.h"

#include "register/TypeAhead.h"

#include <gtest/gtest.h>

#include <random>

using namespace tk;
using namespace tktest;

TEST(TypeAhead, PrefixGrowsCaseIgnoredAndResetStartsOver) {
    const StringGrid list = listOf({{"Aapo", "", ""},
                                    {"Matti", "", ""},
                                    {"mAija", "", ""},
                                    {"Ma", "", ""},
                                    {"\xC4rr\xE4", "", ""}});
    TypeAhead search;
    // m and ma both stop at Matti in row 2, the first name that fits; maI passes it and finds
    // mAija in row 3. The prefix keeps the case as typed.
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
    // The x stays in the prefix although nothing matches, so further letters would go on failing
    // until the prefix is cleared.
    EXPECT_EQ(search.key('x', list), -1);
    EXPECT_EQ(search.typedPrefix(), "matx");
    EXPECT_EQ(search.key('\r', list), -1);
    EXPECT_EQ(search.typedPrefix(), "");
    EXPECT_EQ(search.key('x', makePlayerList()), -1);
}

// Keys typed into lists of case variants, with empty and short names, must select what the
// rule on lower-cased copies selects: the first name whose lower-cased start is the prefix.
TEST(TypeAhead, SameAsComparingLowerCasedCopies) {
    std::mt19937 rng(21);
    const std::string keys = "aAmM\xE4\xC4 x";
    const std::vector<std::string> names = {"",      "a",     "A",     "Ma", "mA ", "ma\xE4",
                                            "\xC4m", "\xE4M", "Matti", "x",  "AM"};
    for (int round = 0; round < 3000; ++round) {
        std::vector<Row> rows;
        for (int i = static_cast<int>(rng() % 8); i > 0; --i)
            rows.push_back({names[rng() % names.size()], "", ""});
        const StringGrid list = listOf(rows);
        TypeAhead search;
        // Grows beside the search's own prefix, including keys that found nothing; both start
        // empty in each round.
        std::string typed;
        for (int k = static_cast<int>(1 + rng() % 4); k > 0; --k) {
            const char c = keys[rng() % keys.size()];
            typed += c;
            int want = -1;
            // Row 0 is the header. An empty name cannot match, since at least one key has been
            // typed.
            for (int r = 1; r < list.rowCount() && want < 0; ++r)
                if (lowerCase(list.cell(kListName, r)).starts_with(lowerCase(typed)))
                    want = r;
            ASSERT_EQ(search.key(c, list), want) << "round " << round << " typed " << typed;
        }
    }
}
