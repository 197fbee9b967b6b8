// The two views of a round-robin evening that the "Kierrokset" window shows side by side:
// the round list (a heading row per round, a row per board, a row per player sitting out)
// and the grid (a row per player, a cell per game against each opponent). Both lead to the
// same games, so a result typed in either is one result.
#pragma once

#include "tournament/Crosstable.h"
#include "tournament/TieBreaks.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tk {

struct RoundListRow {
    enum class Kind : unsigned char { Round, Board, Bye };
    Kind kind = Kind::Round;
    int round = 1;
    std::size_t game = 0; // a board's game, an index into the crosstable's games
    int board = 0;        // a board's number in its round, from 1
    int player = 0;       // the draw number sitting out
};

// The rows of the round list, round by round: the heading, the boards, the players out (in a
// round with at least one board: a paired evening's round not paired yet is only its heading).
std::vector<RoundListRow> roundListRows(const Crosstable& ct);

// The grid's columns: 0 is the player's number and name, then `meetings` cells for each
// opponent by draw number, then points, the tie-breaks in their order, performance, place.
struct GridColumns {
    int players = 0;
    int meetings = 1;
    int tieBreaks = 0;
    int firstGame() const { return 1; }
    int pointsCol() const { return 1 + players * meetings; }
    int firstTieBreak() const { return pointsCol() + 1; }
    int performanceCol() const { return firstTieBreak() + tieBreaks; }
    int placeCol() const { return performanceCol() + 1; }
    int count() const { return placeCol() + 1; }
    // The opponent a game column stands for, 0 for any other column.
    int opponentAt(int col) const;
    // The column of the k-th meeting (from 0) with an opponent.
    int gameCol(int opponent, int k) const { return 1 + (opponent - 1) * meetings + k; }
};

GridColumns gridColumns(const Crosstable& ct, std::size_t tieBreaks);

// The game of a grid cell: row `player` (from 1), a game column. Nothing on the diagonal, in
// the other columns, or in a cell of a meeting that is not scheduled (a paired evening).
std::optional<std::size_t> gridGame(const Crosstable& ct, const GridColumns& cols, int player,
                                    int col);

// The cell where a game stands in a player's row.
int gridColOfGame(const Crosstable& ct, const GridColumns& cols, std::size_t game, int player);

// The text of a grid cell: the row player's score in a game column; points, tie-breaks,
// performance and place in theirs.
std::string gridCellText(const Crosstable& ct, const GridColumns& cols,
                         const std::vector<PlayerStanding>& standings,
                         const std::vector<TieBreak>& order, int player, int col);

// The grid's column titles: "Nr Pelaaja", the opponents' numbers (on a meeting's first cell),
// "Pisteet", the tie-breaks, "Suoritus", "Sija".
std::string gridTitle(const GridColumns& cols, const std::vector<TieBreak>& order, int col);

// Sets the score of `player` in a game (Score::None clears the result). True when the result
// changed.
bool enterScore(Crosstable& ct, std::size_t game, int player, Score score);

// "1. Aapo Esimerkki": a player by draw number and name.
std::string numberedName(const Crosstable& ct, int player);

} // namespace tk
