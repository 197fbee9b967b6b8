#include "common/CellText.h"
#include "common/StringGrid.h"
#include "common/TextBlocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace tk;

namespace {

std::string textOfLength(std::size_t n) {
    std::string t(n, ' ');
    for (std::size_t i = 0; i < n; ++i)
        t[i] = static_cast<char>('a' + i % 26);
    return t;
}

} // namespace

// Around the change from the cell's own 11 bytes to a block of its own, around the sizes that
// no longer fit the cell's three bytes of size, and with every byte value, a text reads back
// as given, through copies and moves.
TEST(CellText, TextsOfEveryLengthReadBackThroughCopiesAndMoves) {
    constexpr std::size_t kThreeBytes = std::size_t{1} << 24;
    for (const std::size_t n :
         {std::size_t{0}, std::size_t{1}, std::size_t{10}, std::size_t{11}, std::size_t{12},
          std::size_t{15}, std::size_t{16}, std::size_t{17}, std::size_t{31}, std::size_t{1000},
          kThreeBytes - 2, kThreeBytes - 1, kThreeBytes, kThreeBytes + 5}) {
        const std::string text = textOfLength(n);
        CellText cell(text);
        EXPECT_EQ(cell.view(), text) << n;
        EXPECT_EQ(cell.empty(), n == 0);
        const CellText copy(cell);
        EXPECT_EQ(copy.view(), text) << n;
        CellText moved(std::move(cell));
        EXPECT_EQ(moved.view(), text) << n;
        EXPECT_TRUE(cell.empty()); // NOLINT: a moved-from cell reads empty
        CellText assigned;
        assigned = moved;
        EXPECT_EQ(assigned.view(), text) << n;
        assigned.clear();
        EXPECT_TRUE(assigned.empty());
    }
    std::string bytes;
    for (int c = 0; c < 256; ++c)
        bytes += static_cast<char>(c);
    EXPECT_EQ(CellText(bytes).view(), bytes);
    EXPECT_EQ(CellText(std::string_view("a\0b", 3)).view(), std::string_view("a\0b", 3));
}

// Random copies, moves and assignments, including a cell given a piece of its own text, hold
// the same texts as plain strings do the same (run under the sanitizers, also no leak and no
// use of a freed block).
TEST(CellText, CellsFollowPlainStringsThroughRandomAssignments) {
    std::mt19937 rng(33);
    constexpr std::size_t kCells = 6;
    std::vector<CellText> cells(kCells);
    std::vector<std::string> model(kCells);
    for (int round = 0; round < 20000; ++round) {
        const std::size_t a = rng() % kCells, b = rng() % kCells;
        switch (rng() % 5) {
        case 0: {
            const std::string text = textOfLength(rng() % 40);
            cells[a] = text;
            model[a] = text;
            break;
        }
        case 1:
            cells[a] = cells[b];
            model[a] = model[b];
            break;
        case 2:
            if (a != b) {
                cells[a] = std::move(cells[b]);
                model[a] = std::move(model[b]);
                model[b].clear();
            }
            break;
        case 3: { // a piece of a cell's own text, or of another's, as a view
            const std::string_view from = cells[b].view();
            const std::size_t start = from.empty() ? 0 : rng() % from.size();
            const std::string piece(from.substr(start));
            cells[a] = from.substr(start);
            model[a] = piece;
            break;
        }
        default:
            cells[a].clear();
            model[a].clear();
        }
        for (std::size_t i = 0; i < kCells; ++i)
            ASSERT_EQ(cells[i].view(), model[i]) << round << " cell " << i;
    }
}

