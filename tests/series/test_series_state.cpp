/*
 * Checks the state behind the series page: how the table is laid out for N legs with K counted,
 * what a refused or accepted creation does to the state, and which texts, colours, dates and names
 * are derived from it. Column positions after the legs shift with N, since leg k stands in column
 * 8 + k and the best total in column 9 + N. Tests that lay out a second time set edit1Text and
 * edit2Text and call createSeries, which either refuses or rebuilds the table.
 */
#include "SeriesTestSupport.h"
#include "series/RulesTexts.h"
#include "series/SeriesCellLook.h"
#include "series/SeriesPage.h"
#include "series/SeriesState.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::test;

TEST(SeriesLayout, BeforeAnySeriesTheTableIsTheFormsElevenColumns) {
    SeriesState s;
    EXPECT_EQ(s.sg5.colCount(), 11);
    EXPECT_EQ(s.sg5.rowCount(), 2);
    const int widths[] = {23, 71, 69, 65, 56, 51, 47, 47, 54, 54, 64};
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(s.sg5.colWidth(c), widths[c]) << c;
    EXPECT_EQ(s.sg5.cell(0, 0), "");
    EXPECT_EQ(s.legCount, 0);
    EXPECT_FALSE(s.laidOut());
}

TEST(SeriesLayout, EightLegsFourCounted) {
    const SeriesState s = newSeries(8, 4);
    const StringGrid& g = s.sg5;
    // The table has 19 columns besides the legs, 9 before them and 10 after them, so 8 legs give
    // 27 columns and fill columns 9 to 16.
    EXPECT_EQ(g.colCount(), 27);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(s.legCount, 8);
    EXPECT_EQ(s.countedLegs, 4);
    EXPECT_EQ(g.cell(0, 0), "Nr");
    EXPECT_EQ(g.cell(1, 0), "Pelaaja");
    EXPECT_EQ(g.cell(2, 0), "Seura");
    EXPECT_EQ(g.cell(3, 0), "Ryhm\xE4");
    EXPECT_EQ(g.cell(4, 0), "Vanha pelo");
    EXPECT_EQ(g.cell(17, 0), "4 Parasta");
    EXPECT_EQ(g.cell(18, 0), "Uusi pelo");
    EXPECT_EQ(g.cell(19, 0), "Muutos");
    EXPECT_EQ(g.cell(20, 0), "Vertailu");
    EXPECT_EQ(g.cell(21, 0), "Sija");
    for (int c = 9; c <= 16; ++c) {
        EXPECT_EQ(g.colWidth(c), 40) << c;
        EXPECT_TRUE(isLegHeaderColumn(s, c)) << c;
    }
    EXPECT_FALSE(isLegHeaderColumn(s, 8));
    EXPECT_FALSE(isLegHeaderColumn(s, 17));
    EXPECT_EQ(s.seriesColBest, 17);
    EXPECT_EQ(s.seriesColNewPelo, 18);
    EXPECT_EQ(s.seriesColPlace, 21);
    EXPECT_EQ(s.seriesColParking, 26);
    // The cursor rests in the hidden parking column, which is the last one, so no cell the user
    // sees starts out selected.
    EXPECT_EQ(g.col(), 26);
    for (int c : {0, 1, 17, 21})
        EXPECT_GT(g.colWidth(c), 0) << c;
    // A width of -1 hides a column. Columns 2, 4 and 18 are missing from both lists because the
    // kind of series decides whether they show.
    for (int c : {3, 5, 6, 7, 8, 19, 20, 22, 23, 24, 25, 26})
        EXPECT_EQ(g.colWidth(c), -1) << c;
}

