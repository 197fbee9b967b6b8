/*
 * Moves players between two lists, deletes players from one, and compares the full contents of the
 * grids afterwards. Each test builds its lists with listOf or makePlayerList, calls an operation
 * with a grid row, and reads the result back as rows or names. Row 0 is the header, so players
 * start at row 1, and a list that has lost its last player keeps one blank row.
 */
#include "RegisterTestSupport.h"

#include "register/ListMoves.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tktest;

TEST(SelectedPlayer, DataRowWithAName) {
    // The grid has three rows: the header, Aino and a blank one. Row 2 therefore exists but holds
    // no player, while row 3 is past the end.
    const StringGrid list = listOf({{"Aino Esimerkki", "QSK", "1525"}, {"", "", ""}});
    EXPECT_EQ(selectedPlayerRow(list, 1), 1);
    EXPECT_EQ(selectedPlayerRow(list, 0), -1);
    EXPECT_EQ(selectedPlayerRow(list, -1), -1);
    EXPECT_EQ(selectedPlayerRow(list, 2), -1);
    EXPECT_EQ(selectedPlayerRow(list, 3), -1);
    EXPECT_EQ(selectedPlayerRow(makePlayerList(), 1), -1);
}

TEST(ListMoves, OnlyActivePlayerToPassiveLeavesOneBlankRow) {
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}});
    StringGrid sg3 = listOf({{"Bertta Esimerkki", "", "1600"}, {"Aapo Esimerkki", "", "1400"}});
    ASSERT_TRUE(makePassive(sg1, 1, sg3));
    EXPECT_EQ(sg1.rowCount(), 2);
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"", "", ""}}));
    // The receiving list is sorted as a whole.
    EXPECT_EQ(rowsOf(sg3), (std::vector<Row>{{"Aapo Esimerkki", "", "1400"},
                                             {"Aino Esimerkki", "QSK", "1525"},
                                             {"Bertta Esimerkki", "", "1600"}}));
}

TEST(ListMoves, PassiveToActiveFromTheMiddle) {
    StringGrid sg1 = listOf({{"Aapo Esimerkki", "", "1400"}, {"Cecilia Esimerkki", "", "1500"}});
    StringGrid sg3 = listOf({{"Daavid", "", "1"}, {"bertta", "QSK", "1600"}, {"Eero", "", "2"}});
    // Case is ignored in the resulting order: by byte value bertta would come after Cecilia.
    ASSERT_TRUE(makeActive(sg3, 2, sg1));
    EXPECT_EQ(namesOf(sg1),
              (std::vector<std::string>{"Aapo Esimerkki", "bertta", "Cecilia Esimerkki"}));
    EXPECT_EQ(sg1.cell(kListClub, 2), "QSK");
    EXPECT_EQ(namesOf(sg3), (std::vector<std::string>{"Daavid", "Eero"}));
    EXPECT_EQ(sg3.rowCount(), 3);
}

TEST(ListMoves, MoveIntoAnEmptyListFillsItsBlankRow) {
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}, {"Bertta Esimerkki", "", "1600"}});
    StringGrid sg3 = makePlayerList();
    ASSERT_TRUE(makePassive(sg1, 2, sg3));
    EXPECT_EQ(sg3.rowCount(), 2);
    EXPECT_EQ(rowsOf(sg3), (std::vector<Row>{{"Bertta Esimerkki", "", "1600"}}));
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"Aino Esimerkki", "QSK", "1525"}}));
}

TEST(ListMoves, NothingSelectedMovesNothing) {
    StringGrid sg1 = makePlayerList();
    StringGrid sg3 = listOf({{"Bertta Esimerkki", "", "1600"}});
    // The three refusals are a blank data row, the header row and a row one past the end.
    EXPECT_FALSE(makePassive(sg1, 1, sg3));
    EXPECT_FALSE(makeActive(sg3, 0, sg1));
    EXPECT_FALSE(deletePassivePlayer(sg3, 2));
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"", "", ""}}));
    EXPECT_EQ(rowsOf(sg3), (std::vector<Row>{{"Bertta Esimerkki", "", "1600"}}));
}

TEST(ListMoves, DeletePassivePlayer) {
    EXPECT_EQ(deleteQuestion("Bertta \"B\" Esimerkki"), "Poista pelaaja Bertta \"B\" Esimerkki?");
    StringGrid sg3 = listOf({{"Aapo", "", "1"}, {"Bertta", "", "2"}, {"Cecilia", "", "3"}});
    ASSERT_TRUE(deletePassivePlayer(sg3, 2));
    EXPECT_EQ(namesOf(sg3), (std::vector<std::string>{"Aapo", "Cecilia"}));
    ASSERT_TRUE(deletePassivePlayer(sg3, 1));
    // Row 1 again, because Cecilia moved up when Aapo was deleted. Deleting the last player blanks
    // the row instead of removing it.
    ASSERT_TRUE(deletePassivePlayer(sg3, 1));
    EXPECT_EQ(sg3.rowCount(), 2);
    EXPECT_EQ(rowsOf(sg3), (std::vector<Row>{{"", "", ""}}));
}
