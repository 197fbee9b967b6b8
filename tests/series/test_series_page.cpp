/*
 * Exercises the text form of a series: writeSeriesPage turns a SeriesState into an HTML page, and
 * openSeriesPage or readSeriesPage turns such a page back into a state. Golden tests pin the exact
 * bytes, round-trip tests check that write, read and write again gives the same page, and refusal
 * tests compare a snapshot before and after to show that a rejected page leaves the state alone.
 * Fixture helpers build a league and a chain series from imported legs. Seeded random series at
 * the end push typed texts, headers and footers through the same cycle.
 */
#include "SeriesTestSupport.h"
#include "common/Errors.h"
#include "common/Text.h"
#include "page/PageEscapes.h"
#include "series/LegImport.h"
#include "series/RulesTexts.h"
#include "series/SeriesPage.h"
#include "series/Standings.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::test;

namespace {

using Texts = std::vector<std::string>;
// The encoded player name is appended straight after this text, so it has to end with the query's
// equals sign.
const std::string kPrefix = "../pelot/pelo.php?nimi=";

// Ends each line with CR LF, the last one included, because the golden tests compare whole pages
// byte for byte.
std::string crlf(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* l : lines)
        out += std::string(l) + "\r\n";
    return out;
}

// These lines come before the title on the golden pages. The charset named here is a single-byte
// one, which is why Finnish letters in the tests are single bytes such as \xE4 and not UTF-8
// pairs.
const char* const kHead[] = {
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">",
    "<HTML>",
    "<HEAD>",
    "<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=windows-1252\">",
};

std::string head() {
    std::string out;
    for (const char* l : kHead)
        out += std::string(l) + "\r\n";
    return out;
}

// A league series of 8 legs (K = 4) built the way the director builds one: legs imported from
// tournament pages, dates and places typed, the rules in the footer.
SeriesState liigaSeries() {
    // Eight legs with the best four counted. Leg n sits in column 8 + n, so the legs fill columns
    // 9 to 16 and the dates set below at 9 and 10 belong to legs 1 and 2.
    SeriesState s = newSeries(8, 4);
    s.title = "Pikashakkiliiga 2026";
    putRulesInFooter(s);
    importLeg(s, fixturePage("leg_abc.html"), 1);
    importLeg(s, fixturePage("leg_four_tied.html"), 2);
    importLeg(s, fixturePage("leg_late_player.html"), 3);
    // The same fixture fills legs 1, 4 and 5. With five legs played and four counted, a player who
    // was in all of them has one result left out, which gives the tests a greyed cell to look at.
    importLeg(s, fixturePage("leg_abc.html"), 4);
    importLeg(s, fixturePage("leg_abc.html"), 5);
    s.sg5.setCell(9, 0, "14.12.");
    s.sg5.setCell(10, 0, "11.1.");
    s.sg5.setCell(s.seriesColPlace, 1, "1.");
    s.sg5.setCell(s.seriesColPlace, 2, "2.");
    return s;
}

// The chain counterpart of the league fixture. Leg 2 is left out on purpose for the tests' sake:
// legs 1 and 3 are filled, so a gap between kept legs goes through writing and reading too.
SeriesState ketjuSeries() {
    SeriesState s = newSeries(6, 4, kKindKetju);
    s.title = "Ketju";
    putRulesInFooter(s);
    importLeg(s, fixturePage("leg_chain.html"), 1);
    importLeg(s, fixturePage("leg_chain.html"), 3);
    s.sg5.setCell(9, 0, "3.3.");
    return s;
}

SeriesState reopened(const std::string& page) {
    SeriesState s;
    // openSeriesPage returns a text when it refuses a page and nothing when it accepts it. EXPECT
    // is needed here because the ASSERT macros return without a value and cannot stand in a
    // function that returns one. After a refusal the test therefore goes on with the state as it
    // is.
    EXPECT_FALSE(openSeriesPage(s, page).has_value());
    return s;
}

} // namespace

TEST(EncodeLinkName, KeptBytesBlankAndPercentCodes) {
    // A blank becomes a plus and the single byte E4 becomes %E4. In the C++ literal the hex escape
    // ends at the k, since k is no hex digit; a following letter from a to f would be swallowed
    // into the escape.
    EXPECT_EQ(encodeLinkName("M\xE4ki Pekka"), "M%E4ki+Pekka");
    // Letters, digits and exactly these signs pass through unchanged. A plus sign is not among
    // them, as a plus in the result stands for a blank.
    EXPECT_EQ(encodeLinkName("AZaz09!$'()*-.@_"), "AZaz09!$'()*-.@_");
    EXPECT_EQ(encodeLinkName("a&b=c/d%\"#?"), "a%26b%3Dc%2Fd%25%22%23%3F");
    // Control bytes and bytes from 80 upwards are coded one by one, always as two upper-case hex
    // digits, so 01 gives %01 and not %1.
    EXPECT_EQ(encodeLinkName(std::string("\x01\x7F\x80\xFF\xC5\xF6", 6)), "%01%7F%80%FF%C5%F6");
    EXPECT_EQ(encodeLinkName(""), "");
}

