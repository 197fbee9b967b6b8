/*
 * Checks how placePageColumns fills the results grid from the scratch table that reading a page
 * leaves behind. Each test builds a page as rows of strings, places it into a grid, in some tests
 * one still full of an older tournament, and then looks at single cells. Columns are matched by
 * title, columns without a match are emptied, and the row count follows the page. The grid is
 * changed in place, so a second call on the same grid starts from what the first one left.
 */
#include "PageTestSupport.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::pagetest;

namespace {

// A scratch table as the reader leaves it: page titles in row 0, then the rows.
StringGrid scratchOf(const std::vector<std::vector<std::string>>& rows) {
    // The first row sets the column count, so later rows should be no longer than it; an empty
    // outer list throws at rows.at(0).
    StringGrid scratch(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()), 0, 0);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int col = 0; col < static_cast<int>(rows[row].size()); ++col)
            scratch.setCell(col, row, rows[row][col]);
    }
    return scratch;
}

StringGrid tableWithOldTournament() {
    StringGrid sg2 = resultsTable(5);
    // Each old cell names its own column and row, such as "vanha2/1", so a cell that survives by
    // mistake can be told from the failure message.
    for (int row = 1; row < 5; ++row) {
        for (int col = 0; col < kResultsColumns; ++col)
            sg2.setCell(col, row, "vanha" + std::to_string(col) + "/" + std::to_string(row));
    }
    return sg2;
}

} // namespace

TEST(PageColumns, ColumnsGoWhereTheirTitlesAreAndTheRestIsEmpty) {
    StringGrid sg2 = tableWithOldTournament();
    placePageColumns(scratchOf({{"Nr", "Pelaaja", "Pisteet", "Sija"},
                                {"1.", "Aho", "2", "1."},
                                {"2.", "Berg", "1", "2."},
                                {"3.", "Cajander", "0", "3."}}),
                     sg2);
    // Three page rows and the title row replace the old five rows, so the grid has to shrink to 4.
    ASSERT_EQ(sg2.rowCount(), 4);
    const int placed[] = {kCols.colPlayer, kCols.colPoints, kCols.colPlace};
    const char* const expected[3][3] = {
        {"Aho", "2", "1."}, {"Berg", "1", "2."}, {"Cajander", "0", "3."}};
    for (int row = 1; row <= 3; ++row) {
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(sg2.cell(placed[k], row), expected[row - 1][k]);
        // The page has no titles for these columns, so their old texts must be emptied, not kept.
        for (const int col : {0, 2, 3, 5, 6, 7, 8, 10})
            EXPECT_EQ(sg2.cell(col, row), "") << col << "," << row;
    }
    EXPECT_EQ(sg2.cell(0, 0), "Nr");
    EXPECT_EQ(sg2.cell(kCols.colPlayer, 0), "Pelaaja");
    EXPECT_EQ(sg2.cell(kCols.colClub, 0), "Seura");
}

TEST(PageColumns, RowsBeyondTheOldSizeDoNotComeBack) {
    StringGrid sg2 = tableWithOldTournament();
    // Shrinking puts the filled rows 2 to 4 out of range; when the page makes the grid grow to 6
    // rows, their old texts must not show again.
    sg2.setRowCount(2);
    placePageColumns(
        scratchOf(
            {{"Nr", "Pelaaja"}, {"1.", "A"}, {"2.", "B"}, {"3.", "C"}, {"4.", "D"}, {"5.", "E"}}),
        sg2);
    ASSERT_EQ(sg2.rowCount(), 6);
    for (int row = 1; row < 6; ++row) {
        EXPECT_EQ(sg2.cell(kCols.colPlayer, row), std::string(1, static_cast<char>('A' + row - 1)));
        for (const int col : {0, 2, 5, 9})
            EXPECT_EQ(sg2.cell(col, row), "") << col << "," << row;
    }
}

