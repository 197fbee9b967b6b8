// The crosstable of a round-robin evening: the players by draw number, the rounds and their
// games, one result per game. The round list and the grid both show these games, so a
// result typed in either is the same result, seen from both sides of the board.
#pragma once

#include "tournament/RoundRobin.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// A game's result as white's score: 1-0, ½-½, 0-1, and the wins by forfeit +/- and -/+.
enum class Result : unsigned char { None, WhiteWin, Draw, BlackWin, WhiteForfeit, BlackForfeit };

// One side's score in a game.
enum class Score : unsigned char { None, Win, Draw, Loss, ForfeitWin, ForfeitLoss };

struct Game {
    int round = 1; // from 1
    int white = 0; // draw numbers, from 1
    int black = 0;
    Result result = Result::None;
    bool operator==(const Game&) const = default;
};

enum class DrawOrder : unsigned char { Table, Rating, Lot };

struct Crosstable {
    std::vector<std::string> players; // by draw number: players[0] holds number 1
    int roundCount = 0;
    // Berger cycles (1 or 2); 0 when the director pairs each round ("Vajaakierros").
    int cycles = 1;
    std::vector<Game> games; // round by round, boards in order
    DrawOrder drawOrder = DrawOrder::Table;
    std::uint64_t seed = 0; // the lot's seed, shown in the window
    bool operator==(const Crosstable&) const = default;
};

// The Berger crosstable of the players in draw-number order, no results yet.
Crosstable bergerCrosstable(std::vector<std::string> players, int cycles);
// An empty evening of `rounds` rounds whose pairs the director enters.
Crosstable pairedCrosstable(std::vector<std::string> players, int rounds);

// Adds a game of a paired evening at the end of its round. False (and nothing added) when the
// numbers are no players of the table, are the same, or one of them already plays that round.
bool addPairing(Crosstable& ct, int round, int white, int black);

// Players with a game in the round; the others sit it out.
std::vector<int> sittingOut(const Crosstable& ct, int round);

bool anyResult(const Crosstable& ct);

// A typed result, read as the score of the side whose view it is typed in (white's in the
// round list, the row player's in the grid): "1"; "½", "5" or "," for a draw; "0"; "+" and
// "-" (or the typographic minus) for a win and a loss by forfeit. Nothing else is a result.
std::optional<Score> typedScore(std::string_view typed);

// The score of one player in a game (Score::None when the player is not in it).
Score scoreOf(const Game& g, int player);
// The result that gives `player` the score in the game.
Result resultFor(const Game& g, int player, Score score);

// Texts: "1", "½", "0", "+", "-" for a score; "1-0", "½-½", "0-1", "+/-", "-/+" for a result.
std::string scoreText(Score s);
std::string resultText(Result r);
// The result of its text, as resultText writes it.
std::optional<Result> resultOfText(std::string_view text);

// Points in halves: a win (forfeit or not) 2, a draw 1, a loss 0.
int scoreHalves(Score s);
// A player's points in halves over the games with a result.
int pointsHalves(const Crosstable& ct, int player);
// Half points as the points column writes them: "0", "2.5", "10".
std::string halvesText(long long halves);
// True when some game of the player has a result.
bool hasResult(const Crosstable& ct, int player);

// Games between two players, in round order (indexes into ct.games).
std::vector<std::size_t> gamesBetween(const Crosstable& ct, int a, int b);
// The most games any pair plays: the grid gives each opponent that many cells (at least 1).
int meetingsPerPair(const Crosstable& ct);

// The names the crosstable and a results table (its player names, in any order) do not share.
struct PlayerDifference {
    std::vector<std::string> missing; // in the crosstable, not in the table
    std::vector<std::string> added;   // in the table, not in the crosstable
    bool empty() const { return missing.empty() && added.empty(); }
};
PlayerDifference comparePlayers(const Crosstable& ct, const std::vector<std::string>& names);

} // namespace tk