TEST(WriteSeriesPage, LeagueGoldenBytes) {
    // With four legs the columns are: 1 name, 2 club, 3 group, 4 old rating, 9 to 12 legs, 13
    // best-legs total, 14 new rating and 17 place. K = 3 is what the header "3 Parasta" shows.
    SeriesState s = newSeries(4, 3);
    s.title = "Liiga & co";
    s.sg5.setCell(9, 0, "1.9.");
    s.sg5.setCell(11, 0, "<3>");
    // The count includes the header row, so 3 means two players. A new series has the header and
    // one row only, and the second player needs the larger count.
    s.sg5.setRowCount(3);
    // Pairs of column number and text. The star in "*9" marks a result that is not counted: the
    // page shows it as a grey cell holding a plain 9. The club and the group in columns 2 and 3
    // are set but must not appear on a league page.
    const char* row1[][2] = {{"1", "M\xE4ki Pekka"}, {"4", "1500"}, {"9", "12"},    {"11", "*9"},
                             {"12", "11"},           {"13", "23"},  {"14", "1510"}, {"17", "1."},
                             {"2", "Seura"},         {"3", "A"}};
    for (const auto& [col, text] : row1)
        s.sg5.setCell(std::stoi(col), 1, text);
    s.sg5.setCell(1, 2, "B");
    // A typed 0 is printed as 0, while a single blank, as in the place cell below, is printed as
    // <BR> just like an empty cell.
    s.sg5.setCell(13, 2, "0");
    s.sg5.setCell(17, 2, " ");
    // The index is the leg number, so slot 0 stands for no leg and the text in slot 2 is written
    // under the marker Osakilpailu02. Slot 1 is empty and gets no block at all.
    s.legPages = {"", "", "<!--TAYSIK-->\r\n<TABLE>\r\n"};
    s.footer = "<p>Loppu</p>";

    // Title, dates and cells are escaped, so "Liiga & co" becomes "Liiga &amp; co" in both places.
    // The leg page and the footer go out as raw HTML. The footer had no line end, and the writer
    // adds one so that the closing marker starts its own line.
    const std::string expected =
        head() +
        crlf({"<TITLE>Liiga &amp; co</TITLE>",
              "</HEAD>",
              "<BODY><!--TAYSIKIERROS-->",
              "<P><U><FONT SIZE=5><B><!--title-->Liiga &amp; co<!--/title--></B></U></FONT></P>",
              "<TABLE BORDER=1 CELLPADDING=2 CELLSPACING=3>",
              "<TR>",
              "<TD><P ALIGN=LEFT>Nr</P></TD>",
              "<TD><P ALIGN=LEFT>Pelaaja</P></TD>",
              "<TD><P ALIGN=LEFT><!--VP-->Vanha pelo</P></TD>",
              "<TD><P ALIGN=LEFT><!--K-->1.9.</P></TD>",
              "<TD><P ALIGN=LEFT><!--K--><BR></P></TD>",
              "<TD><P ALIGN=LEFT><!--K-->&lt;3&gt;</P></TD>",
              "<TD><P ALIGN=LEFT><!--K--><BR></P></TD>",
              "<TD><P ALIGN=LEFT><!--Best-->3 Parasta</P></TD>",
              "<TD><P ALIGN=LEFT><!--UP-->Uusi pelo</P></TD>",
              "<TD><P ALIGN=LEFT>Sija</P></TD>",
              "</TR>",
              "<TR>",
              "<TD><P ALIGN=LEFT>1.</P></TD>",
              "<TD><P ALIGN=LEFT><a href=\"../pelot/pelo.php?nimi=M%E4ki+Pekka\">M\xE4ki "
              "Pekka</a></P></TD>",
              "<TD><P ALIGN=LEFT>1500</P></TD>",
              "<TD><P ALIGN=LEFT>12</P></TD>",
              "<TD><P ALIGN=LEFT><BR></P></TD>",
              "<TD BGCOLOR=\"#CCCCCC\"><P ALIGN=LEFT>9</P></TD>",
              "<TD><P ALIGN=LEFT>11</P></TD>",
              "<TD><P ALIGN=LEFT>23</P></TD>",
              "<TD><P ALIGN=LEFT>1510</P></TD>",
              "<TD><P ALIGN=LEFT>1.</P></TD>",
              "</TR>",
              "<TR>",
              "<TD><P ALIGN=LEFT>2.</P></TD>",
              "<TD><P ALIGN=LEFT><a href=\"../pelot/pelo.php?nimi=B\">B</a></P></TD>",
              "<TD><P ALIGN=LEFT><BR></P></TD>",
              "<TD><P ALIGN=LEFT><BR></P></TD>",
              "<TD><P ALIGN=LEFT><BR></P></TD>",
              "<TD><P ALIGN=LEFT><BR></P></TD>",
              "<TD><P ALIGN=LEFT><BR></P></TD>",
              "<TD><P ALIGN=LEFT>0</P></TD>",
              "<TD><P ALIGN=LEFT><BR></P></TD>",
              "<TD><P ALIGN=LEFT><BR></P></TD>",
              "</TR>",
              "</TABLE>",
              "<!--Osakilpailu02-->",
              "<!--TAYSIK-->",
              "<TABLE>",
              "<!--Loppu-->",
              "<!--Footer-->",
              "<p>Loppu</p>",
              "<!--Loppu-->",
              "</BODY></HTML>"});
    EXPECT_EQ(writeSeriesPage(s, kPrefix), expected);
}

TEST(WriteSeriesPage, ChainGoldenBytes) {
    // A chain page differs from a league page in its body marker (VAJAAKIERROS), in showing the
    // club column, and in having no rating columns and no name links. The row count is left alone,
    // so only row 1 is written.
    SeriesState s = newSeries(4, 3, kKindKetju);
    s.sg5.setCell(1, 1, "Virtanen");
    s.sg5.setCell(2, 1, "Oy & Ab");
    // The old rating is set to show that it stays off the page: 1500 does not occur in the
    // expected text.
    s.sg5.setCell(4, 1, "1500");
    s.sg5.setCell(9, 1, "3.5");
    s.sg5.setCell(10, 1, "*1");
    s.sg5.setCell(12, 1, "2");
    s.sg5.setCell(13, 1, "5.5");
    const std::string expected =
        head() + crlf({"<TITLE></TITLE>",
                       "</HEAD>",
                       "<BODY><!--VAJAAKIERROS-->",
                       "<P><U><FONT SIZE=5><B><!--title--><!--/title--></B></U></FONT></P>",
                       "<TABLE BORDER=1 CELLPADDING=2 CELLSPACING=3>",
                       "<TR>",
                       "<TD><P ALIGN=LEFT>Nr</P></TD>",
                       "<TD><P ALIGN=LEFT>Pelaaja</P></TD>",
                       "<TD><P ALIGN=LEFT>Seura</P></TD>",
                       "<TD><P ALIGN=LEFT><!--K--><BR></P></TD>",
                       "<TD><P ALIGN=LEFT><!--K--><BR></P></TD>",
                       "<TD><P ALIGN=LEFT><!--K--><BR></P></TD>",
                       "<TD><P ALIGN=LEFT><!--K--><BR></P></TD>",
                       "<TD><P ALIGN=LEFT><!--Best-->3 Parasta</P></TD>",
                       "<TD><P ALIGN=LEFT>Sija</P></TD>",
                       "</TR>",
                       "<TR>",
                       "<TD><P ALIGN=LEFT>1.</P></TD>",
                       "<TD><P ALIGN=LEFT>Virtanen</P></TD>",
                       "<TD><P ALIGN=LEFT>Oy &amp; Ab</P></TD>",
                       "<TD><P ALIGN=LEFT>3.5</P></TD>",
                       "<TD BGCOLOR=\"#CCCCCC\"><P ALIGN=LEFT>1</P></TD>",
                       "<TD><P ALIGN=LEFT><BR></P></TD>",
                       "<TD><P ALIGN=LEFT>2</P></TD>",
                       "<TD><P ALIGN=LEFT>5.5</P></TD>",
                       "<TD><P ALIGN=LEFT><BR></P></TD>",
                       "</TR>",
                       "</TABLE>",
                       "<!--Footer-->",
                       "<!--Loppu-->",
                       "</BODY></HTML>"});
    EXPECT_EQ(writeSeriesPage(s, kPrefix), expected);
}

