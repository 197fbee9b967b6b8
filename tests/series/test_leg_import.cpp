/*
 * Checks how a tournament page becomes a leg of a series, from reading one cell of a page line up
 * to the whole table and the kept page bodies. The import tests build a series, take pages into it
 * and compare columns of sg5 below the header row, so the expected lists also fix the row order
 * left by the standings. The points of leg n are in column 8 + n and its page body in legPages[n],
 * and the order of the imports matters, because a later import works on the rows and pages left by
 * the earlier ones. Refused pages are checked by comparing the state before and after. The last
 * test sets importLeg against a plain table scan written here, over random tables and pages, and
 * both must end with the same cells.
 */
#include "SeriesTestSupport.h"
#include "common/Errors.h"
#include "common/Text.h"
#include "page/CrosstablePage.h"
#include "series/LegImport.h"
#include "series/Standings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace tk;
using namespace tk::test;

namespace {

using Texts = std::vector<std::string>;

// The body of leg_abc.html between its body tags.
std::string abcBody() {
    // The 6 is the length of the body tag. The fixture has nothing between the end of its table
    // and the closing body tag, so the line end that the kept body has is added here.
    const std::string page = fixturePage("leg_abc.html");
    const auto from = page.find("<BODY>") + 6;
    return page.substr(from, page.find("</BODY>") - from) + "\r\n";
}

} // namespace

TEST(PageCellText, CellLines) {
    struct Case {
        const char* line;
        const char* text;
    };
    // The text runs from the opening paragraph tag to its end tag. An upper-case BR is dropped but
    // a lower-case one stays, a link gives just its text, and entities are left undecoded at this
    // level. A cell whose end tag is missing counts as an empty cell, not as no cell.
    const Case cases[] = {
        {"<TD><P ALIGN=LEFT>Virtanen</P></TD>", "Virtanen"},
        {"<TD><P ALIGN=LEFT><BR></P></TD>", ""},
        {"<td><p align=left>pieni</p></td>", "pieni"},
        {"<TD><P ALIGN=LEFT>a<BR>b<br>c</P></TD>", "ab<br>c"},
        {"<TD><P ALIGN=LEFT><a href=\"x.php?nimi=M%E4ki\">M\xE4ki</a></P></TD>", "M\xE4ki"},
        {"<TD><P ALIGN=LEFT><A HREF=\"y\">Nimi</A></P></TD>", "Nimi"},
        {"<TD><P ALIGN=LEFT>ilman loppua", ""},
        {"<TD BGCOLOR=\"#CCCCCC\"><P ALIGN=LEFT>9</P></TD>", "9"},
        {"<TD><P ALIGN=LEFT>Oy &amp; Ab</P></TD>", "Oy &amp; Ab"},
        {"<P ALIGN=LEFT></P>", ""},
    };
    for (const Case& c : cases) {
        const auto text = pageCellText(c.line);
        // Stops before the dereference below, which needs a value.
        ASSERT_TRUE(text.has_value()) << c.line;
        EXPECT_EQ(*text, c.text) << c.line;
    }
    // No value means that the line is no cell at all, which a caller can tell from the empty text
    // of an empty cell.
    for (const char* line : {"<TR>", "</TR>", "<P ALIGN=CENTER>x</P>", "", "<P ALIGN=LEFT"})
        EXPECT_FALSE(pageCellText(line).has_value()) << line;
}

TEST(LegNumber, PromptAndChecks) {
    EXPECT_EQ(legNumberPrompt(8), "Anna osakilpailun numero 1-8?");
    const SeriesState s = newSeries(8, 4);
    // Starts at a value outside the series, so that the 3 below can only come from the check
    // itself.
    int leg = -5;
    EXPECT_EQ(checkLegNumber(s, "", leg), LegNumberCheck::Cancel);
    EXPECT_EQ(checkLegNumber(s, "3", leg), LegNumberCheck::Ok);
    EXPECT_EQ(leg, 3);
    EXPECT_EQ(checkLegNumber(s, "8", leg), LegNumberCheck::Ok);
    // A whole number outside 1 to 8 is refused by the return value, while text that is no whole
    // number throws. A single space is such text, though an empty answer means cancel.
    for (const char* refused : {"9", "0", "-1"})
        EXPECT_EQ(checkLegNumber(s, refused, leg), LegNumberCheck::Refused) << refused;
    for (const char* bad : {"x", "3.", " "})
        EXPECT_THROW(checkLegNumber(s, bad, leg), ConvertError) << bad;
    // With no series created there are no legs, so even 1 is refused.
    EXPECT_EQ(checkLegNumber(SeriesState(), "1", leg), LegNumberCheck::Refused);
    EXPECT_STREQ(kOpenOrCreateFirst, "Avaa tai luo ensin kokonaiskilpailu!");
}