TEST(SeriesLayout, VisibleColumnsFollowTheKind) {
    SeriesState s = newSeries(4, 3);
    // A new series has no leg dates yet, so its leg columns are visible but have empty headers.
    const std::vector<std::string> legs(4, "");
    std::vector<std::string> liiga = {"Nr", "Pelaaja", "Vanha pelo"};
    liiga.insert(liiga.end(), legs.begin(), legs.end());
    liiga.insert(liiga.end(), {"3 Parasta", "Uusi pelo", "Sija"});
    EXPECT_EQ(visibleHeaders(s), liiga);

    // Setting the kind alone moves nothing in the table; applyKindWidths has to be called to hide
    // and show the columns. The league shows both ratings, the chain shows the club instead.
    s.kind = kKindKetju;
    applyKindWidths(s);
    std::vector<std::string> ketju = {"Nr", "Pelaaja", "Seura"};
    ketju.insert(ketju.end(), legs.begin(), legs.end());
    ketju.insert(ketju.end(), {"3 Parasta", "Sija"});
    EXPECT_EQ(visibleHeaders(s), ketju);

    s.kind = -1; // no item selected counts as the chain competition
    applyKindWidths(s);
    EXPECT_EQ(visibleHeaders(s), ketju);
    s.kind = kKindLiiga;
    applyKindWidths(s);
    EXPECT_EQ(visibleHeaders(s), liiga);
}

TEST(SeriesLayout, LayingOutForTheKindShownWhenCreated) {
    const SeriesState s = newSeries(6, 4, kKindKetju);
    EXPECT_EQ(s.sg5.colWidth(s.seriesColClub), 50);
    EXPECT_EQ(s.sg5.colWidth(s.seriesColOldPelo), -1);
    EXPECT_EQ(s.sg5.colWidth(s.seriesColNewPelo), -1);
}

TEST(SeriesLayout, TwentyOfTwentyIsAccepted) {
    const SeriesState s = newSeries(20, 20);
    EXPECT_EQ(s.sg5.colCount(), 39);
    EXPECT_EQ(s.sg5.cell(29, 0), "20 Parasta");
}

TEST(SeriesLayout, CreateRefusalsEmptyTheOffendingEditAndChangeNothingElse) {
    struct Case {
        const char* legs;
        const char* counted;
        CreateRefusal refusal;
    };
    // Legs must be a whole number from 4 to 20, and the counted number runs from 3 up to the legs,
    // so 4/5 fails on the second edit. 8.0 is refused although its value is whole.
    const Case cases[] = {
        {"21", "4", CreateRefusal::Legs},    {"3", "3", CreateRefusal::Legs},
        {"x", "4", CreateRefusal::Legs},     {"", "4", CreateRefusal::Legs},
        {"8.0", "4", CreateRefusal::Legs},   {"4", "5", CreateRefusal::Counted},
        {"8", "2", CreateRefusal::Counted},  {"8", "x", CreateRefusal::Counted},
        {"8", "-3", CreateRefusal::Counted},
    };
    for (const Case& c : cases) {
        SeriesState s = newSeries(6, 3);
        s.sg5.setCell(1, 1, "Virtanen");
        // Kept data is put in first, so a refusal that had begun to lay the table out would be
        // seen as a lost name or leg page.
        s.legPages = {"", "leg one\r\n"};
        const std::string before = snapshot(s);
        s.edit1Text = c.legs;
        s.edit2Text = c.counted;
        EXPECT_EQ(createSeries(s), c.refusal) << c.legs << "/" << c.counted;
        if (c.refusal == CreateRefusal::Legs) {
            EXPECT_EQ(s.edit1Text, "");
            EXPECT_EQ(s.edit2Text, c.counted);
        } else {
            EXPECT_EQ(s.edit1Text, c.legs);
            EXPECT_EQ(s.edit2Text, "");
        }
        // The edits are put back to the 6 and 3 that newSeries used, leaving the snapshot to
        // compare all the rest.
        s.edit1Text = "6";
        s.edit2Text = "3";
        EXPECT_EQ(snapshot(s), before) << c.legs << "/" << c.counted;
    }
}

TEST(SeriesLayout, CheckCreateGivesTheNumbers) {
    int n = 0, k = 0;
    EXPECT_EQ(checkCreate("12", "5", n, k), CreateRefusal::None);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(k, 5);
    EXPECT_EQ(checkCreate("4", "4", n, k), CreateRefusal::None);
    EXPECT_EQ(checkCreate("4", "3", n, k), CreateRefusal::None);
}