// The same one-row table is written three ways. A link needs both a league series and a non-empty
// prefix; if either is missing, the bare name stands in the cell.
TEST(WriteSeriesPage, LinksOnlyInTheLeagueAndOnlyWithAPrefix) {
    SeriesState s = newSeries(4, 3);
    s.sg5.setCell(1, 1, "M\xE4ki Pekka");
    const std::string link = "<TD><P ALIGN=LEFT><a href=\"../pelot/pelo.php?nimi=M%E4ki+Pekka\">"
                             "M\xE4ki Pekka</a></P></TD>\r\n";
    const std::string plain = "<TD><P ALIGN=LEFT>M\xE4ki Pekka</P></TD>\r\n";
    EXPECT_NE(writeSeriesPage(s, kPrefix).find(link), std::string::npos);
    EXPECT_NE(writeSeriesPage(s, "").find(plain), std::string::npos);
    EXPECT_EQ(writeSeriesPage(s, "").find("<a href"), std::string::npos);
    // Only the kind is switched and the table is left as it is, so any difference on the page
    // comes from the kind alone.
    s.kind = kKindKetju;
    EXPECT_NE(writeSeriesPage(s, kPrefix).find(plain), std::string::npos);
    EXPECT_EQ(writeSeriesPage(s, kPrefix).find("<a href"), std::string::npos);
}

// The prefix lands inside a quoted href, so its quote, bracket and ampersand are written as
// entities; a raw quote would end the attribute early and spill the rest into the cell. Reading
// the page back then drops the link and leaves only the name.
TEST(WriteSeriesPage, APrefixWithQuoteOrBracketStaysInsideTheLink) {
    SeriesState s = newSeries(4, 3);
    s.sg5.setCell(1, 1, "Koski");
    const std::string page = writeSeriesPage(s, "x.php?a=\"1\">&n=");
    EXPECT_NE(page.find("<a href=\"x.php?a=&quot;1&quot;&gt;&amp;n=Koski\">Koski</a>"),
              std::string::npos);
    EXPECT_EQ(reopened(page).sg5.cell(1, 1), "Koski");
}

TEST(WriteSeriesPage, TheFooterEndsOnALineOfItsOwn) {
    SeriesState s = newSeries(4, 3);
    s.footer = "<p>a</p>\r\n<p>b</p>";
    EXPECT_NE(writeSeriesPage(s, kPrefix)
                  .find("\r\n<!--Footer-->\r\n<p>a</p>\r\n<p>b</p>\r\n<!--Loppu-->\r\n</BODY>"),
              std::string::npos);
    // The footer comes back one line end longer than it was typed, because the writer closed its
    // last line. From then on it is stable: the case below starts with a closed line and gets no
    // second line end.
    EXPECT_EQ(reopened(writeSeriesPage(s, kPrefix)).footer, "<p>a</p>\r\n<p>b</p>\r\n");
    s.footer = "<p>a</p>\r\n";
    EXPECT_NE(writeSeriesPage(s, kPrefix).find("\r\n<!--Footer-->\r\n<p>a</p>\r\n<!--Loppu-->"),
              std::string::npos);
}

TEST(WriteSeriesPage, BeforeAnySeriesColumnZeroCarriesNoMarker) {
    // A default SeriesState, for which newSeries has not been called. The page is still written,
    // with a <BR> in its first cell, but it carries neither the best-legs nor the old-rating
    // marker.
    SeriesState s;
    s.title = "Uusi";
    const std::string page = writeSeriesPage(s, kPrefix);
    EXPECT_EQ(page.find("<!--Best-->"), std::string::npos);
    EXPECT_EQ(page.find("<!--VP-->"), std::string::npos);
    EXPECT_EQ(page.find("<a href"), std::string::npos);
    EXPECT_NE(page.find("<TR>\r\n<TD><P ALIGN=LEFT><BR></P></TD>\r\n"), std::string::npos);
    // Such a page has no standings table: it is refused, and the series open stays as it was.
    SeriesState open = liigaSeries();
    const std::string before = snapshot(open);
    EXPECT_THROW(openSeriesPage(open, page), NoPlayersError);
    EXPECT_EQ(snapshot(open), before);
}

TEST(SeriesPageRoundTrip, LeagueComesBackWhole) {
    SeriesState s = liigaSeries();
    // A club is typed into the hidden column on purpose, so that the check further down can show
    // that it is lost on a league page and not restored from somewhere else.
    s.sg5.setCell(s.seriesColClub, 2, "TuSK");
    const std::string page = writeSeriesPage(s, kPrefix);
    SeriesState back = reopened(page);
    // The byte comparison is the strongest check here: it covers title, headers, rows, leg blocks
    // and footer at once. The single checks after it mostly tell which part went wrong.
    EXPECT_EQ(writeSeriesPage(back, kPrefix), page);
    EXPECT_EQ(back.title, s.title);
    EXPECT_EQ(back.kind, kKindLiiga);
    EXPECT_EQ(back.legCount, 8);
    EXPECT_EQ(back.countedLegs, 4);
    EXPECT_EQ(back.footer, kLiigaRules);
    // The two edit fields must follow the page: they show the leg count and the number of counted
    // legs after opening, as texts.
    EXPECT_EQ(back.edit1Text, "8");
    EXPECT_EQ(back.edit2Text, "4");
    EXPECT_EQ(back.sg5.rowCount(), s.sg5.rowCount());
    // Column 0 is left out of the comparison and the club column is checked on its own below,
    // since it is the one column that is expected to differ.
    for (int c = 1; c < s.sg5.colCount(); ++c) {
        if (c == s.seriesColClub)
            continue;
        for (int r = 0; r < s.sg5.rowCount(); ++r)
            EXPECT_EQ(back.sg5.cell(c, r), s.sg5.cell(c, r)) << c << "," << r;
    }
    // Hidden in the league, the club column is not on the page.
    EXPECT_EQ(s.sg5.cell(s.seriesColClub, 2), "TuSK");
    EXPECT_EQ(back.sg5.cell(s.seriesColClub, 2), "");
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(back.legPages[n], s.legPages[n]) << n;
    // Reading a page that has leg blocks leaves 100 slots, 0 to 99, however many legs the series
    // has.
    EXPECT_EQ(back.legPages.size(), 100u);
    EXPECT_EQ(column(s, 1), (Texts{"A", "B", "C", "D", "E"}));
    // Totals of the best four legs, in falling order. A's 47 leaves out the 10.5 of leg 2, which
    // is the starred cell checked in the next line.
    EXPECT_EQ(column(s, s.seriesColBest), (Texts{"47", "43.5", "40.5", "22.5", "8"}));
    EXPECT_EQ(back.sg5.cell(10, 1), "*10.5"); // written grey, marked again by the standings
}

TEST(SeriesPageRoundTrip, ChainComesBackWhole) {
    const SeriesState s = ketjuSeries();
    const std::string page = writeSeriesPage(s, kPrefix);
    SeriesState back = reopened(page);
    EXPECT_EQ(writeSeriesPage(back, kPrefix), page);
    EXPECT_EQ(back.kind, kKindKetju);
    EXPECT_EQ(back.legCount, 6);
    EXPECT_EQ(back.footer, kKetjuRules);
    EXPECT_EQ(column(back, 1), column(s, 1));
    // The chain page shows the club, so unlike in the league it survives the round trip, ampersand
    // included.
    EXPECT_EQ(column(back, 2), (Texts{"TuSK", "Oy & Ab", ""}));
    EXPECT_EQ(column(back, 11), column(s, 11));
    EXPECT_EQ(back.sg5.cell(9, 0), "3.3.");
    EXPECT_EQ(back.legPages[3], s.legPages[3]);
}

