// The crosstable page: written, read and written again to the same bytes; escaped texts;
// damaged pages refused with a reason; the name beside the tournament page.
#include "page/CrosstablePage.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "tournament/RoundRobin.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tk;

namespace {

// Names that a page must carry whole: markup, entities, the comment end, the half sign.
const char* const kAwkward[] = {"<b>Aho</b>",  "Berg & Co",    "\"Lasse\"",  "Kivi -->",
                                "&amp;Nurmi",  "\xC5kerblom",  "\xBD-Virta", "O'Brien",
                                "  V\xE4li  ", "Ty\xF6 > lepo"};

// About one name in three is awkward. The number at the end keeps names distinct within an
// evening, as no awkward text ends in a digit; it also turns the trailing blanks of "  V\xE4li  "
// into inner ones, while the leading blanks stay at the edge.
std::string randomName(LotGenerator& g, int i) {
    if (g.below(3) == 0)
        return kAwkward[g.below(std::size(kAwkward))] + std::to_string(i);
    return "Pelaaja " + std::to_string(i);
}

// Result::None is among the six, so evenings with unplayed games are covered too. The bound given
// to below must match the length of the array.
Result randomResult(LotGenerator& g) {
    const Result all[] = {Result::None,     Result::WhiteWin,     Result::Draw,
                          Result::BlackWin, Result::WhiteForfeit, Result::BlackForfeit};
    return all[g.below(6)];
}

// Makes 2 to 13 players. One evening in four is paired by hand over 5 to 12 rounds; the others are
// Berger tables of one or two cycles. Results are drawn last, once either branch has filled the
// games.
CrosstablePageData randomEvening(LotGenerator& g) {
    const int n = 2 + static_cast<int>(g.below(12));
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i)
        names.push_back(randomName(g, i));
    CrosstablePageData d;
    if (g.below(4) == 0) {
        d.crosstable = pairedCrosstable(names, 5 + static_cast<int>(g.below(8)));
        // Both sides may draw the same player, and a pair may come up again, so 40 tries need not
        // give 40 games; the return value is not looked at.
        for (int tries = 0; tries < 40; ++tries)
            addPairing(d.crosstable, 1 + static_cast<int>(g.below(d.crosstable.roundCount)),
                       1 + static_cast<int>(g.below(n)), 1 + static_cast<int>(g.below(n)));
    } else {
        d.crosstable = bergerCrosstable(names, 1 + static_cast<int>(g.below(2)));
    }
    for (Game& game : d.crosstable.games)
        game.result = randomResult(g);
    d.crosstable.drawOrder = static_cast<DrawOrder>(g.below(3));
    // Shifting by 0 to 63 bits varies the length of the seed, so short numbers are written and
    // read as well as very long ones.
    d.crosstable.seed = g.next() >> g.below(64);
    d.tieBreakOrder = defaultTieBreakOrder();
    // Shuffles from the end by swaps alone, so each tie-break still occurs exactly once; the
    // reader refuses an order that repeats one.
    for (std::size_t i = d.tieBreakOrder.size(); i > 1; --i)
        std::swap(d.tieBreakOrder[i - 1], d.tieBreakOrder[g.below(i)]);
    return d;
}

// One rating in five is -1, the rest run from 1000 to 2499. They are handed to the writer beside
// the page data and are not part of what the reader returns.
std::vector<int> randomRatings(LotGenerator& g, std::size_t n) {
    std::vector<int> ratings;
    for (std::size_t i = 0; i < n; ++i)
        ratings.push_back(g.below(5) == 0 ? -1 : 1000 + static_cast<int>(g.below(1500)));
    return ratings;
}

// The damage test searches this page for exact texts, such as the draw of the first game and the
// single cycle, so a change here may have to be followed there.
std::string examplePage() {
    CrosstablePageData d{bergerCrosstable({"Aho", "<Berg>", "Cederberg & Co"}, 1),
                         defaultTieBreakOrder()};
    d.crosstable.games[0].result = Result::Draw;
    return writeCrosstablePage("Syys<turnaus>", "14.12.2026", d, {1600, 1500, -1});
}

} // namespace