TEST(SeriesLayout, CreatingBlanksTheRowsAndForgetsKeptLegsButKeepsTheRest) {
    SeriesState s = newSeries(8, 4);
    s.sg5.setRowCount(4);
    for (int r = 1; r < 4; ++r)
        for (int c = 1; c < 27; ++c)
            s.sg5.setCell(c, r, "x");
    // legPages is indexed by leg number, so leg 1 is at index 1 and index 0 is left empty.
    s.legPages = {"", "one\r\n", "two\r\n"};
    s.title = "Syksy";
    s.footer = "<p>f</p>\r\n";
    s.seriesFile = "/tmp/s.html";
    s.kind = kKindKetju;
    s.edit1Text = "10";
    s.edit2Text = "5";
    ASSERT_EQ(createSeries(s), CreateRefusal::None);
    EXPECT_TRUE(s.legPages.empty());
    EXPECT_EQ(s.sg5.rowCount(), 2);
    EXPECT_EQ(s.sg5.colCount(), 29);
    // Rows 2 and 3 lie past the new row count of 2 and are read as well: their old texts must be
    // gone too, not just cut off from view.
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 29; ++c)
            EXPECT_EQ(s.sg5.cell(c, r), "") << c << "," << r;
    EXPECT_EQ(s.title, "Syksy");
    EXPECT_EQ(s.footer, "<p>f</p>\r\n");
    EXPECT_EQ(s.seriesFile, "/tmp/s.html");
    EXPECT_EQ(s.kind, kKindKetju);
}

TEST(SeriesLayout, HeaderRowTextsStayAtTheirPositionsAcrossLayouts) {
    SeriesState s = newSeries(8, 4);
    s.sg5.setCell(9, 0, "1.9.");
    s.sg5.setCell(16, 0, "20.4.");
    // Going from 8 to 12 legs moves the best total from column 17 to 21 and the place from 21 to
    // 25. The layout writes only its own headers, so what stood over columns 9 to 20 is left
    // there.
    s.edit1Text = "12";
    s.edit2Text = "6";
    ASSERT_EQ(createSeries(s), CreateRefusal::None);
    EXPECT_EQ(s.sg5.cell(9, 0), "1.9.");
    EXPECT_EQ(s.sg5.cell(16, 0), "20.4.");
    // The earlier series' headers of columns 17 to 20 now stand over legs 9 to 12.
    EXPECT_EQ(s.sg5.cell(17, 0), "4 Parasta");
    EXPECT_EQ(s.sg5.cell(18, 0), "Uusi pelo");
    EXPECT_EQ(s.sg5.cell(19, 0), "Muutos");
    EXPECT_EQ(s.sg5.cell(20, 0), "Vertailu");
    EXPECT_EQ(s.sg5.cell(21, 0), "6 Parasta");
    EXPECT_EQ(s.sg5.cell(22, 0), "Uusi pelo");
    EXPECT_EQ(s.sg5.cell(25, 0), "Sija");
    EXPECT_EQ(s.seriesColBest, 21);
    EXPECT_EQ(s.sg5.colWidth(17), 40);
}

TEST(SeriesLayout, LegDatePrompt) {
    EXPECT_EQ(legDatePrompt(3), "Anna osakilpailun 3. ajankohta?");
    EXPECT_EQ(legDatePrompt(12), "Anna osakilpailun 12. ajankohta?");
}

TEST(SeriesLayout, TheLegDateQuestionOffersTheLegPagesDate) {
    SeriesState s = newSeries(8, 4);
    s.sg5.setCell(9, 0, "3.9.");
    s.sg5.setCell(10, 0, "10.9.");
    s.sg5.setCell(11, 0, "Uusi pelo"); // left from an earlier, wider series
    // Leg 1's page has a date, leg 2 has no kept page, leg 3's page a blank date, leg 4's
    // page no date marker at all.
    s.legPages = {"", fixturePage("leg_abc.html"), "",
                  "<P><U><FONT SIZE=4><B><!--Title-->Osa <!--Date-->  </B></U></FONT></P>\r\n",
                  "<P>Osa 4</P>\r\n"};
    // A date on the kept page wins over the header. Without a page, or with a blank date, the
    // header of column 8 + k is offered as it stands: column 10 for leg 2, and column 11 for leg 3
    // even though its text is no date.
    EXPECT_EQ(offeredLegDate(s, 1), "14.12.2026");
    EXPECT_EQ(offeredLegDate(s, 2), "10.9.");
    EXPECT_EQ(offeredLegDate(s, 3), "Uusi pelo");
    EXPECT_EQ(offeredLegDate(s, 4), "");
    EXPECT_EQ(offeredLegDate(s, 5), ""); // beyond the kept pages
    // The date as the page's reader gives it back: entities undone, Windows-1252 kept.
    s.legPages[1] =
        "<P><U><FONT SIZE=4><B><!--Title-->Osa <!--Date-->1.&amp;2.\xE4</B></U></FONT></P>\r\n";
    EXPECT_EQ(offeredLegDate(s, 1), "1.&2.\xE4");
}