TEST(SeriesPageRoundTrip, TwelveLegsCarryTwoDigitLegMarkers) {
    SeriesState s = newSeries(12, 6);
    // Thirteen slots, because the index is the leg number and slot 0 is not a leg.
    s.legPages.resize(13);
    for (int n = 1; n <= 12; ++n)
        s.legPages[n] = "<P>osakilpailu " + std::to_string(n) + "</P>\r\n";
    // An emptied leg in the middle must vanish from the page without shifting the others: leg 8
    // still comes back as leg 8.
    s.legPages[7].clear();
    recomputeStandings(s);
    const std::string page = writeSeriesPage(s, kPrefix);
    // The 0 in the marker is a fixed part of it and not padding: leg 9 gives 09, but leg 10 gives
    // 010 and leg 12 gives 012. The reader has to take all digits after that 0 as the number.
    for (const char* marker :
         {"\r\n<!--Osakilpailu09-->\r\n<P>osakilpailu 9</P>\r\n<!--Loppu-->\r\n",
          "\r\n<!--Osakilpailu010-->\r\n", "\r\n<!--Osakilpailu011-->\r\n",
          "\r\n<!--Osakilpailu012-->\r\n<P>osakilpailu 12</P>\r\n"})
        EXPECT_NE(page.find(marker), std::string::npos) << marker;
    EXPECT_EQ(page.find("Osakilpailu07"), std::string::npos);
    const SeriesState back = reopened(page);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(back.legPages[n], s.legPages[n]) << n;
    EXPECT_EQ(back.legCount, 12);
    EXPECT_EQ(writeSeriesPage(back, kPrefix), page);
}

TEST(SeriesPageRoundTrip, ASeriesWithoutLegsKeepsItsDatesAndFooter) {
    SeriesState s = newSeries(8, 4);
    s.title = "Kev\xE4t";
    s.sg5.setCell(9, 0, "1.2.");
    s.sg5.setCell(16, 0, "8.9.");
    s.footer = "<p>Tervetuloa!</p>\r\n";
    const std::string page = writeSeriesPage(s, kPrefix);
    EXPECT_EQ(page.find("<!--Osakilpailu"), std::string::npos);
    const SeriesState back = reopened(page);
    EXPECT_EQ(back.title, "Kev\xE4t");
    EXPECT_EQ(back.legCount, 8);
    EXPECT_EQ(back.countedLegs, 4);
    EXPECT_EQ(back.sg5.cell(9, 0), "1.2.");
    EXPECT_EQ(back.sg5.cell(16, 0), "8.9.");
    EXPECT_EQ(back.footer, s.footer);
    // With no leg block on the page the slot vector stays empty, so code that uses it after
    // opening cannot count on the 100 slots being there.
    EXPECT_TRUE(back.legPages.empty());
    // One nameless row remains under the header; a series without players still has a row 1.
    EXPECT_EQ(column(back, 1), (Texts{""}));
}

TEST(SeriesPageRoundTrip, EscapedTextsComeBackAsTyped) {
    SeriesState s = newSeries(4, 3);
    s.title = "A & B <x> \"y\"";
    s.sg5.setCell(9, 0, "<!--K-->");
    // This cell is typed as an entity. It has to be written as "&amp;lt;" and decoded exactly
    // once; decoding twice would turn it into a bare bracket.
    s.sg5.setCell(10, 0, "&lt;");
    s.sg5.setRowCount(3);
    s.sg5.setCell(1, 1, "<b>Bold</b>");
    s.sg5.setCell(1, 2, "</P>&amp;");
    // Looks like a footer marker in lower case. Marker search ignores case, so it is the escaping
    // of the brackets that keeps this cell from being read as the start of the footer.
    s.sg5.setCell(s.seriesColPlace, 1, "<!--footer-->");
    const std::string page = writeSeriesPage(s, kPrefix);
    // The brackets and the ampersand are escaped but the quotes are not, as the title stands
    // between tags and not inside an attribute.
    EXPECT_NE(page.find("<!--title-->A &amp; B &lt;x&gt; \"y\"<!--/title-->"), std::string::npos);
    SeriesState back;
    ASSERT_FALSE(readSeriesPage(back, page).has_value());
    EXPECT_EQ(back.title, s.title);
    EXPECT_EQ(back.legCount, 4);
    EXPECT_EQ(back.sg5.cell(9, 0), "<!--K-->");
    EXPECT_EQ(back.sg5.cell(10, 0), "&lt;");
    EXPECT_EQ(back.sg5.cell(1, 1), "<b>Bold</b>");
    EXPECT_EQ(back.sg5.cell(1, 2), "</P>&amp;");
    EXPECT_EQ(back.sg5.cell(s.seriesColPlace, 1), "<!--footer-->");
}

TEST(SeriesPageRoundTrip, EmptyAndBlankCellsComeBackEmpty) {
    SeriesState s = newSeries(4, 3);
    s.sg5.setRowCount(3);
    s.sg5.setCell(1, 1, "Aho");
    s.sg5.setCell(s.seriesColPlace, 1, " ");
    s.sg5.setCell(1, 2, "Berg");
    const std::string page = writeSeriesPage(s, "");
    EXPECT_NE(page.find("<TD><P ALIGN=LEFT>Aho</P></TD>\r\n"), std::string::npos);
    SeriesState back;
    ASSERT_FALSE(readSeriesPage(back, page).has_value());
    // A single blank was written as <BR>, so it comes back as an empty text. This is the one typed
    // value here that does not survive as typed, and a second save gives the same page all the
    // same.
    EXPECT_EQ(column(back, s.seriesColPlace), (Texts{"", ""}));
    EXPECT_EQ(column(back, 9), (Texts{"", ""}));
    EXPECT_EQ(back.sg5.cell(9, 0), "");
}

TEST(ReadSeriesPage, OpeningAPageForgetsTheLegsOfTheSeriesShownBefore) {
    SeriesState s = liigaSeries();
    SeriesState other = ketjuSeries();
    // Slots 0 to 7. The page to be opened has legs 1 to 5 only, so slot 5 must be overwritten and
    // slot 7 must be emptied, though no block on the page mentions it.
    other.legPages.resize(8);
    other.legPages[5] = "<P>old</P>\r\n";
    other.legPages[7] = "<P>old</P>\r\n";
    other.seriesFile = "/somewhere/ketju.html";
    ASSERT_FALSE(openSeriesPage(other, writeSeriesPage(s, kPrefix)).has_value());
    EXPECT_EQ(other.legPages[5], s.legPages[5]);
    EXPECT_EQ(other.legPages[6], "");
    EXPECT_EQ(other.legPages[7], "");
    EXPECT_EQ(other.legPages[3], s.legPages[3]);
    // The file path is not taken from the page, and opening leaves the old one in place; setting
    // it is up to the caller.
    EXPECT_EQ(other.seriesFile, "/somewhere/ketju.html");
    EXPECT_EQ(other.kind, kKindLiiga);
    // Eight legs plus the 19 other columns. The table has been rebuilt from the six-leg chain it
    // held before.
    EXPECT_EQ(other.sg5.colCount(), 27);
}