TEST(ImportLeg, FirstLegOfANewSeries) {
    SeriesState s = newSeries(8, 4);
    importLeg(s, fixturePage("leg_abc.html"), 1);
    // The header row counts too: three players make four rows.
    EXPECT_EQ(s.sg5.rowCount(), 4);
    EXPECT_EQ(column(s, 1), (Texts{"A", "B", "C"}));
    // League points follow the place, 13 minus the place: 12, 11 and 10.
    EXPECT_EQ(column(s, 9), (Texts{"12", "11", "10"}));
    EXPECT_EQ(column(s, 4), (Texts{"1500", "1400", "1300"}));
    EXPECT_EQ(column(s, s.seriesColBest), (Texts{"12", "11", "10"}));
    // New ratings are taken from the last leg, and this is leg 1 of 8.
    EXPECT_EQ(column(s, s.seriesColNewPelo), (Texts{"", "", ""}));
    EXPECT_EQ(column(s, 10), (Texts{"", "", ""}));
    EXPECT_EQ(s.kind, kKindLiiga);
    ASSERT_EQ(s.legPages.size(), 2u);
    EXPECT_EQ(s.legPages[1], abcBody());
    EXPECT_TRUE(s.legPages[1].starts_with("<!--TAYSIK--><!--KIERROKSIA2-->\r\n<P><U>"));
    EXPECT_TRUE(s.legPages[1].ends_with("</TR>\r\n</TABLE>\r\n"));
}

TEST(ImportLeg, ACrosstablePageIsRefusedAndChangesNothing) {
    SeriesState s = newSeries(8, 4);
    importLeg(s, fixturePage("leg_abc.html"), 1);
    const SeriesState before = s;
    const CrosstablePageData evening{bergerCrosstable({"A", "B", "C"}, 1), defaultTieBreakOrder()};
    const std::string page = writeCrosstablePage("Pikapeli", "14.12.2026", evening, {});
    // The exception is caught by hand because its message is checked as well as its type; FAIL
    // ends the test if nothing is thrown.
    try {
        importLeg(s, page, 2);
        FAIL() << "a crosstable page was taken as a leg";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), kCrosstableNoLeg);
    }
    EXPECT_EQ(s.legPages, before.legPages);
    EXPECT_EQ(column(s, 10), column(before, 10));
}

TEST(ImportLeg, TheSamePageAsTheSecondLegAddsNoRows) {
    SeriesState s = newSeries(8, 4);
    importLeg(s, fixturePage("leg_abc.html"), 1);
    importLeg(s, fixturePage("leg_abc.html"), 2);
    EXPECT_EQ(s.sg5.rowCount(), 4);
    EXPECT_EQ(column(s, 10), (Texts{"12", "11", "10"}));
    // The players are found by name in their old rows, and both legs count: 12 + 12 = 24 for A.
    EXPECT_EQ(column(s, s.seriesColBest), (Texts{"24", "22", "20"}));
    EXPECT_EQ(s.legPages.size(), 3u);
    EXPECT_EQ(s.legPages[2], s.legPages[1]);
}

TEST(ImportLeg, FourPlayersTiedForFirstShareTheirPoints) {
    SeriesState s = newSeries(8, 4);
    importLeg(s, fixturePage("leg_four_tied.html"), 1);
    EXPECT_EQ(column(s, 1), (Texts{"A", "B", "C", "D", "E"}));
    // The tied players share the points of the places they fill: (12 + 11 + 10 + 9) / 4 = 10.5. E
    // is fifth and gets 13 - 5 = 8.
    EXPECT_EQ(column(s, 9), (Texts{"10.5", "10.5", "10.5", "10.5", "8"}));
}

