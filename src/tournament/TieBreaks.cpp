/*
 * Turns a crosstable's games into ranked standings. computeStandings first totals points, wins,
 * Sonneborn-Berger and Koya for each player, then groups the players level on points and splits
 * those groups by one tie-break after another in the given order. Groups still level at the end
 * share a place. Scores are summed as whole halves, and Sonneborn-Berger as whole quarters, so
 * ties are compared on integers and fractions appear only in the texts. Performance ratings are
 * worked out separately from each player's games and do not affect the ranking.
 */
#include "tournament/TieBreaks.h"

#include "common/Numbers.h"
#include "tournament/Rating.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace tk {

std::vector<TieBreak> defaultTieBreakOrder() {
    return {TieBreak::DirectEncounter, TieBreak::Wins, TieBreak::SonnebornBerger, TieBreak::Koya};
}

std::string tieBreakTitle(TieBreak t) {
    switch (t) {
    case TieBreak::DirectEncounter:
        return "Keskin.";
    case TieBreak::Wins:
        return "Voitot";
    case TieBreak::SonnebornBerger:
        return "SB";
    case TieBreak::Koya:
        return "Koya";
    }
    return "";
}

// Compares sorted copies, so the sequence is free, but a missing, repeated or extra tie-break
// makes the order invalid.
bool isTieBreakOrder(const std::vector<TieBreak>& order) {
    std::vector<TieBreak> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<TieBreak> all = defaultTieBreakOrder();
    std::sort(all.begin(), all.end());
    return sorted == all;
}

std::string tieBreakText(const PlayerStanding& s, TieBreak t) {
    switch (t) {
    case TieBreak::DirectEncounter:
        return halvesText(s.direct);
    case TieBreak::Wins:
        return std::to_string(s.wins);
    case TieBreak::SonnebornBerger:
        // The sum is kept in quarter points: a draw against a player with 3.5 points (7 halves)
        // adds 7, shown as 1.75.
        return formatNumber(static_cast<long double>(s.sonnebornBerger) / 4);
    case TieBreak::Koya:
        return halvesText(s.koya);
    }
    return "";
}

