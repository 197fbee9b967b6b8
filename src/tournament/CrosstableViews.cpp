/*
 * Lays a crosstable out as a list of rounds and as a grid, and takes scores back into it. Neither
 * view keeps results of its own: list rows and grid cells lead to an index into ct.games, and the
 * texts are made from the crosstable and the standings on request. GridColumns holds the column
 * arithmetic; gridGame goes from a cell to its game and gridColOfGame goes back, both relying on
 * the order gamesBetween gives. enterScore changes the one stored result, so both players' cells
 * follow from it.
 */
#include "tournament/CrosstableViews.h"

namespace tk {

std::vector<RoundListRow> roundListRows(const Crosstable& ct) {
    std::vector<RoundListRow> rows;
    // Room for a heading and one bye per round; more byes only make the vector grow.
    rows.reserve(ct.games.size() + static_cast<std::size_t>(ct.roundCount) * 2);
    // Carries over from round to round, so the games are walked once. A game with a lower round
    // than the one before it would hold back itself and all games after it.
    std::size_t next = 0;
    for (int r = 1; r <= ct.roundCount; ++r) {
        rows.push_back({RoundListRow::Kind::Round, r, 0, 0, 0});
        int board = 0;
        // The games are kept round by round, so each round's boards follow the previous ones.
        for (; next < ct.games.size() && ct.games[next].round == r; ++next)
            rows.push_back({RoundListRow::Kind::Board, r, next, ++board, 0});
        // A round of a paired evening not paired yet has nobody sitting out, only no pairs.
        if (board > 0)
            for (int p : sittingOut(ct, r))
                rows.push_back({RoundListRow::Kind::Bye, r, 0, 0, p});
    }
    return rows;
}

int GridColumns::opponentAt(int col) const {
    if (col < firstGame() || col >= pointsCol())
        return 0;
    // With 4 players and 2 meetings the game columns are 1 to 8; columns 5 and 6 both give
    // opponent 3.
    return (col - 1) / meetings + 1;
}

GridColumns gridColumns(const Crosstable& ct, std::size_t tieBreaks) {
    // `tieBreaks` has to be the size of the `order` list later given to gridCellText and
    // gridTitle, which index that list by column.
    return {static_cast<int>(ct.players.size()), meetingsPerPair(ct), static_cast<int>(tieBreaks)};
}

std::optional<std::size_t> gridGame(const Crosstable& ct, const GridColumns& cols, int player,
                                    int col) {
    const int opponent = cols.opponentAt(col);
    if (opponent == 0 || opponent == player || player < 1 || player > cols.players)
        return std::nullopt;
    const auto games = gamesBetween(ct, player, opponent);
    // The meeting within the opponent's cells, from 0: with 2 meetings, column 6 gives 5 % 2 = 1,
    // the second game.
    const auto k = static_cast<std::size_t>((col - 1) % cols.meetings);
    if (k >= games.size())
        return std::nullopt;
    return games[k];
}

int gridColOfGame(const Crosstable& ct, const GridColumns& cols, std::size_t game, int player) {
    const Game& g = ct.games[game];
    const int opponent = g.white == player ? g.black : g.white;
    const auto games = gamesBetween(ct, player, opponent);
    int k = 0;
    // The search has no other end than finding the game, so `player` must be one of its two
    // players.
    while (games[static_cast<std::size_t>(k)] != game)
        ++k;
    return cols.gameCol(opponent, k);
}

std::string gridCellText(const Crosstable& ct, const GridColumns& cols,
                         const std::vector<PlayerStanding>& standings,
                         const std::vector<TieBreak>& order, int player, int col) {
    if (player < 1 || player > cols.players)
        return {};
    if (col == 0)
        return numberedName(ct, player);
    if (const auto game = gridGame(ct, cols, player, col))
        return scoreText(scoreOf(ct.games[*game], player));
    // Standings are indexed by draw number, not by place. With 4 players, 2 meetings and 1
    // tie-break, points stand in column 9, the tie-break in 10, performance in 11 and place in 12.
    // Diagonal and unscheduled cells match none of these and end as empty text.
    const PlayerStanding& s = standings[static_cast<std::size_t>(player - 1)];
    if (col == cols.pointsCol())
        return hasResult(ct, player) ? halvesText(s.points) : std::string();
    if (col >= cols.firstTieBreak() && col < cols.performanceCol())
        return tieBreakText(s, order[static_cast<std::size_t>(col - cols.firstTieBreak())]);
    if (col == cols.performanceCol())
        return s.performance ? std::to_string(*s.performance) : std::string();
    if (col == cols.placeCol())
        return s.place;
    return {};
}

std::string gridTitle(const GridColumns& cols, const std::vector<TieBreak>& order, int col) {
    if (col == 0)
        return "Nr Pelaaja";
    if (const int opponent = cols.opponentAt(col))
        return (col - 1) % cols.meetings == 0 ? std::to_string(opponent) : std::string();
    if (col == cols.pointsCol())
        return "Pisteet";
    if (col >= cols.firstTieBreak() && col < cols.performanceCol())
        return tieBreakTitle(order[static_cast<std::size_t>(col - cols.firstTieBreak())]);
    if (col == cols.performanceCol())
        return "Suoritus";
    if (col == cols.placeCol())
        return "Sija";
    return {};
}

bool enterScore(Crosstable& ct, std::size_t game, int player, Score score) {
    Game& g = ct.games[game];
    // The score is meant from the player's side and is turned into the game's result before
    // comparing, so entering the same score again returns false and changes nothing.
    const Result r = resultFor(g, player, score);
    if (g.result == r)
        return false;
    g.result = r;
    return true;
}

std::string numberedName(const Crosstable& ct, int player) {
    return std::to_string(player) + ". " + ct.players[static_cast<std::size_t>(player - 1)];
}

} // namespace tk