TEST(SeriesLayout, OnlyPlaceGroupAndNewRatingAreEditableInDataRows) {
    SeriesState s = newSeries(8, 4);
    s.sg5.setRowCount(3);
    for (int c = 0; c < s.sg5.colCount(); ++c) {
        // The group stands in column 3, before the legs, while the new rating and the place move
        // with N: 10 + 8 = 18 and 13 + 8 = 21.
        const bool editable = c == 21 || c == 3 || c == 18;
        EXPECT_EQ(isEditableCell(s, c, 1), editable) << c;
        EXPECT_EQ(isEditableCell(s, c, 2), editable) << c;
        EXPECT_FALSE(isEditableCell(s, c, 0)) << c;
    }
    EXPECT_FALSE(isEditableCell(s, 21, 3)); // below the last row
    EXPECT_FALSE(isEditableCell(SeriesState(), 0, 1));
}

TEST(SeriesLayout, KindWidthsBeforeAnySeriesLeaveTheFormAlone) {
    SeriesState s;
    s.kind = kKindKetju;
    applyKindWidths(s);
    s.kind = kKindLiiga;
    applyKindWidths(s);
    EXPECT_EQ(s.sg5.colWidth(0), 23);
    EXPECT_EQ(s.sg5.colWidth(2), 69);
}

TEST(RulesTexts, SeventeenLinesEachEndedByCrLf) {
    for (std::string_view text : {kLiigaRules, kKetjuRules}) {
        std::size_t lines = 0;
        // The search steps over each pair it finds. 17 pairs, with no lone line feed found below,
        // mean exactly 17 lines, so a rules text saved with other line ends fails here.
        for (std::size_t p = 0; (p = text.find("\r\n", p)) != std::string_view::npos; p += 2)
            ++lines;
        EXPECT_EQ(lines, 17u);
        EXPECT_TRUE(text.ends_with("\r\n"));
        // No line feed without its carriage return.
        for (std::size_t p = 0; (p = text.find('\n', p)) != std::string_view::npos; ++p)
            EXPECT_EQ(text[p - 1], '\r');
    }
    EXPECT_TRUE(kLiigaRules.starts_with(
        "<P ALIGN=LEFT STYLE=\"margin-bottom: 0cm\"><FONT SIZE=3><B>Kilpailun\r\nerikoism"));
    EXPECT_TRUE(
        kLiigaRules.ends_with("\r\n<P ALIGN=LEFT STYLE=\"margin-bottom: 0cm\"><BR>\r\n</P>\r\n"));
    // The league text spells the a-umlaut as an entity here, while the chain text below holds the
    // raw bytes 0xE4 and 0xF6. Both are compared byte by byte, including the space before the line
    // end.
    EXPECT_NE(kLiigaRules.find("\r\nerikoism&auml;&auml;r&auml;ykset:</B></FONT> \r\n"),
              std::string_view::npos);
    EXPECT_NE(kKetjuRules.find("\r\nKetjukilpailun s\xE4\xE4nn\xF6t:\r\n"), std::string_view::npos);
    EXPECT_NE(kKetjuRules.find("\r\nSeloryhm\xE4n raja on alle 1750. \r\n"),
              std::string_view::npos);
    EXPECT_TRUE(kKetjuRules.starts_with("<pre>\r\n\r\nKetjukilpailun"));
    EXPECT_TRUE(kKetjuRules.ends_with("10 E\r\n</pre>\r\n"));
}