TEST(ImportLeg, PointsNeverFallBelowZero) {
    SeriesState s = newSeries(8, 4);
    importLeg(s, fixturePage("leg_fourteen.html"), 1);
    const Texts legs = column(s, 9);
    ASSERT_EQ(legs.size(), 14u);
    EXPECT_EQ(legs[0], "12");
    EXPECT_EQ(legs[10], "2");
    // Place 12 gives 1 point and place 13 gives 0, and the two share them: 0.5 each. Place 14
    // would come to -1 and is held at 0.
    EXPECT_EQ(legs[11], "0.5"); // 12-13.
    EXPECT_EQ(legs[12], "0.5");
    EXPECT_EQ(legs[13], "0");
    EXPECT_EQ(s.sg5.cell(1, 12), "P12");
}

TEST(ImportLeg, AChainPageSwitchesTheKindAndTakesThePointsScored) {
    SeriesState s = newSeries(6, 4);
    importLeg(s, fixturePage("leg_chain.html"), 1);
    // The series was created as a league, and the page changes its kind before the points are
    // read, so the points are the scores on the page and not 12, 11 and 10.
    EXPECT_EQ(s.kind, kKindKetju);
    EXPECT_EQ(column(s, 1), (Texts{"M\xE4ki Pekka", "Virtanen", "Koski"}));
    EXPECT_EQ(column(s, 9), (Texts{"3.5", "2", "0.5"}));
    EXPECT_EQ(column(s, 2), (Texts{"TuSK", "Oy & Ab", ""}));
    EXPECT_EQ(s.sg5.colWidth(s.seriesColClub), 50);
    // A width of -1 hides the column: the chain competition shows clubs and no ratings.
    EXPECT_EQ(s.sg5.colWidth(s.seriesColOldPelo), -1);
    EXPECT_EQ(s.sg5.colWidth(s.seriesColNewPelo), -1);
    EXPECT_EQ(column(s, s.seriesColBest), (Texts{"3.5", "2", "0.5"}));
}

TEST(ImportLeg, PointsOfTheOtherKindAreNotTaken) {
    // A league page read while the page itself says chain competition: no "Pisteet" column is
    // looked at in the league, no "Sija" column in the chain competition.
    SeriesState s = newSeries(6, 4);
    std::string page = fixturePage("leg_abc.html");
    page = replaceFirst(page, "<!--TAYSIK-->", "<!--VAJAAK-->");
    importLeg(s, page, 1);
    EXPECT_EQ(s.kind, kKindKetju);
    EXPECT_EQ(column(s, 9), (Texts{"4", "2", "0"})); // the "Pisteet" texts
    // The kind is set back by hand to show that the next page switches it again.
    s.kind = kKindLiiga;
    importLeg(s, fixturePage("leg_chain.html"), 2);
    EXPECT_EQ(s.kind, kKindKetju);
    s.kind = -1; // no kind selected: no leg points at all
    // Without its marker the page leaves the kind at -1, so neither points column is chosen. The
    // six rows are the three players of each of the two pages.
    importLeg(s, replaceFirst(fixturePage("leg_abc.html"), "<!--TAYSIK-->", ""), 3);
    EXPECT_EQ(column(s, 11), (Texts{"", "", "", "", "", ""}));
}

TEST(ImportLeg, APlayerFirstSeenInLegThreeGetsClubAndRatingFromIt) {
    SeriesState s = newSeries(8, 4);
    importLeg(s, fixturePage("leg_abc.html"), 1);
    // Leg 2 is left out; a leg may be taken in although the one before it is missing.
    importLeg(s, fixturePage("leg_late_player.html"), 3);
    EXPECT_EQ(s.sg5.rowCount(), 5);
    // D: 12 points from leg 3 only; A: 12 + 11.
    EXPECT_EQ(column(s, 1), (Texts{"A", "D", "B", "C"}));
    EXPECT_EQ(column(s, 11), (Texts{"11", "12", "", ""}));
    EXPECT_EQ(column(s, s.seriesColBest), (Texts{"23", "12", "11", "10"}));
    EXPECT_EQ(s.sg5.cell(s.seriesColClub, 2), "TuSK");
    EXPECT_EQ(s.sg5.cell(s.seriesColOldPelo, 2), "1600");
    // A known player keeps club and rating before the series.
    EXPECT_EQ(s.sg5.cell(s.seriesColClub, 1), "");
    EXPECT_EQ(s.sg5.cell(s.seriesColOldPelo, 1), "1500");
}

