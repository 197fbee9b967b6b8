#include "common/GridRows.h"
#include "common/ScratchSpace.h"
#include "common/StringGrid.h"
#include "common/TextBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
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

// Column 1 of rows 1-4, joined.
std::string rowLetters(const StringGrid& g) {
    std::string letters;
    for (int r = 1; r <= 4; ++r)
        letters += g.cell(1, r);
    return letters;
}

TEST(StringGrid, MoveRowShiftsTheRowsBetween) {
    StringGrid g(2, 5);
    for (int r = 1; r < 5; ++r)
        g.setCell(1, r, std::string(1, char('a' + r - 1)));
    g.moveRow(1, 3); // a b c d -> b c a d
    EXPECT_EQ(rowLetters(g), "bcad");
    g.moveRow(4, 1); // -> d b c a
    EXPECT_EQ(rowLetters(g), "dbca");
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
            cells.emplace_back(g.cell(c, r));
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
            got.emplace_back(g.cell(c, r));
    EXPECT_EQ(got, want);
}

// Reorders of whole rows, most of the store or a few of its rows, and of some columns: with
// rows before and after the reordered ones, cells beyond ColCount, long texts borrowed from
// the grid's blocks and long texts of their own, every cell ends where the order says and no
// other moves.
TEST(StringGrid, ReorderedRowsTakeTheirCellsWhicheverWayTheyMove) {
    struct Case {
        int stored, first, rows, fromCol, toCol; // toCol -1: every stored column
    };
    const Case cases[] = {
        {20, 1, 19, 0, -1}, {20, 0, 20, 0, -1}, {20, 1, 10, 0, -1}, {20, 1, 9, 0, -1},
        {20, 5, 10, 0, -1}, {20, 5, 11, 0, -1}, {20, 9, 11, 0, -1}, {20, 1, 19, 0, 3},
        {20, 1, 19, 1, 5},  {20, 3, 12, 2, 4},  {8, 5, 6, 0, -1},   {8, 5, 6, 1, 3},
    };
    const int width = 5; // ColCount is 3: columns 3 and 4 are kept beyond it
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + " first " + std::to_string(c.first) +
                     " rows " + std::to_string(c.rows) + " columns " + std::to_string(c.fromCol) +
                     ".." + std::to_string(c.toCol));
        const auto textAt = [](int row, int col) {
            const std::string text = std::to_string(row) + "/" + std::to_string(col);
            return col == 0 ? "a name long enough to be borrowed " + text : text;
        };
        TextBlocks blocks;
        std::vector<CellText> cells;
        for (int r = 0; r < c.stored; ++r)
            for (int col = 0; col < width; ++col)
                cells.push_back(blocks.cell(textAt(r, col)));
        StringGrid g(3, c.stored + 8, 0, 1);
        g.takeRows(0, std::move(cells), width, std::move(blocks));
        // Some long texts the cells own rather than borrow.
        for (int r = 0; r < c.stored; r += 3)
            g.setCell(1, r, "a text of its own, not borrowed " + std::to_string(r));
        std::vector<std::vector<std::string>> before(static_cast<std::size_t>(c.stored + 8));
        for (int r = 0; r < c.stored + 8; ++r)
            for (int col = 0; col < width; ++col)
                before[static_cast<std::size_t>(r)].emplace_back(g.cell(col, r));

        std::vector<int> order(static_cast<std::size_t>(c.rows));
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), std::mt19937(static_cast<unsigned>(c.rows)));
        const int toCol = c.toCol < 0 ? width : c.toCol;
        if (c.fromCol == 0 && c.toCol < 0)
            g.reorderRows(c.first, order);
        else
            g.reorderRowCells(c.first, order, c.fromCol, toCol);

        for (int r = 0; r < c.stored + 8; ++r)
            for (int col = 0; col < width; ++col) {
                const bool moved =
                    r >= c.first && r < c.first + c.rows && col >= c.fromCol && col < toCol;
                const int from = moved ? c.first + order[static_cast<std::size_t>(r - c.first)] : r;
                ASSERT_EQ(g.cell(col, r),
                          before[static_cast<std::size_t>(from)][static_cast<std::size_t>(col)])
                    << "cell " << col << "," << r;
            }
    }
}

