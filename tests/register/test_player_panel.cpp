/*
 * Tests the two steps behind the player panel. checkPlayerPanel takes the typed texts with the
 * active and passive lists and returns a verdict together with the texts to show; applyPlayerPanel
 * then writes a new or edited player into the active list and keeps it sorted. The check leaves
 * the lists alone, so a caller goes on to the second step only after an Ok verdict and passes on
 * the cleaned name and club. A random test at the end compares the duplicate check with a simple
 * reference.
 */
#include "RegisterTestSupport.h"

#include "register/PlayerPanel.h"

#include <gtest/gtest.h>

#include <random>

using namespace tk;
using namespace tktest;

namespace {

// Mode 1 refuses a name that is already listed, mode 2 accepts it. The texts stand in the order
// name, rating, club, as checkPlayerPanel takes them, while list rows go name, club, rating; all
// are strings, so a swap would compile.
struct PanelCase {
    int mode;
    std::string name, rating, club;
    PanelVerdict verdict;
    // The texts the check hands back, with commas turned into dots. They are expected for refused
    // input as well.
    std::string shownName, shownClub;
};

} // namespace

TEST(PlayerPanel, ChecksInOrderNameRatingActiveThenPassive) {
    // The second name starts with a letter outside ASCII, so the duplicate cases also prove that
    // its case is folded.
    const StringGrid sg1 =
        listOf({{"Aino Esimerkki", "QSK", "1525"}, {"\xC4rr\xE4 Olli", "", "1700"}});
    const StringGrid sg3 = listOf({{"Bertta Esimerkki", "QSK", "1600"}});
    using V = PanelVerdict;
    // Several cases have more than one fault, to fix the order of the checks: Aino Esimerkki with
    // 999 is both a duplicate and out of range, and the rating wins. Names need five characters:
    // "A,b,c" passes as "A.b.c", while "A,b" fails with three. Ratings are whole numbers from 1000
    // to 3500, both ends included. A trailing space makes a different name, so "Aino Esimerkki "
    // is accepted beside the listed one. In mode 2 the name and rating rules still hold, and only
    // the two list checks drop out.
    const PanelCase cases[] = {
        {1, "Aino", "1525", "QSK", V::BadName, "Aino", "QSK"},
        {1, "Ainoo", "1525", "QSK", V::Ok, "Ainoo", "QSK"},
        {1, "A,b,c", "1525", "Q,S", V::Ok, "A.b.c", "Q.S"},
        {1, "A,b", "1525", "Q,S", V::BadName, "A.b", "Q.S"},
        {1, "Uusi Pelaaja", "999", "QSK", V::BadRating, "Uusi Pelaaja", "QSK"},
        {1, "Uusi Pelaaja", "1000", "QSK", V::Ok, "Uusi Pelaaja", "QSK"},
        {1, "Uusi Pelaaja", "3500", "QSK", V::Ok, "Uusi Pelaaja", "QSK"},
        {1, "Uusi Pelaaja", "3501", "QSK", V::BadRating, "Uusi Pelaaja", "QSK"},
        {1, "Uusi Pelaaja", "15x5", "QSK", V::BadRating, "Uusi Pelaaja", "QSK"},
        {1, "Uusi Pelaaja", "", "QSK", V::BadRating, "Uusi Pelaaja", "QSK"},
        {1, "Uusi Pelaaja", "15.5", "QSK", V::BadRating, "Uusi Pelaaja", "QSK"},
        {1, "Uusi,Pelaaja", "abc", "Q,SK", V::BadRating, "Uusi.Pelaaja", "Q.SK"},
        {1, "aino ESIMERKKI", "1525", "QSK", V::InActiveList, "aino ESIMERKKI", "QSK"},
        {1, "\xE4rr\xE4 olli", "1525", "QSK", V::InActiveList, "\xE4rr\xE4 olli", "QSK"},
        {1, "BERTTA esimerkki", "1525", "QSK", V::InPassiveList, "BERTTA esimerkki", "QSK"},
        {1, "Aino Esimerkki ", "1525", "QSK", V::Ok, "Aino Esimerkki ", "QSK"},
        {1, "Aino Esimerkki", "999", "QSK", V::BadRating, "Aino Esimerkki", "QSK"},
        {2, "Bertta Esimerkki", "1600", "QSK", V::Ok, "Bertta Esimerkki", "QSK"},
        {2, "Aino Esimerkki", "1525", "QSK", V::Ok, "Aino Esimerkki", "QSK"},
        {2, "Aino", "1525", "QSK", V::BadName, "Aino", "QSK"},
    };
    for (const auto& c : cases) {
        // The rating comes before the club here, but applyPlayerPanel takes the club before the
        // rating.
        const PanelCheck check = checkPlayerPanel(c.mode, c.name, c.rating, c.club, sg1, sg3);
        EXPECT_EQ(check.verdict, c.verdict) << c.mode << " " << c.name << " " << c.rating;
        EXPECT_EQ(check.name, c.shownName);
        EXPECT_EQ(check.club, c.shownClub);
    }
}

