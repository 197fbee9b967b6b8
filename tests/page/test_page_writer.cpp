/*
 * Checks the exact bytes that writeTournamentPage produces, mostly against whole fixture pages,
 * and the file name proposed for them. A test fills a results grid, chooses the shown columns
 * through their widths, and writes it with a title, a date and round controls. The writer takes
 * the grid as it stands, so showing, hiding or moving has to be done before the call. Some of the
 * fixtures are read by the reader tests too, so a change to one has to fit both sides.
 */
#include "PageTestSupport.h"

#include "common/Text.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::pagetest;

namespace {

// Mode 0 means full rounds with the count "1"; the "5" belongs to partial rounds and is not
// written.
const RoundControls kOneFullRound{0, "1", "5"};

// A Pikapeli table with two rated players; the club and comparison cells are filled even
// though their columns start hidden.
StringGrid twoPlayers() {
    StringGrid sg2 = resultsTable(3);
    showPikapeli(sg2);
    setRow(sg2, 1,
           {{1, "Aho"},
            {2, "OSY"},
            {3, "A"},
            {4, "1.5"},
            {5, "1600"},
            {6, "1610"},
            {7, "+10"},
            {8, "v1"},
            {9, "1."}});
    setRow(sg2, 2,
           {{1, "Berg"},
            {2, "TuTS"},
            {3, "B"},
            {4, "0.5"},
            {5, "1500"},
            {6, "1490"},
            {7, "-10"},
            {8, "v2"},
            {9, "2."}});
    return sg2;
}

// A table showing only the player and the points.
StringGrid narrowTable(int rowCount) {
    StringGrid sg2 = resultsTable(rowCount);
    showOnly(sg2, {});
    return sg2;
}

std::string bodyLineOf(const std::string& page) {
    // The body line with the round marker is the seventh line of a page, index 6; at() throws if
    // the page is shorter.
    return splitLines(page).at(6);
}

} // namespace

TEST(PageWriter, EmptyTableGivesNumberAndBreaks) {
    StringGrid sg2 = resultsTable();
    showPikapeli(sg2);
    EXPECT_EQ(writeTournamentPage("Pikapeli", "14.12.2026", kOneFullRound, sg2),
              fixture("empty_table.html"));
}

TEST(PageWriter, OneBlankIsABreakButTwoBlanksStay) {
    StringGrid sg2 = resultsTable();
    showPikapeli(sg2);
    // Only a cell of exactly one blank becomes a break. Two or three blanks stay, and so do the
    // blanks at the edges of " 1" and "1500 ".
    setRow(sg2, 1, {{1, " "}, {3, "  "}, {4, " 1"}, {5, "1500 "}, {7, "   "}, {9, " "}});
    EXPECT_EQ(writeTournamentPage("Blankot", "01.02.2026", {0, "2", "5"}, sg2),
              fixture("blanks.html"));
}

TEST(PageWriter, TitleDateAndCellsAreEscapedButOwnBreaksAreNot) {
    StringGrid sg2 = resultsTable();
    showPikapeli(sg2);
    // Each "&" is escaped, even one that already begins an entity: "a&amp;b" goes out as
    // "a&amp;amp;b". A typed "<BR>" becomes "&lt;BR&gt;", so it is shown as text and is not mixed
    // up with the break the writer puts in itself.
    setRow(sg2, 1,
           {{1, "Matti & Maija"},
            {3, "<b>"},
            {4, "1"},
            {5, "<BR>"},
            {6, "a&amp;b"},
            {7, ">"},
            {9, "&"}});
    EXPECT_EQ(writeTournamentPage("A<B & C>", "01.02.2026", kOneFullRound, sg2),
              fixture("escaped.html"));
}

TEST(PageWriter, HiddenColumnIsMissingInEveryRowAndBackWhenShown) {
    StringGrid sg2 = twoPlayers();
    EXPECT_EQ(writeTournamentPage("Pikapeli", "14.12.2026", kOneFullRound, sg2),
              fixture("club_hidden.html"));
    // A width is enough to bring the column back with its title and texts, since hiding never
    // removed them from the cells.
    sg2.setColWidth(kCols.colClub, 50);
    EXPECT_EQ(writeTournamentPage("Pikapeli", "14.12.2026", kOneFullRound, sg2),
              fixture("club_shown.html"));
}