TEST(ReadSeriesPage, UnusableCountsChangeNothingAndSayWhy) {
    const std::string page = writeSeriesPage(liigaSeries(), kPrefix);
    struct Case {
        std::string page;
        std::string message;
    };
    // The page has 8 legs, so a usable K runs from 1 to 8. The cases cover a text that is no
    // number, values below 1, 9 as the first value too large, and a page where no leg column is
    // marked. Each has a message of its own.
    const Case cases[] = {
        {replaceFirst(page, "<!--Best-->4 Parasta", "<!--Best-->x Parasta"),
         "Kokonaiskilpailun sivulla laskettavien osakilpailujen m\xE4\xE4r\xE4 (x) ei ole "
         "kelvollinen luku."},
        {replaceFirst(page, "<!--Best-->4 Parasta", "<!--Best-->-1 Parasta"),
         "Kokonaiskilpailun sivulla laskettavien osakilpailujen m\xE4\xE4r\xE4 (-1) on "
         "pienempi kuin 1."},
        {replaceFirst(page, "<!--Best-->4 Parasta", "<!--Best-->0 Parasta"),
         "Kokonaiskilpailun sivulla laskettavien osakilpailujen m\xE4\xE4r\xE4 (0) on "
         "pienempi kuin 1."},
        {replaceFirst(page, "<!--Best-->4 Parasta", "<!--Best-->9 Parasta"),
         "Kokonaiskilpailun sivulla laskettavien osakilpailujen m\xE4\xE4r\xE4 (9) on suurempi "
         "kuin osakilpailujen m\xE4\xE4r\xE4 (8)."},
        {replaceAll(page, "<!--K-->", ""),
         "Kokonaiskilpailun sivulta puuttuvat osakilpailujen sarakkeet."},
    };
    for (const Case& c : cases) {
        SeriesState s = ketjuSeries();
        s.seriesFile = "/x/ketju.html";
        // A text that is not on any of the pages, so that even a partly opened page would show up
        // in the snapshot.
        s.sg5.setCell(9, 0, "muuttumaton");
        const std::string before = snapshot(s);
        const auto why = openSeriesPage(s, c.page);
        ASSERT_TRUE(why.has_value()) << c.message;
        EXPECT_EQ(*why, c.message);
        EXPECT_EQ(snapshot(s), before) << c.message;
    }
}

// A page without a standings table (a tournament page, or a series page whose markup the
// reader cannot follow) is refused, and nothing of the series open changes: not the title,
// the kind, the kept legs nor the footer.
TEST(ReadSeriesPage, APageWithoutStandingsIsRefusedAndChangesNothing) {
    // This page has a title, a leg block and a footer, but no standings table. A reader that
    // stored what it found before looking for the table would have changed three parts of the
    // state by the time it gave up.
    const std::string withoutBest =
        head() +
        crlf({"</HEAD>", "<BODY><!--VAJAAKIERROS-->", "<P><!--title-->Muu<!--/title--></P>",
              "<!--Osakilpailu02-->", "<P>toinen</P>", "<!--Loppu-->", "<!--Footer-->",
              "<p>uusi</p>", "<!--Loppu-->", "</BODY></HTML>"});
    std::string withNul = writeSeriesPage(liigaSeries(), kPrefix);
    for (std::size_t at = withNul.find("<P ALIGN=LEFT>"); at != std::string::npos;
         at = withNul.find("<P ALIGN=LEFT>", at + 1))
        withNul[at + 2] = '\0';
    for (const std::string& page : {fixturePage("leg_abc.html"), withoutBest, withNul}) {
        SeriesState s = liigaSeries();
        // Reading a page with leg blocks leaves 100 slots. Cutting the vector to 8 first makes
        // even a mere resize visible in the comparison of the legs below.
        s.legPages.resize(8);
        const std::string before = snapshot(s);
        const auto legs = s.legPages;
        const std::string footer = s.footer;
        EXPECT_THROW(openSeriesPage(s, page), NoPlayersError);
        EXPECT_EQ(snapshot(s), before);
        EXPECT_EQ(s.legPages, legs);
        EXPECT_EQ(s.footer, footer);
    }
}

TEST(ReadSeriesPage, ALegMarkerWithoutANumberThrowsWithNothingChanged) {
    const std::string page = writeSeriesPage(liigaSeries(), kPrefix);
    SeriesState s = ketjuSeries();
    const std::string before = snapshot(s);
    // The bad marker stands behind the table and two good leg blocks. The state can only be
    // unchanged if the reader collects the whole page before it stores anything. Unlike an
    // unusable count, this is thrown and not returned.
    EXPECT_THROW(
        readSeriesPage(s, replaceFirst(page, "<!--Osakilpailu03-->", "<!--Osakilpailu0x-->")),
        ConvertError);
    EXPECT_EQ(snapshot(s), before);
}

TEST(ReadSeriesPage, ALegNumberOutsideTheSlotsIsDropped) {
    SeriesState src = liigaSeries();
    // After the marker's fixed 0 the number reads 100, one past the last slot 99. The block is
    // skipped without a refusal, leg 2 ends up empty, and the blocks after it are still read.
    const std::string page = replaceFirst(writeSeriesPage(src, kPrefix), "<!--Osakilpailu02-->",
                                          "<!--Osakilpailu0100-->");
    const SeriesState back = reopened(page);
    EXPECT_EQ(back.legPages.size(), 100u);
    EXPECT_EQ(back.legPages[2], "");
    EXPECT_EQ(back.legPages[3], src.legPages[3]);
}

TEST(ReadSeriesPage, MarkersInOtherCaseAndLineFeeds) {
    const std::string page = writeSeriesPage(liigaSeries(), kPrefix);
    std::string lower = replaceAll(page, "<!--Footer-->", "<!--FOOTER-->");
    lower = replaceAll(lower, "<!--Loppu-->", "<!--LOPPU-->");
    lower = replaceAll(lower, "<!--Osakilpailu0", "<!--osakilpailu0");
    // Every line end of the page becomes a bare LF. As the second write has to match the CR LF
    // page exactly, the reader must bring the lines back to CR LF, those inside the leg pages
    // included.
    lower = replaceAll(lower, "\r\n", "\n");
    SeriesState back = reopened(lower);
    EXPECT_EQ(writeSeriesPage(back, kPrefix), page);
}

