#include "common/GridRows.h"
#include "common/StringGrid.h"

#include <gtest/gtest.h>

using namespace tk;

TEST(StringGrid, CellsOutsideTheSizeAreKeptAndShowAgain) {
    StringGrid g(5, 5, 1, 1);
    g.setCell(4, 4, "far");
    g.setCell(2, 1, "near");
    g.setRowCount(2);
    g.setColCount(3);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(2, 1), "near");
    g.setRowCount(5);
    g.setColCount(5);
    EXPECT_EQ(g.cell(4, 4), "far");
    EXPECT_EQ(g.cell(99, 99), "");
}

TEST(StringGrid, WidthsDefaultAndHide) {
    StringGrid g(3, 2);
    EXPECT_EQ(g.colWidth(1), StringGrid::kDefaultColWidth);
    g.setColWidth(1, -1);
    EXPECT_FALSE(g.colVisible(1));
    EXPECT_TRUE(g.colVisible(0));
}

TEST(StringGrid, CurrentCellStaysInsideTheGrid) {
    StringGrid g(11, 4);
    g.setCurrent(10, 3);
    g.setRowCount(2);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 10);
    g.setCurrent(50, -3);
    EXPECT_EQ(g.col(), 10);
    EXPECT_EQ(g.row(), 0);
}

TEST(StringGrid, MoveRowShiftsTheRowsBetween) {
    StringGrid g(2, 5);
    for (int r = 1; r < 5; ++r)
        g.setCell(1, r, std::string(1, char('a' + r - 1)));
    g.moveRow(1, 3); // a b c d -> b c a d
    EXPECT_EQ(g.cell(1, 1) + g.cell(1, 2) + g.cell(1, 3) + g.cell(1, 4), "bcad");
    g.moveRow(4, 1); // -> d b c a
    EXPECT_EQ(g.cell(1, 1) + g.cell(1, 2) + g.cell(1, 3) + g.cell(1, 4), "dbca");
}

TEST(RemoveGridRow, OnlyRowIsBlankedAndKept) {
    StringGrid g(11, 2);
    for (int c = 0; c < 11; ++c)
        g.setCell(c, 1, "x");
    removeGridRow(g, 1);
    EXPECT_EQ(g.rowCount(), 2);
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(g.cell(c, 1), "");
}

TEST(RemoveGridRow, MiddleRowMovesTheRestUpAndLeavesNoGhost) {
    StringGrid g(3, 4);
    g.setCell(1, 1, "A");
    g.setCell(1, 2, "B");
    g.setCell(1, 3, "C");
    g.setCell(2, 3, "points");
    removeGridRow(g, 2);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.cell(1, 1), "A");
    EXPECT_EQ(g.cell(1, 2), "C");
    EXPECT_EQ(g.cell(2, 2), "points");
    // Growing again shows a blank row, not the removed data.
    g.setRowCount(4);
    EXPECT_EQ(g.cell(1, 3), "");
    EXPECT_EQ(g.cell(2, 3), "");
}
