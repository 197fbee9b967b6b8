// Whether the results table has changed since it was last saved or opened.
#include "tournament/ResultsTable.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tk;

namespace {

// A table with two players and a header the test can change, marked saved.
struct Saved {
    ResultsTable table;
    TableHeader header{"Pikapeli", "02.01.2027", 0, 0, 0, 0};
    Saved() {
        // The source is asked for the header anew, so a test only has to change the header member
        // for the table to see it. The lambda holds this: a copied or moved Saved would still read
        // the header of the old object, so tests pass it by reference.
        table.setHeaderSource([this] { return header; });
        // Row 0 is the heading, so three rows hold two players.
        table.sg2Data.setRowCount(3);
        table.sg2Data.setCell(table.cols.colPlayer, 1, "Aapo");
        table.sg2Data.setCell(table.cols.colPoints, 1, "1");
        table.sg2Data.setCell(table.cols.colPlayer, 2, "Bertta");
        table.sg2Data.setCell(table.cols.colPoints, 2, "0");
        // Must come last, as the cells filled above would otherwise count as unsaved changes.
        table.markSaved();
    }
};

} // namespace

TEST(TableChanges, EveryPartOfTheTournamentCounts) {
    const std::pair<const char*, std::function<void(Saved&)>> changes[] = {
        {"points", [](Saved& s) { s.table.sg2Data.setCell(s.table.cols.colPoints, 1, "0.5"); }},
        {"hidden column",
         [](Saved& s) { s.table.sg2Data.setCell(s.table.cols.colParking, 2, "x"); }},
        {"row added", [](Saved& s) { s.table.sg2Data.setRowCount(4); }},
        {"row removed", [](Saved& s) { s.table.removedRows.remove(s.table.sg2Data, 1); }},
        {"title", [](Saved& s) { s.header.title = "Pikapeli 2"; }},
        {"date", [](Saved& s) { s.header.date = "03.01.2027"; }},
        {"round mode", [](Saved& s) { s.header.roundMode = 1; }},
        {"full rounds", [](Saved& s) { s.header.fullRounds = 1; }},
        {"partial rounds", [](Saved& s) { s.header.partialRounds = 3; }},
        {"game type", [](Saved& s) { s.header.gameType = 2; }},
        {"crosstable drawn by lot",
         [](Saved& s) {
             // A lot counts even without any result, unlike the schedules in table or rating order
             // further down.
             s.table.crosstable = bergerCrosstable({"Bertta", "Aapo"}, 1);
             s.table.crosstable->drawOrder = DrawOrder::Lot;
             s.table.crosstable->seed = 7;
         }},
        {"tie-break order",
         [](Saved& s) { std::swap(s.table.tieBreakOrder[0], s.table.tieBreakOrder[3]); }},
    };
    for (const auto& [name, change] : changes) {
        // A new fixture for each change, so that one change cannot hide behind another.
        Saved s;
        EXPECT_TRUE(s.table.saved()) << name;
        change(s);
        EXPECT_FALSE(s.table.saved()) << name;
        // Saving takes the changed state as the new one to compare with, header included.
        s.table.markSaved();
        EXPECT_TRUE(s.table.saved()) << name;
    }
}

// saved() compares contents and does not merely note that something was edited, so putting the old
// values back is enough, without a new markSaved.
TEST(TableChanges, AnEditUndoneByHandIsNoChange) {
    Saved s;
    s.table.sg2Data.setCell(s.table.cols.colPoints, 1, "0.5");
    s.header.title = "Toinen";
    EXPECT_FALSE(s.table.saved());
    s.table.sg2Data.setCell(s.table.cols.colPoints, 1, "1");
    s.header.title = "Pikapeli";
    EXPECT_TRUE(s.table.saved());
    // A removed row put back by "Kumoa poisto" is the table as it was.
    s.table.removedRows.remove(s.table.sg2Data, 2);
    // The removed row counts as a change until restore puts it back in its old place with all its
    // cells.
    EXPECT_FALSE(s.table.saved());
    s.table.removedRows.restore(s.table.sg2Data);
    EXPECT_TRUE(s.table.saved());
}

