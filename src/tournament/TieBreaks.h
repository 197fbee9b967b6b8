// The standings of a round-robin crosstable: points, then the tie-breaks of the round robin in
// the order the director chose (direct encounter, number of wins, Sonneborn-Berger and Koya by
// default), the places, and each player's performance rating. The tournament page's places
// stay as "Laske pelot" computes them; these are shown beside the crosstable.
#pragma once

#include "tournament/Crosstable.h"

#include <optional>
#include <string>
#include <vector>

namespace tk {

enum class TieBreak : unsigned char { DirectEncounter, Wins, SonnebornBerger, Koya };

// Direct encounter, wins, Sonneborn-Berger, Koya.
std::vector<TieBreak> defaultTieBreakOrder();
// The column title of a tie-break: "Keskin.", "Voitot", "SB", "Koya".
std::string tieBreakTitle(TieBreak t);
// True when the order holds each tie-break once.
bool isTieBreakOrder(const std::vector<TieBreak>& order);

struct PlayerStanding {
    int points = 0;          // halves
    int direct = 0;          // halves scored against the players with the same points
    int wins = 0;            // games won, forfeits included
    int sonnebornBerger = 0; // quarters: a beaten opponent's points, half a drawn one's
    int koya = 0;            // halves scored against the opponents on at least half the maximum
    std::optional<int> performance; // none without a rated game played over the board
    int rank = 0;                   // 1 for the first; players tied on everything share
    std::string place;              // "1.", or "3-4." for a shared place
};

// The value of a tie-break as its column shows it: "2.5", "3", "10.25".
std::string tieBreakText(const PlayerStanding& s, TieBreak t);

// Standings by draw number. `ratings` by draw number (a missing or negative one is no
// rating). Players are ordered by points, then by each tie-break of `order` in turn among the
// players still level; direct encounter then counts the games among exactly those players.
std::vector<PlayerStanding> computeStandings(const Crosstable& ct,
                                             const std::vector<TieBreak>& order,
                                             const std::vector<int>& ratings);

// The performance rating: the opponents' average rating (rounded) plus the rating difference
// the FIDE table gives the player's percentage score. Forfeits and unrated opponents do not
// count. None when no such game has a result.
std::optional<int> performanceRating(const Crosstable& ct, int player,
                                     const std::vector<int>& ratings);

} // namespace tk
