/*
 * Checks how readTournamentPage takes a results page apart, line by line, into title, date, game
 * type, round selection and a scratch table of cells. The pages are fixtures or are put together
 * from single lines, so that one odd line can be tried in a page that is otherwise plain. Markers
 * are found in any letter case, and where several decide the same thing the last one read wins.
 * Optional fields tell a marker that is absent (nullopt) from one that is there but gives no
 * usable value (an empty text or index -1).
 */
#include "PageTestSupport.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::pagetest;

namespace {

constexpr std::string_view kDoctype =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">";
constexpr std::string_view kHeading =
    "<P><U><FONT SIZE=4><B><!--Title-->Syyskisa <!--Date-->01.10.2025</B></U></FONT></P>";

// A page with a title row and one data row whose player cell line is `cellLine`.
std::string pageWithPlayerCell(std::string_view cellLine) {
    // The tested line is the second cell of the second row, so its content is expected at column
    // 1, row 1, between "1." and "3".
    return pageOf({kDoctype, "<BODY><!--TAYSIK--><!--KIERROKSIA1-->", kHeading, "<TABLE>", "<TR>",
                   "<TD><P ALIGN=LEFT>Nr</P></TD>", "<TD><P ALIGN=LEFT>Pelaaja</P></TD>",
                   "<TD><P ALIGN=LEFT>Pisteet</P></TD>", "</TR>", "<TR>",
                   "<TD><P ALIGN=LEFT>1.</P></TD>", cellLine, "<TD><P ALIGN=LEFT>3</P></TD>",
                   "</TR>", "</TABLE></BODY></HTML>"});
}

} // namespace

TEST(PageReader, WrittenPageGivesTitleDateAndCells) {
    const TournamentPageData data = readTournamentPage(fixture("club_shown.html"));
    EXPECT_EQ(data.title, "Pikapeli");
    EXPECT_EQ(data.date, "14.12.2026");
    // Game type 0 comes from the column title "Uusi pelo"; the full round marker alone would give
    // 2.
    EXPECT_EQ(data.gameType, 0);
    EXPECT_TRUE(data.fullMarkerSeen);
    EXPECT_FALSE(data.partialMarkerSeen);
    // The index is the position in the selector, not the count: one full round is item 0.
    EXPECT_EQ(data.fullRoundsIndex, 0);
    EXPECT_EQ(data.partialRoundsIndex, std::nullopt);
    ASSERT_EQ(data.scratch.colCount(), 9);
    ASSERT_EQ(data.scratch.rowCount(), 3);
    const char* const expected[3][9] = {
        {"Nr", "Pelaaja", "Seura", "Ryhm\xE4", "Pisteet", "Vanha pelo", "Uusi pelo", "Muutos",
         "Sija"},
        {"1.", "Aho", "OSY", "A", "1.5", "1600", "1610", "+10", "1."},
        {"2.", "Berg", "TuTS", "B", "0.5", "1500", "1490", "-10", "2."},
    };
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 9; ++col)
            EXPECT_EQ(data.scratch.cell(col, row), expected[row][col]) << col << "," << row;
    }
}

