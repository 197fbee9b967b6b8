/*
 * Writes a crosstable as a web page and reads the same page back as data, so the page is also the
 * stored form of the evening. A marker comment carries the settings, the grid's rows carry the
 * player names and the round tables carry the games; standings are computed for display and not
 * read back. The reader goes line by line, recognises records by fixed prefixes, and checks the
 * whole only after the last line. Anything damaged is thrown as an error, while a page without the
 * marker gives an empty result.
 */
#include "page/CrosstablePage.h"

#include "common/Errors.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "page/PageEscapes.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace tk {

namespace {

// The writer and the reader share these three prefixes. Changing one makes pages already saved
// unreadable, and the two row prefixes must stand at the very start of a line to be recognised.
constexpr std::string_view kMarker = "<!--RISTITAULUKKO ";
constexpr std::string_view kPlayerRow = "<tr class=\"pelaaja\"><td class=\"nimi\"><span>";
constexpr std::string_view kGameRow = "<tr data-peli=\"";
constexpr std::string_view kSuffix = "-ristitaulukko";

// The phone scrolls the grid sideways while the names stay at the left edge.
const char* const kHead[] = {
    "<!DOCTYPE html>",
    "<html lang=\"fi\">",
    "<head>",
    "<meta charset=\"windows-1252\">",
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
};

// Borders are kept separate because collapsed ones do not travel with a sticky cell when the grid
// scrolls. Cells therefore draw their right and bottom edges, and the first row and first column
// add the top and left ones. The class names are those used by appendGrid and appendRounds.
const char* const kStyle[] = {
    "<style>",
    "body{font-family:Arial,Helvetica,sans-serif;margin:8px;color:#000;background:#fff}",
    "h1{font-size:1.25em;margin:0.2em 0 0.6em}",
    "h2{font-size:1.1em;margin:1.2em 0 0.4em}",
    ".rulla{overflow-x:auto;-webkit-overflow-scrolling:touch;max-width:100%}",
    "table{border-collapse:separate;border-spacing:0}",
    "td,th{border-right:1px solid #999;border-bottom:1px solid #999;padding:4px 6px;"
    "text-align:center;white-space:nowrap}",
    "tr:first-child>*{border-top:1px solid #999}",
    ".risti tr:first-child>*{background:#e4e4ec}",
    "tr>*:first-child{border-left:1px solid #999}",
    ".nimi{position:sticky;left:0;z-index:1;background:#fff;text-align:left}",
    "tr:first-child>.nimi{background:#e4e4ec}",
    ".nimi span{display:inline-block;min-width:1.8em}",
    ".oma{background:#888}",
    ".kierros{margin-bottom:0.8em}",
    ".kierros caption{text-align:left;font-weight:bold;padding:2px 0}",
    ".kierros td{text-align:left;white-space:normal}",
    ".kierros td.tulos{text-align:center;min-width:3em}",
    "</style>",
};

// Ends the line as well as adding the text. A record that the reader looks for has to be passed in
// one call, since it is read from a single line.
void line(std::string& page, std::string_view text) {
    page += text;
    page += "\r\n";
}

// These words are stored in the page, and applyMarker compares with the same spellings.
std::string drawName(DrawOrder d) {
    switch (d) {
    case DrawOrder::Table:
        return "taulukko";
    case DrawOrder::Rating:
        return "pelo";
    case DrawOrder::Lot:
        return "arpa";
    }
    return "taulukko";
}

// The names are stored in the marker and matched again on reading, so they must hold no blank,
// comma or equals sign, which separate the marker's parts.
std::string tieBreakName(TieBreak t) {
    switch (t) {
    case TieBreak::DirectEncounter:
        return "keskinainen";
    case TieBreak::Wins:
        return "voitot";
    case TieBreak::SonnebornBerger:
        return "sb";
    case TieBreak::Koya:
        return "koya";
    }
    return "";
}

// For 7 rounds, 1 cycle, table order, seed 0 and wins before Sonneborn-Berger the fields read
// "kierroksia=7 syklit=1 arvonta=taulukko siemen=0 jarjestys=voitot,sb".
std::string markerLine(const CrosstablePageData& d) {
    const Crosstable& ct = d.crosstable;
    std::string order;
    for (TieBreak t : d.tieBreakOrder)
        order += (order.empty() ? "" : ",") + tieBreakName(t);
    return std::string(kMarker) + "kierroksia=" + std::to_string(ct.roundCount) +
           " syklit=" + std::to_string(ct.cycles) + " arvonta=" + drawName(ct.drawOrder) +
           " siemen=" + std::to_string(ct.seed) + " jarjestys=" + order + "-->";
}

// Player numbers start at 1, so player 1 is players[0]; the caller must pass a number within the
// list.
std::string numbered(const Crosstable& ct, int player) {
    return std::to_string(player) + ". " +
           escapePageText(ct.players[static_cast<std::size_t>(player - 1)]);
}

// The text goes in as it is, so a name has to be escaped before it comes here, as numbered does.
std::string cell(std::string_view text, const char* cls = nullptr) {
    std::string out = cls ? std::string("<td class=\"") + cls + "\">" : std::string("<td>");
    out += text;
    out += "</td>";
    return out;
}

// Expects s in the order of the player list, with s[0] for player 1. A player pair gets as many
// columns as it has meetings: 4 players meeting twice give 8 game cells in a row, under 4 headings
// that span 2 columns each.
void appendGrid(std::string& page, const CrosstablePageData& d,
                const std::vector<PlayerStanding>& s) {
    const Crosstable& ct = d.crosstable;
    const int n = static_cast<int>(ct.players.size());
    const int meetings = meetingsPerPair(ct);
    line(page, "<div class=\"rulla\"><table class=\"risti\">");
    std::string head = "<tr><th class=\"nimi\"><span>Nr</span> Pelaaja</th>";
    for (int j = 1; j <= n; ++j)
        head += (meetings > 1 ? "<th colspan=\"" + std::to_string(meetings) + "\">" : "<th>") +
                std::to_string(j) + "</th>";
    head += "<th>Pisteet</th>";
    for (TieBreak t : d.tieBreakOrder)
        head += "<th>" + escapePageText(tieBreakTitle(t)) + "</th>";
    head += "<th>Suoritus</th><th>Sija</th></tr>";
    line(page, head);
    for (int i = 1; i <= n; ++i) {
        const PlayerStanding& own = s[static_cast<std::size_t>(i - 1)];
        std::string row(kPlayerRow);
        // playerName cuts the name out between the closing span tag with its blank and the end of
        // the cell, so this layout must change together with it.
        row += std::to_string(i) + ".</span> " +
               escapePageText(ct.players[static_cast<std::size_t>(i - 1)]) + "</td>";
        for (int j = 1; j <= n; ++j) {
            const auto games = gamesBetween(ct, i, j);
            // One cell is written for each meeting, even on the diagonal or when the game is not
            // there yet; a missing cell would shift the points and tie-breaks to the left.
            for (int k = 0; k < meetings; ++k) {
                if (i == j)
                    row += cell("", "oma");
                else if (k < static_cast<int>(games.size()))
                    row +=
                        cell(scoreText(scoreOf(ct.games[games[static_cast<std::size_t>(k)]], i)));
                else
                    row += cell("");
            }
        }
        row += cell(halvesText(own.points));
        for (TieBreak t : d.tieBreakOrder)
            row += cell(tieBreakText(own, t));
        row += cell(own.performance ? std::to_string(*own.performance) : "");
        row += cell(own.place) + "</tr>";
        line(page, row);
    }
    line(page, "</table></div>");
}

// Writes the games round by round, whatever their order in ct.games, which gives the ascending
// rounds that checkGames demands when the page is read.
void appendRounds(std::string& page, const Crosstable& ct) {
    line(page, "<h2>Kierrokset</h2>");
    for (int r = 1; r <= ct.roundCount; ++r) {
        line(page,
             "<table class=\"kierros\"><caption>" + std::to_string(r) + ". kierros</caption>");
        bool paired = false;
        for (const Game& g : ct.games) {
            if (g.round != r)
                continue;
            paired = true;
            // The reader takes the game from the two attributes and ignores the visible cells.
            // Round 3 with player 1 as white against player 4 is stored as "3 1 4".
            line(page, std::string(kGameRow) + std::to_string(g.round) + " " +
                           std::to_string(g.white) + " " + std::to_string(g.black) +
                           "\" data-tulos=\"" + resultText(g.result) + "\">" +
                           cell(numbered(ct, g.white)) + cell(resultText(g.result), "tulos") +
                           cell(numbered(ct, g.black)) + "</tr>");
        }
        // A round of a paired evening not paired yet has nobody sitting out.
        for (int p : paired ? sittingOut(ct, r) : std::vector<int>{})
            line(page, "<tr><td colspan=\"3\">Vapaa: " + numbered(ct, p) + "</td></tr>");
        line(page, "</table>");
    }
}

} // namespace

