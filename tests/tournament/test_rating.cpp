// Expected scores, K factors, the rounding rule and the rating calculation over a table.
#include "tournament/Rating.h"

#include "ResultsTable.h"
#include "common/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

using namespace tk;
using tk::testing::column;
using tk::testing::Entry;
using tk::testing::resultsTable;

namespace {

// The rating-difference table transcribed from the rating regulations: first and last
// difference of each band (-1: no end), the higher-rated and the lower-rated player's percent.
struct Band {
    int first, last, higher, lower;
};
const Band kBands[] = {
    {0, 3, 50, 50},     {4, 10, 51, 49},    {11, 17, 52, 48},   {18, 25, 53, 47},
    {26, 32, 54, 46},   {33, 39, 55, 45},   {40, 46, 56, 44},   {47, 53, 57, 43},
    {54, 61, 58, 42},   {62, 68, 59, 41},   {69, 76, 60, 40},   {77, 83, 61, 39},
    {84, 91, 62, 38},   {92, 98, 63, 37},   {99, 106, 64, 36},  {107, 113, 65, 35},
    {114, 121, 66, 34}, {122, 129, 67, 33}, {130, 137, 68, 32}, {138, 145, 69, 31},
    {146, 153, 70, 30}, {154, 162, 71, 29}, {163, 170, 72, 28}, {171, 179, 73, 27},
    {180, 188, 74, 26}, {189, 197, 75, 25}, {198, 206, 76, 24}, {207, 215, 77, 23},
    {216, 225, 78, 22}, {226, 235, 79, 21}, {236, 245, 80, 20}, {246, 256, 81, 19},
    {257, 267, 82, 18}, {268, 278, 83, 17}, {279, 290, 84, 16}, {291, 302, 85, 15},
    {303, 315, 86, 14}, {316, 328, 87, 13}, {329, 344, 88, 12}, {345, 357, 89, 11},
    {358, 374, 90, 10}, {375, 391, 91, 9},  {392, 411, 92, 8},  {412, 432, 93, 7},
    {433, 456, 94, 6},  {457, 484, 95, 5},  {485, 517, 96, 4},  {518, 559, 97, 3},
    {560, 619, 98, 2},  {620, 735, 99, 1},  {736, -1, 100, 0},
};

void expectScores(int lowerRating, int difference, int higher, int lower) {
    const int higherRating = lowerRating + difference;
    EXPECT_EQ(expectedScore(lowerRating, higherRating), lower)
        << lowerRating << " against " << higherRating;
    EXPECT_EQ(expectedScore(higherRating, lowerRating), higher)
        << higherRating << " against " << lowerRating;
}

} // namespace

TEST(ExpectedScore, EveryBandEdgeFromBothSides) {
    ASSERT_EQ(std::size(kBands), 51u);
    for (const int base : {0, 1500, 2700}) {
        for (const Band& b : kBands) {
            expectScores(base, b.first, b.higher, b.lower);
            if (b.last >= 0)
                expectScores(base, b.last, b.higher, b.lower);
        }
    }
}

TEST(ExpectedScore, NamedEdgesAndNoCap) {
    EXPECT_EQ(expectedScore(1500, 1500), 50);
    expectScores(1500, 3, 50, 50);
    expectScores(1500, 4, 51, 49);
    expectScores(1500, 735, 99, 1);
    expectScores(1500, 736, 100, 0);
    expectScores(1000, 2000, 100, 0); // far beyond the table
    expectScores(-5, 10, 51, 49);     // the difference alone decides
}

// The looked-up share against a search of the transcribed bands, for every difference the
// table covers and far beyond it, from both players' side.
TEST(ExpectedScore, EveryDifferenceSameAsSearchingTheBands) {
    const auto lowerShare = [](long long d) {
        for (const Band& b : kBands)
            if (d >= b.first && (b.last < 0 || d <= b.last))
                return b.lower;
        return -1;
    };
    for (long long d = 0; d <= 1200; ++d) {
        expectScores(1000, static_cast<int>(d), 100 - lowerShare(d), lowerShare(d));
        ASSERT_FALSE(::testing::Test::HasFailure()) << d;
    }
    EXPECT_EQ(expectedScore(INT32_MIN, INT32_MAX), 0);
    EXPECT_EQ(expectedScore(INT32_MAX, INT32_MIN), 100);
    EXPECT_EQ(expectedScore(INT32_MAX, INT32_MAX), 50);
}

