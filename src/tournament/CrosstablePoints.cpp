/*
 * Carries names, ratings and points between the results table and a crosstable, with the player's
 * name as the only link between the two. drawEvening reads the names, numbers them and builds the
 * crosstable; writePoints later puts the counted points back, and disagreeingPoints compares them
 * with what was typed, for disagreementQuestion to put into words. Draw numbers count from 1 while
 * ct.players counts from 0, hence the p - 1 throughout. The name lookup is rebuilt in each call
 * that needs it, so rows may move between calls.
 */
#include "tournament/CrosstablePoints.h"

#include "common/Numbers.h"
#include "tournament/PointsCheck.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace tk {

std::vector<std::string> tablePlayers(const StringGrid& sg2, const ColumnMap& map) {
    std::vector<std::string> names;
    for (int row = 1; row < sg2.rowCount(); ++row)
        if (const std::string_view name = sg2.cell(map.colPlayer, row); !name.empty())
            names.emplace_back(name);
    return names;
}

// Gives the name whose second occurrence comes first: A, B, B, A gives B. Names are compared
// exactly, so a difference in case or spacing makes two players.
std::optional<std::string> repeatedName(const std::vector<std::string>& names) {
    std::set<std::string> seen;
    for (const std::string& n : names)
        if (!seen.insert(n).second)
            return n;
    return std::nullopt;
}

namespace {

// Rows by name; the first row of a name wins, as names are unique where this is used.
std::unordered_map<std::string, int> rowsByName(const StringGrid& sg2, const ColumnMap& map) {
    std::unordered_map<std::string, int> rows;
    // Rows without a name are entered too, under the empty string, which tablePlayers never hands
    // out.
    for (int row = 1; row < sg2.rowCount(); ++row)
        rows.emplace(std::string(sg2.cell(map.colPlayer, row)), row);
    return rows;
}

int ratingOf(const StringGrid& sg2, const ColumnMap& map, int row) {
    const std::optional<std::int32_t> r = parseInteger(sg2.cell(map.colOldPelo, row));
    // A negative number becomes -1 as well, so -1 is the one mark for "no rating", while 0 stays a
    // rating.
    return r && *r >= 0 ? *r : -1;
}

} // namespace

std::vector<int> crosstableRatings(const Crosstable& ct, const StringGrid& sg2,
                                   const ColumnMap& map) {
    const auto rows = rowsByName(sg2, map);
    std::vector<int> ratings;
    // A name missing from the table still gets an entry, so that ratings[i] stays with draw number
    // i + 1.
    for (const std::string& name : ct.players) {
        const auto it = rows.find(name);
        ratings.push_back(it == rows.end() ? -1 : ratingOf(sg2, map, it->second));
    }
    return ratings;
}

Crosstable drawEvening(const StringGrid& sg2, const ColumnMap& map, const RoundMode& mode,
                       DrawOrder order, std::uint64_t seed) {
    const std::vector<std::string> names = tablePlayers(sg2, map);
    std::vector<int> numbers;
    switch (order) {
    case DrawOrder::Table:
        numbers = drawInTableOrder(static_cast<int>(names.size()));
        break;
    case DrawOrder::Rating: {
        const auto rows = rowsByName(sg2, map);
        std::vector<int> ratings;
        // at() finds every name, since the names were read from this same grid. The ratings follow
        // the order of `names`, so the numbers drawn from them index that list.
        for (const std::string& name : names)
            ratings.push_back(ratingOf(sg2, map, rows.at(name)));
        numbers = drawByRating(ratings);
        break;
    }
    case DrawOrder::Lot:
        numbers = drawByLot(static_cast<int>(names.size()), seed);
        break;
    }
    std::vector<std::string> players;
    // The draw gives positions in `names`, counted from 0, in the order of the draw numbers: names
    // A, B, C with numbers 2, 0, 1 make C number 1, A number 2 and B number 3.
    for (int i : numbers)
        players.push_back(names[static_cast<std::size_t>(i)]);
    Crosstable ct = mode.cycles > 0 ? bergerCrosstable(std::move(players), mode.cycles)
                                    : pairedCrosstable(std::move(players), mode.rounds);
    ct.drawOrder = order;
    ct.seed = seed;
    return ct;
}

bool playsAs(const Crosstable& ct, const RoundMode& mode) {
    // `rounds` plays no part once there are cycles: a mode of 2 cycles matches any crosstable of 2
    // cycles.
    if (mode.cycles > 0)
        return ct.cycles == mode.cycles;
    return ct.cycles == 0 && ct.roundCount == mode.rounds;
}

void writePoints(StringGrid& sg2, const ColumnMap& map, const Crosstable& ct,
                 const std::vector<int>& players) {
    const auto rows = rowsByName(sg2, map);
    for (int p : players) {
        const auto it = rows.find(ct.players[static_cast<std::size_t>(p - 1)]);
        // A player whose name no longer stands in the table is passed over; the other rows are
        // still written.
        if (it == rows.end())
            continue;
        sg2.setCell(map.colPoints, it->second,
                    hasResult(ct, p) ? halvesText(pointsHalves(ct, p)) : std::string());
    }
}

std::vector<PointsDisagreement> disagreeingPoints(const StringGrid& sg2, const ColumnMap& map,
                                                  const Crosstable& ct) {
    std::vector<PointsDisagreement> out;
    const auto rows = rowsByName(sg2, map);
    for (int p = 1; p <= static_cast<int>(ct.players.size()); ++p) {
        if (!hasResult(ct, p))
            continue;
        const std::string& name = ct.players[static_cast<std::size_t>(p - 1)];
        const auto it = rows.find(name);
        if (it == rows.end())
            continue;
        // The typed text as the points check reads it: "2,5" and "2.5" are the same total.
        const std::string typed(sg2.cell(map.colPoints, it->second));
        const std::string cleaned = normalisePoints(typed);
        const std::optional<long double> value = parseDecimal(cleaned);
        const int halves = pointsHalves(ct, p);
        // Compared in halves: "2,5" is read as 2.5 and doubled to 5, which agrees with 5 halves,
        // while "2.55" gives 5.1 and is reported. A text that yields no number counts as a
        // disagreement, and is tested first so that an empty value is not read.
        if (!value || *value * 2 != static_cast<long double>(halves))
            out.push_back({it->second, name, typed, halvesText(halves)});
    }
    // The loop went by draw number; the question lists the players in the table's row order.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.row < b.row; });
    return out;
}

// An empty list would still give the heading and the closing question, so ask only when there are
// entries.
std::string disagreementQuestion(const std::vector<PointsDisagreement>& d) {
    std::string text = "Pisteet eiv\xE4t t\xE4sm\xE4\xE4 ristitaulukon peleihin:\r";
    for (const PointsDisagreement& p : d)
        text += "\r" + p.name + ": taulukossa " + (p.typed.empty() ? "tyhj\xE4" : p.typed) +
                ", peleist\xE4 " + p.games;
    text += "\r\rLasketaanko silti?";
    return text;
}

} // namespace tk