TEST(PlayerPanel, Messages) {
    // The importer's refusals use these same words, so a changed text has to be changed in the
    // import tests too. Ok has an empty message, not a text of its own.
    EXPECT_EQ(panelMessage(PanelVerdict::BadName), "Virheellinen pelaajan nimi!");
    EXPECT_EQ(panelMessage(PanelVerdict::BadRating), "Virheellinen peloluku!");
    EXPECT_EQ(panelMessage(PanelVerdict::InActiveList), "Pelaaja on jo aktiivisten listassa!");
    EXPECT_EQ(panelMessage(PanelVerdict::InPassiveList), "Pelaaja on jo passiivisten listassa!");
    EXPECT_EQ(panelMessage(PanelVerdict::Ok), "");
}

TEST(PlayerPanel, NewPlayerIsAddedInSortedPlace) {
    // The new name starts in lower case: compared by bytes "b" would follow "C", so landing
    // between the two proves that sorting ignores case. The row argument is 1, yet the player ends
    // up in row 2, so that number does not decide the place.
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}, {"Cecilia Esimerkki", "", "1700"}});
    ASSERT_TRUE(applyPlayerPanel(kPanelNewPlayer, 1, "bertta Esimerkki", "ABC", "1600", sg1));
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"Aino Esimerkki", "QSK", "1525"},
                                             {"bertta Esimerkki", "ABC", "1600"},
                                             {"Cecilia Esimerkki", "", "1700"}}));
}

TEST(PlayerPanel, NewPlayerInAnEmptyListTakesRowOne) {
    StringGrid sg1 = makePlayerList();
    ASSERT_TRUE(applyPlayerPanel(kPanelNewPlayer, 1, "Aino Esimerkki", "QSK", "1525", sg1));
    // Two rows means the titles and the player; no blank data row may be left beside the new one.
    EXPECT_EQ(sg1.rowCount(), 2);
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"Aino Esimerkki", "QSK", "1525"}}));
}

TEST(PlayerPanel, EditToAnotherPlayersNameIsAcceptedAndResorts) {
    // Row 3, Cecilia, gets the name of row 1. The check allows this in edit mode, and sorting then
    // moves the row up to 2, behind the player who already had the name.
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"},
                             {"Bertta Esimerkki", "", "1600"},
                             {"Cecilia Esimerkki", "", "1700"}});
    const StringGrid sg3 = makePlayerList();
    const PanelCheck check =
        checkPlayerPanel(kPanelEditPlayer, "Aino Esimerkki", "1710", "ABC", sg1, sg3);
    ASSERT_EQ(check.verdict, PanelVerdict::Ok);
    // Applies the name and club as the check returned them, since those have their commas
    // replaced.
    ASSERT_TRUE(applyPlayerPanel(kPanelEditPlayer, 3, check.name, check.club, "1710", sg1));
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"Aino Esimerkki", "QSK", "1525"},
                                             {"Aino Esimerkki", "ABC", "1710"},
                                             {"Bertta Esimerkki", "", "1600"}}));
}

