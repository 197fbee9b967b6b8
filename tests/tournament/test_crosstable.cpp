// Results game by game: typed keys, both sides of one game, points, paired evenings.
#include "tournament/Crosstable.h"

#include "CrosstableCases.h"

#include <gtest/gtest.h>

using namespace tk;
using tk::testing::bergerWithResults;
using tk::testing::namesOf;

// The whole text must match a key: "10" is refused although it begins with a valid "1". An empty
// text gives nullopt rather than Score::None, so the caller has to treat clearing a result
// separately from a typed score.
TEST(TypedScore, KeysOfTheDirector) {
    const std::pair<const char*, std::optional<Score>> cases[] = {
        {"1", Score::Win},         {"\xBD", Score::Draw}, {"5", Score::Draw},
        {",", Score::Draw},        {"0", Score::Loss},    {"+", Score::ForfeitWin},
        {"-", Score::ForfeitLoss}, {"", std::nullopt},    {"2", std::nullopt},
        {"10", std::nullopt},      {"=", std::nullopt},   {"x", std::nullopt},
    };
    for (const auto& [typed, score] : cases)
        EXPECT_EQ(typedScore(typed), score) << typed;
}

TEST(GameResult, BothSidesSeeOneResult) {
    struct Case {
        Result result;
        Score white, black;
        const char* text;
    };
    const Case cases[] = {
        {Result::None, Score::None, Score::None, ""},
        {Result::WhiteWin, Score::Win, Score::Loss, "1-0"},
        {Result::Draw, Score::Draw, Score::Draw, "\xBD-\xBD"},
        {Result::BlackWin, Score::Loss, Score::Win, "0-1"},
        {Result::WhiteForfeit, Score::ForfeitWin, Score::ForfeitLoss, "+/-"},
        {Result::BlackForfeit, Score::ForfeitLoss, Score::ForfeitWin, "-/+"},
    };
    for (const Case& c : cases) {
        // Round 1, player 3 with white against player 5 with black. Player 4 is not in the game
        // and so gets Score::None from it below.
        const Game g{1, 3, 5, c.result};
        EXPECT_EQ(scoreOf(g, 3), c.white) << c.text;
        EXPECT_EQ(scoreOf(g, 5), c.black) << c.text;
        EXPECT_EQ(scoreOf(g, 4), Score::None) << c.text;
        // Typed from either side, the same result.
        EXPECT_EQ(resultFor(g, 3, c.white), c.result) << c.text;
        // resultFor undoes scoreOf: black's Win becomes BlackWin, and a score of None gives back
        // Result::None.
        EXPECT_EQ(resultFor(g, 5, c.black), c.result) << c.text;
        EXPECT_EQ(resultText(c.result), c.text);
        EXPECT_EQ(resultOfText(c.text), c.result) << c.text;
        // A game with a result shares out two half points, forfeits included; one without a result
        // gives none.
        EXPECT_EQ(scoreHalves(c.white) + scoreHalves(c.black), c.result == Result::None ? 0 : 2)
            << c.text;
    }
    // An unknown text gives nullopt, while the empty text is valid and means Result::None. Callers
    // must not take the one for the other.
    EXPECT_EQ(resultOfText("1:0"), std::nullopt);
}

TEST(Points, HalvesAndTheirText) {
    // 4 players: 1-4 1-0, 2-3 draw; 4-3 0-1, 1-2 draw; 2-4 +/-, 3-1 -/+ (1 wins by forfeit).
    const Crosstable ct =
        bergerWithResults(4, 1, {"1-0", "\xBD-\xBD", "0-1", "\xBD-\xBD", "+/-", "-/+"});
    // In half points, player 1 has 2 + 1 + 2 = 5, which is "2.5"; player 2 has 1 + 1 + 2 = 4;
    // player 3 has 1 + 2 + 0 = 3. Player 4 lost all three games, yet hasResult holds for him,
    // because zero points is still a result.
    const std::pair<int, const char*> cases[] = {{1, "2.5"}, {2, "2"}, {3, "1.5"}, {4, "0"}};
    for (const auto& [player, text] : cases) {
        EXPECT_EQ(halvesText(pointsHalves(ct, player)), text) << player;
        EXPECT_TRUE(hasResult(ct, player));
    }
    EXPECT_EQ(halvesText(20), "10");
}