// The crosstable counts game by game: a result entered, changed or cleared, the numbers drawn
// anew, a pair added on a paired evening.
TEST(TableChanges, TheCrosstableCountsGameByGame) {
    const std::pair<const char*, std::function<void(Crosstable&)>> changes[] = {
        {"result entered", [](Crosstable& ct) { ct.games[1].result = Result::Draw; }},
        {"result changed", [](Crosstable& ct) { ct.games[0].result = Result::BlackWin; }},
        {"result cleared", [](Crosstable& ct) { ct.games[0].result = Result::None; }},
        {"numbers drawn anew", [](Crosstable& ct) { std::swap(ct.players[0], ct.players[1]); }},
        {"lot's seed", [](Crosstable& ct) { ct.seed = 7; }},
    };
    for (const auto& [name, change] : changes) {
        Saved s;
        s.table.crosstable = bergerCrosstable({"Aapo", "Bertta", "Cecilia"}, 1);
        // Game 0 gets its result before the save, so that "result changed" and "result cleared"
        // have something to act on. It also makes the schedule count, which one without results
        // might not.
        s.table.crosstable->games[0].result = Result::WhiteWin;
        s.table.markSaved();
        // A full copy of the saved crosstable. Assigning it back must make the table saved again,
        // whatever the change was.
        const Crosstable before = *s.table.crosstable;
        change(*s.table.crosstable);
        EXPECT_FALSE(s.table.saved()) << name;
        *s.table.crosstable = before;
        EXPECT_TRUE(s.table.saved()) << name;
    }
    Saved paired;
    paired.table.crosstable = pairedCrosstable({"Aapo", "Bertta"}, 5);
    paired.table.markSaved();
    // No result is entered here: the added pair alone makes the table unsaved. The assertion makes
    // sure that the pair was accepted, as a refused one would change nothing.
    ASSERT_TRUE(addPairing(*paired.table.crosstable, 2, 1, 2));
    EXPECT_FALSE(paired.table.saved());
}

// Opening "Kierrokset" only to look draws the schedule the table gives anyway.
TEST(TableChanges, AScheduleWithoutResultsIsNoChange) {
    // Lot is left out on purpose, since such a draw counts as a change by itself. For these two
    // orders the first result makes the schedule count.
    for (const DrawOrder order : {DrawOrder::Table, DrawOrder::Rating}) {
        Saved s;
        s.table.crosstable = bergerCrosstable({"Aapo", "Bertta"}, 1);
        s.table.crosstable->drawOrder = order;
        EXPECT_TRUE(s.table.saved());
        s.table.crosstable->games[0].result = Result::Draw;
        EXPECT_FALSE(s.table.saved());
    }
}

TEST(TableChanges, ATableWithoutPlayersHasNothingToLose) {
    ResultsTable table;
    TableHeader header;
    table.setHeaderSource([&header] { return header; });
    table.markSaved();
    // The header now differs from the saved one in several fields, yet with no player entered the
    // table still passes as saved.
    header = {"Ketjukilpailu", "", 1, 0, 0, 1};
    EXPECT_TRUE(table.saved());
    table.sg2Data.setCell(table.cols.colPlayer, 1, "Aapo");
    EXPECT_FALSE(table.saved());
    // Clearing the name is enough; the row itself stays, and the changed header is disregarded
    // again.
    table.sg2Data.setCell(table.cols.colPlayer, 1, "");
    EXPECT_TRUE(table.saved());
}

// markUnsaved holds although the contents equal the saved ones, so here comparing is not enough
// and only a new save ends it.
TEST(TableChanges, MarkedUnsavedStaysSoUntilTheNextSave) {
    Saved s;
    s.table.markUnsaved();
    EXPECT_FALSE(s.table.saved());
    // The flag keeps no state of its own: reading it asks the table, and assigning true or false
    // marks the table saved or unsaved.
    TableSavedFlag flag(s.table);
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_TRUE(s.table.saved());
    flag = false;
    EXPECT_FALSE(flag);
}
