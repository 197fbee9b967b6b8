/*
 * Builds the game list of an evening and answers questions about it. Games refer to players by
 * draw number, counted from 1, and are kept in round order; results start empty and are stored
 * once per game, from white's side. The score functions translate between that stored result and
 * one player's view of it, and points are summed in halves so that draws stay whole numbers.
 * Points and pairings are worked out from the list on each call, so no cached total can go stale.
 */
#include "tournament/Crosstable.h"

#include "common/Numbers.h"

#include <algorithm>
#include <map>
#include <set>

namespace tk {

Crosstable bergerCrosstable(std::vector<std::string> players, int cycles) {
    Crosstable ct;
    ct.cycles = cycles;
    // Counted before the move below empties the argument.
    const int n = static_cast<int>(players.size());
    ct.players = std::move(players);
    // A single player or none has nobody to meet: the table keeps its names but has zero rounds
    // and no games.
    if (n < 2)
        return ct;
    const std::vector<ScheduledRound> schedule = bergerSchedule(n, cycles);
    ct.roundCount = static_cast<int>(schedule.size());
    // Schedule index 0 becomes round 1. Going through rounds and boards in sequence gives the
    // round order that addPairing relies on.
    for (std::size_t r = 0; r < schedule.size(); ++r)
        for (const Pairing& p : schedule[r].boards)
            ct.games.push_back({static_cast<int>(r) + 1, p.white, p.black, Result::None});
    return ct;
}

Crosstable pairedCrosstable(std::vector<std::string> players, int rounds) {
    Crosstable ct;
    ct.players = std::move(players);
    ct.cycles = 0;
    // A negative count becomes 0, and addPairing then refuses every round.
    ct.roundCount = std::max(rounds, 0);
    return ct;
}

namespace {

bool playsIn(const Crosstable& ct, int round, int player) {
    return std::any_of(ct.games.begin(), ct.games.end(), [&](const Game& g) {
        return g.round == round && (g.white == player || g.black == player);
    });
}

} // namespace

// Checks everything before touching the table, so a refusal leaves it unchanged. With games in
// rounds 1, 1 and 2, a new game for round 1 is inserted at index 2, before the first game of a
// later round. Indexes taken earlier from gamesBetween may shift.
bool addPairing(Crosstable& ct, int round, int white, int black) {
    const int n = static_cast<int>(ct.players.size());
    if (round < 1 || round > ct.roundCount || white < 1 || white > n || black < 1 || black > n ||
        white == black || playsIn(ct, round, white) || playsIn(ct, round, black))
        return false;
    // Kept round by round: the game goes after the last one of its round.
    auto at = std::find_if(ct.games.begin(), ct.games.end(),
                           [&](const Game& g) { return g.round > round; });
    ct.games.insert(at, {round, white, black, Result::None});
    return true;
}

// Returns the draw numbers without a game in the round, in ascending order; before any pairing
// that is everyone.
std::vector<int> sittingOut(const Crosstable& ct, int round) {
    std::vector<int> out;
    for (int p = 1; p <= static_cast<int>(ct.players.size()); ++p)
        if (!playsIn(ct, round, p))
            out.push_back(p);
    return out;
}

bool anyResult(const Crosstable& ct) {
    return std::any_of(ct.games.begin(), ct.games.end(),
                       [](const Game& g) { return g.result != Result::None; });
}

std::optional<Score> typedScore(std::string_view typed) {
    if (typed == "1")
        return Score::Win;
    // The half sign is the single byte 0xBD, as in Windows-1252; its two-byte UTF-8 form would not
    // match.
    if (typed == "\xBD" || typed == "5" || typed == "," || typed == "1/2")
        return Score::Draw;
    if (typed == "0")
        return Score::Loss;
    if (typed == "+")
        return Score::ForfeitWin;
    if (typed == "-")
        return Score::ForfeitLoss;
    return std::nullopt;
}

Score scoreOf(const Game& g, int player) {
    // Must come first: below, anyone who is not white is treated as black.
    if (player != g.white && player != g.black)
        return Score::None;
    const bool white = player == g.white;
    switch (g.result) {
    case Result::None:
        return Score::None;
    case Result::Draw:
        return Score::Draw;
    case Result::WhiteWin:
        return white ? Score::Win : Score::Loss;
    case Result::BlackWin:
        return white ? Score::Loss : Score::Win;
    case Result::WhiteForfeit:
        return white ? Score::ForfeitWin : Score::ForfeitLoss;
    case Result::BlackForfeit:
        return white ? Score::ForfeitLoss : Score::ForfeitWin;
    }
    return Score::None;
}

// The inverse of scoreOf for a player of the game: a Win for black gives BlackWin, which scoreOf
// reads back as Win for black. Membership is not checked, so a stranger would be taken for black.
Result resultFor(const Game& g, int player, Score score) {
    const bool white = player == g.white;
    switch (score) {
    case Score::None:
        return Result::None;
    case Score::Draw:
        return Result::Draw;
    case Score::Win:
        return white ? Result::WhiteWin : Result::BlackWin;
    case Score::Loss:
        return white ? Result::BlackWin : Result::WhiteWin;
    case Score::ForfeitWin:
        return white ? Result::WhiteForfeit : Result::BlackForfeit;
    case Score::ForfeitLoss:
        return white ? Result::BlackForfeit : Result::WhiteForfeit;
    }
    return Result::None;
}

std::string scoreText(Score s) {
    switch (s) {
    case Score::None:
        return "";
    case Score::Win:
        return "1";
    case Score::Draw:
        return "\xBD";
    case Score::Loss:
        return "0";
    case Score::ForfeitWin:
        return "+";
    case Score::ForfeitLoss:
        return "-";
    }
    return "";
}

std::string resultText(Result r) {
    switch (r) {
    case Result::None:
        return "";
    case Result::WhiteWin:
        return "1-0";
    case Result::Draw:
        return "\xBD-\xBD";
    case Result::BlackWin:
        return "0-1";
    case Result::WhiteForfeit:
        return "+/-";
    case Result::BlackForfeit:
        return "-/+";
    }
    return "";
}

std::optional<Result> resultOfText(std::string_view text) {
    // Compares against resultText itself, so reading and writing cannot drift apart. An empty text
    // yields Result::None, a valid value distinct from nullopt for unknown text.
    for (Result r : {Result::None, Result::WhiteWin, Result::Draw, Result::BlackWin,
                     Result::WhiteForfeit, Result::BlackForfeit})
        if (resultText(r) == text)
            return r;
    return std::nullopt;
}

int scoreHalves(Score s) {
    switch (s) {
    case Score::Win:
    case Score::ForfeitWin:
        return 2;
    case Score::Draw:
        return 1;
    default:
        return 0;
    }
}

int pointsHalves(const Crosstable& ct, int player) {
    int halves = 0;
    // Games of others need no filter, as scoreOf gives None for them, worth 0. A win, a draw and a
    // loss make 2 + 1 + 0 = 3 halves, or 1.5 points.
    for (const Game& g : ct.games)
        halves += scoreHalves(scoreOf(g, player));
    return halves;
}

std::string halvesText(long long halves) {
    // Converted before dividing, since integer division would turn 5 halves into 2.
    return formatNumber(static_cast<long double>(halves) / 2);
}

// Not the same as having points: a player who lost every game has 0 points but does have results.
bool hasResult(const Crosstable& ct, int player) {
    return std::any_of(ct.games.begin(), ct.games.end(), [&](const Game& g) {
        return g.result != Result::None && (g.white == player || g.black == player);
    });
}

std::vector<std::size_t> gamesBetween(const Crosstable& ct, int a, int b) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < ct.games.size(); ++i) {
        const Game& g = ct.games[i];
        if ((g.white == a && g.black == b) || (g.white == b && g.black == a))
            found.push_back(i);
    }
    return found;
}

int meetingsPerPair(const Crosstable& ct) {
    std::map<std::pair<int, int>, int> meetings;
    int most = 1;
    for (const Game& g : ct.games) {
        // Orders the two numbers so that 3 against 5 and 5 against 3 count as the same pair.
        const auto key = std::minmax(g.white, g.black);
        most = std::max(most, ++meetings[{key.first, key.second}]);
    }
    return most;
}

PlayerDifference comparePlayers(const Crosstable& ct, const std::vector<std::string>& names) {
    // Multisets supply the sorted order that set_difference requires and keep namesakes apart: two
    // players "A" here against one in the table leave one "A" in missing.
    const std::multiset<std::string> ours(ct.players.begin(), ct.players.end());
    const std::multiset<std::string> theirs(names.begin(), names.end());
    PlayerDifference d;
    std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(),
                        std::back_inserter(d.missing));
    std::set_difference(theirs.begin(), theirs.end(), ours.begin(), ours.end(),
                        std::back_inserter(d.added));
    return d;
}

} // namespace tk