TEST(ReadSeriesPage, ANumberOfLegsOutsideFourToTwentyIsRefusedWithNothingChanged) {
    const std::string four = writeSeriesPage(newSeries(4, 3), kPrefix);
    const std::string twenty = writeSeriesPage(newSeries(20, 4), kPrefix);
    const std::string legHeader = "<TD><P ALIGN=LEFT><!--K-->";
    std::string tenThousand = twenty;
    std::string extra;
    // Builds 9980 further leg headers, which with the 20 already on the page make 10000. Such a
    // count has to be refused before a table of that width replaces the open one.
    for (int i = 0; i < 10000 - 20; ++i)
        extra += legHeader + "<BR></P></TD>\r\n";
    tenThousand = replaceFirst(tenThousand, legHeader, extra + legHeader);
    struct Case {
        std::string page;
        int legs;     // 0: refused
        int refusedN; // the N the refusal names
    };
    // Both ends of the allowed range and one step beyond each: 4 and 20 open, 3 and 21 do not. The
    // legs field doubles as the switch between the two kinds of check in the loop.
    const Case cases[] = {
        {four, 4, 0},
        {twenty, 20, 0},
        {replaceFirst(four, legHeader + "<BR></P></TD>\r\n", ""), 0, 3},
        {replaceFirst(twenty, legHeader, legHeader + "<BR></P></TD>\r\n" + legHeader), 0, 21},
        {tenThousand, 0, 10000},
    };
    for (const Case& c : cases) {
        SeriesState s = ketjuSeries();
        const std::string before = snapshot(s);
        const auto why = openSeriesPage(s, c.page);
        if (c.legs > 0) {
            EXPECT_FALSE(why.has_value()) << c.legs;
            EXPECT_EQ(s.legCount, c.legs);
            // 19 columns are there whatever the leg count is, so 4 legs give 23 columns and 20
            // legs give 39.
            EXPECT_EQ(s.sg5.colCount(), c.legs + 19);
        } else {
            ASSERT_TRUE(why.has_value()) << c.refusedN;
            EXPECT_EQ(*why, "Kokonaiskilpailun sivulla on " + std::to_string(c.refusedN) +
                                " osakilpailun saraketta; osakilpailuja voi olla 4-20.");
            EXPECT_EQ(snapshot(s), before) << c.refusedN;
        }
    }
}

// K is read from the two characters after the marker that starts the best-legs header. A
// header with the marker further in is no best-legs header: it was once taken as one, with K
// read from the wrong place and the column written back with the marker first, so that the
// program refused its own page when it was opened again.
TEST(ReadSeriesPage, ABestMarkerInsideItsCellIsNoBestHeader) {
    const std::string page = writeSeriesPage(liigaSeries(), kPrefix);
    const std::string moved =
        replaceFirst(page, "<!--Best-->4 Parasta", "</P<P ALIG4 Parasta<!--Best-->4 Parasta");
    // Makes sure the replacement took place. Had the searched text not been on the page, the test
    // would go on with an unchanged page and check nothing.
    ASSERT_NE(moved, page);
    SeriesState s = ketjuSeries();
    const Texts table = column(s, 1);
    EXPECT_THROW(openSeriesPage(s, moved), NoPlayersError);
    EXPECT_EQ(column(s, 1), table); // no standings table on the page: the table stays
    const std::string saved = writeSeriesPage(s, kPrefix);
    SeriesState back = reopened(saved);
    EXPECT_EQ(writeSeriesPage(back, kPrefix), saved);
    // The marker in another case still starts the header.
    SeriesState lower = reopened(replaceFirst(page, "<!--Best-->", "<!--BEST-->"));
    EXPECT_EQ(writeSeriesPage(lower, kPrefix), page);
}

// A marked header is placed by its marker alone. Here the old ratings' header reads, once its
// marker is out, like the best-legs header: it once pulled the best-legs column's cells into
// the old ratings as well, and every save and reopening changed the page again.
TEST(SeriesPageRoundTrip, AMarkedHeaderIsNeverAlsoTakenByItsTitle) {
    const SeriesState s = liigaSeries();
    const std::string page = writeSeriesPage(s, kPrefix);
    const std::string odd =
        replaceFirst(page, "<!--VP-->Vanha pelo", "<!-<!--VP-->-Best-->4 Parasta");
    ASSERT_NE(odd, page);
    const SeriesState opened = reopened(odd);
    EXPECT_EQ(column(opened, s.seriesColOldPelo), column(s, s.seriesColOldPelo));
    EXPECT_EQ(opened.sg5.cell(s.seriesColOldPelo, 0), "<!--Best-->4 Parasta");
    const std::string saved = writeSeriesPage(opened, kPrefix);
    EXPECT_EQ(writeSeriesPage(reopened(saved), kPrefix), saved);
}

// A leg marker line right after a marker line starts the block again. It was once kept as the
// first line of the leg's page, and written back it then ended that page early.
TEST(SeriesPageRoundTrip, AMarkerLineAfterAMarkerLineStartsTheBlockAgain) {
    const std::string page = writeSeriesPage(liigaSeries(), kPrefix);
    const std::string twice =
        replaceFirst(page, "<!--Footer-->\r\n",
                     "<!--Osakilpailu07-->\r\nxx<!--Osakilpailu08-->\r\nsivu\r\n"
                     "<!--Loppu-->\r\n<!--Footer-->\r\n");
    ASSERT_NE(twice, page);
    const SeriesState opened = reopened(twice);
    EXPECT_TRUE(opened.legPages[7].empty());
    EXPECT_EQ(opened.legPages[8], "sivu\r\n");
    const std::string saved = writeSeriesPage(opened, kPrefix);
    EXPECT_EQ(writeSeriesPage(reopened(saved), kPrefix), saved);
}

// A marked column of a hand-made page titled like another column ("<!--UP-->Sija") keeps its
// cells when the column truly titled so comes after it; it once took that column's cells too,
// and the page then changed on every save.
TEST(SeriesPageRoundTrip, AMarkedColumnTitledLikeALaterColumnKeepsItsCells) {
    const SeriesState s = liigaSeries();
    const std::string page = writeSeriesPage(s, kPrefix);
    const std::string odd = replaceFirst(page, "<!--UP-->Uusi pelo", "<!--UP-->Sija");
    ASSERT_NE(odd, page);
    const SeriesState opened = reopened(odd);
    // The typed title is kept as it stands, while the marker alone decides that the column holds
    // the new ratings.
    EXPECT_EQ(opened.sg5.cell(s.seriesColNewPelo, 0), "Sija");
    EXPECT_EQ(column(opened, s.seriesColNewPelo), column(s, s.seriesColNewPelo));
    EXPECT_EQ(column(opened, s.seriesColPlace), column(s, s.seriesColPlace));
    const std::string saved = writeSeriesPage(opened, kPrefix);
    EXPECT_EQ(writeSeriesPage(reopened(saved), kPrefix), saved);
}

