// The order of the rows by points: greatest first, stable, never past an empty key.
#include "tournament/Standings.h"

#include "ResultsTable.h"
#include "common/Text.h"

#include <gtest/gtest.h>

#include <random>

using namespace tk;
using tk::testing::column;
using tk::testing::Entry;
using tk::testing::resultsTable;

namespace {

// Checks sortRowsByColumn by following row names: keyed builds a table whose rows are called r1,
// r2 and so on, and namesAfterSort sorts it by points and reads the names back as the resulting
// permutation. Expected permutations are either written out by hand or computed by swapNeighbours,
// a slow model of the same rule run on random keys. The remaining tests look at what a permutation
// cannot show: the other cells of a row, the header and a large table.
const ColumnMap kMap;
using Texts = std::vector<std::string>;

// Rows named after their position, so the names show where each row went.
StringGrid keyed(const Texts& keys) {
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < keys.size(); ++i)
        entries.push_back({"r" + std::to_string(i + 1), keys[i], ""});
    return resultsTable(entries);
}

Texts namesAfterSort(const Texts& keys) {
    StringGrid grid = keyed(keys);
    sortRowsByColumn(grid, kMap.colPoints);
    return column(grid, kMap.colPlayer);
}

// The rule as a plain description: pass over neighbouring rows again and again, moving the
// lower row up when its key is strictly greater, never touching a pair with an empty key.
Texts swapNeighbours(Texts keys) {
    Texts names;
    for (std::size_t i = 0; i < keys.size(); ++i)
        names.push_back("r" + std::to_string(i + 1));
    // Padding gives whole numbers a decimal so that length can stand for magnitude: "10" becomes
    // "10.0", four characters, and beats the three of "9.5".
    const auto padded = [](std::string k) {
        return lowerCase(k.find('.') == std::string::npos ? k + ".0" : k);
    };
    // A greater key climbs just one place per pass, so the number of passes must grow with the
    // number of rows.
    for (std::size_t pass = 0; pass <= keys.size(); ++pass)
        for (std::size_t i = 1; i < keys.size(); ++i) {
            // An empty key never moves, so the stretches on either side of it are sorted
            // separately.
            if (keys[i].empty() || keys[i - 1].empty())
                continue;
            const std::string a = padded(keys[i]), b = padded(keys[i - 1]);
            // Length decides first, bytes only between equal lengths: "2.55" beats "10.0" because
            // '2' is above '1'. Both tests are strict, which keeps equal keys in their original
            // order.
            if (a.size() > b.size() || (a.size() == b.size() && compareBytes(a, b) > 0)) {
                std::swap(keys[i], keys[i - 1]);
                std::swap(names[i], names[i - 1]);
            }
        }
    return names;
}

} // namespace