TEST(PageWriter, ZeroWidthAndTheLastColumnAreNeverWritten) {
    StringGrid sg2 = twoPlayers();
    const std::string before = writeTournamentPage("Pikapeli", "14.12.2026", kOneFullRound, sg2);
    // The last column stays out although it now has a width, a title and a cell text; the page
    // must equal the one written before.
    sg2.setColWidth(kCols.colParking, 30);
    sg2.setCell(kCols.colParking, 0, "Pys\xE4k\xF6inti");
    sg2.setCell(kCols.colParking, 1, "P");
    EXPECT_EQ(writeTournamentPage("Pikapeli", "14.12.2026", kOneFullRound, sg2), before);

    sg2.setColWidth(kCols.colChange, 0);
    const std::string page = writeTournamentPage("Pikapeli", "14.12.2026", kOneFullRound, sg2);
    EXPECT_EQ(page.find("Muutos"), std::string::npos);
    EXPECT_EQ(page.find("+10"), std::string::npos);
    // The column after the hidden one is still there, so only the one with zero width was dropped.
    EXPECT_NE(page.find("Sija"), std::string::npos);
}

TEST(PageWriter, TitleRowIsWrittenAsTheGridHoldsIt) {
    StringGrid sg2 = narrowTable(2);
    // An empty title and a title of one blank are both shown here: unlike data cells they are
    // written as they are, without a break, though markup characters are still escaped.
    sg2.setColWidth(kCols.colComparison, 45);
    sg2.setCell(kCols.colComparison, 0, "");
    sg2.setCell(kCols.colPlace, 0, " ");
    sg2.setColWidth(kCols.colPlace, 35);
    sg2.setCell(kCols.colClub, 0, "Seura & <Kerho>");
    sg2.setColWidth(kCols.colClub, 50);
    const std::vector<std::string> lines =
        splitLines(writeTournamentPage("T", "01.01.2026", kOneFullRound, sg2));
    // The range stops before index 16: "<TR>" at 9, then the six shown columns at 10 to 15 in grid
    // order.
    const std::vector<std::string> titleRow(lines.begin() + 9, lines.begin() + 16);
    EXPECT_EQ(titleRow, (std::vector<std::string>{
                            "<TR>",
                            "<TD><P ALIGN=LEFT>Nr</P></TD>",
                            "<TD><P ALIGN=LEFT>Pelaaja</P></TD>",
                            "<TD><P ALIGN=LEFT>Seura &amp; &lt;Kerho&gt;</P></TD>",
                            "<TD><P ALIGN=LEFT>Pisteet</P></TD>",
                            "<TD><P ALIGN=LEFT></P></TD>",
                            "<TD><P ALIGN=LEFT> </P></TD>",
                        }));
    EXPECT_EQ(lines.at(16), "</TR>");
}

TEST(PageWriter, RunningNumbersFollowTheRowsAfterAMove) {
    StringGrid sg2 = narrowTable(4);
    // The texts in column 0 are there to be ignored; the numbers on the page come from the
    // position of each row.
    setRow(sg2, 1, {{0, "9"}, {1, "Aho"}, {4, "2"}});
    setRow(sg2, 2, {{0, "x"}, {1, "Berg"}, {4, "1"}});
    setRow(sg2, 3, {{1, "Cajander"}, {4, "0"}});
    // Cajander moves from row 3 to row 1 and becomes number 1, while Aho and Berg go down by one.
    sg2.moveRow(3, 1);
    EXPECT_EQ(writeTournamentPage("Siirrot", "03.03.2026", kOneFullRound, sg2),
              fixture("moved_rows.html"));
}

TEST(PageWriter, PartialRoundsMarkerWithSevenRounds) {
    StringGrid sg2 = resultsTable();
    showKetjukilpailu(sg2);
    sg2.setColWidth(kCols.colPlace, 35);
    // Mode 1 picks the last count, so the page says 7 and the "2" for full rounds is left out. The
    // reader tests use this same page and expect item 2 for it.
    setRow(sg2, 1, {{1, "Aho"}, {2, "OSY"}, {4, "5.5"}, {8, "12"}, {9, "1."}});
    EXPECT_EQ(writeTournamentPage("Ketjukilpailu", "05.03.2026", {1, "2", "7"}, sg2),
              fixture("partial_7.html"));
}

