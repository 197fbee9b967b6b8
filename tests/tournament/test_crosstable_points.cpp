// The crosstable and the results table: players and ratings by name, the draw, the points
// written into "Pisteet" and the typed totals that disagree with the games.
#include "tournament/CrosstablePoints.h"

#include "ResultsTable.h"

#include <gtest/gtest.h>

using namespace tk;
using tk::testing::column;
using tk::testing::resultsTable;

namespace {

// resultsTable builds its grid with a default ColumnMap of its own. This one must stay default as
// well, or the tests would read other columns than those filled.
const ColumnMap kMap;
using Texts = std::vector<std::string>;

// The names stand in alphabetical order but the ratings do not, so table order and rating order
// give different draws. Cid has no rating, to cover the blank cell.
StringGrid fourPlayers() {
    return resultsTable(
        {{"Aho", "", "1500"}, {"Berg", "", "1700"}, {"Cid", "", ""}, {"Dahl", "", "1600"}});
}

} // namespace

TEST(CrosstablePoints, PlayersAndRatingsByName) {
    StringGrid sg2 = fourPlayers();
    EXPECT_EQ(tablePlayers(sg2, kMap), (Texts{"Aho", "Berg", "Cid", "Dahl"}));
    EXPECT_EQ(repeatedName({"Aho", "Berg", "Aho"}), "Aho");
    EXPECT_EQ(repeatedName({"Aho", "Berg"}), std::nullopt);
    const Crosstable ct = bergerCrosstable({"Dahl", "Cid", "Aho", "Eero"}, 1);
    // The ratings follow the crosstable's order, not the table's. -1 stands both for Cid, whose
    // rating cell is blank, and for Eero, who has no row.
    EXPECT_EQ(crosstableRatings(ct, sg2, kMap), (std::vector<int>{1600, -1, 1500, -1}));
    sg2.setCell(kMap.colPlayer, 2, "");
    // A blank name in the middle is skipped and does not end the list.
    EXPECT_EQ(tablePlayers(sg2, kMap), (Texts{"Aho", "Cid", "Dahl"}));
}

TEST(CrosstablePoints, DrawNumbersByEachOrder) {
    const StringGrid sg2 = fourPlayers();
    const RoundMode once{1, 0};
    EXPECT_EQ(drawEvening(sg2, kMap, once, DrawOrder::Table, 0).players,
              (Texts{"Aho", "Berg", "Cid", "Dahl"}));
    // Highest rating first: 1700, 1600, 1500, and then Cid, who has none.
    EXPECT_EQ(drawEvening(sg2, kMap, once, DrawOrder::Rating, 0).players,
              (Texts{"Berg", "Dahl", "Aho", "Cid"}));
    const Crosstable lot = drawEvening(sg2, kMap, once, DrawOrder::Lot, 77);
    EXPECT_EQ(lot.seed, 77u);
    EXPECT_EQ(lot.drawOrder, DrawOrder::Lot);
    // The seed alone settles the lot, so a draw can be repeated from the seed kept in the
    // crosstable.
    EXPECT_EQ(lot, drawEvening(sg2, kMap, once, DrawOrder::Lot, 77));
    const Crosstable twice = drawEvening(sg2, kMap, {2, 0}, DrawOrder::Table, 0);
    // Four players need 3 rounds a cycle, so two cycles make 6. The other number of the mode is
    // the round count of a paired evening, which starts without games.
    EXPECT_EQ(twice.roundCount, 6);
    EXPECT_TRUE(playsAs(twice, {2, 0}));
    EXPECT_FALSE(playsAs(twice, {1, 0}));
    const Crosstable paired = drawEvening(sg2, kMap, {0, 7}, DrawOrder::Table, 0);
    EXPECT_EQ(paired.roundCount, 7);
    EXPECT_TRUE(paired.games.empty());
    EXPECT_TRUE(playsAs(paired, {0, 7}));
    EXPECT_FALSE(playsAs(paired, {0, 8}));
}

TEST(CrosstablePoints, PointsFlowIntoTheirRowsWhateverTheOrder) {
    StringGrid sg2 = fourPlayers();
    Crosstable ct = bergerCrosstable({"Dahl", "Cid", "Berg", "Aho"}, 1);
    // Round 1: 1-4 (Dahl-Aho) draw, 2-3 (Cid-Berg) 0-1.
    ct.games[0].result = Result::Draw;
    ct.games[1].result = Result::BlackWin;
    // The list holds crosstable numbers, not table rows: 1 is Dahl, whose row is the fourth.
    // Points find their row by name, so Aho, number 4, gets his 0.5 in row 1.
    writePoints(sg2, kMap, ct, {1, 2, 3, 4});
    EXPECT_EQ(column(sg2, kMap.colPoints), (Texts{"0.5", "1", "0", "0.5"}));
    EXPECT_TRUE(disagreeingPoints(sg2, kMap, ct).empty());
    // Clearing Cid's only result empties his cell; only the players named are written.
    ct.games[1].result = Result::None;
    sg2.setCell(kMap.colPoints, 1, "9");
    // Number 2 is Cid, in row 3. His cell becomes empty rather than "0", since he no longer has a
    // result, and the "9" in Aho's row stays because he is not named.
    writePoints(sg2, kMap, ct, {2});
    EXPECT_EQ(column(sg2, kMap.colPoints), (Texts{"9", "1", "", "0.5"}));
}

TEST(CrosstablePoints, TypedTotalsThatDisagreeAreFound) {
    StringGrid sg2 = fourPlayers();
    Crosstable ct = bergerCrosstable({"Aho", "Berg", "Cid", "Dahl"}, 1);
    ct.games[0].result = Result::WhiteWin; // Aho beat Dahl
    ct.games[1].result = Result::Draw;     // Berg and Cid
    // The games give 1, 0.5, 0.5 and 0 in row order. A decimal comma and the half sign are read as
    // numbers, while an empty or unreadable cell counts as a disagreement even for a player who
    // has points.
    const std::pair<Texts, Texts> cases[] = {
        {{"1", "0,5", "\xBD", "0"}, {}}, // as the points check reads them
        {{"1", "0.5", "0.5", "1"}, {"Dahl"}},
        {{"", "0.5", "x", "0"}, {"Aho", "Cid"}},
        {{"1.0", "0.5", "0.5", "0"}, {"Aho"}}, // the check blanks a "1.0"
    };
    for (const auto& [typed, names] : cases) {
        // The four cells are set anew for each case, so nothing is left over from the one before.
        for (int row = 1; row <= 4; ++row)
            sg2.setCell(kMap.colPoints, row, typed[static_cast<std::size_t>(row - 1)]);
        Texts found;
        for (const PointsDisagreement& d : disagreeingPoints(sg2, kMap, ct))
            found.push_back(d.name);
        EXPECT_EQ(found, names) << ::testing::PrintToString(typed);
    }
    // The loop left "1.0" in Aho's cell, which would be reported too; with it set right, Dahl is
    // the only one who disagrees.
    sg2.setCell(kMap.colPoints, 1, "1");
    sg2.setCell(kMap.colPoints, 4, "2");
    const auto one = disagreeingPoints(sg2, kMap, ct);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].row, 4);
    // The question gives the typed total first and then the total from the games, with a bare \r
    // as the line break.
    EXPECT_EQ(disagreementQuestion(one),
              "Pisteet eiv\xE4t t\xE4sm\xE4\xE4 ristitaulukon peleihin:\r\rDahl: taulukossa 2, "
              "peleist\xE4 0\r\rLasketaanko silti?");
}