TEST(CrosstablePage, WriteReadWriteGivesTheSameBytes) {
    // A fixed seed gives the same 300 evenings on every run, so the number printed on failure
    // leads back to the same case. An extra draw anywhere in the helpers changes all that follow.
    LotGenerator g(26);
    for (int i = 0; i < 300; ++i) {
        const CrosstablePageData d = randomEvening(g);
        const auto ratings = randomRatings(g, d.crosstable.players.size());
        const std::string title = randomName(g, i),
                          date = "0" + std::to_string(i % 10) + ".01.2027";
        const std::string page = writeCrosstablePage(title, date, d, ratings);
        const std::optional<CrosstablePageData> back = readCrosstablePage(page);
        ASSERT_TRUE(back) << i;
        EXPECT_EQ(*back, d) << i;
        // Title, date and ratings are passed in again because the data read back does not hold
        // them.
        EXPECT_EQ(writeCrosstablePage(title, date, *back, ratings), page) << i;
    }
}

TEST(CrosstablePage, TextsAreEscapedAndTheMarkupIsOurs) {
    const std::string page = examplePage();
    EXPECT_NE(page.find("&lt;Berg&gt;"), std::string::npos);
    EXPECT_NE(page.find("Cederberg &amp; Co"), std::string::npos);
    EXPECT_NE(page.find("<h1>Syys&lt;turnaus&gt; 14.12.2026</h1>"), std::string::npos);
    // The raw forms must be absent as well: finding the escaped text once does not show that every
    // place escapes it.
    EXPECT_EQ(page.find("<Berg>"), std::string::npos);
    EXPECT_EQ(page.find("Syys<"), std::string::npos);
    // Every line ends in CR LF, the charset is the program's.
    EXPECT_EQ(replaceAll(page, "\r\n", "").find_first_of("\r\n"), std::string::npos);
    EXPECT_NE(page.find("charset=\"windows-1252\""), std::string::npos);
    // The diagonal is a cell of its own kind; the draw shows from both sides.
    EXPECT_NE(page.find("<td class=\"oma\"></td>"), std::string::npos);
    EXPECT_NE(page.find("data-tulos=\"\xBD-\xBD\""), std::string::npos);
}

TEST(CrosstablePage, OtherPagesAreNoCrosstable) {
    // A page of another kind gives an empty result, not an exception; Error is kept for crosstable
    // pages that are damaged.
    EXPECT_FALSE(readCrosstablePage("<HTML><BODY><!--TAYSIK--><!--KIERROKSIA1--></BODY>"));
    EXPECT_FALSE(readCrosstablePage(""));
    EXPECT_FALSE(isCrosstablePage("<!--ristitaulukko-->"));
    EXPECT_TRUE(isCrosstablePage(examplePage()));
}

TEST(CrosstablePage, DamagedPagesAreRefusedWithAReason) {
    const std::string page = examplePage();
    // Each pair swaps a text of the example page for one that is well formed but cannot be true:
    // with three players there is no number 7, and the last pair gives Aho's row the name of
    // another player.
    const std::pair<std::string, std::string> damage[] = {
        {"syklit=1", "syklit=3"},
        {"arvonta=taulukko", "arvonta=kortit"},
        {"siemen=0", "siemen=x"},
        {"jarjestys=keskinainen,voitot,sb,koya", "jarjestys=voitot,voitot,sb,koya"},
        {"data-tulos=\"\xBD-\xBD\"", "data-tulos=\"2-0\""},
        {"data-peli=\"1 2 3\"", "data-peli=\"1 2 7\""},
        {"data-peli=\"1 2 3\"", "data-peli=\"1 3 2\""}, // not the Berger table's colours
        {"</span> Aho</td>", "</span> &lt;Berg&gt;</td>"},
    };
    for (const auto& [from, to] : damage) {
        // A text that is not found would leave the page whole, and the missing exception would
        // then point at the reader instead of at this table.
        ASSERT_NE(page.find(from), std::string::npos) << from;
        const std::string bad = replaceFirst(page, from, to);
        EXPECT_THROW(readCrosstablePage(bad), Error) << to;
    }
}

TEST(CrosstablePage, NameBesideTheTournamentPage) {
    // The suffix goes before the extension, which is kept as it is; .html is added where there is
    // none. A dot in a folder name, as in /a.b/kisa, does not start an extension, and a file
    // called just .html counts as a name without one.
    const std::pair<const char*, const char*> cases[] = {
        {"/kerho/Pikapeli14_12_2026.html", "/kerho/Pikapeli14_12_2026-ristitaulukko.html"},
        {"kisa.htm", "kisa-ristitaulukko.htm"},
        {"/a.b/kisa", "/a.b/kisa-ristitaulukko.html"},
        {"/kerho/.html", "/kerho/.html-ristitaulukko.html"},
    };
    for (const auto& [page, crosstable] : cases)
        EXPECT_EQ(crosstablePagePath(page), crosstable) << page;
}
