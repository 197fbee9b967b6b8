// What the club's site takes from the pages the director adds to it: a tournament page gives
// its title, date and each player's row; a series page its title and each player's place
// and total. The pages themselves go onto the site as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// One player's row of a tournament page, the texts as the page shows them ("" for a column
// the page lacks).
struct TournamentRow {
    std::string name, club, place, points, oldPelo, newPelo, change;
};

struct TournamentSummary {
    std::string fileName; // the page's file name, also its name on the site
    std::string title, date;
    std::vector<TournamentRow> rows; // rows with a player, in the page's order
    std::vector<std::string> winners;
};

struct SeriesRow {
    std::string name, place, total;
};

struct SeriesSummary {
    std::string fileName;
    std::string title;
    std::vector<SeriesRow> rows;
};

// A tournament day as days since 1.1.1970 from "pp.kk.vvvv"; nullopt when it is no date.
std::optional<int> siteDay(std::string_view date);

// True when the bytes are a series page (its table carries the best-legs header).
bool isSeriesPageBytes(std::string_view bytes);

// The tournament read from a page; nullopt when the page holds neither title, date nor a
// player. The winners are the players placed "1." (a shared first place gives several);
// without a place column the players with the most points, else the first row.
std::optional<TournamentSummary> readTournamentSummary(std::string_view fileName,
                                                       std::string_view bytes);

// The series read from a series page; nullopt when the page's table cannot be taken.
std::optional<SeriesSummary> readSeriesSummary(std::string_view fileName, std::string_view bytes);

} // namespace tk