namespace {

std::optional<int> performanceOver(const Crosstable& ct, const std::vector<std::size_t>& own,
                                   int player, const std::vector<int>& ratings);

int playerCount(const Crosstable& ct) {
    return static_cast<int>(ct.players.size());
}

// The points a player could score at most: a game against every other player each cycle, or
// one a round on a paired evening.
int maximumPoints(const Crosstable& ct) {
    // Nine opponents in one cycle give 9, in two cycles 18. A cycle count of 0 marks the paired
    // evening, where the round count is the limit.
    return ct.cycles > 0 ? ct.cycles * (playerCount(ct) - 1) : ct.roundCount;
}

// Each player's games (indexes into the games), so that a player's values cost only the
// player's own games: a field of 100 in two cycles has almost 10,000 games.
using GamesByPlayer = std::vector<std::vector<std::size_t>>;

GamesByPlayer gamesByPlayer(const Crosstable& ct) {
    // Indexed directly by draw number, so slot 0 stays empty and the games must hold numbers from
    // 1 to the player count.
    GamesByPlayer games(static_cast<std::size_t>(playerCount(ct)) + 1);
    for (std::size_t i = 0; i < ct.games.size(); ++i) {
        games[static_cast<std::size_t>(ct.games[i].white)].push_back(i);
        games[static_cast<std::size_t>(ct.games[i].black)].push_back(i);
    }
    return games;
}

// The players of a group (draw numbers) as flags by draw number.
std::vector<char> membersOf(const std::vector<int>& group, int players) {
    std::vector<char> in(static_cast<std::size_t>(players) + 1, 0);
    for (int p : group)
        in[static_cast<std::size_t>(p)] = 1;
    return in;
}

// Halves that `player` scored against the members of a group.
int halvesAgainst(const Crosstable& ct, const GamesByPlayer& games, int player,
                  const std::vector<char>& members) {
    int halves = 0;
    for (const std::size_t i : games[static_cast<std::size_t>(player)]) {
        const Game& g = ct.games[i];
        const int opponent = g.white == player ? g.black : g.white;
        if (members[static_cast<std::size_t>(opponent)])
            halves += scoreHalves(scoreOf(g, player));
    }
    return halves;
}

// Only the direct encounter depends on who is still level and is counted afresh; the other values
// are read from the standings, so fillOwnValues must have run before.
int valueOf(const Crosstable& ct, const GamesByPlayer& games, const std::vector<PlayerStanding>& s,
            TieBreak t, int player, const std::vector<char>& level) {
    const PlayerStanding& own = s[static_cast<std::size_t>(player - 1)];
    switch (t) {
    case TieBreak::DirectEncounter:
        return halvesAgainst(ct, games, player, level);
    case TieBreak::Wins:
        return own.wins;
    case TieBreak::SonnebornBerger:
        return own.sonnebornBerger;
    case TieBreak::Koya:
        return own.koya;
    }
    return 0;
}

// Splits a run of players level so far by one more value, best first; equal values stay
// together in draw-number order.
std::vector<std::vector<int>> splitBy(const std::vector<int>& level,
                                      const std::function<int(int)>& value) {
    std::vector<std::pair<int, int>> valued; // (value, player)
    for (int p : level)
        valued.push_back({value(p), p});
    // Only the value is compared, and the sort is stable, so the players of a run keep the order
    // in which they came in.
    std::stable_sort(valued.begin(), valued.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::vector<int>> runs;
    for (std::size_t i = 0; i < valued.size(); ++i) {
        if (i == 0 || valued[i].first != valued[i - 1].first)
            runs.emplace_back();
        runs.back().push_back(valued[i].second);
    }
    return runs;
}

// A place held alone reads "4.", one shared by two players "2-3.".
std::string placeText(int first, int last) {
    return first == last ? std::to_string(first) + "."
                         : std::to_string(first) + "-" + std::to_string(last) + ".";
}

void fillOwnValues(const Crosstable& ct, std::vector<PlayerStanding>& s) {
    // All points must be totalled before the next loop starts, because Sonneborn-Berger and Koya
    // read the opponents' final scores. The totals are added to what the standings hold, so they
    // must start at zero.
    for (const Game& g : ct.games)
        for (const int player : {g.white, g.black})
            s[static_cast<std::size_t>(player - 1)].points += scoreHalves(scoreOf(g, player));
    // Half of the maximum in points equals the whole maximum in halves: with a maximum of 9 points
    // the limit is 4.5 points, which is 9 halves.
    const int halfMaximum = maximumPoints(ct); // half the maximum points, in halves
    for (const Game& g : ct.games) {
        for (const int player : {g.white, g.black}) {
            const int opponent = player == g.white ? g.black : g.white;
            PlayerStanding& own = s[static_cast<std::size_t>(player - 1)];
            const int opponentHalves = s[static_cast<std::size_t>(opponent - 1)].points;
            const Score score = scoreOf(g, player);
            if (score == Score::Win || score == Score::ForfeitWin) {
                ++own.wins;
                // The whole score of a beaten opponent counts. Halves times 2 gives quarters: 7
                // halves (3.5 points) add 14 quarters.
                own.sonnebornBerger += 2 * opponentHalves;
            } else if (score == Score::Draw) {
                own.sonnebornBerger += opponentHalves;
            }
            if (opponentHalves >= halfMaximum)
                own.koya += scoreHalves(score);
        }
    }
}

} // namespace

std::vector<PlayerStanding> computeStandings(const Crosstable& ct,
                                             const std::vector<TieBreak>& order,
                                             const std::vector<int>& ratings) {
    const int n = playerCount(ct);
    std::vector<PlayerStanding> s(static_cast<std::size_t>(n));
    fillOwnValues(ct, s);
    std::vector<int> everyone(static_cast<std::size_t>(n));
    std::iota(everyone.begin(), everyone.end(), 1);
    auto points = [&](int p) { return s[static_cast<std::size_t>(p - 1)].points; };
    const GamesByPlayer games = gamesByPlayer(ct);
    std::vector<std::vector<int>> runs = splitBy(everyone, points);
    // The direct score for display is taken within the whole group level on points, whatever the
    // tie-break order. The splitting below recounts it among the players still level at that
    // stage, so the two can differ when another tie-break comes first.
    for (const auto& run : runs) {
        const std::vector<char> members = membersOf(run, n);
        for (int p : run)
            s[static_cast<std::size_t>(p - 1)].direct = halvesAgainst(ct, games, p, members);
    }
    for (const TieBreak t : order) {
        std::vector<std::vector<int>> next;
        for (const auto& run : runs) {
            if (run.size() == 1) {
                next.push_back(run);
                continue;
            }
            // The members are those level before this tie-break; the parts it yields get their
            // own, smaller member lists at the next one.
            const std::vector<char> members = membersOf(run, n);
            for (auto& part :
                 splitBy(run, [&](int p) { return valueOf(ct, games, s, t, p, members); }))
                next.push_back(std::move(part));
        }
        runs = std::move(next);
    }
    // A shared place uses up as many numbers as it has players: runs of 1, 2 and 1 players get
    // ranks 1, 2, 2, 4 and places "1.", "2-3.", "4.".
    int first = 1;
    for (const auto& run : runs) {
        const int last = first + static_cast<int>(run.size()) - 1;
        for (int p : run) {
            s[static_cast<std::size_t>(p - 1)].rank = first;
            s[static_cast<std::size_t>(p - 1)].place = placeText(first, last);
        }
        first = last + 1;
    }
    for (int p = 1; p <= n; ++p)
        s[static_cast<std::size_t>(p - 1)].performance =
            performanceOver(ct, games[static_cast<std::size_t>(p)], p, ratings);
    return s;
}

std::optional<int> performanceRating(const Crosstable& ct, int player,
                                     const std::vector<int>& ratings) {
    // The check comes before the lookup by draw number, so a number outside the field gives no
    // rating.
    if (player < 1 || player > playerCount(ct))
        return std::nullopt;
    return performanceOver(ct, gamesByPlayer(ct)[static_cast<std::size_t>(player)], player,
                           ratings);
}

namespace {

std::optional<int> performanceOver(const Crosstable& ct, const std::vector<std::size_t>& own,
                                   int player, const std::vector<int>& ratings) {
    long long ratingSum = 0;
    long long games = 0;
    long long halves = 0;
    for (const std::size_t i : own) {
        const Game& g = ct.games[i];
        const Score score = scoreOf(g, player);
        // Forfeit wins count in the points and wins above but not here; only a win, draw or loss
        // enters the performance.
        if (score != Score::Win && score != Score::Draw && score != Score::Loss)
            continue;
        const int opponent = player == g.white ? g.black : g.white;
        const std::size_t at = static_cast<std::size_t>(opponent - 1);
        // A game against an opponent without a rating (negative or beyond the list) is left out of
        // both the average and the score, so the two cover the same games.
        if (at >= ratings.size() || ratings[at] < 0)
            continue;
        ratingSum += ratings[at];
        ++games;
        halves += scoreHalves(score);
    }
    if (games == 0)
        return std::nullopt;
    const int average = truncRound(static_cast<long double>(ratingSum) / games);
    // A half is 50 percent of a game: 3 halves from 2 games give 3 * 50 / 2 = 75.
    const int percent = truncRound(static_cast<long double>(halves) * 50 / games);
    return average + ratingDifferenceForScore(percent);
}

} // namespace

} // namespace tk
