/*
 * Joins the page summaries into one model of tournaments, series and players. gatherSite orders
 * the tournaments before it collects rows, because each player holds indexes into those lists. It
 * then finds each player a page address, sorts the players and builds the name lookup last, from
 * their final positions. The link functions make addresses relative to the page that carries the
 * link.
 */
#include "site/SiteModel.h"

#include "common/NameOrder.h"
#include "site/SiteText.h"

#include <algorithm>

namespace tk {

namespace {

// Newest first; a page without a readable date after every dated one, in the order added.
void orderNewestFirst(std::vector<TournamentSummary>& tournaments) {
    std::stable_sort(tournaments.begin(), tournaments.end(),
                     [](const TournamentSummary& a, const TournamentSummary& b) {
                         // Two undated pages compare as equal, as do two of the same day, and the
                         // stable sort then keeps the order they came in.
                         const auto da = siteDay(a.date), db = siteDay(b.date);
                         if (da && db)
                             return *da > *db;
                         return da.has_value() && !db.has_value();
                     });
}

std::string cannotStandNote(const std::string& name) {
    return "Pelaajalle \"" + name +
           "\" ei tehty sivua: nimess\xE4 on merkki, jota sivun osoite ei voi pit\xE4\xE4.";
}

} // namespace

SiteModel gatherSite(std::vector<TournamentSummary> tournaments, std::vector<SeriesSummary> series,
                     const std::string& linkPrefix) {
    SiteModel m;
    orderNewestFirst(tournaments);
    m.tournaments = std::move(tournaments);
    m.series = std::move(series);

    // Names are matched byte for byte, so a trailing blank makes another player. A name that
    // stands twice on one page gets two (page, row) pairs.
    std::map<std::string, SitePlayer> found;
    for (std::size_t t = 0; t < m.tournaments.size(); ++t)
        for (std::size_t r = 0; r < m.tournaments[t].rows.size(); ++r)
            found[m.tournaments[t].rows[r].name].tournaments.emplace_back(t, r);
    for (std::size_t s = 0; s < m.series.size(); ++s)
        for (std::size_t r = 0; r < m.series[s].rows.size(); ++r)
            found[m.series[s].rows[r].name].series.emplace_back(s, r);

    std::map<std::string, std::string> pathTaken; // two names that the host reads as one place
    std::vector<SitePlayer> players;
    for (auto& [name, player] : found) {
        auto address = playerPageAddress(linkPrefix, name);
        if (!address) {
            m.notes.push_back(cannotStandNote(name));
            continue;
        }
        // emplace keeps the entry already there. The names come in byte order, so the first of two
        // in that order gets the page, and the other is left out of the players and has no link.
        const auto [at, fresh] = pathTaken.emplace(address->path(), name);
        if (!fresh) {
            m.notes.push_back("Pelaajat \"" + at->second + "\" ja \"" + name +
                              "\" saisivat saman sivun; \"" + name + "\" j\xE4i ilman.");
            continue;
        }
        player.name = name;
        player.address = std::move(*address);
        players.push_back(std::move(player));
    }
    // These views point into the players' own strings, so the order must be complete before the
    // loop below moves the players away.
    std::vector<std::string_view> names;
    for (const auto& p : players)
        names.emplace_back(p.name);
    for (const int i : stableNameOrder(names))
        m.players.push_back(std::move(players[static_cast<std::size_t>(i)]));
    // The indexes hold only while m.players keeps this order; adding or moving a player later
    // means building the map again.
    for (std::size_t i = 0; i < m.players.size(); ++i)
        m.playerByName[m.players[i].name] = i;
    return m;
}

std::string SiteModel::playerLink(const std::string& name, const std::string& fromPath) const {
    const auto it = playerByName.find(name);
    if (it == playerByName.end())
        return {};
    // A copy, since the index file's name is added to it and the player's address must stay as it
    // is.
    auto segments = players[it->second].address.folders;
    segments.emplace_back(kSiteIndex);
    return upToRoot(fromPath) + encodePath(segments);
}

std::string sitePageLink(const std::string& fileName, const std::string& fromPath) {
    return upToRoot(fromPath) + encodePath({kSitePagesFolder, fileName});
}

} // namespace tk
