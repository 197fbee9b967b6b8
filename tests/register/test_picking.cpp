/*
 * Copies a player from a list row into a results table and checks which cells are written and
 * which picks are refused. A pick takes name, club and rating from the list row, then fills the
 * table's blank row or appends a new one, placing the cells by the ColumnMap. The returned bool
 * tells a refusal from a success, and after a refusal the table must not have grown.
 */
#include "RegisterTestSupport.h"

#include "register/Picking.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tktest;

namespace {

// Starts below the header and keeps blank rows, so a table without players gives one empty string,
// not an empty vector.
std::vector<std::string> tableNames(const StringGrid& sg2, const ColumnMap& cols) {
    std::vector<std::string> names;
    for (int r = 1; r < sg2.rowCount(); ++r)
        names.emplace_back(sg2.cell(cols.colPlayer, r));
    return names;
}

} // namespace

TEST(Picking, EmptyTableFillsRowOneThenAddsRowTwo) {
    const ColumnMap cols;
    const StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}, {"Bertta", "ABC", "1600"}});
    StringGrid sg2 = tableOf({});
    sg2.setCell(cols.colPoints, 1, "2.5"); // typed before any pick; stays with the row
    ASSERT_TRUE(pickIntoTable(sg1, 1, sg2, cols));
    EXPECT_EQ(sg2.rowCount(), 2);
    EXPECT_EQ(sg2.cell(cols.colPlayer, 1), "Aino Esimerkki");
    EXPECT_EQ(sg2.cell(cols.colClub, 1), "QSK");
    EXPECT_EQ(sg2.cell(cols.colOldPelo, 1), "1525");
    EXPECT_EQ(sg2.cell(cols.colPoints, 1), "2.5");
    ASSERT_TRUE(pickIntoTable(sg1, 2, sg2, cols));
    EXPECT_EQ(sg2.rowCount(), 3);
    EXPECT_EQ(tableNames(sg2, cols), (std::vector<std::string>{"Aino Esimerkki", "Bertta"}));
    EXPECT_EQ(sg2.cell(cols.colOldPelo, 2), "1600");
    EXPECT_EQ(sg2.cell(cols.colNewPelo, 2), "");
}

TEST(Picking, SameNameTwiceAddsNothingButOtherCaseIsAdded) {
    const ColumnMap cols;
    const StringGrid sg1 =
        listOf({{"Aino Esimerkki", "QSK", "1525"}, {"aino esimerkki", "", "1400"}});
    StringGrid sg2 = tableOf({{"Aino Esimerkki", "QSK", "1525", ""}});
    // Names are compared exactly, so the same spelling is refused while a different case counts as
    // another player.
    EXPECT_FALSE(pickIntoTable(sg1, 1, sg2, cols));
    EXPECT_EQ(sg2.rowCount(), 2);
    EXPECT_TRUE(pickIntoTable(sg1, 2, sg2, cols));
    EXPECT_EQ(tableNames(sg2, cols),
              (std::vector<std::string>{"Aino Esimerkki", "aino esimerkki"}));
}

TEST(Picking, ShortNamesAndNoSelectionAreRefused) {
    const ColumnMap cols;
    // Two characters are refused and three accepted. The other refused rows are the header (0), a
    // blank row (3) and one past the end (4).
    const StringGrid sg1 = listOf({{"Al", "QSK", "1525"}, {"Abc", "", "1400"}, {"", "", ""}});
    StringGrid sg2 = tableOf({});
    EXPECT_FALSE(pickIntoTable(sg1, 1, sg2, cols));
    EXPECT_FALSE(pickIntoTable(sg1, 0, sg2, cols));
    EXPECT_FALSE(pickIntoTable(sg1, 3, sg2, cols));
    EXPECT_FALSE(pickIntoTable(sg1, 4, sg2, cols));
    EXPECT_EQ(tableNames(sg2, cols), (std::vector<std::string>{""}));
    EXPECT_TRUE(pickIntoTable(sg1, 2, sg2, cols));
    EXPECT_EQ(tableNames(sg2, cols), (std::vector<std::string>{"Abc"}));
}

TEST(Picking, ShortNameAlreadyInTheTableKeepsItsRow) {
    // A page may bring a name of two characters; the next pick must not write over it.
    const ColumnMap cols;
    const StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}});
    StringGrid sg2 = tableOf({{"Al", "ABC", "1500", ""}});
    sg2.setCell(cols.colPoints, 1, "3");
    ASSERT_TRUE(pickIntoTable(sg1, 1, sg2, cols));
    // Al is too short to be picked from a list, yet it marks row 1 as taken, so Aino goes to row
    // 2.
    EXPECT_EQ(tableNames(sg2, cols), (std::vector<std::string>{"Al", "Aino Esimerkki"}));
    EXPECT_EQ(sg2.cell(cols.colOldPelo, 1), "1500");
    EXPECT_EQ(sg2.cell(cols.colPoints, 1), "3");
}

TEST(Picking, FollowsTheColumnMap) {
    ColumnMap cols;
    cols.colPlayer = 3;
    cols.colClub = 1;
    cols.colOldPelo = 2;
    const StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}});
    StringGrid sg2(kResultsColumns, 2, 1, 1);
    ASSERT_TRUE(pickIntoTable(sg1, 1, sg2, cols));
    EXPECT_EQ(sg2.cell(3, 1), "Aino Esimerkki");
    EXPECT_EQ(sg2.cell(1, 1), "QSK");
    EXPECT_EQ(sg2.cell(2, 1), "1525");
}