TEST(ImportLeg, ANewPlayerTakesTheFirstBlankRow) {
    SeriesState s = newSeries(8, 4);
    // The table is filled by hand: one header row and three rows, the middle one with a single
    // space as its name, which counts as blank.
    s.sg5.setRowCount(4);
    s.sg5.setCell(1, 1, "B");
    s.sg5.setCell(1, 2, " ");
    s.sg5.setCell(1, 3, "Z");
    // Column 9 is leg 1. Z is not on the page, so these 5 points must survive the import of leg 2
    // and be the whole of Z's total.
    s.sg5.setCell(9, 3, "5");
    importLeg(s, fixturePage("leg_abc.html"), 2);
    // A lands in the blank row 2, C in a new row; B keeps its row.
    EXPECT_EQ(s.sg5.rowCount(), 5);
    EXPECT_EQ(column(s, 1), (Texts{"A", "B", "C", "Z"}));
    EXPECT_EQ(column(s, 10), (Texts{"12", "11", "10", ""}));
    EXPECT_EQ(column(s, s.seriesColBest), (Texts{"12", "11", "10", "5"}));
}

TEST(ImportLeg, TheLastLegBringsTheNewRatings) {
    SeriesState s = newSeries(4, 3);
    importLeg(s, fixturePage("leg_abc.html"), 1);
    s.sg5.setCell(s.seriesColNewPelo, 3, "1299"); // typed for C
    // The series has 4 legs, so this is the last one. A and D are on its page and get new ratings;
    // B and C are not, so B stays empty and the rating typed for C is kept.
    importLeg(s, fixturePage("leg_late_player.html"), 4);
    EXPECT_EQ(column(s, 1), (Texts{"A", "D", "B", "C"}));
    EXPECT_EQ(column(s, s.seriesColNewPelo), (Texts{"1515", "1610", "", "1299"}));
    EXPECT_EQ(column(s, s.seriesColOldPelo), (Texts{"1500", "1600", "1400", "1300"}));
}

TEST(ImportLeg, AbsentPlayersKeepTheirPointsOfTheLeg) {
    SeriesState s = newSeries(8, 4);
    importLeg(s, fixturePage("leg_abc.html"), 2);
    // Leg 2 is taken in a second time from another page. A's 12 is overwritten with 11 and D comes
    // in with 12, while B and C keep the 11 and 10 of the first page.
    importLeg(s, fixturePage("leg_late_player.html"), 2);
    EXPECT_EQ(column(s, 1), (Texts{"D", "A", "B", "C"}));
    EXPECT_EQ(column(s, 10), (Texts{"12", "11", "11", "10"}));
}

TEST(ImportLeg, AnEarlierLegDropsTheKeptPagesOfLaterOnes) {
    SeriesState s = newSeries(8, 4);
    for (int n = 1; n <= 5; ++n)
        importLeg(s, fixturePage("leg_abc.html"), n);
    ASSERT_EQ(s.legPages.size(), 6u);
    importLeg(s, fixturePage("leg_four_tied.html"), 3);
    // Index 0 and legs 1 to 3 remain. The page of leg 3 is the new one, as its shared place 1-4.
    // shows.
    EXPECT_EQ(s.legPages.size(), 4u);
    EXPECT_EQ(s.legPages[1], abcBody());
    EXPECT_NE(s.legPages[3].find("1-4."), std::string::npos);
    // Points of legs 4 and 5 stay in the table, and leg 3 is now A's worst.
    EXPECT_EQ(s.sg5.cell(1, 1), "A");
    // Four of the five legs count. The star marks the one left out, so the total is 4 * 12 = 48
    // without the 10.5.
    EXPECT_EQ(s.sg5.cell(11, 1), "*10.5");
    EXPECT_EQ(s.sg5.cell(12, 1), "12");
    EXPECT_EQ(s.sg5.cell(13, 1), "12");
    EXPECT_EQ(s.sg5.cell(s.seriesColBest, 1), "48");
}

