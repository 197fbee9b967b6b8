// The kept page of a leg is published with the series: what a page from elsewhere may carry
// that runs in a browser is taken out, and the program's own pages come through unchanged.
#include "SeriesTestSupport.h"
#include "series/LegCleaning.h"
#include "series/LegImport.h"
#include "series/SeriesPage.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::test;

namespace {

using Removed = std::vector<std::string>;

} // namespace

// Each row gives a body, the text cleanLegBody must return for it, and the names of what went, in
// the order met. Script, style, object, iframe and svg elements go with their content, while for
// div, img or the unknown scripts tag just the tags go and the text between them stays.
TEST(LegCleaning, LiveConstructsAreTakenOutAndNamed) {
    struct Case {
        std::string body;
        std::string cleaned;
        Removed removed;
    };
    // A tag that loses an attribute is written anew, with the remaining attribute names in lower
    // case and their values in double quotes: ALIGN=LEFT becomes align="LEFT". A dropped address
    // is named by its scheme when that can be read, as javascript: or data:, and otherwise by the
    // attribute, href=.
    const Case cases[] = {
        {"<P>a<script>alert(1)</script>b</P>", "<P>ab</P>", {"<script>"}},
        {"<SCRIPT src=x.js></SCRIPT >c", "c", {"<script>"}},
        {"<script>never ends", "", {"<script>"}},
        {"<scripts>x</scripts>", "x", {"<scripts>"}},
        {"<img src=x onerror=alert(1)>", "", {"<img>"}},
        {"<TD onerror=\"alert(1)\" BGCOLOR=\"#CCCCCC\">", "<TD bgcolor=\"#CCCCCC\">", {"onerror="}},
        {"<P ALIGN=LEFT onmouseover='x()'>", "<P align=\"LEFT\">", {"onmouseover="}},
        {"<p/onclick=alert(1)>", "<p>", {"onclick="}},
        {"<a href=\"javascript:alert(1)\">x</a>", "<a>x</a>", {"javascript:"}},
        {"<a href=\" JaVa\tScript:alert(1)\">x</a>", "<a>x</a>", {"javascript:"}},
        {"<a href=\"javascript&#58;alert(1)\">x</a>", "<a>x</a>", {"href="}},
        {"<a href=\"data:text/html,<script>\">x</a>", "<a>x</a>", {"data:"}},
        {"<a href=\"https://kerho.fi/a?b=1&c=2\">x</a>",
         "<a href=\"https://kerho.fi/a?b=1&c=2\">x</a>",
         {}},
        {"<a href=\"../pelot/pelo.php?nimi=M%E4ki\">M</a>",
         "<a href=\"../pelot/pelo.php?nimi=M%E4ki\">M</a>",
         {}},
        {"<style>body{background:url(javascript:x)}</style>t", "t", {"<style>"}},
        {"<object data=x.swf><param name=a></object>t", "t", {"<object>"}},
        {"<iframe src=x></iframe><embed src=y>t", "t", {"<iframe>", "<embed>"}},
        {"<div style=\"x\">t</div>", "t", {"<div>"}},
        {"<FONT SIZE=4 style=\"x\">t</FONT>", "<FONT size=\"4\">t</FONT>", {"style="}},
        {"<svg><script>alert(1)</script></svg>t", "t", {"<svg>"}},
        // A comment a browser ends early would let the rest run.
        {"<!--><script>alert(1)</script>-->", "&lt;!-->-->", {"<script>"}},
        {"<!--a--!><script>x</script>-->", "&lt;!--a--!>-->", {"<script>"}},
        {"<!--TAYSIK--><!--KIERROKSIA2-->", "<!--TAYSIK--><!--KIERROKSIA2-->", {}},
        {"a < b <3 <!doctype x>", "a &lt; b &lt;3 &lt;!doctype x>", {}},
        {"<P ALIGN=LEFT", "&lt;P ALIGN=LEFT", {}},
    };
    for (const Case& c : cases) {
        // Adds the body to the failure message, since the rows share the same two checks.
        SCOPED_TRACE(c.body);
        const CleanedLegBody out = cleanLegBody(c.body);
        EXPECT_EQ(out.text, c.cleaned);
        EXPECT_EQ(out.removed, c.removed);
    }
}

