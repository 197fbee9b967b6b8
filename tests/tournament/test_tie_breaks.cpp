// Tie-breaks, places and performance ratings against tables worked out by hand.
#include "tournament/TieBreaks.h"

#include "CrosstableCases.h"
#include "tournament/Rating.h"

#include <gtest/gtest.h>

using namespace tk;
using tk::testing::bergerWithResults;
using tk::testing::pairedWithResults;

namespace {

const std::string D = "\xBD-\xBD";

std::vector<std::string> places(const std::vector<PlayerStanding>& s) {
    std::vector<std::string> out;
    for (const auto& p : s)
        out.push_back(p.place);
    return out;
}

std::vector<std::string> texts(const std::vector<PlayerStanding>& s, TieBreak t) {
    std::vector<std::string> out;
    for (const auto& p : s)
        out.push_back(tieBreakText(p, t));
    return out;
}

using Texts = std::vector<std::string>;
const std::vector<int> kRatings4 = {1800, 1700, 1600, 1500};

} // namespace

// Four players: R1 1-4, 2-3; R2 4-3, 1-2; R3 2-4, 3-1.
TEST(TieBreaks, SharedFirstPlaceWhenEverythingIsLevel) {
    const Crosstable ct = bergerWithResults(4, 1, {"1-0", D, "0-1", D, "1-0", D});
    const auto s = computeStandings(ct, defaultTieBreakOrder(), kRatings4);
    EXPECT_EQ(places(s), (Texts{"1-3.", "1-3.", "1-3.", "4."}));
    EXPECT_EQ(texts(s, TieBreak::DirectEncounter), (Texts{"1", "1", "1", "0"}));
    EXPECT_EQ(texts(s, TieBreak::Wins), (Texts{"1", "1", "1", "0"}));
    EXPECT_EQ(texts(s, TieBreak::SonnebornBerger), (Texts{"2", "2", "2", "0"}));
    EXPECT_EQ(texts(s, TieBreak::Koya), (Texts{"1", "1", "1", "0"}));
    // 2 of 3 is 67 %, +125; no points, -800.
    EXPECT_EQ(s[0].performance, 1600 + 125);
    EXPECT_EQ(s[1].performance, 1633 + 125); // (1800 + 1600 + 1500) / 3 = 1633.3
    EXPECT_EQ(s[2].performance, 1667 + 125); // 1666.7 rounds up
    EXPECT_EQ(s[3].performance, 1700 - 800);
}

TEST(TieBreaks, DirectEncounterBreaksSharedFirstPlace) {
    // 1 and 2 on 2 points, 1 beat 2; 3 and 4 on 1, 3 beat 4.
    const Crosstable ct = bergerWithResults(4, 1, {"0-1", "1-0", "0-1", "1-0", "1-0", "0-1"});
    EXPECT_EQ(places(computeStandings(ct, defaultTieBreakOrder(), kRatings4)),
              (Texts{"1.", "2.", "3.", "4."}));
    // Sonneborn-Berger first: 1 beat 2 (2) and 3 (1), 2 beat 3 and 4 (1 each).
    const auto sb = computeStandings(
        ct, {TieBreak::SonnebornBerger, TieBreak::DirectEncounter, TieBreak::Wins, TieBreak::Koya},
        kRatings4);
    EXPECT_EQ(texts(sb, TieBreak::SonnebornBerger), (Texts{"3", "2", "1", "2"}));
    // 4 beat 1 (2 points): its SB 2 beats 3's 1 (3 beat 4, who has 1).
    EXPECT_EQ(places(sb), (Texts{"1.", "2.", "4.", "3."}));
}

TEST(TieBreaks, DirectEncounterCountsOnlyThePlayersStillLevel) {
    // 1, 2 and 3 on 2 points beat each other in a circle; 2 has two wins, 1 and 3 one each,
    // and 3 beat 1. The director's order puts wins before the direct encounter.
    const Crosstable ct = pairedWithResults(4, 6,
                                            {{1, 1, 2, "1-0"},
                                             {1, 3, 4, D},
                                             {2, 2, 3, "1-0"},
                                             {2, 1, 4, D},
                                             {3, 3, 1, "1-0"},
                                             {3, 2, 4, "1-0"},
                                             {4, 4, 1, D},
                                             {5, 4, 3, D},
                                             {6, 4, 2, "1-0"}});
    const auto winsFirst = computeStandings(
        ct, {TieBreak::Wins, TieBreak::DirectEncounter, TieBreak::SonnebornBerger, TieBreak::Koya},
        {});
    EXPECT_EQ(places(winsFirst), (Texts{"4.", "2.", "3.", "1."}));
    // By default the three are level in their games (1 each), then 2 has more wins, and 1 and
    // 3 are level on everything after: Sonneborn-Berger 5 each, Koya (against 4 alone, on half of
    // 6) 1 each.
    const auto byDefault = computeStandings(ct, defaultTieBreakOrder(), {});
    EXPECT_EQ(places(byDefault), (Texts{"3-4.", "2.", "3-4.", "1."}));
    EXPECT_EQ(texts(byDefault, TieBreak::DirectEncounter), (Texts{"1", "1", "1", "0"}));
    EXPECT_EQ(texts(byDefault, TieBreak::SonnebornBerger), (Texts{"5", "5", "5", "6"}));
    EXPECT_EQ(texts(byDefault, TieBreak::Koya), (Texts{"1", "1", "1", "0"}));
    EXPECT_EQ(byDefault[0].performance, std::nullopt); // no ratings given
}

