/*
 * Pins the HTML page and the SVG chart built from players' rating points, by searching the
 * returned text for exact pieces and counting tags. Each player is a name with a list of day and
 * rating pairs, and ratingHistoryPage puts title, chart and tables together from them. The
 * searches are case sensitive, so the page's upper-case TITLE and a chart point's lower-case title
 * are told apart.
 */
#include "register/RatingHistoryPage.h"

#include <gtest/gtest.h>

#include <regex>

using namespace tk;

namespace {

// The search goes on one character after the last hit, so overlapping hits would count too; the
// texts searched for here cannot overlap themselves.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Days are counted from 1.1.1970: 14610 is 1.1.2010, and 14 more give the 15th. The second date is
// 31 days on.
const std::int32_t kDay1 = 14624; // 15.01.2010
const std::int32_t kDay2 = 14655; // 15.02.2010

} // namespace

TEST(RatingHistoryPage, ChangesAndSteps) {
    EXPECT_EQ(ratingChangeText(16), "+16");
    EXPECT_EQ(ratingChangeText(0), "+0");
    EXPECT_EQ(ratingChangeText(-7), "-7");
    // The cases agree with the smallest step of the form 1, 2 or 5 times a power of ten that
    // covers the range in the wanted number of steps: 100 / 5 is exactly 20, while 101 needs a
    // little more and goes to 50.
    const std::tuple<int, int, int> steps[] = {{0, 5, 1},    {4, 5, 1},     {10, 5, 2},
                                               {60, 5, 20},  {100, 5, 20},  {101, 5, 50},
                                               {250, 5, 50}, {251, 5, 100}, {2500, 5, 500}};
    for (const auto& [range, wanted, step] : steps)
        EXPECT_EQ(niceStep(range, wanted), step) << range;
    EXPECT_NE(historyColour(0), historyColour(1));
}

TEST(RatingHistoryPage, ChartTableAndEscapedNames) {
    const std::vector<HistoryLine> players = {
        {"\xC4ij\xE4 <b>&\"", {{kDay1, 1525}, {kDay1, 1541}, {kDay2, 1533}}},
        {"Bertta", {{kDay2, 1600}, {kDay2, 1610}}},
    };
    const std::string page = ratingHistoryPage(players);
    EXPECT_NE(page.find("charset=windows-1252"), std::string::npos);
    EXPECT_NE(page.find("<TITLE>Pelohistoria: \xC4ij\xE4 &lt;b&gt;&amp;&quot;, Bertta</TITLE>"),
              std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_EQ(count(page, "<svg "), 1u);
    EXPECT_EQ(count(page, "<polyline "), 2u);
    EXPECT_EQ(count(page, "<circle "), 5u);
    EXPECT_NE(page.find("<title>Bertta 15.02.2010: 1610</title>"), std::string::npos);
    EXPECT_NE(page.find(">15.01.2010</text>"), std::string::npos);
    // The table of each player: date, rating, change from the point before.
    EXPECT_NE(page.find("<TR><TD><P ALIGN=LEFT>15.01.2010</P></TD><TD><P ALIGN=LEFT>1525</P></TD>"
                        "<TD><P ALIGN=LEFT><BR></P></TD></TR>"),
              std::string::npos);
    EXPECT_NE(
        page.find("<TD><P ALIGN=LEFT>15.02.2010</P></TD><TD><P ALIGN=LEFT>1533</P></TD><TD><P "
                  "ALIGN=LEFT>-8</P></TD>"),
        std::string::npos);
    EXPECT_NE(page.find("<TD><P ALIGN=LEFT>1610</P></TD><TD><P ALIGN=LEFT>+10</P></TD>"),
              std::string::npos);
    // CR LF everywhere, nothing but windows-1252 bytes of the names.
    EXPECT_EQ(count(page, "\n"), count(page, "\r\n"));
    // C3 is the first byte of these letters in UTF-8, so its absence shows that the names were not
    // converted.
    EXPECT_EQ(page.find("\xC3"), std::string::npos);
}

// Every point lies inside the plotting frame, the highest rating highest on the page.
TEST(RatingHistoryPage, PointsInsideTheFrame) {
    const std::vector<HistoryLine> players = {
        {"A", {{kDay1, 1000}, {kDay1 + 400, 3500}, {kDay1 + 800, 2200}}}};
    const std::string svg = ratingHistorySvg(players, 600, 300);
    // The optional minus lets a point outside the frame be read and then fail on its bounds. The
    // pattern is a named object because the iterator keeps a pointer to it.
    const std::regex circle(R"re(<circle cx="(-?\d+)" cy="(-?\d+)")re");
    std::vector<std::pair<int, int>> centres;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), circle);
         it != std::sregex_iterator(); ++it)
        centres.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
    ASSERT_EQ(centres.size(), 3u);
    for (const auto& [x, y] : centres) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 600);
        EXPECT_GE(y, 0);
        EXPECT_LE(y, 300);
    }
    EXPECT_LT(centres[0].first, centres[1].first);
    EXPECT_LT(centres[1].first, centres[2].first);
    // SVG y grows downwards, so a higher rating has the smaller second coordinate.
    EXPECT_LT(centres[1].second, centres[2].second); // 3500 above 2200
    EXPECT_LT(centres[2].second, centres[0].second); // 2200 above 1000
}

TEST(RatingHistoryPage, PlayerWithoutHistoryGetsASentence) {
    const std::string page = ratingHistoryPage({{"Aino Esimerkki", {}}});
    EXPECT_EQ(page.find("<svg"), std::string::npos);
    EXPECT_NE(page.find("<P>Pelaajalla Aino Esimerkki ei ole pelohistoriaa.</P>"),
              std::string::npos);
}