TEST(RulesTexts, TheFooterTakesTheRulesOfTheKind) {
    SeriesState s;
    s.footer = "own";
    putRulesInFooter(s);
    EXPECT_EQ(s.footer, kLiigaRules);
    s.kind = kKindKetju;
    putRulesInFooter(s);
    EXPECT_EQ(s.footer, kKetjuRules);
    s.kind = -1;
    putRulesInFooter(s);
    EXPECT_EQ(s.footer, kKetjuRules);
}

TEST(SeriesCellLook, ColoursAndTexts) {
    SeriesState s = newSeries(8, 4);
    StringGrid& g = s.sg5;
    g.setRowCount(4);
    g.setCell(9, 1, "*7");
    g.setCell(10, 1, "7");
    g.setCell(10, 2, "5");
    g.setCell(9, 0, "1.*9.");

    // An asterisk turns its cell grey and is left out of the text wherever it stands, so *7 shows
    // 7 and 1.*9. shows 1.9., even in the header row. Otherwise odd rows are blue, even rows
    // white, and column 0 shows the row number though its cell is empty.
    const Rgb grey{204, 204, 204}, blue{236, 244, 255}, white{254, 254, 254};
    const Rgb header{162, 179, 203};
    struct Case {
        int col, row;
        Rgb background;
        const char* text;
    };
    const Case cases[] = {
        {9, 1, grey, "7"},    {10, 1, blue, "7"}, {10, 2, white, "5"}, {1, 0, header, "Pelaaja"},
        {0, 0, header, "Nr"}, {0, 1, blue, "1."}, {0, 3, blue, "3."},  {9, 0, grey, "1.9."},
    };
    for (const Case& c : cases) {
        const SeriesCellLook look = seriesCellLook(g, c.col, c.row);
        EXPECT_EQ(look.background, c.background) << c.col << "," << c.row;
        EXPECT_EQ(look.text, c.text) << c.col << "," << c.row;
    }
}

// The save dialog's name: the title and the first dated leg, leftovers of row 0 beyond the
// series' own legs ignored.
TEST(SeriesLayout, ProposedNameIsTitleAndFirstLegDate) {
    SeriesState s = newSeries(4, 3);
    EXPECT_EQ(proposedSeriesName(s), "Kokonaiskilpailu");
    s.title = "Syysliiga 2027";
    EXPECT_EQ(proposedSeriesName(s), "Syysliiga 2027");
    s.sg5.setCell(13, 0, "1.12.2027"); // past leg 4: not this series' leg
    EXPECT_EQ(proposedSeriesName(s), "Syysliiga 2027");
    // Blank headers are passed over: column 9 holds spaces and column 10 nothing, so the date in
    // column 11 is the first. Its dots become underscores in the name.
    s.sg5.setCell(9, 0, "  ");
    s.sg5.setCell(11, 0, "15.9.2027");
    s.sg5.setCell(12, 0, "22.9.2027");
    EXPECT_EQ(proposedSeriesName(s), "Syysliiga 2027 15_9_2027");
    s.title = "A/B";
    EXPECT_EQ(proposedSeriesName(s), "A/B 15_9_2027"); // the dialog makes "/" a "_"
}

namespace {

// "Luo uusi kokonaiskilpailu" then "OK" with these numbers, as the window runs them.
SeriesState createdWithRules(int kind, const std::string& n, const std::string& k,
                             const std::string* edited = nullptr) {
    SeriesState s;
    s.kind = kind;
    // The rules go in before createSeries, because that call is what fits their numbers to the
    // series, and it does so only while the text is still unedited.
    putRulesInFooter(s);
    if (edited)
        s.footer = *edited;
    s.edit1Text = n;
    s.edit2Text = k;
    EXPECT_EQ(createSeries(s), CreateRefusal::None);
    return s;
}

} // namespace

