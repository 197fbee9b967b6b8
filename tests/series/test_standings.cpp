/*
 * Checks how standings are computed: bestLegsTotal adds up a row's best legs and marks the dropped
 * ones with a star, sortSeriesRows orders the rows by a key column, and recomputeStandings does
 * both for the whole table. The total is returned as text, while the marks are written back into
 * the leg cells, so the tests look at both. Hand-worked rows cover the edge cases, and seeded
 * random rows are compared with slow models of the same rules written out here.
 */
#include "SeriesTestSupport.h"
#include "common/Errors.h"
#include "common/Numbers.h"
#include "series/Standings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace tk;
using namespace tk::test;

namespace {

// A grid with one data row holding the given leg cells (leg i in column i + 8).
StringGrid rowWithLegs(const std::vector<std::string>& legs) {
    // The same width as a real series table, legs plus 19, so leg cells start at column 9. Row 0
    // is the header and row 1 holds the data.
    StringGrid g(static_cast<int>(legs.size()) + 19, 2);
    for (std::size_t i = 0; i < legs.size(); ++i)
        g.setCell(9 + static_cast<int>(i), 1, legs[i]);
    return g;
}

std::vector<std::string> legCells(const StringGrid& g, int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i)
        out.emplace_back(g.cell(8 + i, 1));
    return out;
}

} // namespace

TEST(BestLegsTotal, TheWorstPlayedLegIsMarked) {
    // The best four are 12, 12, 11 and 10, which make 45. The 9 is the one played leg left over
    // and gets the mark, while the empty legs stay empty.
    StringGrid g = rowWithLegs({"12", "11", "", "10", "9", "12", "", ""});
    EXPECT_EQ(bestLegsTotal(g, 1, 8, 4), "45");
    EXPECT_EQ(legCells(g, 8), (std::vector<std::string>{"12", "11", "", "10", "*9", "12", "", ""}));
}

TEST(BestLegsTotal, CommaDecimalsAndAMarkThatNowCounts) {
    // With three played legs and four counted, all three count: 10.5 + 3.5 + 7 = 21. The 7 loses
    // its old mark, but the comma in "3,5" is read as a decimal point without being rewritten in
    // the cell.
    StringGrid g = rowWithLegs({"10.5", "3,5", "*7", "", "", "", "", ""});
    EXPECT_EQ(bestLegsTotal(g, 1, 8, 4), "21");
    EXPECT_EQ(legCells(g, 8), (std::vector<std::string>{"10.5", "3,5", "7", "", "", "", "", ""}));
}

TEST(BestLegsTotal, AllLegsCountWhenKEqualsN) {
    // Marks from an earlier computation are ignored when reading and removed from counting legs,
    // however many there are: "**3" becomes "3".
    StringGrid g = rowWithLegs({"*1", "2", "**3", "4.25"});
    EXPECT_EQ(bestLegsTotal(g, 1, 4, 4), "10.25");
    EXPECT_EQ(legCells(g, 4), (std::vector<std::string>{"1", "2", "3", "4.25"}));
}

TEST(BestLegsTotal, AmongEqualValuesTheLaterLegDropsOut) {
    StringGrid g = rowWithLegs({"6", "6", "6", "6", "6", "", ""});
    EXPECT_EQ(bestLegsTotal(g, 1, 7, 4), "24");
    EXPECT_EQ(legCells(g, 7), (std::vector<std::string>{"6", "6", "6", "6", "*6", "", ""}));
}

TEST(BestLegsTotal, EmptyLegsFillTheBestKOfAShortRecord) {
    StringGrid g = rowWithLegs({"", "5", " ", "*3", "", ""});
    EXPECT_EQ(bestLegsTotal(g, 1, 6, 3), "8");
    // 5 and 3 count, then the first empty leg; empty cells are never marked.
    EXPECT_EQ(legCells(g, 6), (std::vector<std::string>{"", "5", " ", "3", "", ""}));
}