TEST(PageWriter, TypedAndEmptyRoundCountsAreWrittenAsShown) {
    // The count is written as typed, without a check that it is a number. The reader finds no item
    // for such a count and leaves the selector without selection.
    EXPECT_EQ(writeTournamentPage("Muu", "06.03.2026", {0, "3x", "6"}, narrowTable(2)),
              fixture("round_typed.html"));
    EXPECT_EQ(writeTournamentPage("Muu", "06.03.2026", {1, "1", ""}, narrowTable(2)),
              fixture("round_empty.html"));
}

TEST(PageWriter, TitleWithFinnishLettersKeepsItsBytes) {
    StringGrid sg2 = narrowTable(2);
    // Each letter beyond ASCII is one byte here and must come out as that same byte, neither as an
    // entity nor as a longer sequence.
    setRow(sg2, 1, {{1, "H\xE4kkinen"}, {4, "\xBD"}});
    EXPECT_EQ(writeTournamentPage("P\xE4\xE4si\xE4isottelu \xD6ljym\xE4ki", "13.04.2026",
                                  kOneFullRound, sg2),
              fixture("title_umlaut.html"));
}

TEST(PageWriter, RoundMarkerFollowsTheRoundMode) {
    struct Case {
        RoundControls rounds;
        const char* bodyLine;
    };
    // Mode 0 writes the first count with the full marker; 1 and -1 both write the second count
    // with the partial one, so a mode without selection counts as partial.
    const Case cases[] = {
        {{0, "2", "9"}, "<BODY><!--TAYSIK--><!--KIERROKSIA2-->"},
        {{1, "2", "9"}, "<BODY><!--VAJAAK--><!--KIERROKSIA9-->"},
        {{-1, "2", "12"}, "<BODY><!--VAJAAK--><!--KIERROKSIA12-->"},
        {{0, "", "5"}, "<BODY><!--TAYSIK--><!--KIERROKSIA-->"},
        // A typed count cannot close the comment and put markup on the published page.
        {{0, "1--><script>", "5"}, "<BODY><!--TAYSIK--><!--KIERROKSIA1--&gt;&lt;script&gt;-->"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyLine);
        EXPECT_EQ(bodyLineOf(writeTournamentPage("T", "01.01.2026", c.rounds, narrowTable(2))),
                  c.bodyLine);
    }
}

TEST(PageWriter, EveryLineEndsWithCrLfAndNoEndStandsAlone) {
    const std::string page =
        writeTournamentPage("Pikapeli", "14.12.2026", kOneFullRound, twoPlayers());
    // Without this a page of under two bytes would make size() - 2 wrap round, and substr would
    // throw.
    ASSERT_GE(page.size(), 2u);
    EXPECT_EQ(page.substr(page.size() - 2), "\r\n");
    std::size_t cr = 0;
    std::size_t lf = 0;
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        cr += page[i] == '\r';
        lf += page[i] == '\n';
        // A pair is counted at its CR, and the bound is tested before the next byte is read. If
        // both single counts equal the pairs, no CR or LF stands alone.
        pairs += page[i] == '\r' && i + 1 < page.size() && page[i + 1] == '\n';
    }
    EXPECT_EQ(cr, pairs);
    EXPECT_EQ(lf, pairs);
    // As many line ends as lines means that the last line is ended too.
    EXPECT_EQ(pairs, splitLines(page).size());
}

TEST(ProposedPageName, TitleAndDateWithDotsMadeUnderscores) {
    struct Case {
        const char* title;
        const char* date;
        const char* name;
    };
    // Title and date are joined with nothing between them. Dots in either become "_" one by one,
    // so ".." gives "__", while blanks stay, even at the end.
    const Case cases[] = {
        {"Pikapeli", "14.12.2026", "Pikapeli14_12_2026"},
        {"Syys.turnaus", "01.10.2025", "Syys_turnaus01_10_2025"},
        {"", "01.10.2025", "01_10_2025"},
        {"Kes\xE4 ..kisa ", "", "Kes\xE4 __kisa "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(proposedPageName(c.title, c.date), c.name) << c.title << " + " << c.date;
}