// One round's sum of a player, computed in one pass over all ratings, must be the sum of the
// pairwise expected scores, with equal ratings and the int range's ends among them.
TEST(ExpectedScore, SumAgainstTheFieldSameAsPairByPair) {
    std::mt19937 rng(17);
    const std::int32_t edges[] = {INT32_MIN, INT32_MAX, 0, -736, 736};
    for (int round = 0; round < 500; ++round) {
        std::vector<std::int32_t> ratings(1 + rng() % 40);
        for (auto& r : ratings)
            r = rng() % 10 == 0 ? edges[rng() % 5] : 1000 + static_cast<std::int32_t>(rng() % 1500);
        for (std::size_t self = 0; self < ratings.size(); ++self) {
            long long want = 0;
            for (std::size_t other = 0; other < ratings.size(); ++other)
                if (other != self)
                    want += expectedScore(ratings[self], ratings[other]);
            ASSERT_EQ(expectedSumAgainst(ratings, self), want) << round << " " << self;
        }
    }
}

TEST(KFactor, Boundaries) {
    const std::pair<int, int> cases[] = {
        {0, 45},    {1649, 45}, {1650, 40}, {1749, 40}, {1750, 35}, {1849, 35},
        {1850, 30}, {1949, 30}, {1950, 25}, {2049, 25}, {2050, 20}, {2900, 20},
    };
    for (const auto& [rating, k] : cases)
        EXPECT_EQ(kFactor(rating), k) << rating;
}

TEST(TruncRound, HalvesUpAboveZeroTowardZeroBelow) {
    const std::pair<long double, int> cases[] = {
        {22.5L, 23},   {22.49L, 22},  {0.5L, 1},  {2.5L, 3},  {0.4999L, 0}, {0, 0},
        {-22.5L, -22}, {-22.7L, -22}, {-0.9L, 0}, {-0.5L, 0}, {-3, -3},
    };
    for (const auto& [x, rounded] : cases)
        EXPECT_EQ(truncRound(x), rounded) << static_cast<double>(x);
}