TEST(SeriesRules, UneditedRulesFollowTheSeriesNumbers) {
    // An 8/4 league keeps today's text byte for byte, also on its page.
    const SeriesState eight = createdWithRules(kKindLiiga, "8", "4");
    EXPECT_EQ(eight.footer, kLiigaRules);
    EXPECT_NE(writeSeriesPage(eight, "").find(std::string(kLiigaRules)), std::string::npos);
    // The chain rules as stored already describe a 6/4 series, so for this kind it is these
    // numbers that leave the text unchanged.
    EXPECT_EQ(createdWithRules(kKindKetju, "6", "4").footer, kKetjuRules);

    const SeriesState six = createdWithRules(kKindLiiga, "6", "3");
    EXPECT_NE(six.footer.find("Pelataan 6 osakilpailua, joista 3 parasta lasketaan"),
              std::string::npos);
    EXPECT_EQ(six.footer.find("8 osakilpailua"), std::string::npos);
    const std::string page = writeSeriesPage(six, "");
    EXPECT_NE(page.find("Pelataan 6 osakilpailua, joista 3 parasta"), std::string::npos);
    // Only the numbers changed.
    EXPECT_EQ(six.footer.size(), kLiigaRules.size());

    const SeriesState chain = createdWithRules(kKindKetju, "12", "5");
    EXPECT_NE(chain.footer.find("Pelataan 12 osakilpailua. Peliaika"), std::string::npos);
    // The chain text spells the counted number as a word, viisi for 5, but 11 is written in
    // digits.
    EXPECT_NE(chain.footer.find("lasketaan viisi kunkin parasta"), std::string::npos);
    EXPECT_NE(createdWithRules(kKindKetju, "20", "11").footer.find("lasketaan 11 kunkin"),
              std::string::npos);
}

TEST(SeriesRules, EditedRulesAndANewSeriesOverAnOldOne) {
    const std::string edited = std::string(kLiigaRules) + "Uusi rivi\r\n";
    // One added line at the end is enough to count as edited: the numbers then stay 8/4 even in a
    // 6/3 series.
    EXPECT_EQ(createdWithRules(kKindLiiga, "6", "3", &edited).footer, edited);
    const std::string own = "Omat s\xE4\xE4nn\xF6t\r\n";
    EXPECT_EQ(createdWithRules(kKindLiiga, "6", "3", &own).footer, own);

    // The rules of an earlier 6/3 series, unedited, follow a new 10/5 series.
    SeriesState s = createdWithRules(kKindLiiga, "6", "3");
    s.edit1Text = "10";
    s.edit2Text = "5";
    ASSERT_EQ(createSeries(s), CreateRefusal::None);
    EXPECT_NE(s.footer.find("Pelataan 10 osakilpailua, joista 5 parasta"), std::string::npos);
    // A refused "OK" leaves the text alone.
    s.edit1Text = "3";
    ASSERT_EQ(createSeries(s), CreateRefusal::Legs);
    EXPECT_NE(s.footer.find("Pelataan 10 osakilpailua"), std::string::npos);
}

// A width the user gives a column is kept by what the column holds, which stays the same when
// N changes and the column moves.
TEST(SeriesColumnKey, NamesFollowTheColumnsAcrossN) {
    SeriesState before;
    EXPECT_EQ(seriesColumnKey(before, 1), ""); // the form's columns before any series
    for (const int n : {4, 6, 20}) {
        SeriesState s;
        resetSeriesTable(s, n, 3);
        EXPECT_EQ(seriesColumnKey(s, 0), "nr");
        EXPECT_EQ(seriesColumnKey(s, s.seriesColPlayer), "pelaaja");
        EXPECT_EQ(seriesColumnKey(s, 9), "osakilpailu1") << n;
        // Leg keys carry the leg number: with n = 6 the last leg is column 14, osakilpailu6, and
        // with n = 20 it is column 28, osakilpailu20, while the best total has moved to 29.
        EXPECT_EQ(seriesColumnKey(s, 8 + n), "osakilpailu" + std::to_string(n));
        EXPECT_EQ(seriesColumnKey(s, s.seriesColBest), "parhaat") << n;
        EXPECT_EQ(seriesColumnKey(s, s.seriesColPlace), "sija") << n;
        // An empty key leaves no name to keep a width under; the parking column and the spare ones
        // get it.
        EXPECT_EQ(seriesColumnKey(s, s.seriesColParking), "") << n;
        for (const int spare : s.spareCols)
            EXPECT_EQ(seriesColumnKey(s, spare), "") << n << " " << spare;
    }
}
