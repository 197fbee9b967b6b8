// Where the crosstable meets the results table: the players and ratings it is drawn for, the
// points it writes into "Pisteet", and the typed totals that disagree with the games.
#pragma once

#include "common/StringGrid.h"
#include "tournament/ColumnMap.h"
#include "tournament/Crosstable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tk {

// The names of the table's data rows, top to bottom; rows without a name are left out.
std::vector<std::string> tablePlayers(const StringGrid& sg2, const ColumnMap& map);
// The first name that stands twice in the list, if any: the crosstable tells players by name.
std::optional<std::string> repeatedName(const std::vector<std::string>& names);

// The old ratings of the crosstable's players by draw number, -1 where the table has no
// whole number (or no row) for the name.
std::vector<int> crosstableRatings(const Crosstable& ct, const StringGrid& sg2,
                                   const ColumnMap& map);

// How the evening is played: Berger cycles, or a number of rounds the director pairs.
struct RoundMode {
    int cycles = 1; // 1 or 2; 0 for a paired evening
    int rounds = 0; // a paired evening's rounds
    bool operator==(const RoundMode&) const = default;
};

// A new evening for the table's players, numbered as `order` says (a lot from `seed`).
// The players keep the table's order for DrawOrder::Table.
Crosstable drawEvening(const StringGrid& sg2, const ColumnMap& map, const RoundMode& mode,
                       DrawOrder order, std::uint64_t seed);

// True when the crosstable was made for this way of playing.
bool playsAs(const Crosstable& ct, const RoundMode& mode);

// Writes the points of the given players (draw numbers) into "Pisteet" of their rows: the
// sum of their games as "2.5", or an empty cell when none of their games has a result.
void writePoints(StringGrid& sg2, const ColumnMap& map, const Crosstable& ct,
                 const std::vector<int>& players);

// A typed total that disagrees with the player's games (only players with a result count).
struct PointsDisagreement {
    int row = 0; // the results table's row
    std::string name, typed, games;
};
std::vector<PointsDisagreement> disagreeingPoints(const StringGrid& sg2, const ColumnMap& map,
                                                  const Crosstable& ct);

// "Laske pelot"'s question about them: each name with its typed and counted points, then
// "Lasketaanko silti?".
std::string disagreementQuestion(const std::vector<PointsDisagreement>& d);

} // namespace tk
