/*
 * Writes tournaments as pages, opens the pages again and compares, which ties writeTournamentPage,
 * readTournamentPage and placePageColumns together. openPage follows the path of opening a file:
 * read, place into a fresh grid, derive the round controls. Writing the opened tournament again
 * has to give the same bytes. What a page does not carry, such as hidden columns and column
 * widths, cannot come back from it, so the tests copy the widths and expect hidden cells to be
 * empty.
 */
#include "PageTestSupport.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::pagetest;

namespace {

struct Tournament {
    std::string title;
    std::string date;
    RoundControls rounds;
    StringGrid sg2;
};

// Reads a page into a fresh table laid out like `layout` (same widths), as opening it does.
Tournament openPage(const std::string& page, const StringGrid& layout, TournamentPageData& data) {
    data = readTournamentPage(page);
    StringGrid sg2 = resultsTable(2);
    // The page holds no widths, and the writer leaves out columns that are not shown; without the
    // same widths a second writing would give other columns.
    for (int col = 0; col < kResultsColumns; ++col)
        sg2.setColWidth(col, layout.colWidth(col));
    placePageColumns(data.scratch, sg2);
    return {data.title.value_or(""), data.date.value_or(""), controlsShowing(data), std::move(sg2)};
}

std::string write(const Tournament& t) {
    return writeTournamentPage(t.title, t.date, t.rounds, t.sg2);
}

StringGrid pikapeliTable() {
    StringGrid sg2 = resultsTable(4);
    showPikapeli(sg2);
    setRow(sg2, 1,
           {{1, "Aho"}, {3, "A"}, {4, "2"}, {5, "1600"}, {6, "1612"}, {7, "+12"}, {9, "1."}});
    setRow(sg2, 2,
           {{1, "Berg"}, {3, "A"}, {4, "1"}, {5, "1550"}, {6, "1549"}, {7, "-1"}, {9, "2."}});
    // This row holds the blank cases: one blank, an empty text and two blanks.
    setRow(sg2, 3,
           {{1, "\xC5kerblom"}, {3, "B"}, {4, " "}, {5, "1400"}, {6, ""}, {7, "  "}, {9, "3."}});
    return sg2;
}

StringGrid ketjuTable() {
    StringGrid sg2 = resultsTable(3);
    showKetjukilpailu(sg2);
    // Column 6 is hidden in this layout; its text is there to prove that it does not reach the
    // page.
    setRow(sg2, 1, {{1, "Aho"}, {2, "OSY"}, {4, "5.5"}, {8, "12"}, {6, "piilossa"}});
    setRow(sg2, 2, {{1, "Berg"}, {2, ""}, {4, "4"}, {8, "9"}});
    return sg2;
}

StringGrid muuTable() {
    StringGrid sg2 = resultsTable(3);
    showMuuKilpailu(sg2);
    setRow(sg2, 1, {{1, "Aho"}, {2, "OSY"}, {4, "3"}, {8, "1"}, {9, "1."}});
    setRow(sg2, 2, {{1, "Berg"}, {2, "TuTS"}, {4, "1"}, {8, "2"}, {9, "2."}});
    return sg2;
}

} // namespace

TEST(PageRoundTrip, EachGameTypeComesBackToTheSameBytes) {
    struct Case {
        const char* name;
        Tournament tournament;
        int gameType;
    };
    // Only the count that belongs to the round mode is written, so the other one need not survive.
    // The types come from different places: 0 from the title "Uusi pelo", 1 from the partial
    // marker and 2 from the full marker.
    Case cases[] = {
        {"Pikapeli", {"Pikapeli", "14.12.2026", {0, "2", "5"}, pikapeliTable()}, 0},
        {"Ketjukilpailu", {"Ketjukilpailu", "05.03.2026", {1, "1", "7"}, ketjuTable()}, 1},
        {"Muu kilpailu", {"Muu", "06.03.2026", {0, "1", "12"}, muuTable()}, 2},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string page = write(c.tournament);
        TournamentPageData data;
        const Tournament back = openPage(page, c.tournament.sg2, data);
        EXPECT_EQ(data.gameType, c.gameType);
        EXPECT_EQ(back.title, c.tournament.title);
        EXPECT_EQ(back.date, c.tournament.date);
        EXPECT_EQ(back.sg2.rowCount(), c.tournament.sg2.rowCount());
        // The opened grid has an empty column 0, so equal bytes also show that the writer makes
        // the running numbers itself.
        EXPECT_EQ(write(back), page);
    }
}