TEST(Points, UnplayedGamesCountNothing) {
    Crosstable ct = bergerCrosstable(namesOf(5), 1);
    EXPECT_FALSE(anyResult(ct));
    ct.games[0].result = Result::WhiteWin;
    EXPECT_TRUE(anyResult(ct));
    // The reference stays valid because no game is added to ct.games after this.
    const Game& g = ct.games[0];
    EXPECT_EQ(pointsHalves(ct, g.white), 2);
    EXPECT_EQ(pointsHalves(ct, g.black), 0);
    // The loser has 0 points but does have a result. That sets him apart from the players below,
    // who have not played.
    EXPECT_TRUE(hasResult(ct, g.black));
    for (int p = 1; p <= 5; ++p) {
        if (p != g.white && p != g.black) {
            EXPECT_FALSE(hasResult(ct, p)) << p;
        }
    }
}

TEST(Crosstable, BergerEveningHasEveryGameOnce) {
    const Crosstable ct = bergerCrosstable(namesOf(5), 2);
    // Five players use the table for six, so a cycle has 5 rounds and 5 * 4 / 2 = 10 games; two
    // cycles give 10 rounds and 20 games.
    EXPECT_EQ(ct.roundCount, 10);
    EXPECT_EQ(ct.games.size(), 20u);
    EXPECT_EQ(meetingsPerPair(ct), 2);
    const auto between = gamesBetween(ct, 2, 5);
    ASSERT_EQ(between.size(), 2u);
    EXPECT_LT(ct.games[between[0]].round, ct.games[between[1]].round);
    // gamesBetween gives indexes into ct.games, here in round order. The colours are reversed in
    // the second cycle.
    EXPECT_EQ(ct.games[between[0]].white, ct.games[between[1]].black);
    EXPECT_EQ(sittingOut(ct, 1), (std::vector<int>{1})); // 1 meets the table's 6
    EXPECT_EQ(bergerCrosstable(namesOf(1), 1).games.size(), 0u);
}

TEST(Crosstable, PairedEveningTakesOnlySoundPairs) {
    Crosstable ct = pairedCrosstable(namesOf(4), 5);
    EXPECT_TRUE(addPairing(ct, 2, 1, 3));
    EXPECT_TRUE(addPairing(ct, 1, 2, 4));
    EXPECT_TRUE(addPairing(ct, 2, 4, 2));
    struct Case {
        int round, white, black;
    };
    // In round 2 player 1 already meets 3, and 2 already meets 4, so the first two pairs would use
    // a player twice. Then come rounds outside 1 to 5, a player against himself, and numbers
    // outside 1 to 4. The last three are tried in round 1, where player 1 is free, so only the
    // pair itself can be the reason for refusal.
    const Case refused[] = {{2, 1, 4}, {2, 2, 3}, {0, 1, 2}, {6, 1, 2},
                            {1, 1, 1}, {1, 0, 1}, {1, 1, 5}};
    for (const Case& c : refused)
        EXPECT_FALSE(addPairing(ct, c.round, c.white, c.black))
            << c.round << ": " << c.white << "-" << c.black;
    ASSERT_EQ(ct.games.size(), 3u);
    // Games are kept in round order, not in the order added: the 2-4 of round 1 was added second
    // but stands first. An index taken before addPairing may therefore point at another game
    // afterwards.
    EXPECT_EQ(ct.games[0], (Game{1, 2, 4, Result::None}));
    EXPECT_EQ(ct.games[1], (Game{2, 1, 3, Result::None}));
    EXPECT_EQ(ct.games[2], (Game{2, 4, 2, Result::None}));
    // Players 2 and 4 have met twice, once with each colour, while the other pairs met once or not
    // at all; the answer is the highest count.
    EXPECT_EQ(meetingsPerPair(ct), 2);
    EXPECT_EQ(sittingOut(ct, 1), (std::vector<int>{1, 3}));
    // Nobody is paired in round 3, so the whole field sits out.
    EXPECT_EQ(sittingOut(ct, 3), (std::vector<int>{1, 2, 3, 4}));
}

TEST(Crosstable, PlayersComparedByName) {
    const Crosstable ct = bergerCrosstable({"A", "B", "C"}, 1);
    EXPECT_TRUE(comparePlayers(ct, {"C", "A", "B"}).empty());
    // Names are matched one for one: the crosstable has a single A, so the second A counts as
    // added, just like the unknown D.
    const PlayerDifference d = comparePlayers(ct, {"A", "C", "D", "A"});
    EXPECT_EQ(d.missing, (std::vector<std::string>{"B"}));
    EXPECT_EQ(d.added, (std::vector<std::string>{"A", "D"}));
}