// The save copies cells with fixed moves; the bytes past a text's end are the caller's room,
// never part of the copy's result.
TEST(CellText, CopyToGivesExactlyTheTextAtEveryLength) {
    for (std::size_t size = 0; size <= 70; ++size) {
        std::string text;
        for (std::size_t i = 0; i < size; ++i)
            text += static_cast<char>('a' + (i * 7 + size) % 26);
        const CellText cell(text);
        EXPECT_EQ(cell.size(), size);
        std::string room(size + 16, '#');
        ASSERT_EQ(cell.copyTo(room.data()), size);
        EXPECT_EQ(room.substr(0, size), text) << size;
        if (size > CellText::kInlineMost) { // a text outside writes nothing past its end
            EXPECT_EQ(room.substr(size), std::string(16, '#')) << size;
        }
        // The same copies from a view taken before, from an owned cell and from a borrowing
        // one (the save's lines take each cell's view first).
        std::vector<const CellText*> cells{&cell};
        const CellText borrowed = size > CellText::kInlineMost
                                      ? CellText::borrowing(text.data(), text.size())
                                      : CellText(text);
        cells.push_back(&borrowed);
        for (const CellText* c : cells) {
            std::string again(size + 16, '#');
            ASSERT_EQ(c->copyTo(again.data(), c->view()), size);
            EXPECT_EQ(again.substr(0, size), text) << size;
            if (size > CellText::kInlineMost) {
                EXPECT_EQ(again.substr(size), std::string(16, '#')) << size;
            }
        }
    }
}

// Texts packed into blocks read back whatever their length, across block ends, with texts
// longer than a quarter block in blocks of their own; grids keep the blocks their cells
// borrow from, and a grid's copy owns its texts.
TEST(TextBlocks, CellsReadBackAndGridsKeepWhatTheyBorrow) {
    std::mt19937 rng(3);
    TextBlocks blocks;
    std::vector<CellText> cells;
    std::vector<std::string> model;
    for (int i = 0; i < 200000; ++i) {
        const std::size_t size = i % 20000 == 7 ? 300000 + rng() % 1000 : rng() % 60;
        std::string text(size, static_cast<char>('a' + i % 26));
        if (!text.empty())
            text.back() = static_cast<char>('A' + i % 26);
        cells.push_back(blocks.cell(text));
        model.push_back(text);
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
        ASSERT_EQ(cells[i].view(), model[i]) << i;

    auto grid = std::make_unique<StringGrid>(1, 1, 0, 0);
    const int rows = static_cast<int>(cells.size());
    grid->setRowCount(rows);
    grid->takeRows(0, std::move(cells), 1, std::move(blocks));
    StringGrid other(1, 2, 0, 0);
    other.swapRows(*grid); // the blocks go with the rows
    const StringGrid copy = other;
    grid.reset();
    for (int r = 0; r < rows; r += 97)
        ASSERT_EQ(other.cell(0, r), model[static_cast<std::size_t>(r)]) << r;
    { StringGrid gone = std::move(other); }
    for (int r = 0; r < rows; r += 97)
        ASSERT_EQ(copy.cell(0, r), model[static_cast<std::size_t>(r)]) << r;
}

// A text too long for a borrowing cell's size is given a block of its own, which the cell
// owns: it outlives the blocks it was offered to.
TEST(TextBlocks, TextTooLongToBorrowIsOwnedByItsCell) {
    const std::string huge = textOfLength(CellText::kBorrowMost + 3);
    CellText cell;
    {
        TextBlocks blocks;
        cell = blocks.cell(huge);
        const CellText longest = blocks.cell(huge.substr(0, CellText::kBorrowMost));
        EXPECT_EQ(longest.view(), huge.substr(0, CellText::kBorrowMost));
    }
    EXPECT_EQ(cell.size(), huge.size());
    EXPECT_TRUE(cell.view() == huge);
}

// A store moved away starts again empty: texts given to it later never land in the blocks it
// handed on, where the other store goes on packing its own.
TEST(TextBlocks, MovedFromStoreNeverWritesIntoTheBlocksItGaveAway) {
    const std::string first = textOfLength(40), second(40, 'Z'), third(40, 'Q');
    TextBlocks from;
    const CellText kept = from.cell(first);
    TextBlocks to(std::move(from));
    const CellText later = from.cell(second); // NOLINT: a moved-from store is usable again
    const CellText more = to.cell(third);
    EXPECT_EQ(kept.view(), first);
    EXPECT_EQ(later.view(), second);
    EXPECT_EQ(more.view(), third);

    TextBlocks assigned;
    assigned = std::move(to);
    const CellText again = to.cell(second); // NOLINT
    const CellText onwards = assigned.cell(first);
    EXPECT_EQ(kept.view(), first);
    EXPECT_EQ(more.view(), third);
    EXPECT_EQ(again.view(), second);
    EXPECT_EQ(onwards.view(), first);
}
