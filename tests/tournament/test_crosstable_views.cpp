// The round list and the grid of "Kierrokset": which game each row and cell leads to, the
// texts they show, and a score entered from either side of the board.
#include "tournament/CrosstableViews.h"

#include "CrosstableCases.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::testing;

namespace {

using Kind = RoundListRow::Kind;

// Turns each row into a short text, so one vector comparison checks kind, order and target
// together. "B2:1" is board 2 leading to ct.games[1], and "V4" is player 4 sitting out. Boards
// count from 1 in each round, games from 0 through the whole table.
std::vector<std::string> kinds(const std::vector<RoundListRow>& rows) {
    std::vector<std::string> out;
    for (const RoundListRow& r : rows)
        out.push_back(r.kind == Kind::Round ? "R" + std::to_string(r.round)
                      : r.kind == Kind::Board
                          ? "B" + std::to_string(r.board) + ":" + std::to_string(r.game)
                          : "V" + std::to_string(r.player));
    return out;
}

} // namespace

TEST(RoundList, RoundsBoardsAndByes) {
    // Five players by the table of six: number 6 is the bye, so whoever meets 6 sits out.
    const Crosstable ct = bergerCrosstable(namesOf(5), 1);
    const auto rows = roundListRows(ct);
    // Five rounds, each with a heading, two boards and one bye. It has to be an ASSERT, because
    // begin() + 8 below would run past a shorter list.
    ASSERT_EQ(rows.size(), 5u * 4u);
    const std::vector<std::string> all = kinds(rows);
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 8),
              (std::vector<std::string>{"R1", "B1:0", "B2:1", "V1", "R2", "B1:2", "B2:3", "V4"}));
    for (const RoundListRow& r : rows) {
        if (r.kind == Kind::Board) {
            EXPECT_EQ(ct.games[r.game].round, r.round);
        }
    }
}

TEST(RoundList, APairedEveningListsItsRoundsAsPaired) {
    const Crosstable ct = pairedWithResults(3, 3, {{2, 3, 1, "1-0"}, {1, 1, 2, ""}});
    // Round 2 is given first, yet game 0 is the pairing of round 1, so the indices follow the
    // rounds and not the order of entry. Round 3 has no pairing and gets its heading alone,
    // without three byes.
    EXPECT_EQ(kinds(roundListRows(ct)),
              (std::vector<std::string>{"R1", "B1:0", "V3", "R2", "B1:1", "V2", "R3"}));
}

TEST(Grid, EachCellLeadsToItsGameFromBothSides) {
    for (int cycles : {1, 2}) {
        const Crosstable ct = bergerCrosstable(namesOf(6), cycles);
        const GridColumns cols = gridColumns(ct, 4);
        EXPECT_EQ(cols.meetings, cycles);
        EXPECT_EQ(cols.pointsCol(), 1 + 6 * cycles);
        // After the points come the four tie-breaks asked for, then performance and place. With
        // two cycles the points stand in column 13 and the count is 20.
        EXPECT_EQ(cols.count(), cols.pointsCol() + 1 + 4 + 2);
        std::vector<int> seen(ct.games.size(), 0);
        for (int p = 1; p <= 6; ++p)
            for (int c = 0; c < cols.count(); ++c) {
                const auto game = gridGame(ct, cols, p, c);
                // opponentAt gives 0 for a column that belongs to no opponent, such as the name or
                // the points. A player's own column has an opponent number but no game either.
                if (cols.opponentAt(c) == p || cols.opponentAt(c) == 0) {
                    EXPECT_FALSE(game) << p << " " << c;
                    continue;
                }
                ASSERT_TRUE(game) << p << " " << c;
                const Game& g = ct.games[*game];
                EXPECT_TRUE(g.white == p || g.black == p);
                EXPECT_EQ(g.white == p ? g.black : g.white, cols.opponentAt(c));
                // The way back from game to column must also pick the right meeting: with two
                // cycles the same pair has two games, and only one of them belongs in column c.
                EXPECT_EQ(gridColOfGame(ct, cols, *game, p), c);
                ++seen[*game];
            }
        // Every game stands twice, once in each player's row.
        for (int n : seen)
            EXPECT_EQ(n, 2);
    }
}

