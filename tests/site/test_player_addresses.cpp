// The series page's player links, as its writer makes them, must reach the player pages the
// site build makes, for every kind of name.
#include "SiteTestSupport.h"

#include "site/SiteLayout.h"
#include "site/SiteText.h"

#include <gtest/gtest.h>

namespace tk {
namespace {

// Both fields hold windows-1252 bytes, as the pages do. The folder is the name with each space
// turned into "+" and everything else kept; percent-encoding belongs to the links alone.
struct AddressCase {
    std::string name;
    std::string folder; // the player's folder below "pelot/"
};

// Each space counts, also doubled and trailing ones: "Kallio  Ville " gives "Kallio++Ville+". A
// plus of the name's own stays, and characters with a meaning in URLs, such as %, #, ? and &,
// stand in the folder as they are.
const AddressCase kCases[] = {
    {"M\xE4ki Pekka", "M\xE4ki+Pekka"},   {"\xD6hman \xC5sa", "\xD6hman+\xC5sa"},
    {"\xE5ke \xF6rn", "\xE5ke+\xF6rn"},   {"Virtanen & Matti", "Virtanen+&+Matti"},
    {"Kallio  Ville ", "Kallio++Ville+"}, {"100% Shakki", "100%+Shakki"},
    {"Aho+Nurmi", "Aho+Nurmi"},           {"Hyv\xE4 \"Paavo\" #1?", "Hyv\xE4+\"Paavo\"+#1?"},
};

// The link is taken from the written series page and resolved as a static host would do it, so the
// series writer and the site build are tested against each other and not against a shared helper.
TEST(PlayerAddresses, SeriesLinksReachEachPlayersPage) {
    std::vector<std::string> names;
    for (const auto& c : kCases)
        names.push_back(c.name);
    SiteInput in;
    in.linkPrefix = kStaticLinkPrefix;
    in.pages = {{"liiga.html", test::seriesPageWith(names, kStaticLinkPrefix)}};
    const SiteBuild site = buildSite(in);
    const std::vector<std::string> links = test::linkTargets(in.pages[0].bytes);
    // Link i is taken as player i's below, which needs exactly one link for each row, in row
    // order.
    ASSERT_EQ(links.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const auto served = test::servedFile("sivut/liiga.html", links[i], site);
        ASSERT_TRUE(served.has_value()) << links[i];
        EXPECT_EQ(*served, "pelot/" + kCases[i].folder + "/index.html");
        const std::string& page = test::fileAt(site, *served)->bytes;
        EXPECT_NE(page.find("<h1>" + escapeHtml(names[i]) + "</h1>"), std::string::npos);
        // The index links the same page, and so does the way back from it.
        const std::string& index = test::fileAt(site, "index.html")->bytes;
        // served holds a value here, so an index link that resolves to nullopt cannot compare
        // equal to it.
        bool linked = false;
        for (const auto& href : test::linkTargets(index))
            linked = linked || test::servedFile("index.html", href, site) == served;
        EXPECT_TRUE(linked);
    }
}

// "." and ".." are steps in a path, the slashes would split the name into two folders, and the
// last name holds a control character.
TEST(PlayerAddresses, NamesThatCannotBeAFolderGetNoPage) {
    for (const std::string& name :
         std::vector<std::string>{"..", ".", "AC/DC", "a\\b", std::string("x\x01y", 3)})
        EXPECT_FALSE(playerPageAddress(kStaticLinkPrefix, name).has_value()) << name;
}

// The prefix is read from a page in sivut/, so "./" leads to sivut/ and "../p/pelo-" puts "pelo-"
// in front of the folder name. Prefixes with a query, a full address, a leading slash, a climb
// above the site or nothing at all are not reached by static links, and the page then goes to
// pelot/.
TEST(PlayerAddresses, PrefixesOfTheDirectorsOwn) {
    struct Case {
        std::string prefix;
        bool reached;
        std::string path;
    } cases[] = {
        {"../pelot/", true, "pelot/M\xE4ki+Pekka/index.html"},
        {"../pelaajat/", true, "pelaajat/M\xE4ki+Pekka/index.html"},
        {"../p/pelo-", true, "p/pelo-M\xE4ki+Pekka/index.html"},
        {"./", true, "sivut/M\xE4ki+Pekka/index.html"},
        {"../pelot/pelo.php?nimi=", false, "pelot/M\xE4ki+Pekka/index.html"},
        {"https://kerho.example/pelot/", false, "pelot/M\xE4ki+Pekka/index.html"},
        {"/pelot/", false, "pelot/M\xE4ki+Pekka/index.html"},
        {"../../", false, "pelot/M\xE4ki+Pekka/index.html"},
        {"", false, "pelot/M\xE4ki+Pekka/index.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(isStaticLinkPrefix(c.prefix), c.reached);
        const auto address = playerPageAddress(c.prefix, "M\xE4ki Pekka");
        ASSERT_TRUE(address.has_value());
        EXPECT_EQ(address->reachedBySeriesLinks, c.reached);
        EXPECT_EQ(address->path(), c.path);
    }
}

TEST(PlayerAddresses, ServerScriptPrefixStillGivesEveryPlayerAPageTheIndexLinks) {
    const std::string prefix = "../pelot/pelo.php?nimi=";
    SiteInput in;
    in.linkPrefix = prefix;
    in.pages = {{"liiga.html", test::seriesPageWith({"M\xE4ki Pekka"}, prefix)}};
    const SiteBuild site = buildSite(in);
    const auto links = test::linkTargets(in.pages[0].bytes);
    ASSERT_EQ(links.size(), 1u);
    // The writer percent-encodes the letter and turns the space into "+", whatever the prefix is.
    // The "?" in the prefix is what makes servedFile() give nullopt for this link.
    EXPECT_EQ(links[0], prefix + "M%E4ki+Pekka");
    EXPECT_FALSE(test::servedFile("sivut/liiga.html", links[0], site).has_value());
    EXPECT_NE(test::fileAt(site, "pelot/M\xE4ki+Pekka/index.html"), nullptr);
}

} // namespace
} // namespace tk