TEST(PageReader, CellContentRules) {
    struct Case {
        const char* line;
        const char* content;
    };
    // The content runs from the opening tags to the first "</P>", and without that end it is
    // empty. The first "<BR>" is taken out, in either case, and later ones stay: "a<br>b<BR>c"
    // gives "ab<BR>c". Entities are decoded once and after the markup has been handled, so
    // "&lt;BR&gt;" comes back as the text "<BR>", and "&amp;lt;" as "&lt;" and not as "<". Unknown
    // or upper case entities are kept as they stand.
    const Case cases[] = {
        {"<TD><P ALIGN=LEFT><BR></P></TD>", ""},
        {"<TD><P ALIGN=LEFT>a<BR>b</P></TD>", "ab"},
        {"<TD><P ALIGN=LEFT>a<br>b<BR>c</P></TD>", "ab<BR>c"},
        {"<TD><P ALIGN=LEFT><a href=\"x\">Nimi</a></P></TD>", "Nimi"},
        {"<td><p align=left><A HREF=\"../pelo.php?nimi=Aho\">Aho</A></p></td>", "Aho"},
        // The link cut is made at the first ">" of the cell, wherever the link stands.
        {"<TD><P ALIGN=LEFT><B>Aho</B> <a href=\"x\">Nimi</a></P></TD>",
         "Aho</B> <a href=\"x\">Nimi"},
        {"<TD><P ALIGN=LEFT>Berg", ""},
        {"<TD><P ALIGN=LEFT>a</P></TD><TD><P ALIGN=LEFT>b</P></TD>", "a"},
        {"  <TD><P ALIGN=LEFT>Sis\xE4ll\xE4</p>", "Sis\xE4ll\xE4"},
        {"<TD><P ALIGN=LEFT>A &amp; B &lt;x&gt; &quot;y&quot;</P></TD>", "A & B <x> \"y\""},
        {"<TD><P ALIGN=LEFT>&amp;lt; &QUOT; &nbsp; & ;</P></TD>", "&lt; &QUOT; &nbsp; & ;"},
        {"<TD><P ALIGN=LEFT>&lt;BR&gt;</P></TD>", "<BR>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const TournamentPageData data = readTournamentPage(pageWithPlayerCell(c.line));
        EXPECT_EQ(data.scratch.cell(1, 1), c.content);
        // Whatever the player cell held, exactly one column was taken from its line.
        EXPECT_EQ(data.scratch.cell(2, 1), "3");
        // A line that held two cells or an unfinished one must not make the table wider than its
        // title row.
        EXPECT_EQ(data.scratch.colCount(), 3);
    }
}

TEST(PageReader, RowEndsOnlyAtTableRowEnd) {
    // "<TR>" does not begin a new row, so "a" and "b" share one. A row is closed by a "</TR>" that
    // stands alone or after the cell of its line, in any letter case.
    const std::string page = pageOf({
        "<TR>",
        "<TD><P ALIGN=LEFT>a</P></TD>",
        "<TR>",
        "<TD><P ALIGN=LEFT>b</P></TD>",
        "</TR><TD><P ALIGN=LEFT>c</P></TD>", // the row end stands before the cell: cut away
        "<TD><P ALIGN=LEFT>d</P></TD></TR>",
        "<TD><P ALIGN=LEFT>e</P></TD>",
        "</tr>",
    });
    // The reference binds to a member of the returned object, which lives on to the end of the
    // test only as long as readTournamentPage returns by value.
    const StringGrid& scratch = readTournamentPage(page).scratch;
    ASSERT_EQ(scratch.rowCount(), 2);
    ASSERT_EQ(scratch.colCount(), 4);
    EXPECT_EQ(scratch.cell(0, 0), "a");
    EXPECT_EQ(scratch.cell(1, 0), "b");
    EXPECT_EQ(scratch.cell(2, 0), "c");
    EXPECT_EQ(scratch.cell(3, 0), "d");
    EXPECT_EQ(scratch.cell(0, 1), "e");
    // The table is as wide as its longest row; cells that a shorter row lacks are empty.
    EXPECT_EQ(scratch.cell(1, 1), "");
}

TEST(PageReader, HeadingGivesTitleWithoutBlankAndDateWithoutMarkup) {
    struct Case {
        const char* line;
        std::optional<std::string> title;
        std::optional<std::string> date;
    };
    // The title ends at the next "<" and loses one blank before it, the one that separates it from
    // the date marker: "Kaksi  " keeps one of its two blanks. If nothing ends the text, the marker
    // still counts as seen and gives an empty string, not nullopt.
    const Case cases[] = {
        {"<P><U><FONT SIZE=4><B><!--Title-->Syys kisa <!--Date-->01.10.2025</B></U></FONT></P>",
         "Syys kisa", "01.10.2025"},
        {"<P><!--title-->Kaksi  <!--DATE-->x</B>", "Kaksi ", "x"},
        {"<P><!--Title--> <!--Date--></B>", "", ""},
        // A page written before texts were escaped: the raw "<" ends the title.
        {"<P><!--Title-->A<B <!--Date-->01.10.2025</B>", "A", "01.10.2025"},
        {"<P><!--Title-->A&lt;B &amp; C&gt; <!--Date-->1.1.&lt;</B>", "A<B & C>", "1.1.<"},
        {"<!--Title-->ei loppua", "", std::nullopt},
        {"<!--Date-->ei loppua", std::nullopt, ""},
        {"<P>Otsikko 01.10.2025</P>", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const TournamentPageData data = readTournamentPage(pageOf({c.line}));
        EXPECT_EQ(data.title, c.title);
        EXPECT_EQ(data.date, c.date);
    }
}

TEST(PageReader, RoundMarkersInAnyCaseSelectTheirCount) {
    struct Case {
        const char* line;
        int gameType;
        bool partial;
        std::optional<int> partialIndex;
        std::optional<int> fullIndex;
    };
    // Full counts 1 and 2 are items 0 and 1; partial counts 5, 7 and 12 are items 0, 2 and 7. The
    // count has to match an item exactly, so a blank before the 7 or a missing comment end gives
    // -1. In the last case the partial selector also tries the count 2, finds no such item and
    // gets -1.
    const Case cases[] = {
        {"<BODY><!--TAYSIK--><!--KIERROKSIA2-->", 2, false, std::nullopt, 1},
        {"<body><!--Taysik--><!--kierroksia1-->", 2, false, std::nullopt, 0},
        {"<BODY><!--vAjAaK--><!--KiErRoKsIa12-->", 1, true, 7, std::nullopt},
        {"<BODY><!--VAJAAK--><!--KIERROKSIA5-->", 1, true, 0, std::nullopt},
        // Counts that are no item of their selector leave it without selection.
        {"<BODY><!--TAYSIK--><!--KIERROKSIA3-->", 2, false, std::nullopt, -1},
        {"<BODY><!--VAJAAK--><!--KIERROKSIA4-->", 1, true, -1, std::nullopt},
        {"<BODY><!--VAJAAK--><!--KIERROKSIA-->", 1, true, -1, std::nullopt},
        {"<BODY><!--VAJAAK--><!--KIERROKSIA 7-->", 1, true, -1, std::nullopt},
        {"<BODY><!--VAJAAK--><!--KIERROKSIA7", 1, true, -1, std::nullopt},
        // Without a count the selector is not touched at all.
        {"<BODY><!--VAJAAK-->", 1, true, std::nullopt, std::nullopt},
        // Both on one line: the full round test comes second and decides the kind.
        {"<!--VAJAAK--><!--TAYSIK--><!--KIERROKSIA2-->", 2, false, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const TournamentPageData data = readTournamentPage(pageOf({c.line}));
        EXPECT_EQ(data.gameType, c.gameType);
        EXPECT_EQ(data.partialMarkerSeen, c.partial);
        // One flag goes out when the other comes on, so after any marker exactly one of them is
        // set.
        EXPECT_EQ(data.fullMarkerSeen, !c.partial);
        EXPECT_EQ(data.partialRoundsIndex, c.partialIndex);
        EXPECT_EQ(data.fullRoundsIndex, c.fullIndex);
    }
}

TEST(PageReader, LastMarkerReadDecidesGameTypeAndRoundKind) {
    struct Case {
        std::vector<std::string_view> lines;
        int gameType;
        bool partial;
    };
    // A cell reading "Uusi pelo", in any case, sets game type 0 and leaves the round kind alone. A
    // round marker sets both: partial gives type 1 and full gives type 2, even over an earlier
    // "Uusi pelo". The cell text has to match as a whole, so "Uusi pelo 2" changes nothing.
    const Case cases[] = {
        {{"<BODY><!--VAJAAK--><!--KIERROKSIA7-->", "<TD><P ALIGN=LEFT>Uusi pelo</P></TD>"},
         0,
         true},
        {{"<BODY><!--TAYSIK--><!--KIERROKSIA2-->", "<td><p align=left>UUSI PELO</p></td>"},
         0,
         false},
        {{"<TD><P ALIGN=LEFT>Uusi pelo</P></TD>", "<BODY><!--TAYSIK--><!--KIERROKSIA2-->"},
         2,
         false},
        {{"<BODY><!--TAYSIK--><!--KIERROKSIA2-->", "<!--VAJAAK-->"}, 1, true},
        {{"<BODY><!--TAYSIK--><!--KIERROKSIA2-->", "<TD><P ALIGN=LEFT>Uusi pelo 2</P></TD>"},
         2,
         false},
    };
    for (const Case& c : cases) {
        std::string page;
        for (const auto line : c.lines)
            page += std::string(line) + "\r\n";
        SCOPED_TRACE(page);
        const TournamentPageData data = readTournamentPage(page);
        EXPECT_EQ(data.gameType, c.gameType);
        EXPECT_EQ(data.partialMarkerSeen, c.partial);
        EXPECT_EQ(data.fullMarkerSeen, !c.partial);
    }
}

TEST(PageReader, FileThatIsNoPageGivesAnEmptyTable) {
    const TournamentPageData data =
        readTournamentPage("Pelaaja;Seura;Pelo\r\nAho;OSY;1600\r\n<HTML><BODY>hei</BODY>\r\n");
    EXPECT_EQ(data.title, std::nullopt);
    EXPECT_EQ(data.date, std::nullopt);
    // 0 is also the starting value, so it does not by itself show that an "Uusi pelo" column was
    // read.
    EXPECT_EQ(data.gameType, 0);
    EXPECT_FALSE(data.partialMarkerSeen);
    EXPECT_FALSE(data.fullMarkerSeen);
    EXPECT_EQ(data.fullRoundsIndex, std::nullopt);
    EXPECT_EQ(data.partialRoundsIndex, std::nullopt);
    // Without cells the scratch table is still two by two and blank, as placePageColumns is also
    // given it in the column tests.
    EXPECT_EQ(data.scratch.rowCount(), 2);
    EXPECT_EQ(data.scratch.colCount(), 2);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col)
            EXPECT_EQ(data.scratch.cell(col, row), "");
    }
    EXPECT_EQ(readTournamentPage("").scratch.rowCount(), 2);
}

TEST(PageReader, LineEndsOtherThanCrLfReadTheSame) {
    const std::string crLf = fixture("partial_7.html");
    std::string lf;
    for (const char c : crLf) {
        if (c != '\r')
            lf += c;
    }
    // Made from the LF text, so each line end becomes one CR and no empty lines slip in between.
    std::string cr;
    for (const char c : lf)
        cr += c == '\n' ? '\r' : c;
    const TournamentPageData expected = readTournamentPage(crLf);
    // Makes sure the reference page was really read; otherwise two blank tables would compare as
    // equal.
    ASSERT_EQ(expected.scratch.cell(2, 1), "OSY");
    for (const std::string* bytes : {&lf, &cr}) {
        const TournamentPageData data = readTournamentPage(*bytes);
        EXPECT_EQ(data.title, "Ketjukilpailu");
        EXPECT_EQ(data.date, "05.03.2026");
        EXPECT_EQ(data.gameType, 1);
        EXPECT_EQ(data.partialRoundsIndex, 2);
        // Equal sizes are asserted first because the loops below use the same indexes on both
        // tables.
        ASSERT_EQ(data.scratch.rowCount(), expected.scratch.rowCount());
        ASSERT_EQ(data.scratch.colCount(), expected.scratch.colCount());
        for (int row = 0; row < data.scratch.rowCount(); ++row) {
            for (int col = 0; col < data.scratch.colCount(); ++col)
                EXPECT_EQ(data.scratch.cell(col, row), expected.scratch.cell(col, row));
        }
    }
}
