#include "common/GridRows.h"
#include "common/StringGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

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

namespace {

// Removal as it was done cell by cell: every visible cell of the rows below moves up one
// row, the last row is blanked and RowCount falls by one.
void removeByCopying(StringGrid& g, int row) {
    const int last = g.rowCount() - 1;
    for (int r = row; r < last; ++r)
        for (int c = 0; c < g.colCount(); ++c)
            g.setCell(c, r, g.cell(c, r + 1));
    g.clearRow(last);
    g.setRowCount(last);
}

// Every cell of a wide area, the ones kept beyond RowCount and ColCount included.
std::vector<std::string> allCells(const StringGrid& g) {
    std::vector<std::string> cells;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 6; ++c)
            cells.push_back(g.cell(c, r));
    cells.push_back(std::to_string(g.rowCount()) + "x" + std::to_string(g.colCount()));
    cells.push_back(std::to_string(g.col()) + "," + std::to_string(g.row()));
    return cells;
}

} // namespace

// Rows move whole now; what the grid holds afterwards must be what copying cell by cell left,
// with cells kept beyond ColCount and rows kept beyond RowCount staying where they were.
TEST(RemoveGridRow, SameAsMovingEveryCellUp) {
    std::mt19937 rng(5);
    for (int round = 0; round < 3000; ++round) {
        StringGrid g(6, 10, 1, 1);
        for (int n = static_cast<int>(rng() % 40); n > 0; --n)
            g.setCell(static_cast<int>(rng() % 6), static_cast<int>(rng() % 10),
                      std::string(1, static_cast<char>('a' + rng() % 26)));
        g.setColCount(3 + static_cast<int>(rng() % 4));
        g.setRowCount(3 + static_cast<int>(rng() % 8));
        g.setCurrent(static_cast<int>(rng() % 3), static_cast<int>(rng() % g.rowCount()));
        const int row = 1 + static_cast<int>(rng() % (g.rowCount() - 1));
        StringGrid want = g;
        removeByCopying(want, row);
        removeGridRow(g, row);
        ASSERT_EQ(allCells(g), allCells(want)) << "round " << round << " row " << row;
    }
}

TEST(StringGrid, ReorderRowsMovesWholeRows) {
    StringGrid g(2, 5, 0, 1);
    for (int r = 1; r < 5; ++r) {
        g.setCell(0, r, "n" + std::to_string(r));
        g.setCell(1, r, "c" + std::to_string(r));
    }
    g.reorderRows(1, {2, 0, 3, 1});
    const std::vector<std::string> want = {"n3", "c3", "n1", "c1", "n4", "c4", "n2", "c2"};
    std::vector<std::string> got;
    for (int r = 1; r < 5; ++r)
        for (int c = 0; c < 2; ++c)
            got.push_back(g.cell(c, r));
    EXPECT_EQ(got, want);
}

TEST(StringGrid, AdoptedContentsKeepTheObserverAndMoveTheLayoutOn) {
    StringGrid shown(3, 2, 1, 1);
    int told = 0;
    shown.setObserver([&told] { ++told; });
    StringGrid read(5, 4, 1, 1);
    read.setCell(4, 3, "x");
    read.setColWidth(2, -1);
    read.setObserver([] { ADD_FAILURE() << "the read grid's own observer was kept"; });
    const unsigned before = std::max(shown.layoutVersion(), read.layoutVersion());
    told = 0;
    shown.adoptContents(read);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(shown.colCount(), 5);
    EXPECT_EQ(shown.rowCount(), 4);
    EXPECT_EQ(shown.cell(4, 3), "x");
    EXPECT_FALSE(shown.colVisible(2));
    // A view that cached either grid's layout sees a new one.
    EXPECT_GT(shown.layoutVersion(), before);
    shown.setCell(1, 1, "y");
    EXPECT_EQ(told, 2);
}