TEST(BestLegsTotal, ThirdsAreWrittenWithFifteenDigits) {
    // The three values add up to 31 exactly in decimal. In binary, 0.1 + 0.2 comes out slightly
    // above 0.3 as a double, and rounding to fifteen digits removes that tail.
    StringGrid g = rowWithLegs({"10.3333333333333", "10.3333333333333", "10.3333333333334"});
    EXPECT_EQ(bestLegsTotal(g, 1, 3, 3), "31");
    StringGrid h = rowWithLegs({"0.1", "0.2", "0"});
    EXPECT_EQ(bestLegsTotal(h, 1, 3, 2), "0.3");
}

TEST(BestLegsTotal, ABadCellThrowsAndLeavesTheRowAsItWas) {
    // A lone star and a number with a trailing space are errors, unlike an empty cell or a single
    // space, which count as zero. The bad cell stands third, after "*12", which would lose its
    // mark as a counting leg; so the whole row has to be converted before any cell is written.
    for (const char* bad : {"x", "*", "1.2.3", "12 "}) {
        StringGrid g = rowWithLegs({"*12", "3", bad, "1", "2"});
        EXPECT_THROW(bestLegsTotal(g, 1, 5, 2), ConvertError) << bad;
        EXPECT_EQ(legCells(g, 5), (std::vector<std::string>{"*12", "3", bad, "1", "2"}));
    }
}

TEST(BestLegsTotal, KBeyondTheLegsCountsThemAll) {
    StringGrid g = rowWithLegs({"*1", "2"});
    EXPECT_EQ(bestLegsTotal(g, 1, 2, 5), "3");
    EXPECT_EQ(legCells(g, 2), (std::vector<std::string>{"1", "2"}));
}

// The rule by hand: legs ordered by value, largest first, equal values in leg order; the
// first K are unmarked and summed, every later leg that is not blank gets one mark in front.
TEST(BestLegsTotal, FollowsTheRuleByHandOverRandomRows) {
    // The mix includes a star behind the number, several stars, a comma, and -1, which ranks below
    // a blank leg because a blank is worth 0.
    const char* values[] = {"", " ", "0", "3", "*3", "3*", "**5", "2,5", "*2,5", "7", "-1", "10"};
    std::mt19937 random(20261217);
    for (int round = 0; round < 2000; ++round) {
        // n runs from 1 to 20 and k from 0 to 21, so rounds can occur where no leg counts and
        // where k exceeds the legs.
        const int n = 1 + static_cast<int>(random() % 20), k = static_cast<int>(random() % 22);
        std::vector<std::string> cells(static_cast<std::size_t>(n));
        for (auto& c : cells)
            c = values[random() % std::size(values)];
        StringGrid g = rowWithLegs(cells);

        std::vector<std::pair<long double, int>> legs; // (value, leg index)
        for (int i = 0; i < n; ++i) {
            std::string plain;
            for (const char ch : cells[static_cast<std::size_t>(i)])
                if (ch != '*')
                    plain += ch == ',' ? '.' : ch;
            legs.emplace_back(plain.empty() || plain == " " ? 0 : std::stold(plain), i);
        }
        // The stable sort keeps equal values in leg order, so the later leg drops out. The
        // comparison must stay strict, since >= would not be a valid ordering for the sort.
        std::stable_sort(legs.begin(), legs.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        long double total = 0;
        std::vector<std::string> want = cells;
        // p is the rank after sorting, and legs[p].second leads back to the cell it came from.
        // Dropped cells are rebuilt from the text without stars, so "3*" and "**3" would both end
        // as "*3".
        for (int p = 0; p < n; ++p) {
            std::string& cell = want[static_cast<std::size_t>(legs[p].second)];
            std::string plain;
            for (const char ch : cell)
                if (ch != '*')
                    plain += ch;
            if (p < k) {
                total += legs[p].first;
                cell = plain;
            } else if (!cell.empty() && cell != " ") {
                cell = "*" + plain;
            }
        }
        ASSERT_EQ(bestLegsTotal(g, 1, n, k), formatNumber(total)) << round;
        ASSERT_EQ(legCells(g, n), want) << round;
    }
}

namespace {

// The grid of the sort tests: column 1 a name, column 2 the key, column 3 a hidden extra.
StringGrid rowsWithKeys(const std::vector<std::string>& keys) {
    StringGrid g(4, static_cast<int>(keys.size()) + 1);
    g.setColWidth(3, -1);
    g.setCell(1, 0, "Pelaaja");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        // The names carry the original row number, so after a sort the name column reads as the
        // permutation, and the "h" texts show whether hidden cells moved along.
        g.setCell(0, r, "n" + std::to_string(r));
        g.setCell(1, r, "p" + std::to_string(r));
        g.setCell(2, r, keys[i]);
        g.setCell(3, r, "h" + std::to_string(r));
    }
    return g;
}

std::vector<std::string> names(const StringGrid& g) {
    std::vector<std::string> out;
    for (int r = 1; r < g.rowCount(); ++r)
        out.emplace_back(g.cell(1, r));
    return out;
}

// The sort as a director would do it by hand: passes over the rows swapping neighbours whose
// lower one has the greater number, never touching a row without a key.
std::vector<int> adjacentSwapOrder(const std::vector<std::string>& keys) {
    std::vector<int> order;
    for (std::size_t i = 0; i < keys.size(); ++i)
        order.push_back(static_cast<int>(i) + 1);
    std::vector<std::string> k = keys;
    // As many passes as there are keys are enough to settle any order, and further ones change
    // nothing. The strict comparison leaves equal keys in place, and an empty key on either side
    // blocks the swap, so no row ever crosses one.
    for (std::size_t pass = 0; pass <= keys.size(); ++pass)
        for (std::size_t r = 1; r < k.size(); ++r)
            if (!k[r].empty() && !k[r - 1].empty() && strToFloat(k[r]) > strToFloat(k[r - 1])) {
                std::swap(k[r], k[r - 1]);
                std::swap(order[r], order[r - 1]);
            }
    return order;
}

} // namespace

