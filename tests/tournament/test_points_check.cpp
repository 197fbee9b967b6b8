// The points check: cleaning of the points cells, the label and the calculate button.
#include "tournament/PointsCheck.h"

#include "ResultsTable.h"

#include <gtest/gtest.h>

using namespace tk;
using tk::testing::Entry;
using tk::testing::resultsTable;

// A text is kept if it reads as a decimal number of at least zero and is either a whole number or
// holds ".5". The second condition looks at the text, not the value: "2.55" passes through its
// ".5", while "2.0" has neither form and goes blank. Both readings are needed, as "1e3" is a
// decimal but no integer text and "0x10" is the reverse.
TEST(NormalisePoints, KeepsScoresAndBlanksEverythingElse) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"\xBD", "0.5"},  // the one-half sign alone
        {"2\xBD", "2.5"}, // after a whole number
        {"2,5", "2.5"},   // a decimal comma
        {",5", "0.5"},    // a bare half with a comma
        {"0,5", "0.5"},   //
        {".5", "0.5"},    // a bare half with a point
        {"3", "3"},       // whole numbers stay as typed
        {"0", "0"},       //
        {"10", "10"},     //
        {"2.50", "2.50"}, // holds ".5": kept as typed
        {"2.55", "2.55"}, // holds ".5" as well
        {"2.0", ""},      // a fraction that is no half
        {"1.25", ""},     //
        {"-1", ""},       // negative
        {"-0.5", ""},     //
        {"abc", ""},      // a word
        {"1 ", ""},       // a trailing blank
        {"1.5 ", ""},     //
        {"1e3", ""},      // an exponent without ".5"
        {"2,5,", ""},     // a second comma
        {"0x10", ""},     // an integer that is no decimal number
        {"", ""},         //
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalisePoints(c.typed), c.kept) << '"' << c.typed << '"';
}

namespace {

// Makes one entry for each points text, however many there are, all with the old rating 1500.
// Names count from 0 but grid rows from 1, so points[2] of player "P2" lands in row 3.
std::vector<Entry> fivePlayers(std::vector<std::string> points) {
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < points.size(); ++i)
        entries.push_back({"P" + std::to_string(i), points[i], "1500"});
    return entries;
}

} // namespace

TEST(Tarkista, LabelColourAndButton) {
    struct Case {
        const char* what;
        std::vector<std::string> points;
        // In order: the full-round index, the mode (1 for partial rounds) and the partial-round
        // index, with -1 where no item is selected.
        RoundSettings rounds;
        const char* label;
        // The colour compares the sum with the full-round total in either mode, so it can disagree
        // with the total shown: 21(21) is red because five players share only 10 points in one
        // full round.
        bool red;
        // The button needs at least two players and no points cell left empty after cleaning. A
        // sum that misses the total does not turn it off.
        bool enabled;
    };
    // The label is the sum with the total in brackets. Full rounds give the number of pairs times
    // index + 1: four players at index 1 make 6 * 2 = 12, and index -1 makes 0. Partial rounds
    // give half the players, rounded up, times index + 5: five players at index 2 make 3 * 7 = 21,
    // and at index -1 they make 3 * 4 = 12.
    const Case cases[] = {
        {"five players, one round, complete",
         {"4", "3", "1.5", "1", "0.5"},
         {0, 0, 0},
         "10(10)",
         false,
         true},
        {"one points cell empty", {"4", "3", "1.5", "1", ""}, {0, 0, 0}, "9.5(10)", true, false},
        {"a cell that gets blanked counts as empty",
         {"4", "3", "1.5", "1", "0.50x"},
         {0, 0, 0},
         "9.5(10)",
         true,
         false},
        {"two full rounds of four players", {"3", "3", "3", "3"}, {1, 0, 0}, "12(12)", false, true},
        {"two rounds of four but one round's points",
         {"3", "1.5", "1", "0.5"},
         {1, 0, 0},
         "6(12)",
         true,
         true},
        {"no full-round item selected", {"1", "0"}, {-1, 0, 0}, "1(0)", true, true},
        {"partial, 5 players, 7 rounds: colour still against 10",
         {"4", "3", "1.5", "1", "0.5"},
         {0, 1, 2},
         "10(21)",
         false,
         true},
        {"partial total reached is red against the full total",
         {"6", "6", "4", "3", "2"},
         {0, 1, 2},
         "21(21)",
         true,
         true},
        {"partial with no item selected counts 4 rounds",
         {"2", "2", "2", "2", "2"},
         {0, 1, -1},
         "10(12)",
         false,
         true},
        {"mode with no item selected shows the partial total",
         {"1", "0"},
         {0, -1, 0},
         "1(5)",
         false,
         true},
        {"fractions in the sum", {"2.55", "0"}, {0, 0, 0}, "2.55(1)", true, true},
        {"one player with points", {"1"}, {0, 0, 0}, "1(0)", true, false},
    };
    for (const Case& c : cases) {
        // Each case needs a grid of its own, since tarkista rewrites the points cells.
        StringGrid grid = resultsTable(fivePlayers(c.points));
        const PointsCheck check = tarkista(grid, ColumnMap(), c.rounds);
        EXPECT_EQ(check.label, c.label) << c.what;
        EXPECT_EQ(check.labelRed, c.red) << c.what;
        EXPECT_EQ(check.laskeEnabled, c.enabled) << c.what;
    }
}