TEST(PageColumns, TableKeepsTitleRowAndOneRowAtLeast) {
    StringGrid sg2 = tableWithOldTournament();
    // A blank scratch table matches nothing: the old cells are cleared, but the grid keeps its own
    // titles.
    placePageColumns(StringGrid(2, 2, 0, 0), sg2);
    EXPECT_EQ(sg2.rowCount(), 2);
    for (int col = 0; col < kResultsColumns; ++col)
        EXPECT_EQ(sg2.cell(col, 1), "");
    EXPECT_EQ(sg2.cell(kCols.colPoints, 0), "Pisteet");

    StringGrid titlesOnly = scratchOf({{"Nr", "Pelaaja"}});
    // A title row alone would give a row count of 1, yet the grid stays at 2.
    placePageColumns(titlesOnly, sg2);
    EXPECT_EQ(sg2.rowCount(), 2);
}

TEST(PageColumns, TitlesMatchExactlyAndUnknownColumnsAreDropped) {
    StringGrid sg2 = resultsTable(2);
    // "pelaaja" differs in case and "Pisteet " by a trailing blank, so neither matches; the points
    // come out as "2", not "9".
    placePageColumns(scratchOf({{"Nr", "pelaaja", "Kommentti", "Pisteet ", "Pisteet"},
                                {"1.", "Aho", "hyv\xE4", "9", "2"}}),
                     sg2);
    for (int col = 0; col < kResultsColumns; ++col) {
        if (col != kCols.colPoints) {
            EXPECT_EQ(sg2.cell(col, 1), "") << col;
        }
    }
    EXPECT_EQ(sg2.cell(kCols.colPoints, 1), "2");
}

TEST(PageColumns, PageColumnNeverMovesLeftAndFillsEveryMatch) {
    StringGrid sg2 = resultsTable(2);
    // Two grid columns carry the same title; both take the page column.
    sg2.setCell(kCols.colComparison, 0, "Pisteet");
    placePageColumns(scratchOf({{"Nr", "Seura", "X", "Y", "Z", "Q", "Pelaaja", "Pisteet"},
                                {"1.", "OSY", "x", "y", "z", "q", "Aho", "3"}}),
                     sg2);
    // "Pelaaja" stands at page column 6, right of the grid's player column: not placed.
    EXPECT_EQ(sg2.cell(kCols.colPlayer, 1), "");
    EXPECT_EQ(sg2.cell(kCols.colClub, 1), "OSY");
    // "Pisteet" at page column 7 may go to grid column 8 but not to column 4.
    EXPECT_EQ(sg2.cell(kCols.colPoints, 1), "");
    EXPECT_EQ(sg2.cell(kCols.colComparison, 1), "3");

    // With "Pisteet" at page column 1, both grid columns 4 and 8 lie to its right, so the one page
    // column fills both.
    StringGrid both = resultsTable(2);
    both.setCell(kCols.colComparison, 0, "Pisteet");
    placePageColumns(scratchOf({{"Nr", "Pisteet"}, {"1.", "4"}}), both);
    EXPECT_EQ(both.cell(kCols.colPoints, 1), "4");
    EXPECT_EQ(both.cell(kCols.colComparison, 1), "4");
}

TEST(PageColumns, RowNumberColumnIsNeverTaken) {
    StringGrid sg2 = resultsTable(3);
    // Even a page whose first column carries a title of the grid leaves column 0 alone.
    sg2.setCell(0, 0, "Pelaaja");
    // Page column 0 may still go to grid column 1, which carries the same title.
    placePageColumns(scratchOf({{"Pelaaja", "Nr"}, {"Aho", "1."}, {"Berg", "2."}}), sg2);
    for (int row = 1; row < 3; ++row) {
        EXPECT_EQ(sg2.cell(0, row), "");
        EXPECT_EQ(sg2.cell(kCols.colPlayer, row), row == 1 ? "Aho" : "Berg");
    }
}