// The ratings serve the standings and are not stored as such, so a page read back does not return
// them. Title and date are escaped once here for both places where the heading appears.
std::string writeCrosstablePage(const std::string& title, const std::string& date,
                                const CrosstablePageData& d, const std::vector<int>& ratings) {
    const std::vector<PlayerStanding> s = computeStandings(d.crosstable, d.tieBreakOrder, ratings);
    const std::string heading = escapePageText(title) + " " + escapePageText(date);
    std::string page;
    for (const char* text : kHead)
        line(page, text);
    line(page, "<title>" + heading + " - ristitaulukko</title>");
    for (const char* text : kStyle)
        line(page, text);
    line(page, "</head>");
    line(page, "<body>");
    line(page, markerLine(d));
    line(page, "<h1>" + heading + "</h1>");
    appendGrid(page, d, s);
    appendRounds(page, d.crosstable);
    line(page, "</body>");
    line(page, "</html>");
    return page;
}

// Looks for the marker anywhere in the bytes and says nothing about whether the rest can be read.
bool isCrosstablePage(std::string_view bytes) {
    return bytes.find(kMarker) != std::string_view::npos;
}

namespace {

// Since this does not return, callers may use a value right after their check. The reasons are
// windows-1252 text with hex escapes; a letter from a to f straight after such an escape would be
// taken as part of it.
[[noreturn]] void damaged(const std::string& why) {
    throw Error("Ristitaulukkosivua ei voi lukea: " + why + ".");
}

// The line must contain the marker, which the caller has checked. Fields are split at blanks and
// at the first equals sign, so "syklit=2" gives key "syklit" and value "2". A word without the
// sign is skipped, and a repeated key keeps its last value.
std::map<std::string, std::string> markerFields(std::string_view lineText) {
    std::string_view rest = lineText.substr(lineText.find(kMarker) + kMarker.size());
    const auto end = rest.find("-->");
    if (end == std::string_view::npos)
        damaged("merkint\xE4rivi on kesken");
    std::istringstream in{std::string(rest.substr(0, end))};
    std::map<std::string, std::string> fields;
    std::string word;
    while (in >> word) {
        const auto eq = word.find('=');
        if (eq != std::string::npos)
            fields[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return fields;
}

// A field that is missing, is not a number or lies outside lo to hi, both allowed, gives the same
// error.
int wholeField(const std::map<std::string, std::string>& f, const std::string& key, int lo,
               int hi) {
    const auto it = f.find(key);
    const std::optional<std::int32_t> v = it == f.end() ? std::nullopt : parseInteger(it->second);
    if (!v || *v < lo || *v > hi)
        damaged("kentt\xE4 " + key + " puuttuu tai on v\xE4\xE4r\xE4");
    return *v;
}

void applyMarker(CrosstablePageData& d, std::string_view lineText) {
    const auto f = markerFields(lineText);
    Crosstable& ct = d.crosstable;
    ct.roundCount = wholeField(f, "kierroksia", 0, 100000);
    // With 0 cycles checkGames does not compare the pairs with a Berger table; with 1 or 2 it
    // does.
    ct.cycles = wholeField(f, "syklit", 0, 2);
    const auto draw = f.find("arvonta");
    const std::string drawText = draw == f.end() ? "" : draw->second;
    if (drawText == "taulukko")
        ct.drawOrder = DrawOrder::Table;
    else if (drawText == "pelo")
        ct.drawOrder = DrawOrder::Rating;
    else if (drawText == "arpa")
        ct.drawOrder = DrawOrder::Lot;
    else
        damaged("arvontatapa on tuntematon");
    const auto seed = f.find("siemen");
    // stoull throws on text without digits and on a number too large; both exceptions are logic
    // errors and become the page's own message below.
    try {
        std::size_t used = 0;
        ct.seed = seed == f.end() ? 0 : std::stoull(seed->second, &used);
        // stoull stops quietly at the first foreign character, so "12x" uses 2 of 3 characters and
        // is refused here. It also accepts a minus sign and wraps the value round, hence the test
        // of the first character.
        if (seed == f.end() || used != seed->second.size() || seed->second[0] == '-')
            damaged("siemen puuttuu");
    } catch (const std::logic_error&) {
        damaged("siemen on v\xE4\xE4r\xE4");
    }
    const auto order = f.find("jarjestys");
    d.tieBreakOrder.clear();
    if (order != f.end()) {
        std::istringstream names(order->second);
        std::string name;
        // Names are matched against the default order's entries, so a tie-break missing from that
        // list cannot be read back. An unknown name adds nothing, and the resulting list must
        // still pass isTieBreakOrder.
        while (std::getline(names, name, ','))
            for (TieBreak t : defaultTieBreakOrder())
                if (tieBreakName(t) == name)
                    d.tieBreakOrder.push_back(t);
    }
    if (!isTieBreakOrder(d.tieBreakOrder))
        damaged("ratkaisuj\xE4rjestys on v\xE4\xE4r\xE4");
}

// The number shown before the name is not read: a player's number is the place of the row on the
// page. The 8 is the length of the closing span tag and the blank after it.
std::string playerName(std::string_view lineText) {
    std::string_view rest = lineText.substr(kPlayerRow.size());
    const auto space = rest.find("</span> ");
    const auto end = rest.find("</td>");
    if (space == std::string_view::npos || end == std::string_view::npos || end < space)
        damaged("pelaajan rivi on v\xE4\xE4r\xE4");
    return unescapePageText(rest.substr(space + 8, end - space - 8));
}

// Reads the two attributes that appendRounds wrote. The result attribute must follow the numbers
// directly, with the same spacing.
Game gameOf(std::string_view lineText) {
    std::string_view rest = lineText.substr(kGameRow.size());
    const auto close = rest.find('"');
    constexpr std::string_view kResult = " data-tulos=\"";
    if (close == std::string_view::npos || rest.substr(close + 1, kResult.size()) != kResult)
        damaged("pelin rivi on v\xE4\xE4r\xE4");
    std::istringstream numbers{std::string(rest.substr(0, close))};
    Game g;
    std::string extra;
    // The second read must fail: a fourth word after round, white and black means the row is
    // damaged.
    if (!(numbers >> g.round >> g.white >> g.black) || (numbers >> extra))
        damaged("pelin numerot ovat v\xE4\xE4r\xE4t");
    std::string_view result = rest.substr(close + 1 + kResult.size());
    const auto end = result.find('"');
    const std::optional<Result> r =
        end == std::string_view::npos ? std::nullopt : resultOfText(result.substr(0, end));
    if (!r)
        damaged("pelin tulos on tuntematon");
    g.result = *r;
    return g;
}

// The games must be those of an evening: numbers of the page's players, each player once a
// round, the rounds in order; a Berger evening's games those of its table.
void checkGames(const Crosstable& ct) {
    const int n = static_cast<int>(ct.players.size());
    // Starting from 1 also refuses round 0 and negative rounds.
    int lastRound = 1;
    std::map<std::pair<int, int>, int> seen; // (round, player)
    for (const Game& g : ct.games) {
        // The count is raised after it is tested, so the first sight of a player in a round gives
        // 0 and passes. After 3 against 5 in round 2, a game of 5 against 1 in that round finds a
        // count of 1 for player 5 and is refused.
        if (g.round < lastRound || g.round > ct.roundCount || g.white < 1 || g.white > n ||
            g.black < 1 || g.black > n || g.white == g.black || seen[{g.round, g.white}]++ ||
            seen[{g.round, g.black}]++)
            damaged("kierroksen " + std::to_string(g.round) + " parit eiv\xE4t k\xE4y");
        lastRound = g.round;
    }
    if (ct.cycles > 0) {
        Crosstable table = bergerCrosstable(ct.players, ct.cycles);
        table.drawOrder = ct.drawOrder;
        table.seed = ct.seed;
        // The played results are copied into the fresh table so that the comparison below turns on
        // the pairs alone. The loop stops at the shorter list; a differing number of games then
        // makes the lists unequal.
        for (std::size_t i = 0; i < table.games.size() && i < ct.games.size(); ++i)
            table.games[i].result = ct.games[i].result;
        if (table.roundCount != ct.roundCount || table.games != ct.games)
            damaged("parit eiv\xE4t ole Bergerin taulukon");
    }
}

} // namespace

// An empty result means another kind of page, whereas a crosstable page that fails a check throws,
// so callers have to handle both.
std::optional<CrosstablePageData> readCrosstablePage(std::string_view bytes) {
    if (!isCrosstablePage(bytes))
        return std::nullopt;
    CrosstablePageData d;
    bool marker = false;
    forEachLine(bytes, [&](std::string_view text) {
        // The first marker counts and later ones are ignored.
        if (!marker && text.find(kMarker) != std::string_view::npos) {
            applyMarker(d, text);
            marker = true;
        } else if (text.starts_with(kPlayerRow)) {
            d.crosstable.players.push_back(playerName(text));
        } else if (text.starts_with(kGameRow)) {
            d.crosstable.games.push_back(gameOf(text));
        }
    });
    // Sorting brings equal names together for the search. It is done on a copy because the games
    // refer to players by their place in the original list.
    std::vector<std::string> names = d.crosstable.players;
    std::sort(names.begin(), names.end());
    if (std::adjacent_find(names.begin(), names.end()) != names.end())
        damaged("sama pelaaja on siin\xE4 kahdesti");
    // Needs the complete player list and the marker's round count, so it cannot run while lines
    // are still being read.
    checkGames(d.crosstable);
    return d;
}

// Puts the suffix between name and extension: "sivut/kevat.htm" becomes
// "sivut/kevat-ristitaulukko.htm", and "kevat" becomes "kevat-ristitaulukko.html".
std::string crosstablePagePath(const std::string& tournamentPagePath) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, which leaves the folder empty.
    const std::string folder = tournamentPagePath.substr(0, tournamentPagePath.rfind('/') + 1);
    std::string name = tournamentPagePath.substr(folder.size());
    const auto dot = name.rfind('.');
    // Only the bare name is searched, so a dot in a folder's name does not count. A dot at the
    // very start belongs to the name and is not taken as an extension.
    const std::string ext = dot == std::string::npos || dot == 0 ? "" : name.substr(dot);
    if (!ext.empty())
        name.resize(dot);
    return folder + name + std::string(kSuffix) + (ext.empty() ? ".html" : ext);
}

} // namespace tk