TEST(Tarkista, EmptyTableAtStart) {
    StringGrid grid = resultsTable({});
    const PointsCheck check = tarkista(grid, ColumnMap(), {0, 0, 0});
    // A sum of 0 meets a total of 0, so the label is not red, and the button is off only for want
    // of players.
    EXPECT_EQ(check.label, "0(0)");
    EXPECT_FALSE(check.labelRed);
    EXPECT_FALSE(check.laskeEnabled);
}

TEST(Tarkista, CleansEveryPointsCellInPlaceAndNothingElse) {
    const ColumnMap map;
    StringGrid grid = resultsTable(fivePlayers({"2,5", "\xBD", "2.0", "1e3", "3"}));
    // Both texts would be blanked in the points column, so finding them unchanged below shows that
    // the cleaning keeps to that column.
    grid.setCell(map.colPlace, 3, "2.0");
    grid.setCell(map.colComparison, 4, "1e3");
    tarkista(grid, map, {0, 0, 0});
    EXPECT_EQ(tk::testing::column(grid, map.colPoints),
              (std::vector<std::string>{"2.5", "0.5", "", "", "3"}));
    EXPECT_EQ(grid.cell(map.colPlace, 3), "2.0");
    EXPECT_EQ(grid.cell(map.colComparison, 4), "1e3");
    EXPECT_EQ(grid.cell(map.colOldPelo, 1), "1500");
}

TEST(Tarkista, TheCellsAsTypedGiveTheLabelOfTheCleanedOnes) {
    const ColumnMap map;
    const StringGrid typed = resultsTable(fivePlayers({"2,5", "\xBD", "2.0", "1e3", "3"}));
    StringGrid cleaned = typed;
    // pointsCheckOf reads the const grid and has to clean the texts on the way without storing
    // them. The two refused cells count as empty for it as well, which leaves the button off in
    // both results.
    const PointsCheck preview = pointsCheckOf(typed, map, {0, 0, 0});
    const PointsCheck check = tarkista(cleaned, map, {0, 0, 0});
    EXPECT_EQ(preview.label, check.label);
    EXPECT_EQ(preview.labelRed, check.labelRed);
    EXPECT_EQ(preview.laskeEnabled, check.laskeEnabled);
    EXPECT_EQ(typed.cell(map.colPoints, 3), "2.0"); // left as typed
}

TEST(PointsSumQuestion, OnlyARapidSumTheFullRoundsCannotGive) {
    struct Case {
        std::vector<std::string> points;
        RoundSettings rounds;
        int gameType;
        std::string question; // "" for none
    };
    // The texts are single-byte, with \xE4 as one character. A hexadecimal escape takes in every
    // hexadecimal digit that follows, so the point right after it in the texts below also ends the
    // escape.
    const std::string q = "\r\rLasketaanko silti?";
    const Case cases[] = {
        {{"4", "3", "2", "1", "0"}, {0, 0, 0}, 0, ""},
        {{"4", "3", "2", "1", "0.5"},
         {0, 0, 0},
         0,
         "Pisteiden summa on 10.5, mutta kierrokset jakavat 10 pistett\xE4." + q},
        {{"4", "3", "2", "1", "0"},
         {1, 0, 0},
         0,
         "Pisteiden summa on 10, mutta kierrokset jakavat 20 pistett\xE4." + q},
        {{"4", "3", "2", "1", "0.5"}, {0, 0, 0}, 1, ""},
        {{"4", "3", "2", "1", "0.5"}, {0, 1, 0}, 2, ""},
    };
    for (const Case& c : cases) {
        StringGrid grid = resultsTable(fivePlayers(c.points));
        const PointsCheck check = tarkista(grid, ColumnMap(), c.rounds);
        // The question comes only for game type 0 and only when the sum differs from the
        // full-round total: 10 is right for five players at index 0, but at index 1 the total is
        // 20. The same 10.5 passes without a question for types 1 and 2.
        EXPECT_EQ(pointsSumQuestion(check, c.gameType), c.question) << c.points.back();
    }
}

TEST(Tarkista, NamesTheFirstCellItBlankedAndWhatWasTyped) {
    const ColumnMap map;
    StringGrid grid = resultsTable(fivePlayers({"2,5", "", "2.0", "1e3", "3"}));
    const PointsCheck check = tarkista(grid, map, {0, 0, 0});
    // Row 1 is rewritten to "2.5" but accepted, and row 2 was empty already, so neither counts as
    // refused. Row 4 is blanked too, but only the first refusal is reported.
    EXPECT_EQ(check.refusedRow, 3);
    EXPECT_EQ(check.refusedText, "2.0");
    EXPECT_EQ(pointsRefusal(check.refusedText),
              "2.0 ei kelpaa: anna kokonaisluku tai puolikas, esim. 2 tai 2.5");
    // Once blanked, the next check has nothing to refuse; an empty or accepted cell never is.
    const PointsCheck again = tarkista(grid, map, {0, 0, 0});
    EXPECT_EQ(again.refusedRow, -1);
    EXPECT_EQ(again.refusedText, "");
}