TEST(SortRowsByColumn, OrderOfTypicalKeys) {
    struct Case {
        const char* what;
        Texts keys;
        Texts names;
    };
    // Each names list reads from the top down: in the first case r2 leads with 4 and r3 comes last
    // with 0.5.
    const Case cases[] = {
        {"descending points", {"1", "4", "0.5", "3", "1.5"}, {"r2", "r4", "r5", "r1", "r3"}},
        {"10 outranks 9.5 by length", {"9.5", "10"}, {"r2", "r1"}},
        {"10.5 outranks 10", {"10", "10.5"}, {"r2", "r1"}},
        {"2.55 outranks 10: same length, greater text", {"10", "2.55"}, {"r2", "r1"}},
        {"equal keys keep their order", {"1", "2", "1", "2", "1"}, {"r2", "r4", "r1", "r3", "r5"}},
        {"equal values written differently are not equal keys", {"2.5", "2.50"}, {"r2", "r1"}},
        {"an empty key is a barrier", {"1", "3", "", "5", "2"}, {"r2", "r1", "r3", "r4", "r5"}},
        {"nothing passes a barrier at the top", {"", "1", "9"}, {"r1", "r3", "r2"}},
        {"letters compare lower-cased", {"a", "B"}, {"r2", "r1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesAfterSort(c.keys), c.names) << c.what;
}

TEST(SortRowsByColumn, SameResultAsSwappingNeighbours) {
    // Blanks create barriers, while pairs such as "1" and "1.0" or "B" and "b" become equal after
    // padding and lower-casing, which exercises stability.
    const Texts pool = {"",     "0",    "0.5", "1", "1.5", "2",  "2.5", "10",  "9.5", "10.5",
                        "2.55", "2.50", "a",   "B", "b",   " 1", "+1",  "1.0", "12",  "3"};
    // The fixed seed repeats the same trials on every run, so a failure can be reproduced.
    std::mt19937 random(20240501);
    for (int trial = 0; trial < 300; ++trial) {
        Texts keys(1 + random() % 25);
        for (std::string& k : keys)
            k = pool[random() % pool.size()];
        ASSERT_EQ(namesAfterSort(keys), swapNeighbours(keys)) << ::testing::PrintToString(keys);
    }
}

TEST(SortRowsByColumn, WholeRowsMoveAndRunningNumbersAreBlanked) {
    StringGrid grid = keyed({"1", "2"});
    for (int row = 1; row <= 2; ++row) {
        grid.setCell(0, row, std::to_string(row) + ".");
        // Each cell records its column and original row, such as "3/2"; the points column is
        // skipped because it holds the sort keys.
        for (int col = 1; col < kResultsColumns; ++col)
            if (col != kMap.colPoints)
                grid.setCell(col, row, std::to_string(col) + "/" + std::to_string(row));
    }
    sortRowsByColumn(grid, kMap.colPoints);
    EXPECT_EQ(grid.cell(kMap.colPoints, 1), "2");
    for (int col = 1; col < kResultsColumns; ++col)
        if (col != kMap.colPoints) {
            EXPECT_EQ(grid.cell(col, 1), std::to_string(col) + "/2") << col;
            EXPECT_EQ(grid.cell(col, 2), std::to_string(col) + "/1") << col;
        }
    EXPECT_EQ(grid.cell(0, 1), "");
    EXPECT_EQ(grid.cell(0, 2), "");
    // The header plus two data rows.
    EXPECT_EQ(grid.rowCount(), 3);
}

TEST(SortRowsByColumn, HeaderRowStays) {
    StringGrid grid = keyed({"1", "2"});
    grid.setCell(kMap.colPoints, 0, "Pisteet");
    sortRowsByColumn(grid, kMap.colPoints);
    EXPECT_EQ(grid.cell(kMap.colPoints, 0), "Pisteet");
    EXPECT_EQ(column(grid, kMap.colPoints), (Texts{"2", "1"}));
}

TEST(SortRowsByColumn, LargeTableIsOrdered) {
    // Twenty thousand rows: quadratic neighbour swapping would take minutes here.
    std::mt19937 random(7);
    Texts keys(20000);
    for (std::string& k : keys) {
        // Values run from 0 to 20 in halves: 7 gives "3.5" and 8 gives "4". Only 41 distinct keys
        // for 20000 rows guarantee many ties.
        const unsigned halves = random() % 41;
        k = std::to_string(halves / 2) + (halves % 2 ? ".5" : "");
    }
    StringGrid grid = keyed(keys);
    sortRowsByColumn(grid, kMap.colPoints);
    const Texts sorted = column(grid, kMap.colPoints);
    ASSERT_EQ(sorted.size(), keys.size());
    // Comparing as numbers is valid here because these keys have at most one decimal, where the
    // length-then-text order agrees with numeric order.
    for (std::size_t i = 1; i < sorted.size(); ++i)
        ASSERT_GE(std::stod(sorted[i - 1]), std::stod(sorted[i])) << i;
    // Equal points keep the order of their original rows.
    const Texts names = column(grid, kMap.colPlayer);
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i] == sorted[i - 1]) {
            // Dropping the "r" compares positions as numbers; as text, "r10" would come before
            // "r9".
            ASSERT_LT(std::stoi(names[i - 1].substr(1)), std::stoi(names[i].substr(1))) << i;
        }
    }
}