TEST(NewRatingText, ChangeIsExactForDecimalPoints) {
    struct Case {
        int old;
        const char* points;
        long long expected;
        int k;
        const char* rating;
    };
    const Case cases[] = {
        {1600, "1.5", 100, 45, "1623"}, // 22.5 rounds up
        {1500, "0.5", 100, 45, "1478"}, // -22.5 rounds toward zero
        // (2.55 - 2.45) * 45 is exactly 4.5, so the change is 5; in binary fractions the
        // difference is a hair below 0.1 and the product a hair below 4.5.
        {1500, "2.55", 245, 45, "1505"},
        {1500, "2.550", 245, 45, "1505"},
        {1500, "25.5e-1", 245, 45, "1505"},
        {1500, " 2.55", 245, 45, "1505"},
        {1500, "+2.55", 245, 45, "1505"},
        {1700, "0.5", 140, 40, "1664"},
        {1500, "1.5e1", 100, 45, "2130"}, // (15 - 1) * 45
        {1500, "0", 0, 45, "1500"},
        {1500, "0.05", 0, 45, "1502"}, // 2.25: zeros after the point keep their place
        {1500, "-0.5", 0, 45, "1478"}, // -22.5 toward zero
        // A number too long for the exact path still gives the rounded value.
        {1500, "1.5000000000000000000000000000000000001", 100, 45, "1523"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(newRatingText(c.old, c.points, c.expected, c.k), c.rating) << c.points;
}

TEST(NewRatingText, BinaryArithmeticWouldMissTheHalf) {
    // Guards the test above: were the value taken through binary fractions, 4.5 would not be
    // reached and the change would round down.
    const long double naive = (2.55L - 245 / 100.0L) * 45;
    EXPECT_LT(naive, 4.5L);
    EXPECT_EQ(truncRound(naive), 4);
}

TEST(NewRatingText, PointsThatAreNoNumberThrow) {
    for (const char* bad : {"x", "", "1,5", "1.5 "}) {
        try {
            newRatingText(1500, bad, 100, 45);
            ADD_FAILURE() << "no exception for '" << bad << "'";
        } catch (const ConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(bad) + "' is not a valid floating point value");
        }
    }
}

namespace {

const ColumnMap kMap;

StringGrid threePlayers() {
    return resultsTable({{"A", "1.5", "1600"}, {"B", "1", "1500"}, {"C", "0.5", "1700"}});
}

} // namespace

TEST(CalculateRatings, ThreePlayersOneRound) {
    // A: E = 64 + 36 = 100, (1.5 - 1.0) * 45 = 22.5 -> +23
    // B: E = 36 + 24 = 60, (1.0 - 0.6) * 45 = 18 -> +18
    // C: E = 64 + 76 = 140, K 40, (0.5 - 1.4) * 40 = -36
    StringGrid grid = threePlayers();
    calculateRatings(grid, kMap, 0);
    EXPECT_EQ(column(grid, kMap.colNewPelo), (std::vector<std::string>{"1623", "1518", "1664"}));
    EXPECT_EQ(column(grid, kMap.colChange), (std::vector<std::string>{"+23", "+18", "-36"}));
    EXPECT_EQ(column(grid, kMap.colOldPelo), (std::vector<std::string>{"1600", "1500", "1700"}));
}

TEST(CalculateRatings, ThreePlayersTwoRounds) {
    // Every E doubles while the points stay as typed:
    // A: E = 200, (1.5 - 2.0) * 45 = -22.5 -> -22 (toward zero), new 1578
    // B: E = 120, (1.0 - 1.2) * 45 = -9, new 1491
    // C: E = 280, K 40, (0.5 - 2.8) * 40 = -92, new 1608
    StringGrid grid = threePlayers();
    calculateRatings(grid, kMap, 1);
    EXPECT_EQ(column(grid, kMap.colNewPelo), (std::vector<std::string>{"1578", "1491", "1608"}));
    EXPECT_EQ(column(grid, kMap.colChange), (std::vector<std::string>{"-22", "-9", "-92"}));
}

TEST(CalculateRatings, RowOrderAndRepeatedRunsDoNotChangeResults) {
    StringGrid grid =
        resultsTable({{"C", "0.5", "1700"}, {"A", "1.5", "1600"}, {"B", "1", "1500"}});
    calculateRatings(grid, kMap, 0);
    calculateRatings(grid, kMap, 0);
    EXPECT_EQ(column(grid, kMap.colNewPelo), (std::vector<std::string>{"1664", "1623", "1518"}));
    EXPECT_EQ(column(grid, kMap.colChange), (std::vector<std::string>{"-36", "+23", "+18"}));
}

TEST(CalculateRatings, SignOfTheChange) {
    // Equal ratings, two rounds: E = 100 each.
    // (0.5 - 1.0) * 45 = -22.5 -> -22; (1.5 - 1.0) * 45 = 22.5 -> +23.
    StringGrid halves = resultsTable({{"A", "0.5", "1500"}, {"B", "1.5", "1500"}});
    calculateRatings(halves, kMap, 1);
    EXPECT_EQ(column(halves, kMap.colChange), (std::vector<std::string>{"-22", "+23"}));
    // Equal points against equal expectations: no change, written "+0".
    StringGrid even = resultsTable({{"A", "0.5", "1500"}, {"B", "0.5", "1500"}});
    calculateRatings(even, kMap, 0);
    EXPECT_EQ(column(even, kMap.colNewPelo), (std::vector<std::string>{"1500", "1500"}));
    EXPECT_EQ(column(even, kMap.colChange), (std::vector<std::string>{"+0", "+0"}));
}

TEST(CalculateRatings, ExactHalfThroughTheTable) {
    // The first player meets four equals (50 each) and one rated 35 higher (45): E = 245.
    // (2.55 - 2.45) * 45 = 4.5 exactly -> +5.
    StringGrid grid = resultsTable({{"A", "2.55", "1500"},
                                    {"B", "1", "1500"},
                                    {"C", "1", "1500"},
                                    {"D", "1", "1500"},
                                    {"E", "1", "1500"},
                                    {"F", "1", "1535"}});
    calculateRatings(grid, kMap, 0);
    EXPECT_EQ(grid.cell(kMap.colNewPelo, 1), "1505");
    EXPECT_EQ(grid.cell(kMap.colChange, 1), "+5");
}

namespace {

std::string messageOf(StringGrid& grid, int fullRoundsIndex) {
    try {
        calculateRatings(grid, kMap, fullRoundsIndex);
    } catch (const ConvertError& e) {
        return e.what();
    }
    return "(no error)";
}

StringGrid fourPlayers(const char* thirdPoints, const char* thirdRating) {
    return resultsTable({{"A", "1.5", "1600"},
                         {"B", "1", "1500"},
                         {"C", thirdPoints, thirdRating},
                         {"D", "0.5", "1700"}});
}

} // namespace

TEST(CalculateRatings, BadPointsStopAtTheirRow) {
    StringGrid grid = fourPlayers("x", "1550");
    EXPECT_EQ(messageOf(grid, 0), "'x' is not a valid floating point value");
    EXPECT_FALSE(grid.cell(kMap.colNewPelo, 1).empty());
    EXPECT_FALSE(grid.cell(kMap.colChange, 2).empty());
    for (int row : {3, 4}) {
        EXPECT_EQ(grid.cell(kMap.colNewPelo, row), "") << row;
        EXPECT_EQ(grid.cell(kMap.colChange, row), "") << row;
    }
}

TEST(CalculateRatings, BadOldRatingWithoutFullRoundsStopsAtItsRow) {
    // With no full round E = 0 and no opponent is read, so the rows above are computed:
    // A: 1.5 * 45 = 67.5 -> +68; B: 1 * 45 = +45.
    for (const char* bad : {"1500.5", ""}) {
        StringGrid grid = fourPlayers("1", bad);
        EXPECT_EQ(messageOf(grid, -1), "'" + std::string(bad) + "' is not a valid integer value");
        EXPECT_EQ(column(grid, kMap.colNewPelo),
                  (std::vector<std::string>{"1668", "1545", "", ""}));
        EXPECT_EQ(column(grid, kMap.colChange), (std::vector<std::string>{"+68", "+45", "", ""}));
    }
}

TEST(CalculateRatings, BadOldRatingWithFullRoundsStopsBeforeAnyRow) {
    // The first row's expected score reads every old rating, so nothing is written.
    for (const char* bad : {"1500.5", ""}) {
        StringGrid grid = fourPlayers("1", bad);
        EXPECT_EQ(messageOf(grid, 0), "'" + std::string(bad) + "' is not a valid integer value");
        EXPECT_EQ(column(grid, kMap.colNewPelo), (std::vector<std::string>(4)));
        EXPECT_EQ(column(grid, kMap.colChange), (std::vector<std::string>(4)));
    }
}

TEST(CalculateRatings, AbsurdPointsFailOnReadingTheNewRatingBack) {
    // The new rating no longer fits an integer: it is written, then reading it back fails.
    StringGrid grid = resultsTable({{"A", "1.5e30", "1500"}});
    const std::string written = "67500000000000000000000000001500";
    EXPECT_EQ(messageOf(grid, 0), "'" + written + "' is not a valid integer value");
    EXPECT_EQ(grid.cell(kMap.colNewPelo, 1), written);
    EXPECT_EQ(grid.cell(kMap.colChange, 1), "");
}

TEST(NewRatingText, PointsBeyondTheExactRangeGiveTheWholeNumber) {
    // 1.5e400 * 45 = 6.75e401, computed in extended precision and written in full (402
    // digits, no cut text), so reading it back as an integer fails with that number.
    const std::string text = newRatingText(1500, "1.5e400", 0, 45);
    EXPECT_EQ(text.size(), 402u);
    EXPECT_NEAR(static_cast<double>(std::stold(text) / 6.75e401L), 1.0, 1e-15);
}