TEST(SortSeriesRows, LargestFirstAndEqualTotalsKeepTheirOrder) {
    // The 50 comes first, then the three 45s in their old order (rows 1, 3 and 5), then 7.5 from
    // row 4.
    StringGrid g = rowsWithKeys({"45", "50", "45", "7.5", "45"});
    g.setCell(4, 1, "beyond"); // past ColCount, as left by a narrowed table
    sortSeriesRows(g, 2);
    EXPECT_EQ(names(g), (std::vector<std::string>{"p2", "p1", "p3", "p5", "p4"}));
    // Whole rows move, hidden columns included; column 0 is emptied; row 0 stays; a cell past
    // ColCount stays where it was.
    EXPECT_EQ(g.cell(3, 1), "h2");
    EXPECT_EQ(g.cell(3, 5), "h4");
    EXPECT_EQ(g.cell(4, 1), "beyond");
    EXPECT_EQ(g.cell(4, 2), "");
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(g.cell(0, r), "");
    EXPECT_EQ(g.cell(1, 0), "Pelaaja");
}

TEST(SortSeriesRows, BlankRowsWithTotalZeroSinkBelowPlayers) {
    SeriesState s = newSeries(4, 3);
    s.sg5.setRowCount(5);
    s.sg5.setCell(1, 2, "Aalto");
    s.sg5.setCell(9, 2, "3");
    s.sg5.setCell(1, 4, "Berg");
    s.sg5.setCell(10, 4, "8");
    // Rows 1 and 3 have no legs and get the total "0", not an empty key. That matters: an empty
    // key would hold its row in place and keep Berg's 8 from rising past it.
    recomputeStandings(s);
    EXPECT_EQ(column(s, 1), (std::vector<std::string>{"Berg", "Aalto", "", ""}));
    EXPECT_EQ(column(s, s.seriesColBest), (std::vector<std::string>{"8", "3", "0", "0"}));
}

TEST(SortSeriesRows, AnEmptyKeyIsABarrier) {
    // The empty keys split the rows into the runs 1 and 3, 2 and 8, and 4 alone. Each run is
    // sorted by itself, so the 8 stops at row 4, below the first empty key, although it is the
    // largest.
    StringGrid g = rowsWithKeys({"1", "3", "", "2", "8", "", "4"});
    sortSeriesRows(g, 2);
    EXPECT_EQ(names(g), (std::vector<std::string>{"p2", "p1", "p3", "p5", "p4", "p6", "p7"}));
}

