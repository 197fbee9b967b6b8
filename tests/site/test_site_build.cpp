/*
 * Builds small sites in memory with buildSite() and checks the files and notes it returns: page
 * copies, index, player pages, escaping and what is left out. Tests of an ordinary site start from
 * clubSite(), while those of odd names and refused pages fill a SiteInput themselves, often by
 * editing a fixture page. The built HTML is searched with at(), which reports a missing text and
 * returns the position, so that order can be compared too. Expected texts are windows-1252 bytes,
 * HTML-escaped in text and percent-encoded in links.
 */
#include "SiteTestSupport.h"

#include "site/SiteBuild.h"
#include "site/SiteLayout.h"

#include <gtest/gtest.h>

namespace tk {
namespace {

using test::fileAt;
using test::sitePage;

const std::string kMaki = "M\xE4ki Pekka";
const std::string kAstrom = "\xC5str\xF6m \xC5ke";
const std::string kVirtanen = "Virtanen & Matti";
const std::string kOhman = "\xD6hman Olli";

// The same prefix goes into the series page's links and into the build's input; if they differed,
// the links would name other addresses than the player pages get. The "&" in the title is there
// for the escaping checks.
SiteInput clubSite(const std::string& prefix = kStaticLinkPrefix) {
    SiteInput in;
    // September comes before October here, so a newest-first index cannot come from just keeping
    // the input order.
    in.pages = {{"syys.html", sitePage("syys.html")},
                {"loka.html", sitePage("loka.html")},
                {"liiga.html", test::seriesPageWith({kMaki, "Niemi Aino"}, prefix)}};
    in.linkPrefix = prefix;
    in.siteTitle = "Kerho & kaverit";
    return in;
}

// A miss is recorded as a failure but does not end the test; the caller then gets npos, the
// largest position, and the remaining checks still run.
std::size_t at(const std::string& page, const std::string& text) {
    const std::size_t where = page.find(text);
    EXPECT_NE(where, std::string::npos) << "missing: " << text;
    return where;
}

TEST(SiteBuild, CopiesEveryPageByteForByteIntoThePagesFolder) {
    const SiteInput in = clubSite();
    const SiteBuild site = buildSite(in);
    for (const auto& page : in.pages) {
        const SiteFile* copy = fileAt(site, "sivut/" + page.fileName);
        ASSERT_NE(copy, nullptr) << page.fileName;
        EXPECT_EQ(copy->bytes, page.bytes);
    }
    // Notes tell about things left out, so a site where everything fits must have none.
    EXPECT_TRUE(site.notes.empty());
}

TEST(SiteBuild, IndexListsTournamentsNewestFirstWithDateTitleAndWinners) {
    const SiteBuild site = buildSite(clubSite());
    const SiteFile* index = fileAt(site, "index.html");
    ASSERT_NE(index, nullptr);
    const std::string& page = index->bytes;
    // October before September; the title's "<B>" stays text.
    const std::size_t october = at(page, "<td class=\"n\">12.10.2026</td><td><a href=\"sivut/"
                                         "loka.html\">Lokaturnaus &lt;B&gt;</a></td>");
    const std::size_t september = at(page, "<td class=\"n\">14.09.2026</td><td><a href=\"sivut/"
                                           "syys.html\">Syysturnaus</a></td>");
    EXPECT_LT(october, september);
    // A shared first place gives both winners, each linked to the player's page.
    at(page, "<td><a href=\"pelot/%C5str%F6m+%C5ke/index.html\">\xC5str\xF6m \xC5ke</a>, "
             "<a href=\"pelot/M%E4ki+Pekka/index.html\">M\xE4ki Pekka</a></td></tr>");
    // The two players are the names that clubSite() gives to the series page.
    at(page, "<li><a href=\"sivut/liiga.html\">Kev\xE4tliiga</a> (2 pelaajaa)</li>");
    at(page, "<h1>Kerho &amp; kaverit</h1>");
    at(page, "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    EXPECT_EQ(page.find("<B>"), std::string::npos);
}

// The letters Å and Ö come after V, with Ö last, as in the Finnish alphabet. Names are looked for
// in their escaped form.
TEST(SiteBuild, IndexListsThePlayersAToZOnce) {
    const SiteBuild site = buildSite(clubSite());
    const std::string& page = fileAt(site, "index.html")->bytes;
    const std::vector<std::string> order = {kMaki, "Niemi Aino", "Virtanen &amp; Matti", kAstrom,
                                            kOhman};
    std::size_t last = at(page, "<ul class=\"players\">");
    for (const auto& name : order) {
        // The closing "</li>" tells a player list entry from the winners' links, which end in a
        // comma or a table cell. The second search from where + 1 shows that the name is listed
        // only once.
        const std::size_t where = at(page, "\">" + name + "</a></li>");
        EXPECT_GT(where, last) << name;
        EXPECT_EQ(page.find("\">" + name + "</a></li>", where + 1), std::string::npos) << name;
        last = where;
    }
}

TEST(SiteBuild, PlayerPageHoldsChartAndTournamentsNewestFirst) {
    SiteInput in = clubSite();
    // Two points share the first time stamp, the rating before and after the same tournament, and
    // both must be drawn: 1500 and 1516 on 14.09.2026, then 1510 on 12.10.2026.
    in.historyLog = "*M\xE4ki Pekka:[1789344000000, 1500]\r\n,[1789344000000, 1516]\r\n"
                    ",[1791763200000, 1510]\r\n";
    const SiteBuild site = buildSite(in);
    const SiteFile* file = fileAt(site, "pelot/M\xE4ki+Pekka/index.html");
    ASSERT_NE(file, nullptr);
    const std::string& page = file->bytes;
    at(page, "<title>M\xE4ki Pekka</title>");
    at(page, "<h1>M\xE4ki Pekka</h1>");
    // A player's page lies two folders deep, in pelot/ and the player's own, so its links climb
    // two steps to reach the site's root.
    at(page, "<a href=\"../../index.html\">");
    at(page, "<p>Seura: Kerho &middot; Pelo: 1510</p>");
    // Three points of the log: three circles, each titled with its date and rating.
    const std::size_t svg = at(page, "<svg xmlns=\"http://www.w3.org/2000/svg\"");
    EXPECT_LT(svg, page.find("</svg>"));
    at(page, "14.09.2026: 1500");
    at(page, "14.09.2026: 1516");
    at(page, "12.10.2026: 1510");
    // The change in the last cell agrees with the log: from 1516 to 1510 is -6.
    const std::size_t october =
        at(page, "<tr><td class=\"n\">12.10.2026</td><td><a href=\"../../sivut/loka.html\">"
                 "Lokaturnaus &lt;B&gt;</a></td><td class=\"n\">1-2.</td><td class=\"n\">2.5</td>"
                 "<td class=\"n\">1510</td><td class=\"n\">-6</td></tr>");
    const std::size_t september = at(page, "../../sivut/syys.html");
    EXPECT_LT(october, september);
    // The series row is the first that seriesPageWith() writes: 12 - 1 = 11 and 10 - 1 = 9 points,
    // together 20.
    at(page, "<td><a href=\"../../sivut/liiga.html\">Kev\xE4tliiga</a></td><td class=\"n\">1.</td>"
             "<td class=\"n\">20</td>");
}

// With no history log the chart comes from the tournament pages: 1480 before the first, 1478 after
// it and 1490 after the second. Niemi Aino is only in the series, which gives no rating to draw,
// so a sentence takes the chart's place.
TEST(SiteBuild, PlayerWithoutLogIsChartedFromThePagesAndOneWithNoRatingsIsNot) {
    const SiteBuild site = buildSite(clubSite());
    const std::string& astrom = fileAt(site, "pelot/\xC5str\xF6m+\xC5ke/index.html")->bytes;
    // Before the first tournament, then after each one.
    at(astrom, "14.09.2026: 1480");
    at(astrom, "14.09.2026: 1478");
    at(astrom, "12.10.2026: 1490");
    at(astrom, "Seura: SK &amp; Co");
    const std::string& niemi = fileAt(site, "pelot/Niemi+Aino/index.html")->bytes;
    EXPECT_EQ(niemi.find("<svg"), std::string::npos);
    at(niemi, "Pelaajalla ei ole viel\xE4 pelohistoriaa.");
}

TEST(SiteBuild, EveryTextOfTheNewPagesIsEscaped) {
    SiteInput in;
    in.linkPrefix = kStaticLinkPrefix;
    in.siteTitle = "<i>\"Kerho\"</i>";
    std::string page = sitePage("syys.html");
    // The replaced texts are 11 and 10 bytes long. The new ones are written escaped because they
    // go into a page's HTML; the build reads them back as "<script>" and "<b>'x'" and has to
    // escape them again in its own pages.
    page.replace(page.find("Syysturnaus"), 11, "Syys&lt;script&gt;");
    page.replace(page.find("M\xE4ki Pekka"), 10, "&lt;b&gt;'x'");
    in.pages = {{"a&b.html", page}};
    const SiteBuild site = buildSite(in);
    for (const SiteFile& f : site.files) {
        // The copies in sivut/ are the input byte for byte, so their markup is not the build's to
        // escape.
        if (f.path.starts_with("sivut/"))
            continue;
        EXPECT_EQ(f.bytes.find("<script"), std::string::npos) << f.path;
        EXPECT_EQ(f.bytes.find("<b>"), std::string::npos) << f.path;
        EXPECT_EQ(f.bytes.find("<i>"), std::string::npos) << f.path;
    }
    const std::string& index = fileAt(site, "index.html")->bytes;
    at(index, "<a href=\"sivut/a%26b.html\">Syys&lt;script&gt;</a>");
    at(index, "<h1>&lt;i&gt;&quot;Kerho&quot;&lt;/i&gt;</h1>");
    // The folder has the name's own characters. In the index link "<" and ">" are percent-encoded,
    // while the apostrophe stays in the address and is escaped for HTML as &#39;.
    const SiteFile* player = fileAt(site, "pelot/<b>'x'/index.html");
    ASSERT_NE(player, nullptr);
    at(player->bytes, "<h1>&lt;b&gt;&#39;x&#39;</h1>");
    at(index, "<a href=\"pelot/%3Cb%3E&#39;x&#39;/index.html\">&lt;b&gt;&#39;x&#39;</a>");
}

// Of two pages with one file name the first is kept: no folder for Öhman Olli, who plays in the
// second, is made. A page that is no tournament or series, a name starting with a dot and an empty
// name are left out as well.
TEST(SiteBuild, LeavesOutWhatCannotStandOnTheSiteAndSaysWhy) {
    SiteInput in;
    in.linkPrefix = kStaticLinkPrefix;
    std::string slashName = sitePage("syys.html");
    slashName.replace(slashName.find("M\xE4ki Pekka"), 10, "AC/DC");
    in.pages = {{"syys.html", slashName},
                {"syys.html", sitePage("loka.html")},
                {"muistio.html", "<html><body>Ostoslista</body></html>"},
                {".htaccess", sitePage("loka.html")},
                {"", sitePage("loka.html")}};
    const SiteBuild site = buildSite(in);
    std::vector<std::string> paths;
    for (const auto& f : site.files)
        paths.push_back(f.path);
    // The list is compared unsorted, so it also fixes the order of site.files: by path bytes, with
    // "V" before the byte C5.
    EXPECT_EQ(paths, (std::vector<std::string>{"index.html", "pelot/Virtanen+&+Matti/index.html",
                                               "pelot/\xC5str\xF6m+\xC5ke/index.html",
                                               "sivut/syys.html"}));
    // Notes on pages come first, in the order of the input, and the note on the player follows.
    // The slash denies "AC/DC" a folder, but the page that names the player is still copied.
    ASSERT_EQ(site.notes.size(), 5u);
    EXPECT_NE(site.notes[0].find("Kaksi sivua"), std::string::npos);
    EXPECT_NE(site.notes[1].find("\"muistio.html\" ei ole"), std::string::npos);
    EXPECT_NE(site.notes[2].find("\".htaccess\""), std::string::npos);
    EXPECT_NE(site.notes[3].find("\"\" ei k\xE4y"), std::string::npos);
    EXPECT_NE(site.notes[4].find("\"AC/DC\""), std::string::npos);
}

// The prefix "./" puts player folders among the copied pages, and this player's folder would be
// sivut/syys.html, already the name of a file. The page wins, and the player gets a note instead.
TEST(SiteBuild, PlayerFolderThatWouldCoverACopiedPageIsNotMade) {
    SiteInput in;
    in.linkPrefix = "./";
    std::string named = sitePage("syys.html");
    named.replace(named.find("M\xE4ki Pekka"), 10, "syys.html");
    in.pages = {{"syys.html", named}};
    const SiteBuild site = buildSite(in);
    EXPECT_EQ(fileAt(site, "sivut/syys.html/index.html"), nullptr);
    EXPECT_EQ(fileAt(site, "sivut/syys.html")->bytes, named);
    ASSERT_EQ(site.notes.size(), 1u);
    EXPECT_NE(site.notes[0].find("\"syys.html\""), std::string::npos);
}

} // namespace
} // namespace tk