TEST(TieBreaks, AByeCountsNothing) {
    // Three players by the table of four: 1 sits out round 1, 3 round 2, 2 round 3.
    const Crosstable ct = bergerWithResults(3, 1, {D, "1-0", D});
    const auto s = computeStandings(ct, defaultTieBreakOrder(), {1800, 1700, 1600});
    EXPECT_EQ(places(s), (Texts{"1.", "3.", "2."}));
    EXPECT_EQ(texts(s, TieBreak::SonnebornBerger), (Texts{"1", "0.5", "1"}));
    // Half the maximum is 1 point: 1 (1.5) and 3 (1) count.
    EXPECT_EQ(texts(s, TieBreak::Koya), (Texts{"0.5", "0.5", "0.5"}));
    EXPECT_EQ(texts(s, TieBreak::Wins), (Texts{"1", "0", "0"}));
}

TEST(TieBreaks, AForfeitWinsPointsButNoPerformance) {
    // R1 1-4 +/-, 2-3 1-0; R2 4-3 draw, 1-2 0-1; R3 2-4 draw, 3-1 -/+.
    const Crosstable ct = bergerWithResults(4, 1, {"+/-", "1-0", D, "0-1", D, "-/+"});
    const auto s = computeStandings(ct, defaultTieBreakOrder(), kRatings4);
    EXPECT_EQ(texts(s, TieBreak::Wins), (Texts{"2", "2", "0", "0"}));
    EXPECT_EQ(places(s), (Texts{"2.", "1.", "4.", "3."}));
    // Only the game against 2 was played: 0 %.
    EXPECT_EQ(s[0].performance, 1700 - 800);
    // 2.5 of 3 over the board (83 %, +273) against 1600, 1800 and 1500.
    EXPECT_EQ(s[1].performance, 1633 + 273);
    // 3 lost to 1 by forfeit: 0.5 of 2 (25 %, -193) against 1700 and 1500.
    EXPECT_EQ(s[2].performance, 1600 - 193);
}

TEST(TieBreaks, DoubleRoundRobin) {
    // Three players, two cycles: R1 2-3, R2 3-1, R3 1-2, R4 3-2, R5 2-1, R6 1-3.
    const Crosstable ct = bergerWithResults(3, 2, {"1-0", D, "1-0", "1-0", "0-1", D});
    const auto s = computeStandings(ct, defaultTieBreakOrder(), {});
    EXPECT_EQ(places(s), (Texts{"1.", "3.", "2."}));
    EXPECT_EQ(texts(s, TieBreak::SonnebornBerger), (Texts{"4", "2", "4"}));
    // Half the maximum (4) is 2: 1 and 3 count.
    EXPECT_EQ(texts(s, TieBreak::Koya), (Texts{"1", "1", "1"}));
    EXPECT_EQ(texts(s, TieBreak::Wins), (Texts{"2", "1", "1"}));
}

TEST(TieBreaks, OrderHoldsEachOnce) {
    EXPECT_TRUE(isTieBreakOrder(defaultTieBreakOrder()));
    EXPECT_FALSE(isTieBreakOrder(
        {TieBreak::Wins, TieBreak::Wins, TieBreak::Koya, TieBreak::SonnebornBerger}));
    EXPECT_FALSE(isTieBreakOrder({}));
}

TEST(Performance, RatingDifferencesOfTheFideTable) {
    // FIDE's table of p -> dp, from 1.00 down to 0.50.
    const int dp[] = {800, 677, 589, 538, 501, 470, 444, 422, 401, 383, 366, 351, 336,
                      322, 309, 296, 284, 273, 262, 251, 240, 230, 220, 211, 202, 193,
                      184, 175, 166, 158, 149, 141, 133, 125, 117, 110, 102, 95,  87,
                      80,  72,  65,  57,  50,  43,  36,  29,  21,  14,  7,   0};
    for (int i = 0; i <= 50; ++i) {
        EXPECT_EQ(ratingDifferenceForScore(100 - i), dp[i]) << 100 - i << " %";
        EXPECT_EQ(ratingDifferenceForScore(i), -dp[i]) << i << " %";
    }
    EXPECT_EQ(ratingDifferenceForScore(120), 800);
    EXPECT_EQ(ratingDifferenceForScore(-5), -800);
}