TEST(LegCleaning, TheProgramsOwnPagesComeThroughByteForByte) {
    for (const char* name : {"leg_abc.html", "leg_chain.html", "leg_four_tied.html",
                             "leg_fourteen.html", "leg_late_player.html"}) {
        SCOPED_TRACE(name);
        const std::string page = fixturePage(name);
        SeriesState s = newSeries(8, 4);
        // importLeg returns the names of what it took out, so an empty list means the page lost
        // nothing.
        EXPECT_EQ(importLeg(s, page, 1), Removed{});
        // legPages is indexed by leg number, so leg 1 is at index 1. Cleaning the kept body once
        // more must not alter it.
        const std::string body = s.legPages[1];
        const CleanedLegBody again = cleanLegBody(body);
        EXPECT_EQ(again.text, body);
        EXPECT_TRUE(again.removed.empty());
    }
}

TEST(LegCleaning, ALegFromElsewhereIsKeptCleanAndItsPlayersTaken) {
    SeriesState s = newSeries(8, 4);
    std::string page = fixturePage("leg_abc.html");
    // A replace of zero characters inserts the markup in front of the table, inside the body.
    page.replace(page.find("<TABLE"), 0,
                 "<script>document.title='x'</script><img src=x onerror=alert(1)>\r\n");
    EXPECT_EQ(importLeg(s, page, 1), (Removed{"<script>", "<img>"}));
    EXPECT_EQ(s.legPages[1].find("script"), std::string::npos);
    EXPECT_EQ(s.legPages[1].find("onerror"), std::string::npos);
    // The table tag loses nothing, so it keeps its unquoted attributes as written; the player rows
    // after it must still be read.
    EXPECT_NE(s.legPages[1].find("<TABLE BORDER=1 CELLPADDING=2 CELLSPACING=3>"),
              std::string::npos);
    EXPECT_EQ(s.sg5.cell(s.seriesColPlayer, 1), "A");
}

// An element never closed goes with the rest of the body, but the kept body still ends in a
// line end, as the series page's end marker needs its own line; found by the leg fuzzer.
TEST(LegCleaning, AnElementNeverClosedLeavesTheLastLineEnd) {
    for (const char* body :
         {"<P>a</P>\r\n<title>x\r\n<P>b</P>\r\n", "<script>\r\n", "a<style>b\r"}) {
        const CleanedLegBody out = cleanLegBody(body);
        // The third body ends in a lone carriage return, so the line end rule does not apply to it
        // and just the title check counts.
        const bool endsLine = std::string_view(body).ends_with("\r\n");
        EXPECT_TRUE(!endsLine || out.text.ends_with("\r\n")) << body;
        EXPECT_EQ(out.text.find("<title>"), std::string::npos);
    }
    SeriesState s = newSeries(8, 4);
    std::string page = fixturePage("leg_abc.html");
    // The open title swallows what follows it in the body. The page saved from that must open
    // again and give the same bytes when saved a second time.
    page.replace(page.find("</BODY>"), 0, "<title>never closed\r\n");
    importLeg(s, page, 1);
    const std::string saved = writeSeriesPage(s, "../pelot/pelo.php?nimi=");
    SeriesState back;
    // An empty result means the page was opened; a value here ends the test before the second
    // save.
    ASSERT_FALSE(openSeriesPage(back, saved).has_value());
    EXPECT_EQ(writeSeriesPage(back, "../pelot/pelo.php?nimi="), saved);
}

TEST(LegCleaning, TheNoteListsWhatWasTakenOut) {
    EXPECT_EQ(legCleaningNote({"<script>", "onerror="}),
              "Osakilpailun sivulta poistettiin julkaistavalle sivulle kuulumattomat osat: "
              "<script>, onerror=.");
}

TEST(LinkAddress, OnlyWebAndRelativeAddressesAreSafe) {
    // An address without a scheme is relative and is accepted, even an empty one. In a/b:c the
    // colon comes after a slash, so it belongs to the path and starts no scheme.
    for (const char* safe : {"../pelot/pelo.php?nimi=", "https://kerho.fi/p?n=", "http://x/",
                             "pelo.php", "", "/abs/x", "?nimi=", "#a", "a/b:c"})
        EXPECT_TRUE(isSafeLinkAddress(safe)) << safe;
    // Case, a leading space or a tab inside the word must not hide the scheme, and neither must a
    // colon written as a character reference. Schemes other than http and https are refused even
    // when they run nothing, as mailto: is.
    for (const char* unsafe : {"javascript:alert(1)", "JAVASCRIPT:x", " javascript:x",
                               "java\tscript:x", "data:text/html,x", "vbscript:x", "file:///etc",
                               "ftp://x", "javascript&#58;x", "mailto:a@b"})
        EXPECT_FALSE(isSafeLinkAddress(unsafe)) << unsafe;
}
