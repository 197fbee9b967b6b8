// Places by points and the upper and lower group by old rating.
#include "tournament/Standings.h"

#include "ResultsTable.h"
#include "common/Errors.h"

#include <gtest/gtest.h>

using namespace tk;
using tk::testing::column;
using tk::testing::Entry;
using tk::testing::resultsTable;

namespace {

const ColumnMap kMap;

StringGrid withPoints(const std::vector<std::string>& points) {
    std::vector<Entry> entries;
    for (const std::string& p : points)
        entries.push_back({"P", p, "1500"});
    return resultsTable(entries);
}

StringGrid withRatings(const std::vector<std::string>& ratings) {
    std::vector<Entry> entries;
    for (const std::string& r : ratings)
        entries.push_back({"P", "1", r});
    return resultsTable(entries);
}

using Texts = std::vector<std::string>;

} // namespace

TEST(AssignPlaces, SharedAndSinglePlaces) {
    struct Case {
        Texts points;
        int fullRoundsIndex;
        Texts places;
    };
    const Case cases[] = {
        {{"4", "3", "1.5", "1", "0.5"}, 0, {"1.", "2.", "3.", "4.", "5."}},
        {{"3", "3", "2", "1", "1"}, 0, {"1-2.", "1-2.", "3.", "4-5.", "4-5."}},
        {{"1", "3", "1", "2", "3"}, 0, {"4-5.", "1-2.", "4-5.", "3.", "1-2."}}, // any row order
        {{"1.5", "1.5", "1.5", "1.5"}, 0, {"1-4.", "1-4.", "1-4.", "1-4."}},
        {{"0", "0", "0", "0", "0", "0", "0"},
         1,
         {"1-7.", "1-7.", "1-7.", "1-7.", "1-7.", "1-7.", "1-7."}},
        {{"2.50", "0.5", "2.5"}, 0, {"1-2.", "3.", "1-2."}}, // equal as numbers, not as text
        {{"6", "0"}, 1, {"1.", "2."}},  // the highest value counted: 2 * (2 + 1)
        {{"2", "0"}, -1, {"1.", "2."}}, // without full rounds up to N: 2 * (0 + 1)
        {{"2.5", "0"}, -1, {"", "2."}}, // ... and no further
    };
    for (const Case& c : cases) {
        StringGrid grid = withPoints(c.points);
        assignPlaces(grid, kMap, c.fullRoundsIndex);
        EXPECT_EQ(column(grid, kMap.colPlace), c.places) << ::testing::PrintToString(c.points);
    }
}

TEST(AssignPlaces, PointsOffTheHalvesOrAboveTheRangeKeepTheirCell) {
    // 2.55 is no multiple of a half; 7 is above 2 * (2 + 1) = 6 for two players in two
    // rounds. Neither row takes a place, and the other rows count without them.
    StringGrid grid = withPoints({"2.55", "1"});
    grid.setCell(kMap.colPlace, 1, "typed");
    assignPlaces(grid, kMap, 0);
    EXPECT_EQ(column(grid, kMap.colPlace), (Texts{"typed", "2."}));

    StringGrid high = withPoints({"7", "0"});
    assignPlaces(high, kMap, 1);
    EXPECT_EQ(column(high, kMap.colPlace), (Texts{"", "2."}));
}

TEST(AssignPlaces, PointsThatAreNoNumberThrow) {
    StringGrid grid = withPoints({"1", "x"});
    EXPECT_THROW(assignPlaces(grid, kMap, 0), ConvertError);
}

TEST(AssignGroups, FiveOrFewerAreAllUpperGroup) {
    StringGrid grid = withRatings({"1000", "1500", "2000", "950", "2500"});
    assignGroups(grid, kMap);
    EXPECT_EQ(column(grid, kMap.colGroup), (Texts{"A", "A", "A", "A", "A"}));
}

TEST(AssignGroups, HalvesByOldRating) {
    struct Case {
        const char* what;
        Texts ratings;
        Texts groups;
    };
    const Case cases[] = {
        {"six players",
         {"1500", "1550", "1600", "1650", "1700", "1750"},
         {"B", "B", "B", "A", "A", "A"}},
        {"six players in another row order",
         {"1750", "1500", "1650", "1550", "1700", "1600"},
         {"A", "B", "A", "B", "A", "B"}},
        {"middle 60 below and 40 above: lower group",
         {"1500", "1550", "1600", "1640", "1700", "1750", "1800"},
         {"B", "B", "B", "B", "A", "A", "A"}},
        {"middle 40 below and 60 above: upper group",
         {"1500", "1550", "1600", "1660", "1700", "1750", "1800"},
         {"B", "B", "B", "A", "A", "A", "A"}},
        {"middle 50 and 50: a tie goes up",
         {"1500", "1550", "1600", "1650", "1700", "1750", "1800"},
         {"B", "B", "B", "A", "A", "A", "A"}},
        {"equal ratings at the border both go up",
         {"1500", "1550", "1600", "1650", "1650", "1700", "1750"},
         {"B", "B", "B", "A", "A", "A", "A"}},
        // Texts decide the rank: "950" is above every four-digit rating.
        {"950 among four-digit ratings",
         {"950", "1200", "1300", "1400", "1500", "1600"},
         {"A", "B", "B", "B", "A", "A"}},
        // Gaps of 2000 or more count as 2000: 2050 below and 2200 above become a tie.
        {"gaps are counted from 2000",
         {"1000", "1100", "1350", "3400", "5600", "5700", "5800"},
         {"B", "B", "B", "A", "A", "A", "A"}},
    };
    for (const Case& c : cases) {
        StringGrid grid = withRatings(c.ratings);
        assignGroups(grid, kMap);
        EXPECT_EQ(column(grid, kMap.colGroup), c.groups) << c.what;
    }
}

TEST(AssignGroups, MiddlePlayerGapsUseIntegerValues) {
    // Seven players; "+1650" ranks by its text below every other rating ("+" < "1"), so the
    // middle rank by text is "1600". Its nearest neighbours by value are 1550 (50 below) and
    // +1650 (50 above): a tie, so "A". The neighbour by text rank (1700, 100 above) would
    // make it "B".
    StringGrid grid = withRatings({"1500", "1550", "1600", "+1650", "1700", "1750", "1800"});
    assignGroups(grid, kMap);
    EXPECT_EQ(column(grid, kMap.colGroup), (Texts{"B", "B", "A", "B", "A", "A", "A"}));
}

TEST(AssignGroups, AnEqualRatingWrittenOtherwiseIsZeroBelow) {
    // "x672" is 1650 in hexadecimal but ranks last by its text, so "1650" stays the middle
    // player. Its gap below is 0 (the equal rating), above 30 (1680): "B". Skipping the
    // equal rating would make the gap below 50 and the group "A".
    StringGrid grid = withRatings({"1500", "1550", "1600", "1650", "x672", "1680", "1800"});
    assignGroups(grid, kMap);
    EXPECT_EQ(column(grid, kMap.colGroup), (Texts{"B", "B", "B", "B", "A", "A", "A"}));
}

TEST(AssignGroups, OldRatingThatIsNoIntegerThrows) {
    StringGrid grid = withRatings({"1500", "1550", "1600", "1650", "1700", "17x0"});
    EXPECT_THROW(assignGroups(grid, kMap), ConvertError);
}