TEST(ImportLeg, EntitiesOfTheTournamentPageAreDecoded) {
    SeriesState s = newSeries(6, 4, kKindKetju);
    std::string page = fixturePage("leg_chain.html");
    // The text is decoded once and no more: \&amp;amp; must end as \&amp; in the table, not as a
    // bare ampersand.
    page = replaceFirst(page, ">Koski<", ">Koski &lt;jr&gt; &quot;K&quot; &amp;amp;<");
    importLeg(s, page, 1);
    EXPECT_EQ(s.sg5.cell(1, 3), "Koski <jr> \"K\" &amp;");
    EXPECT_EQ(s.sg5.cell(2, 2), "Oy & Ab");
    // The kept body is HTML and stays as the page had it.
    EXPECT_NE(s.legPages[1].find("Oy &amp; Ab"), std::string::npos);
}

TEST(ImportLeg, LineFeedEndsReadLikeCrLf) {
    SeriesState crlf = newSeries(8, 4);
    importLeg(crlf, fixturePage("leg_abc.html"), 1);
    SeriesState lf = newSeries(8, 4);
    importLeg(lf, replaceAll(fixturePage("leg_abc.html"), "\r\n", "\n"), 1);
    // The snapshot holds the kept pages too, so the body read with bare line feeds must have been
    // stored with CR LF ends.
    EXPECT_EQ(snapshot(lf), snapshot(crlf));
}

TEST(ImportLeg, APageWithoutBodyTagsIsKeptWhole) {
    SeriesState s = newSeries(8, 4);
    const std::string page = "<TR>\r\n<TD><P ALIGN=LEFT>Pelaaja</P></TD>\r\n</TR>\r\n"
                             "<TR>\r\n<TD><P ALIGN=LEFT>Aino</P></TD>\r\n</TR>\r\n";
    importLeg(s, page, 1);
    // With no body tags to cut at, the whole text is the body.
    EXPECT_EQ(s.legPages[1], page);
}

// A page that names no player (an empty file, a file that is no page, markup whose cells the
// reader cannot find) is refused: nothing of the series changes, not even the widths.
TEST(ImportLeg, APageOfNoPlayersIsRefusedAndChangesNothing) {
    // The third page has a player column whose one cell is empty. The last has a zero byte inside
    // the paragraph tag, so the cell is not found; that byte is added as a string of its own
    // because a plain literal would end at it.
    const std::string noPlayers[] = {
        "",
        "Pelaaja;Seura\r\nAino;QSK\r\n",
        "<TR>\r\n<TD><P ALIGN=LEFT>Pelaaja</P></TD>\r\n</TR>\r\n<TR>\r\n<TD><P "
        "ALIGN=LEFT><BR></P></TD>\r\n</TR>\r\n",
        "<TR>\r\n<TD><P ALIGN=LEFT>Pelaaja</P></TD>\r\n</TR>\r\n<TR>\r\n<TD><P " +
            std::string(1, '\0') + "ALIGN=LEFT>Aino</P></TD>\r\n</TR>\r\n",
    };
    for (const std::string& page : noPlayers) {
        SeriesState s = newSeries(8, 4);
        importLeg(s, fixturePage("leg_abc.html"), 1);
        // Hides a column that a league shows, so that an import which set the widths before
        // refusing the page would be noticed.
        s.sg5.setColWidth(s.seriesColOldPelo, -1);
        const std::string before = snapshot(s);
        const auto pages = s.legPages;
        EXPECT_THROW(importLeg(s, page, 1), NoPlayersError) << page;
        EXPECT_EQ(snapshot(s), before);
        EXPECT_EQ(s.legPages, pages);
        EXPECT_EQ(s.sg5.colWidth(s.seriesColOldPelo), -1);
    }
}

TEST(ImportLeg, ALegOutsideTheSeriesIsNotImported) {
    SeriesState s = newSeries(8, 4);
    const std::string before = snapshot(s);
    // Just outside the range 1 to 8 on either side. The type of the exception is left open, but
    // the state must be untouched.
    EXPECT_ANY_THROW(importLeg(s, fixturePage("leg_abc.html"), 9));
    EXPECT_ANY_THROW(importLeg(s, fixturePage("leg_abc.html"), 0));
    EXPECT_EQ(snapshot(s), before);
}