// The register sort hands its scratch, full of its own records, to the reorder of the rows:
// what was left there must never be taken for cells. A scratch smaller than the rows (it
// grows), one larger, and one used twice all give the cells a plain reorder gives.
TEST(StringGrid, AReorderThroughAUsedScratchMovesTheSameCells) {
    const auto filled = [](int rows) {
        StringGrid g(3, rows + 1, 0, 1);
        for (int r = 1; r <= rows; ++r) {
            g.setCell(0, r, "pelaaja, nimi pitk\xE4 kuin ennen " + std::to_string(r));
            g.setCell(1, r, r % 2 ? "QSK" : "a club of its own " + std::to_string(r));
            g.setCell(2, r, std::to_string(1000 + r));
        }
        return g;
    };
    for (const int scratchBytes : {16, 100000}) {
        SCOPED_TRACE("scratch " + std::to_string(scratchBytes));
        ScratchSpace space;
        std::byte* left = space.take(static_cast<std::size_t>(scratchBytes));
        std::fill(left, left + scratchBytes, std::byte{0x80}); // a heap text's tag, everywhere
        for (const int rows : {40, 7}) {
            std::vector<int> order(static_cast<std::size_t>(rows));
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), std::mt19937(static_cast<unsigned>(rows)));
            StringGrid expected = filled(rows), g = filled(rows);
            expected.reorderRows(1, order);
            g.reorderRows(1, order, space);
            for (int r = 0; r <= rows; ++r)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(g.cell(c, r), expected.cell(c, r)) << "cell " << c << "," << r;
        }
    }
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

namespace {

// The grid's rules on a plain map of cells: what every operation leaves, cell by cell.
struct GridModel {
    std::map<std::pair<int, int>, std::string> cells; // (row, col)
    int colCount = 4;

    // Rows `from` go to rows `to`, cells of columns fromCol .. toCol-1 alone; every other
    // cell stays where it was.
    void moveRowCells(const std::vector<int>& to, const std::vector<int>& from, int fromCol = 0,
                      int toCol = 1 << 20) {
        const auto moving = [&](int col) { return col >= fromCol && col < toCol; };
        std::map<std::pair<int, int>, std::string> next;
        std::vector<char> leaving(64, 0);
        for (const int r : to)
            leaving[static_cast<std::size_t>(r)] = 1;
        for (const auto& [at, text] : cells)
            if (!leaving[static_cast<std::size_t>(at.first)] || !moving(at.second))
                next[at] = text;
        for (std::size_t i = 0; i < to.size(); ++i)
            for (const auto& [at, text] : cells)
                if (at.first == from[i] && moving(at.second))
                    next[{to[i], at.second}] = text;
        cells = std::move(next);
    }
};

std::string textOf(std::mt19937& rng) {
    return rng() % 4 ? std::string(1, static_cast<char>('a' + rng() % 26))
                     : std::string(20, static_cast<char>('A' + rng() % 26)); // not inline
}

} // namespace