TEST(PageRoundTrip, ShownCellsReturnAndHiddenOnesStayEmpty) {
    const StringGrid sg2 = pikapeliTable();
    TournamentPageData data;
    const Tournament back =
        openPage(write({"Pikapeli", "14.12.2026", {0, "2", "5"}, sg2}), sg2, data);
    for (int row = 1; row < sg2.rowCount(); ++row) {
        // Column 0 and the last column are left out: the first is never placed and the last is
        // never written.
        for (int col = 1; col < kResultsColumns - 1; ++col) {
            const std::string_view before = sg2.cell(col, row);
            // A single blank is written as a break, which reads back as empty; two blanks are
            // written as they are and return.
            const std::string_view expected = !sg2.colVisible(col) || before == " " ? "" : before;
            EXPECT_EQ(back.sg2.cell(col, row), expected) << col << "," << row;
        }
        EXPECT_EQ(back.sg2.cell(0, row), "");
    }
    EXPECT_EQ(back.sg2.cell(kCols.colPoints, 3), "");
    EXPECT_EQ(back.sg2.cell(kCols.colChange, 3), "  ");

    const StringGrid ketju = ketjuTable();
    const Tournament ketjuBack =
        openPage(write({"Ketjukilpailu", "05.03.2026", {1, "1", "7"}, ketju}), ketju, data);
    EXPECT_EQ(ketjuBack.sg2.cell(kCols.colNewPelo, 1), "");
    EXPECT_EQ(ketjuBack.sg2.cell(kCols.colComparison, 1), "12");
    EXPECT_EQ(data.partialRoundsIndex, 2);
    // The full count "1" was set in the controls but not written, so its selector stays untouched.
    EXPECT_EQ(data.fullRoundsIndex, std::nullopt);
}

TEST(PageRoundTrip, TextsWithMarkupCharactersComeBackWhole) {
    StringGrid sg2 = resultsTable(3);
    showPikapeli(sg2);
    // These cells hold what the reader itself looks for: links, cell starts, row ends, breaks and
    // markers. Written as entities, they are not taken for page structure. The cell "&amp;" goes
    // out as "&amp;amp;" and is decoded once, back to "&amp;".
    setRow(sg2, 1, {{1, "<a href=\"x\">Nimi</a>"}, {3, "</TR>"}, {4, "1"}, {9, "&amp;"}});
    setRow(sg2, 2,
           {{1, "<TD><P ALIGN=LEFT>kaksi"},
            {3, "a<BR>b"},
            {5, "<!--Title-->x<"},
            {6, "Uusi pelo"},
            {7, "<!--VAJAAK--><!--KIERROKSIA5-->"}});
    const Tournament tournament{"A<B & C>", "1.1.<2026>", {0, "2", "5"}, sg2};
    const std::string page = write(tournament);
    TournamentPageData data;
    const Tournament back = openPage(page, sg2, data);
    EXPECT_EQ(back.title, "A<B & C>");
    EXPECT_EQ(back.date, "1.1.<2026>");
    EXPECT_EQ(data.gameType, 0);
    // The marker text in the last cell asks for partial rounds; the one real marker, for full
    // rounds, has to win.
    EXPECT_TRUE(data.fullMarkerSeen);
    EXPECT_FALSE(data.partialMarkerSeen);
    EXPECT_EQ(data.partialRoundsIndex, std::nullopt);
    ASSERT_EQ(back.sg2.rowCount(), 3);
    for (int row = 1; row < 3; ++row) {
        for (int col = 1; col < kResultsColumns - 1; ++col) {
            if (sg2.colVisible(col)) {
                EXPECT_EQ(back.sg2.cell(col, row), sg2.cell(col, row)) << col << "," << row;
            }
        }
    }
    EXPECT_EQ(write(back), page);
}

TEST(PageRoundTrip, PageOfRawTextFromBeforeEscapingReadsAsBefore) {
    // Here the texts stand unescaped. The title is cut at its raw "<" and gives "A", but a cell
    // runs on to "</P>" and so keeps "<MM>", and an "&" that begins no known entity stays.
    const std::string page = pageOf({
        "<BODY><!--TAYSIK--><!--KIERROKSIA1-->",
        "<P><U><FONT SIZE=4><B><!--Title-->A<B <!--Date-->01.10.2025</B></U></FONT></P>",
        "<TABLE BORDER=1 CELLPADDING=2 CELLSPACING=3>",
        "<TR>",
        "<TD><P ALIGN=LEFT>Nr</P></TD>",
        "<TD><P ALIGN=LEFT>Pelaaja</P></TD>",
        "</TR>",
        "<TR>",
        "<TD><P ALIGN=LEFT>1.</P></TD>",
        "<TD><P ALIGN=LEFT>Matti & Maija <MM></P></TD>",
        "</TR>",
        "</TABLE></BODY></HTML>",
    });
    const TournamentPageData data = readTournamentPage(page);
    EXPECT_EQ(data.title, "A");
    EXPECT_EQ(data.date, "01.10.2025");
    EXPECT_EQ(data.scratch.cell(1, 1), "Matti & Maija <MM>");
}