TEST(SameLeg, TheSamePageAsAnotherLegIsNoticed) {
    SeriesState s = newSeries(8, 4);
    const std::string abc = fixturePage("leg_abc.html");
    const std::string chain = fixturePage("leg_chain.html");
    // 0 means that no other leg holds this body; it can serve so because legs are numbered from 1.
    EXPECT_EQ(legWithSameBody(s, abc, 1), 0) << "an empty series holds no page";
    importLeg(s, abc, 2);
    importLeg(s, chain, 3);

    struct Case {
        std::string page;
        int leg;
        int same;
    };
    // The same body with other line ends, or another head, is still the same page; a page
    // that differs in one cell is not.
    std::string otherHead = abc;
    // Replaces all that comes before the body tag, so the body itself stays the same.
    otherHead.replace(0, abc.find("<BODY>"), "<HTML><HEAD><TITLE>toinen</TITLE></HEAD>\n");
    std::string oneCell = abc;
    oneCell.replace(oneCell.find(">B<"), 3, ">b<");
    const Case cases[] = {
        {abc, 5, 2},       {replaceAll(abc, "\r\n", "\n"), 5, 2},
        {otherHead, 1, 2}, {abc, 2, 0}, // taking a leg in again under its own number asks nothing
        {chain, 1, 3},     {oneCell, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(legWithSameBody(s, c.page, c.leg), c.same) << c.leg << "\n" << c.page;
    // keptLegBody gives the body in the form an import stores, which is why a page can be compared
    // with the kept ones before it is taken in.
    EXPECT_EQ(keptLegBody(abc), s.legPages[2]);
}

TEST(SameLeg, Question) {
    EXPECT_EQ(sameLegQuestion(3),
              "Sama sivu on jo osakilpailu 3.\r\rLis\xE4t\xE4\xE4nk\xF6 silti?");
}

namespace {

// One player row of a generated page, all as text. The order of the fields matters, as the random
// test below fills them by position.
struct PageRow {
    std::string points, name, oldPelo, newPelo, club;
};

// A chain-competition page: its points are taken as they stand, so the test knows them.
std::string chainPage(const std::vector<PageRow>& rows) {
    // An empty text is written as a BR, the way the pages mark an empty cell, and is read back as
    // empty.
    const auto cell = [](const std::string& t) {
        return "<TD><P ALIGN=LEFT>" + (t.empty() ? std::string("<BR>") : t) + "</P></TD>\r\n";
    };
    std::string page = "<HTML>\r\n<BODY><!--VAJAAK-->\r\n<TABLE>\r\n<TR>\r\n";
    // The titles must stay in the order in which the row cells are written below, since each title
    // names the column under it.
    for (const char* title : {"Pisteet", "Pelaaja", "Vanha pelo", "Uusi pelo", "Seura"})
        page += cell(title);
    page += "</TR>\r\n";
    for (const PageRow& r : rows) {
        page += "<TR>\r\n" + cell(r.points) + cell(r.name) + cell(r.oldPelo) + cell(r.newPelo) +
                cell(r.club) + "</TR>\r\n";
    }
    return page + "</TABLE>\r\n</BODY></HTML>\r\n";
}

// The players of a page into the series table as the rule says it, by a scan of the table
// from the top for every page row: the first row with the name, else the first row whose
// name is empty or a single space, else a new row.
void enterByScanning(SeriesState& s, const std::vector<PageRow>& rows, int n) {
    StringGrid& g = s.sg5;
    // The table first grows to hold as many rows as the page has. The added rows are cleared so
    // that they count as blank in the search below.
    if (g.rowCount() < static_cast<int>(rows.size()) + 1) {
        const int old = g.rowCount();
        g.setRowCount(static_cast<int>(rows.size()) + 1);
        for (int r = old; r < g.rowCount(); ++r)
            g.clearRow(r);
    }
    const int legCol = 8 + n;
    for (const PageRow& p : rows) {
        // Row 0 is the header, so 0 can stand for not found, and both searches end as soon as row
        // is set.
        int row = 0;
        // The match is exact: Aino and aino are two players. An empty page name matches the first
        // row whose name is empty, and is then treated as a known player.
        for (int r = 1; r < g.rowCount() && row == 0; ++r)
            if (g.cell(s.seriesColPlayer, r) == p.name)
                row = r;
        if (row > 0) {
            // A known player gets the points, and the old rating from leg 1 alone; the club is
            // left as it was.
            g.setCell(legCol, row, p.points);
            if (n == 1)
                g.setCell(s.seriesColOldPelo, row, p.oldPelo);
        } else {
            for (int r = 1; r < g.rowCount() && row == 0; ++r)
                if (g.cell(s.seriesColPlayer, r).empty() || g.cell(s.seriesColPlayer, r) == " ")
                    row = r;
            // No blank row is left either, so one is added at the end. The next page rows can find
            // it by its name.
            if (row == 0) {
                row = g.rowCount();
                g.setRowCount(row + 1);
                g.clearRow(row);
            }
            g.setCell(legCol, row, p.points);
            g.setCell(s.seriesColPlayer, row, p.name);
            g.setCell(s.seriesColOldPelo, row, p.oldPelo);
            g.setCell(s.seriesColClub, row, p.club);
        }
        if (n == s.legCount)
            g.setCell(s.seriesColNewPelo, row, p.newPelo);
    }
    // The standings are computed once, after the last page row. Sorting in between would move the
    // rows and change which one is first for a repeated name or a blank.
    recomputeStandings(s);
}

} // namespace

// Each page row finds its player through a name index now. Over tables with repeated names,
// blank and single-space rows and leftovers of earlier legs, and pages with repeated and
// empty names, the table must end as the scan from the top left it.
TEST(ImportLeg, SameAsScanningTheTableForEveryRow) {
    // The fixed seed gives the same rounds on every run of a build, so the round number in a
    // failure message is enough to find the case again.
    std::mt19937 rng(13);
    const std::vector<std::string> names = {"Aino", "aino", "Bertta", "Cecilia", "", " ", "D"};
    const auto pick = [&] { return names[rng() % names.size()]; };
    for (int round = 0; round < 1500; ++round) {
        const int legs = 4 + static_cast<int>(rng() % 3);
        SeriesState s = newSeries(legs, 3, kKindKetju);
        // From 1 to 6 rows with the header, so the table may hold no player at all.
        s.sg5.setRowCount(1 + static_cast<int>(rng() % 6));
        for (int r = 1; r < s.sg5.rowCount(); ++r) {
            s.sg5.setCell(s.seriesColPlayer, r, pick());
            // Puts 0 to 4 points into one random leg of the row, as leftovers that the new totals
            // have to take in.
            s.sg5.setCell(9 + static_cast<int>(rng() % legs), r, std::to_string(rng() % 5));
        }
        std::vector<PageRow> rows;
        // Up to six rows. The ratings are built from i and so differ from row to row, which shows
        // which of two rows with the same name was written last.
        for (int i = static_cast<int>(rng() % 7); i > 0; --i) {
            const std::string name = pick();
            // A single space is written to the page as an empty name; in the table it stays a
            // space.
            rows.push_back({std::to_string(rng() % 4), name == " " ? "" : name,
                            std::to_string(1400 + i), std::to_string(1500 + i), "K" + name});
        }
        const int n = 1 + static_cast<int>(rng() % legs);
        // Copied before either import, so that both start from the same table.
        SeriesState want = s;
        const std::string page = chainPage(rows);
        // Also true for a page with no rows, which must be refused in the same way.
        if (std::all_of(rows.begin(), rows.end(),
                        [](const PageRow& row) { return row.name.empty() || row.name == " "; })) {
            EXPECT_THROW(importLeg(s, page, n), NoPlayersError) << "round " << round;
            continue;
        }
        enterByScanning(want, rows, n);
        importLeg(s, page, n);
        // The row counts are compared first, so that the loops below read rows that both tables
        // have.
        ASSERT_EQ(s.sg5.rowCount(), want.sg5.rowCount()) << "round " << round;
        for (int r = 0; r < s.sg5.rowCount(); ++r)
            for (int c = 0; c < s.sg5.colCount(); ++c)
                ASSERT_EQ(s.sg5.cell(c, r), want.sg5.cell(c, r))
                    << "round " << round << " cell " << c << "," << r;
    }
}