TEST(SeriesPageRoundTrip, ALegDatedLikeAnotherColumnKeepsItsOwnPoints) {
    SeriesState s = liigaSeries();
    // Leg dates are free text: the director may type a column's title as one.
    s.sg5.setCell(9, 0, "Sija");
    s.sg5.setCell(10, 0, "Pelaaja");
    s.sg5.setCell(11, 0, "Uusi pelo");
    s.sg5.setCell(12, 0, "4 Parasta");
    const std::string page = writeSeriesPage(s, kPrefix);
    SeriesState back = reopened(page);
    for (int c = 1; c < s.sg5.colCount(); ++c) {
        if (c == s.seriesColClub)
            continue;
        EXPECT_EQ(column(back, c), column(s, c)) << "column " << c;
        EXPECT_EQ(back.sg5.cell(c, 0), s.sg5.cell(c, 0)) << "column " << c;
    }
    EXPECT_EQ(column(back, s.seriesColBest), (Texts{"47", "43.5", "40.5", "22.5", "8"}));
    EXPECT_EQ(writeSeriesPage(back, kPrefix), page);
}

TEST(SeriesBlockLines, ASeriesPagePickedAsALegIsRefusedWithNothingChanged) {
    const std::string seriesPage = writeSeriesPage(liigaSeries(), kPrefix);
    const std::string leg = fixturePage("leg_abc.html");
    struct Case {
        std::string page;
        std::string line; // the line the refusal names
    };
    // The named line is the first offending one inside the body. The cases cover a whole series
    // page, a marker in the middle of a line, a different case, and a marker right behind the BODY
    // tag, where the line begins only after that tag.
    const Case cases[] = {
        {seriesPage, "<!--Osakilpailu01-->"},
        {replaceFirst(leg, "</TABLE>", "<p>x <!--footer--> y</p>\r\n</TABLE>"),
         "<p>x <!--footer--> y</p>"},
        {replaceFirst(leg, "</TABLE>", "<!--LOPPU-->\r\n</TABLE>"), "<!--LOPPU-->"},
        {replaceFirst(leg, "<BODY>", "<BODY><!--osakilpailu07-->"),
         "<!--osakilpailu07--><!--TAYSIK--><!--KIERROKSIA2-->"},
    };
    for (const Case& c : cases) {
        SeriesState s = liigaSeries();
        const std::string before = snapshot(s);
        // A plain try block is used because the message itself is checked, which EXPECT_THROW does
        // not give access to.
        try {
            importLeg(s, c.page, 6);
            ADD_FAILURE() << "not refused: " << c.line;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + c.line + "\""), std::string::npos)
                << e.what();
            // Searching backwards from position 0 can only match at the very start, so this asks
            // whether the message begins with that text.
            EXPECT_EQ(std::string(e.what()).rfind("Sivua ei voi lis\xE4t\xE4 osakilpailuksi", 0),
                      0u)
                << e.what();
        }
        EXPECT_EQ(snapshot(s), before) << c.line;
    }
    // Outside the kept body such a line does no harm.
    SeriesState s = liigaSeries();
    importLeg(s, leg + "<!--Loppu-->\r\n", 6);
    // Leg 6 sits in column 8 + 6 = 14, so the points show that the leg was taken in.
    EXPECT_EQ(s.sg5.cell(14, 1), "12");
}

TEST(SeriesBlockLines, AFooterWithABlockLineIsRefusedOnSaving) {
    SeriesState s = liigaSeries();
    for (const char* line : {"<!--Loppu-->", "<p><!--footer--></p>", "x<!--OSAKILPAILU02-->"}) {
        s.footer = std::string("<p>a</p>\r\n") + line + "\r\n<p>b</p>";
        // footerRefusal gives the same text that writeSeriesPage throws, so a caller can ask
        // beforehand and show the reason without trying to save.
        const auto why = footerRefusal(s.footer);
        ASSERT_TRUE(why.has_value()) << line;
        EXPECT_NE(why->find(std::string("\"") + line + "\""), std::string::npos) << *why;
        try {
            writeSeriesPage(s, kPrefix);
            ADD_FAILURE() << "written: " << line;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), *why);
        }
    }
    // The blanks inside the comment make it an ordinary one: markers must match letter for letter
    // apart from case.
    s.footer = "<p>Loppu</p>\r\n<!-- Footer -->";
    EXPECT_FALSE(footerRefusal(s.footer).has_value());
}

TEST(SeriesBlockLines, AConfusedPageLosesNoLegWhenItIsReadAgain) {
    // Before the refusal a leg whose body held "<!--Footer-->" ended the leg part there: the
    // later legs lost their pages and the footer was the foreign one.
    SeriesState s = liigaSeries();
    const std::string page = writeSeriesPage(s, kPrefix);
    const SeriesState back = reopened(page);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(back.legPages[n], s.legPages[n]) << n;
    EXPECT_EQ(back.footer, kLiigaRules);
}

// ---- Property: every series the program accepts is written, read and written again to the
// same bytes ----

namespace {

// A small seeded generator for the property tests. Each draw moves state_ on, so the number and
// order of draws decide the series that comes out; an extra draw changes everything after it for
// every seed.
class RandomTexts {
  public:
    // The multiplier spreads neighbouring seeds far apart in the state, so seeds 1 and 2 do not
    // start with similar draws. Overflow of the unsigned product simply wraps.
    explicit RandomTexts(unsigned seed) : state_(seed * 2654435761u + 1) {}
    unsigned below(unsigned n) {
        state_ = state_ * 1103515245u + 12345u;
        // Gives 0 to n - 1, and n must not be 0. The low eight bits are dropped because in a
        // generator of this kind they repeat after few steps.
        return (state_ >> 8) % n;
    }
    // A one-line text such as a name, a date or a typed cell: letters, Finnish letters,
    // blanks, the characters pages escape, "*" and column titles.
    std::string text(int most) {
        static const std::vector<std::string> pieces = {
            "a",     "B",    "\xE4", "\xD6",      " ", "&",    "<",       ">",
            "\"",    "*",    "1",    ".",         "-", "Sija", "Pelaaja", "<!--K-->",
            "&amp;", "<BR>", "</P>", "Uusi pelo", "%", "+",    "\xA0"};
        std::string out;
        const unsigned n = below(static_cast<unsigned>(most) + 1);
        for (unsigned i = 0; i < n; ++i)
            out += pieces[below(static_cast<unsigned>(pieces.size()))];
        return out;
    }
    std::string footer() {
        static const char* const ends[] = {"\r\n", "\n", ""};
        std::string out;
        const unsigned lines = below(5);
        for (unsigned i = 0; i < lines; ++i)
            out += text(12) + ends[below(i + 1 == lines ? 3 : 2)];
        return out;
    }