// Random runs of every row operation against the model: whole rows move with their cells
// beyond ColCount (or the cells of the given columns alone), a removal moves only the columns up to
// ColCount, taken rows drop all of their earlier cells.
TEST(StringGrid, RowOperationsMatchTheCellModel) {
    std::mt19937 rng(11);
    for (int round = 0; round < 400; ++round) {
        StringGrid g(4, 10, 1, 1);
        GridModel m;
        for (int step = 0; step < 30; ++step) {
            const int a = static_cast<int>(rng() % 12), b = static_cast<int>(rng() % 12);
            switch (rng() % 7) {
            case 0:
            case 1: {
                const int col = static_cast<int>(rng() % 7);
                const std::string text = rng() % 5 ? textOf(rng) : "";
                g.setCell(col, a, text);
                if (text.empty())
                    m.cells.erase({a, col});
                else
                    m.cells[{a, col}] = text;
                break;
            }
            case 2: {
                g.moveRow(a, b);
                std::vector<int> to, from;
                for (int r = std::min(a, b); r <= std::max(a, b); ++r) {
                    to.push_back(r);
                    from.push_back(r == b ? a : a < b ? r + 1 : r - 1);
                }
                if (a != b)
                    m.moveRowCells(to, from);
                break;
            }
            case 3: {
                const int row = 1 + a % (g.rowCount() - 1 > 0 ? g.rowCount() - 1 : 1);
                const int last = g.rowCount() - 1;
                if (row <= last) {
                    for (int r = row; r <= last; ++r)
                        for (int c = 0; c < m.colCount; ++c) {
                            const auto below = m.cells.find({r + 1, c});
                            if (r < last && below != m.cells.end())
                                m.cells[{r, c}] = below->second;
                            else
                                m.cells.erase({r, c});
                        }
                }
                g.removeRow(row);
                break;
            }
            case 4: {
                const int first = 1 + a % 4, n = 1 + b % 6;
                std::vector<int> order(static_cast<std::size_t>(n));
                std::iota(order.begin(), order.end(), 0);
                std::shuffle(order.begin(), order.end(), rng);
                std::vector<int> to, from;
                for (int i = 0; i < n; ++i) {
                    to.push_back(first + i);
                    from.push_back(first + order[static_cast<std::size_t>(i)]);
                }
                if (rng() % 2) {
                    g.reorderRows(first, order);
                    m.moveRowCells(to, from);
                } else {
                    const int fromCol = static_cast<int>(rng() % 4);
                    const int toCol = fromCol + static_cast<int>(rng() % 6);
                    g.reorderRowCells(first, order, fromCol, toCol);
                    m.moveRowCells(to, from, fromCol, toCol);
                }
                break;
            }
            case 5: {
                const int first = a % 5, width = 1 + b % 6, rows = 1 + static_cast<int>(rng() % 5);
                std::vector<std::string> cells;
                for (int i = 0; i < rows * width; ++i)
                    cells.push_back(rng() % 3 ? textOf(rng) : "");
                for (auto it = m.cells.begin(); it != m.cells.end();)
                    it = it->first.first >= first && it->first.first < first + rows
                             ? m.cells.erase(it)
                             : std::next(it);
                for (int i = 0; i < rows * width; ++i)
                    if (!cells[static_cast<std::size_t>(i)].empty())
                        m.cells[{first + i / width, i % width}] =
                            cells[static_cast<std::size_t>(i)];
                g.takeRows(first, std::vector<CellText>(cells.begin(), cells.end()), width);
                break;
            }
            default: {
                const int cols = 2 + a % 5;
                g.setColCount(cols);
                m.colCount = cols;
                g.setRowCount(2 + b % 10);
            }
            }
            for (int r = 0; r < 14; ++r)
                for (int c = 0; c < 8; ++c) {
                    const auto it = m.cells.find({r, c});
                    ASSERT_EQ(g.cell(c, r), it == m.cells.end() ? "" : it->second)
                        << "round " << round << " step " << step << " cell " << c << "," << r;
                }
        }
    }
}

// A cell's text given as a view of another cell of the same grid survives the grid's growth
// that making room for the new cell brings.
TEST(StringGrid, ACellTakesAnotherCellsTextWhileTheGridGrows) {
    StringGrid g(2, 2);
    const std::string longText = "a text longer than a cell holds in itself";
    g.setCell(0, 0, longText);
    g.setCell(1, 0, "lyhyt");
    g.setCell(5, 40, g.cell(1, 0)); // wider and longer
    g.setCell(9, 90, g.cell(0, 0));
    g.setCell(1, 0, g.cell(1, 0).substr(1)); // a piece of its own text
    EXPECT_EQ(g.cell(5, 40), "lyhyt");
    EXPECT_EQ(g.cell(9, 90), longText);
    EXPECT_EQ(g.cell(1, 0), "yhyt");
}

TEST(StringGrid, SwapRowsExchangesRowsAndOrderMarksButKeepsColumnsAndObservers) {
    StringGrid a(3, 3, 0, 1), b(3, 5, 0, 1);
    a.setCell(0, 1, "Aino");
    a.setCell(0, 2, "Bertta");
    a.markRowsOrdered();
    b.setCell(0, 4, "Cecilia pitk\xE4ll\xE4 nimell\xE4");
    a.setColWidth(1, -1);
    b.setColWidth(1, 90);
    a.setCurrent(0, 2);
    b.setCurrent(0, 4);
    int toldA = 0, toldB = 0;
    a.setObserver([&toldA] { ++toldA; });
    b.setObserver([&toldB] { ++toldB; });
    a.swapRows(b);
    EXPECT_EQ(a.rowCount(), 5);
    EXPECT_EQ(b.rowCount(), 3);
    EXPECT_EQ(a.cell(0, 4), "Cecilia pitk\xE4ll\xE4 nimell\xE4");
    EXPECT_EQ(b.cell(0, 2), "Bertta");
    EXPECT_FALSE(a.rowsOrdered());
    EXPECT_TRUE(b.rowsOrdered());
    EXPECT_EQ(a.colWidth(1), -1);
    EXPECT_EQ(b.colWidth(1), 90);
    EXPECT_EQ(b.row(), 2); // the cursor stays within the rows it now has
    EXPECT_EQ(toldA, 1);
    EXPECT_EQ(toldB, 1);
}