TEST(Grid, AMeetingNotPairedIsNoCell) {
    // Players 1 and 2 meet in rounds 1, 3 and 4, and this most frequent pair sets the number of
    // meetings for all opponents.
    const Crosstable ct = pairedWithResults(3, 5, {{1, 1, 2, ""}, {3, 2, 1, ""}, {4, 1, 2, ""}});
    const GridColumns cols = gridColumns(ct, 0);
    EXPECT_EQ(cols.meetings, 3);
    // Meetings count from 0, so this is the second one, played in round 3 with player 1 as black.
    EXPECT_EQ(gridGame(ct, cols, 1, cols.gameCol(2, 1)), std::optional<std::size_t>(1));
    EXPECT_FALSE(gridGame(ct, cols, 1, cols.gameCol(3, 0)));
    EXPECT_FALSE(gridGame(ct, cols, 3, cols.gameCol(1, 2)));
}

TEST(Grid, TextsOfTheCells) {
    // Three players, table of four, the byes left out: 2-3, then 1-2, then 3-1.
    const Crosstable ct = bergerWithResults(3, 1, {"+/-", "1-0", "\xBD-\xBD"});
    const std::vector<TieBreak> order = defaultTieBreakOrder();
    const GridColumns cols = gridColumns(ct, order.size());
    const auto s = computeStandings(ct, order, {1600, 1500, -1});
    EXPECT_EQ(gridCellText(ct, cols, s, order, 1, 0), "1. Pelaaja 1");
    EXPECT_EQ(gridCellText(ct, cols, s, order, 1, cols.gameCol(2, 0)), "1");
    EXPECT_EQ(gridCellText(ct, cols, s, order, 2, cols.gameCol(1, 0)), "0");
    EXPECT_EQ(gridCellText(ct, cols, s, order, 2, cols.gameCol(3, 0)), "+");
    EXPECT_EQ(gridCellText(ct, cols, s, order, 3, cols.gameCol(2, 0)), "-");
    EXPECT_EQ(gridCellText(ct, cols, s, order, 3, cols.gameCol(1, 0)), "\xBD");
    EXPECT_EQ(gridCellText(ct, cols, s, order, 2, cols.gameCol(2, 0)), "");
    EXPECT_EQ(gridCellText(ct, cols, s, order, 1, cols.pointsCol()), "1.5");
    EXPECT_EQ(gridCellText(ct, cols, s, order, 2, cols.pointsCol()), "1");
    EXPECT_EQ(gridCellText(ct, cols, s, order, 3, cols.pointsCol()), "0.5");
    EXPECT_EQ(gridCellText(ct, cols, s, order, 1, cols.placeCol()), "1.");
    EXPECT_EQ(gridCellText(ct, cols, s, order, 3, cols.placeCol()), "3.");
    EXPECT_EQ(gridTitle(cols, order, 0), "Nr Pelaaja");
    EXPECT_EQ(gridTitle(cols, order, cols.gameCol(3, 0)), "3");
    EXPECT_EQ(gridTitle(cols, order, cols.firstTieBreak()), "Keskin.");
    EXPECT_EQ(gridTitle(cols, order, cols.performanceCol()), "Suoritus");
    EXPECT_EQ(gridTitle(cols, order, cols.placeCol()), "Sija");
    // Nothing entered: no points shown, rather than a 0 nobody earned yet.
    const Crosstable empty = bergerCrosstable(namesOf(3), 1);
    // The columns made for ct fit here too, since both tables have three players and one cycle.
    EXPECT_EQ(
        gridCellText(empty, cols, computeStandings(empty, order, {}), order, 1, cols.pointsCol()),
        "");
}

TEST(EnterScore, EitherSideGivesTheSameResult) {
    struct Case {
        int player; // 1 white, 4 black of game 0 (1-4)
        Score score;
        Result result;
    };
    // The forfeit results name the winning side: WhiteForfeit is a forfeit win for player 1 and a
    // forfeit loss for player 4.
    const Case cases[] = {
        {1, Score::Win, Result::WhiteWin},
        {4, Score::Win, Result::BlackWin},
        {1, Score::Loss, Result::BlackWin},
        {4, Score::Loss, Result::WhiteWin},
        {1, Score::Draw, Result::Draw},
        {4, Score::Draw, Result::Draw},
        {1, Score::ForfeitWin, Result::WhiteForfeit},
        {4, Score::ForfeitWin, Result::BlackForfeit},
        {4, Score::ForfeitLoss, Result::WhiteForfeit},
        {1, Score::None, Result::None},
    };
    for (const Case& c : cases) {
        Crosstable ct = bergerCrosstable(namesOf(4), 1);
        // Starting from a draw makes every other entry a change, clearing with None included,
        // while a draw entered again must report false.
        ct.games[0].result = Result::Draw;
        const bool changed = enterScore(ct, 0, c.player, c.score);
        EXPECT_EQ(ct.games[0].result, c.result);
        EXPECT_EQ(changed, c.result != Result::Draw);
        EXPECT_EQ(scoreOf(ct.games[0], c.player), c.score);
    }
}
