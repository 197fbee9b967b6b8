// The site's players gathered from its tournament and series pages: whose page stands where,
// and what each page shows. Shared by the index and the player pages.
#pragma once

#include "site/SiteLayout.h"
#include "site/SitePages.h"

#include <map>
#include <string>
#include <vector>

namespace tk {

struct SitePlayer {
    std::string name;
    PlayerPageAddress address;
    // Where the player stands: indexes into SiteModel's tournaments / series with the row.
    std::vector<std::pair<std::size_t, std::size_t>> tournaments;
    std::vector<std::pair<std::size_t, std::size_t>> series;
};

struct SiteModel {
    std::vector<TournamentSummary> tournaments; // newest first; undated ones last
    std::vector<SeriesSummary> series;          // in the order added
    std::vector<SitePlayer> players;            // A-Z as the player lists order names
    std::map<std::string, std::size_t> playerByName;
    std::vector<std::string> notes;

    // The player's page address from a page at `fromPath`; "" when the player has none.
    std::string playerLink(const std::string& name, const std::string& fromPath) const;
};

// Tournaments ordered newest first, players gathered and placed. Names that no page can stand
// for are noted and get no page.
SiteModel gatherSite(std::vector<TournamentSummary> tournaments, std::vector<SeriesSummary> series,
                     const std::string& linkPrefix);

// The page of a tournament or series page's copy, from a page at `fromPath`.
std::string sitePageLink(const std::string& fileName, const std::string& fromPath);

} // namespace tk