  private:
    unsigned state_;
};

// One cell as it appears on a page, with <BR> for an empty text. Escaping matters here: a random
// "</P>" would otherwise end the cell early and the leg would hold something else than was drawn.
std::string cellLine(const std::string& text) {
    return "<TD><P ALIGN=LEFT>" + (text.empty() ? std::string("<BR>") : escapePageText(text)) +
           "</P></TD>\r\n";
}

// A tournament page as the main window writes one, with random players and places.
std::string randomLegPage(RandomTexts& r) {
    std::string page = "<HTML>\r\n<BODY>";
    page += r.below(2) ? "<!--TAYSIK-->\r\n" : "<!--VAJAAK-->\r\n";
    page += "<TABLE>\r\n<TR>\r\n";
    for (const char* title :
         {"Nr", "Pelaaja", "Seura", "Pisteet", "Vanha pelo", "Uusi pelo", "Sija"})
        page += cellLine(title);
    page += "</TR>\r\n";
    static const char* const places[] = {"1.", "2.", "2-3.", "3.", "4.", "5-7.", ""};
    const unsigned players = 1 + r.below(8);
    for (unsigned p = 0; p < players; ++p) {
        page += "<TR>\r\n" + cellLine(std::to_string(p + 1) + ".");
        // Every player has a name: a nameless page row would put its points into a free
        // row of the table, whose total a reopened page does not count.
        std::string name = r.below(4) ? "P" + std::to_string(r.below(10)) : r.text(4);
        if (name.empty() || name == " ")
            name = "P" + std::to_string(p);
        page += cellLine(name);
        page += cellLine(r.text(3));
        page += cellLine(std::to_string(r.below(9)) + (r.below(2) ? ".5" : ""));
        page += cellLine(std::to_string(1000 + r.below(1000)));
        page += cellLine(std::to_string(1000 + r.below(1000)));
        page += cellLine(places[r.below(7)]);
        page += "</TR>\r\n";
    }
    return page + "</TABLE>\r\n</BODY></HTML>\r\n";
}

SeriesState randomSeries(RandomTexts& r) {
    // n runs from 4 to 20, the range a page may have, and k from 3 to n. For n = 4 the second draw
    // is below(2), giving 3 or 4.
    const int n = 4 + static_cast<int>(r.below(17));
    const int k = 3 + static_cast<int>(r.below(static_cast<unsigned>(n - 2)));
    SeriesState s = newSeries(n, k, static_cast<int>(r.below(2)));
    s.title = r.text(6);
    s.footer = r.footer();
    const unsigned legs = 1 + r.below(5);
    for (unsigned i = 0; i < legs; ++i)
        importLeg(s, randomLegPage(r), 1 + static_cast<int>(r.below(static_cast<unsigned>(n))));
    for (int leg = 1; leg <= n; ++leg)
        if (r.below(2))
            s.sg5.setCell(8 + leg, 0, r.text(3));
    // These cells are typed last, once the imports have settled how many rows there are. About a
    // third of them get a text, which may be empty and so clear a rating that was there.
    for (int row = 1; row < s.sg5.rowCount(); ++row)
        for (const int col : {s.seriesColPlace, s.seriesColGroup, s.seriesColNewPelo})
            if (r.below(3) == 0)
                s.sg5.setCell(col, row, r.text(3));
    return s;
}

} // namespace

// Marker texts ("<!--K-->", "<BR>", "</P>", "<!--Best-->" and the others) typed into every
// cell the page shows, headers included, are written so that they come back as texts: the
// page read back writes the same bytes, and each cell reads back as it was saved.
TEST(SeriesPageRoundTrip, MarkerTextsInEveryCellComeBackAsTexts) {
    static const char* const markers[] = {"<!--K-->",
                                          "<!--Best-->",
                                          "<!--VP-->",
                                          "<!--UP-->",
                                          "<BR>",
                                          "</P>",
                                          "</TR>",
                                          "<P ALIGN=LEFT>",
                                          "<!--Osakilpailu03-->",
                                          "<!--Loppu-->",
                                          "<!--Footer-->",
                                          "<!--title-->",
                                          "<!--TAYSIKIERROS-->",
                                          "<a href=x>",
                                          "*"};
    for (unsigned seed = 1; seed <= 200; ++seed) {
        RandomTexts r(seed);
        SeriesState s = randomSeries(r);
        // Puts the marker at the start, in the middle or at the end of a cell, depending on how
        // many pieces are drawn around it. A marker at the very start is the hardest case, as real
        // header markers stand there.
        const auto marked = [&](int cap) {
            return r.text(2) + markers[r.below(std::size(markers))] + r.text(cap);
        };
        for (int c = 1; c + 1 < s.sg5.colCount(); ++c) {
            const bool legColumn = c > 8 && c <= 8 + s.legCount;
            // The best-legs header carries K, and the totals are counted again on opening.
            if (c == s.seriesColBest)
                continue;
            // A header the page finds by its marker may be any text; the others are found by
            // their titles.
            if (legColumn || c == s.seriesColOldPelo || c == s.seriesColNewPelo)
                s.sg5.setCell(c, 0, marked(2));
            // Leg columns keep their points, because the totals are counted from them again on
            // opening and would no longer match the saved page.
            for (int row = 1; row < s.sg5.rowCount(); ++row)
                if (!legColumn)
                    s.sg5.setCell(c, row, marked(3));
        }
        // Writing throws for such a footer, so the seed is passed over; the refusal has a test of
        // its own.
        if (footerRefusal(s.footer))
            continue;
        const std::string prefix = r.below(2) ? kPrefix : "";
        const std::string page = writeSeriesPage(s, prefix);
        SeriesState back;
        const auto why = openSeriesPage(back, page);
        ASSERT_FALSE(why.has_value()) << "seed " << seed << ": " << *why;
        ASSERT_EQ(writeSeriesPage(back, prefix), page) << "seed " << seed;
        // Looks at the header row, where typed markers stand nearest to real ones; the rows below
        // are covered by the byte comparison. A column of no width is hidden and not on the page,
        // so it has nothing to be compared with.
        for (int c = 1; c + 1 < s.sg5.colCount(); ++c) {
            if (s.sg5.colWidth(c) <= 0)
                continue;
            ASSERT_EQ(back.sg5.cell(c, 0), s.sg5.cell(c, 0)) << "seed " << seed << " col " << c;
        }
    }
}

TEST(SeriesPageRoundTrip, EverySeriesIsWrittenReadAndWrittenAgainToTheSameBytes) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        RandomTexts r(seed);
        const SeriesState s = randomSeries(r);
        if (footerRefusal(s.footer))
            continue;
        // Two runs in three write name links. The prefix has to be the same for both writes, as it
        // is not part of the state that is read back.
        const std::string prefix = r.below(3) ? kPrefix : "";
        const std::string page = writeSeriesPage(s, prefix);
        SeriesState back;
        const auto why = openSeriesPage(back, page);
        ASSERT_FALSE(why.has_value()) << "seed " << seed << ": " << *why;
        const std::string again = writeSeriesPage(back, prefix);
        // The seed in the message is enough to run the failing series again. ASSERT stops at the
        // first bad seed, so one fault does not print hundreds of pages.
        ASSERT_EQ(again, page) << "seed " << seed;
    }
}
