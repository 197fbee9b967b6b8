// "Laske pelot" as a whole: ratings, then places and groups, then the order by points.
#include "tournament/LaskePelot.h"

#include "ResultsTable.h"
#include "common/Errors.h"

#include <gtest/gtest.h>

using namespace tk;
using tk::testing::column;
using tk::testing::resultsTable;

namespace {
const ColumnMap kMap;
using Texts = std::vector<std::string>;
} // namespace

TEST(LaskePelot, ComputesThenPlacesAndGroupsThenOrdersByPoints) {
    StringGrid grid =
        resultsTable({{"C", "0.5", "1700"}, {"B", "1", "1500"}, {"A", "1.5", "1600"}});
    grid.setCell(0, 2, "stale");
    laskePelot(grid, kMap, 0);
    // Each player's row moved as a whole, best points first.
    EXPECT_EQ(column(grid, kMap.colPlayer), (Texts{"A", "B", "C"}));
    EXPECT_EQ(column(grid, kMap.colPoints), (Texts{"1.5", "1", "0.5"}));
    EXPECT_EQ(column(grid, kMap.colOldPelo), (Texts{"1600", "1500", "1700"}));
    EXPECT_EQ(column(grid, kMap.colNewPelo), (Texts{"1623", "1518", "1664"}));
    EXPECT_EQ(column(grid, kMap.colChange), (Texts{"+23", "+18", "-36"}));
    EXPECT_EQ(column(grid, kMap.colPlace), (Texts{"1.", "2.", "3."}));
    EXPECT_EQ(column(grid, kMap.colGroup), (Texts{"A", "A", "A"}));
    EXPECT_EQ(column(grid, 0), (Texts{"", "", ""}));
}

TEST(LaskePelot, GroupsAreTakenBeforeTheRowsMove) {
    // Seven players whose points run against their ratings; after the order by points each
    // row still carries the group of its own rating and the place of its own points.
    StringGrid grid = resultsTable({{"P1500", "6", "1500"},
                                    {"P1550", "5", "1550"},
                                    {"P1600", "4", "1600"},
                                    {"P1640", "3", "1640"},
                                    {"P1700", "2", "1700"},
                                    {"P1750", "1", "1750"},
                                    {"P1800", "0", "1800"}});
    laskePelot(grid, kMap, 0);
    EXPECT_EQ(column(grid, kMap.colPlayer),
              (Texts{"P1500", "P1550", "P1600", "P1640", "P1700", "P1750", "P1800"}));
    EXPECT_EQ(column(grid, kMap.colGroup), (Texts{"B", "B", "B", "B", "A", "A", "A"}));
    EXPECT_EQ(column(grid, kMap.colPlace), (Texts{"1.", "2.", "3.", "4.", "5.", "6.", "7."}));
}

TEST(LaskePelot, AFailedCalculationDoesNoStandings) {
    StringGrid grid =
        resultsTable({{"C", "0.5", "1700"}, {"B", "x", "1500"}, {"A", "1.5", "1600"}});
    EXPECT_THROW(laskePelot(grid, kMap, 0), ConvertError);
    EXPECT_EQ(column(grid, kMap.colPlayer), (Texts{"C", "B", "A"})); // not reordered
    EXPECT_EQ(column(grid, kMap.colPlace), (Texts{"", "", ""}));
    EXPECT_EQ(column(grid, kMap.colGroup), (Texts{"", "", ""}));
    EXPECT_EQ(grid.cell(kMap.colNewPelo, 1), "1664"); // the row before the bad one stays
}