TEST(PlayerPanel, EditWithoutADataRowChangesNothing) {
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}});
    // Row 0 holds the titles and row 2 lies just past the only player. Both must be turned down
    // with false, before anything is written.
    EXPECT_FALSE(applyPlayerPanel(kPanelEditPlayer, 0, "Uusi Nimi", "QSK", "1500", sg1));
    EXPECT_FALSE(applyPlayerPanel(kPanelEditPlayer, 2, "Uusi Nimi", "QSK", "1500", sg1));
    // The title cell is checked on its own, because rowsOf gives only the players.
    EXPECT_EQ(sg1.cell(kListName, 0), "Pelaaja");
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"Aino Esimerkki", "QSK", "1525"}}));
}

TEST(PlayerPanel, CancelledEditThenNewPlayerIsRefusedAsDuplicate) {
    // The edits keep the edited player's texts; "OK" in new-player mode then meets the same name.
    const StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}});
    // Cells are addressed column first: 0 is the name, 1 the club and 2 the rating, here picked in
    // the order the check wants them.
    const PanelCheck check =
        checkPlayerPanel(kPanelNewPlayer, std::string(sg1.cell(0, 1)), std::string(sg1.cell(2, 1)),
                         std::string(sg1.cell(1, 1)), sg1, makePlayerList());
    EXPECT_EQ(check.verdict, PanelVerdict::InActiveList);
}

// The duplicate check folds case as it compares; it must refuse exactly the names whose
// lower-cased copies equal a listed name's, active list first, trailing spaces counting.
TEST(PlayerPanel, DuplicateCheckSameAsComparingLowerCasedCopies) {
    // A fixed seed gives the same sequence of numbers on each run, so a failing round can be
    // repeated.
    std::mt19937 rng(8);
    // Near misses of two names: other case, a trailing space, and one letter short. The empty name
    // must stay last, because the choice of the typed name below leaves out the last entry.
    const std::vector<std::string> names = {
        "Aino Esimerkki",   "aino esimerkki",   "AINO ESIMERKKI",  "Aino Esimerkki ",
        "\xC4rr\xE4 Pekka", "\xE4RR\xC4 pekka", "\xC4rr\xE4 Pekk", ""};
    // The reference answer: lower-case both texts in full and compare. It starts from row 1 to
    // pass over the titles.
    const auto has = [](const StringGrid& list, const std::string& name) {
        for (int r = 1; r < list.rowCount(); ++r)
            if (lowerCase(list.cell(kListName, r)) == lowerCase(name))
                return true;
        return false;
    };
    for (int round = 0; round < 2000; ++round) {
        std::vector<Row> active, passive;
        // Gives zero to three players, so empty lists and repeated names both occur.
        for (int i = static_cast<int>(rng() % 4); i > 0; --i)
            active.push_back({names[rng() % names.size()], "", "1500"});
        for (int i = static_cast<int>(rng() % 4); i > 0; --i)
            passive.push_back({names[rng() % names.size()], "", "1500"});
        const StringGrid sg1 = listOf(active), sg3 = listOf(passive);
        // The empty name may stand in a list but is not typed, as it would fail the name rule
        // before the duplicate check is reached.
        const std::string name = names[rng() % (names.size() - 1)];
        // A name found in both lists counts as active, matching the order of the checks.
        const PanelVerdict want = has(sg1, name)   ? PanelVerdict::InActiveList
                                  : has(sg3, name) ? PanelVerdict::InPassiveList
                                                   : PanelVerdict::Ok;
        // The rating and club are valid throughout, so only the lists can decide the verdict.
        ASSERT_EQ(checkPlayerPanel(kPanelNewPlayer, name, "1500", "QSK", sg1, sg3).verdict, want)
            << "round " << round << " name " << name;
    }
}