TEST(SortSeriesRows, GivesTheOrderOfTheAdjacentSwapPasses) {
    std::mt19937 random(20260214);
    const char* values[] = {"", "0", "1", "1.5", "2", "10", "-1", "3"};
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> keys(1 + random() % 12);
        for (auto& k : keys)
            k = values[random() % 8];
        StringGrid g = rowsWithKeys(keys);
        sortSeriesRows(g, 2);
        std::vector<std::string> expected;
        for (int from : adjacentSwapOrder(keys))
            expected.push_back("p" + std::to_string(from));
        ASSERT_EQ(names(g), expected) << round;
    }
}

TEST(SortSeriesRows, ManyRowsSortQuickly) {
    // Adjacent swapping could need around twenty billion comparisons for this many rows, so the
    // sort has to reach the same order another way. The product r * 7919 still fits a 32-bit int
    // here, but would overflow beyond roughly 271000 rows.
    const int rows = 200000;
    StringGrid g(3, rows + 1);
    for (int r = 1; r <= rows; ++r) {
        g.setCell(1, r, std::to_string(r));
        g.setCell(2, r, std::to_string((r * 7919) % 1000));
    }
    sortSeriesRows(g, 2);
    for (int r = 2; r <= rows; ++r) {
        const auto above = strToFloat(g.cell(2, r - 1));
        const auto here = strToFloat(g.cell(2, r));
        ASSERT_GE(above, here) << r;
        // The thousand different keys occur 200 times each. Column 1 holds the original row
        // number, so it must rise within a group of equal keys if their order was kept.
        if (above == here) {
            ASSERT_LT(strToInt(g.cell(1, r - 1)), strToInt(g.cell(1, r))) << r;
        }
    }
}

TEST(SortSeriesRows, ABadKeyThrowsBeforeAnythingMoves) {
    StringGrid g = rowsWithKeys({"1", "3", "x", "2"});
    EXPECT_THROW(sortSeriesRows(g, 2), ConvertError);
    EXPECT_EQ(names(g), (std::vector<std::string>{"p1", "p2", "p3", "p4"}));
    // A successful sort empties column 0, so the surviving "n1" shows that the failure came before
    // that step too.
    EXPECT_EQ(g.cell(0, 1), "n1");
    // A key that stands alone between empty ones is never compared.
    StringGrid lone = rowsWithKeys({"1", "", "x", "", "2", "5"});
    sortSeriesRows(lone, 2);
    EXPECT_EQ(names(lone), (std::vector<std::string>{"p1", "p2", "p3", "p4", "p6", "p5"}));
}

TEST(RecomputeStandings, TotalsMarksAndOrderForTheWholeTable) {
    SeriesState s;
    // The table is laid out directly with two counted legs, a number that createSeries would
    // refuse.
    resetSeriesTable(s, 4, 2);
    s.sg5.setRowCount(3);
    const char* a[] = {"12", "*11", "10", "1"};
    const char* b[] = {"12", "12", "", "9"};
    s.sg5.setCell(1, 1, "A");
    s.sg5.setCell(1, 2, "B");
    for (int i = 0; i < 4; ++i) {
        s.sg5.setCell(9 + i, 1, a[i]);
        s.sg5.setCell(9 + i, 2, b[i]);
    }
    // A counts 12 + 11 = 23 and B counts 12 + 12 = 24, so B moves up to row 1. The marks are set
    // before the rows move and travel with them: B's dropped 9 is found in row 1, and A's freed 11
    // and newly marked 10 in row 2.
    recomputeStandings(s);
    EXPECT_EQ(column(s, 1), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(column(s, s.seriesColBest), (std::vector<std::string>{"24", "23"}));
    EXPECT_EQ(s.sg5.cell(12, 1), "*9");
    EXPECT_EQ(s.sg5.cell(10, 2), "11");
    EXPECT_EQ(s.sg5.cell(11, 2), "*10");
}
