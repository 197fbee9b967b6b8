// A player list that stays in order is changed one row at a time, and that row is placed by a
// search of the others. Every command on such lists must leave exactly what sorting the whole
// list would, and keep the list marked in order so that the next command can search again.
#include "RegisterTestSupport.h"

#include "common/TextViews.h"
#include "register/ListMoves.h"
#include "register/PlayerPanel.h"
#include "register/TypeAhead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace tk;
using namespace tktest;

namespace {

// Names equal when folded, names that begin others, and a few apart.
const std::vector<std::string> kNames = {"Aino Virtanen",
                                         "aino virtanen",
                                         "AINO VIRTANEN",
                                         "Aino Virtanen ",
                                         "Aino Virtanen2",
                                         "Aino Virtane",
                                         "\xC5"
                                         "berg \xD6",
                                         "\xE5"
                                         "berg \xF6",
                                         "\xC4rr\xE4 Matti",
                                         "Zetterberg",
                                         "zetterberg",
                                         "Bertta Esimerkki",
                                         "bertta esimerkki",
                                         "Cecilia",
                                         "\x8A"
                                         "ohvi",
                                         "\x9A"
                                         "ohvi"};

// The lists as the rules have them, with nothing empty in them: the whole list sorted after
// each addition, a row taken out leaving the others as they were.
struct Model {
    std::vector<Row> active, passive;

    static void sort(std::vector<Row>& rows) {
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return compareNoCase(a.name, b.name) < 0;
        });
    }
};

std::vector<Row> shown(std::vector<Row> rows) {
    if (rows.empty())
        rows.push_back({});
    return rows;
}

std::string registerBytes(const std::vector<Row>& active, const std::vector<Row>& passive) {
    std::string bytes;
    for (const Row& r : active)
        bytes += "A:" + r.name + "," + r.club + "," + r.rating + "\r\n";
    for (const Row& r : passive)
        bytes += "P:" + r.name + "," + r.club + "," + r.rating + "\r\n";
    return bytes;
}

} // namespace

TEST(ListPlacement, EveryCommandLeavesWhatTheWholeSortWould) {
    std::mt19937 rng(2828);
    const auto name = [&] { return kNames[rng() % kNames.size()]; };
    int marked = 0, commands = 0;
    for (int round = 0; round < 150; ++round) {
        Model m;
        const int count = static_cast<int>(rng() % (round % 5 == 0 ? 400 : 30));
        for (int i = 0; i < count; ++i)
            (rng() % 4 ? m.active : m.passive)
                .push_back({name(), std::to_string(i), std::to_string(round)});
        StringGrid sg1 = makePlayerList(), sg3 = makePlayerList();
        loadPlayerListBytes(registerBytes(m.active, m.passive), sg1, sg3);
        Model::sort(m.active); // the load sorts the active list; the passive keeps its order
        ASSERT_EQ(rowsOf(sg1), shown(m.active));
        ASSERT_EQ(rowsOf(sg3), shown(m.passive));

        for (int step = 0; step < 60; ++step) {
            const Row fresh{name(), "s" + std::to_string(step), "1500"};
            const auto rowIn = [&](const std::vector<Row>& rows) {
                return rows.empty() ? 1 : 1 + static_cast<int>(rng() % rows.size());
            };
            switch (rng() % 6) {
            case 0: // "OK" for a new player
                ASSERT_TRUE(applyPlayerPanel(kPanelNewPlayer, 0, fresh.name, fresh.club,
                                             fresh.rating, sg1));
                m.active.push_back(fresh);
                Model::sort(m.active);
                break;
            case 1: { // "OK" for an edited player
                const int row = rowIn(m.active);
                ASSERT_TRUE(applyPlayerPanel(kPanelEditPlayer, row, fresh.name, fresh.club,
                                             fresh.rating, sg1));
                if (m.active.empty())
                    m.active.push_back(fresh);
                else
                    m.active[static_cast<std::size_t>(row - 1)] = fresh;
                Model::sort(m.active);
                break;
            }
            case 2: { // "Passiiviseksi"
                const int row = rowIn(m.active);
                ASSERT_EQ(makePassive(sg1, row, sg3), !m.active.empty());
                if (m.active.empty())
                    break;
                m.passive.push_back(m.active[static_cast<std::size_t>(row - 1)]);
                m.active.erase(m.active.begin() + row - 1);
                Model::sort(m.passive);
                break;
            }
            case 3: { // "Aktiiviseksi"
                const int row = rowIn(m.passive);
                ASSERT_EQ(makeActive(sg3, row, sg1), !m.passive.empty());
                if (m.passive.empty())
                    break;
                m.active.push_back(m.passive[static_cast<std::size_t>(row - 1)]);
                m.passive.erase(m.passive.begin() + row - 1);
                Model::sort(m.active);
                break;
            }
            case 4: { // "Poista"
                const int row = rowIn(m.passive);
                ASSERT_EQ(deletePassivePlayer(sg3, row), !m.passive.empty());
                if (!m.passive.empty())
                    m.passive.erase(m.passive.begin() + row - 1);
                break;
            }
            default: { // a name changed from elsewhere: the list is no longer known in order
                if (m.active.empty())
                    break;
                const int row = rowIn(m.active);
                sg1.setCell(kListName, row, fresh.name);
                m.active[static_cast<std::size_t>(row - 1)].name = fresh.name;
                EXPECT_FALSE(sg1.rowsOrdered());
            }
            }
            ASSERT_EQ(rowsOf(sg1), shown(m.active)) << "round " << round << " step " << step;
            ASSERT_EQ(rowsOf(sg3), shown(m.passive)) << "round " << round << " step " << step;
            marked += sg1.rowsOrdered();
            ++commands;
        }
    }
    // Most commands leave the active list marked (all but those after a change from
    // elsewhere, until a command sorts it again): the search, not the sort, ran.
    EXPECT_GT(marked, commands / 2);
}

TEST(ListPlacement, LoadedListsAreMarkedWhenInOrder) {
    StringGrid sg1 = makePlayerList(), sg3 = makePlayerList();
    loadPlayerListBytes("A:Cecilia,,1\r\nA:aapo,,2\r\nP:Bertta,,3\r\nP:Daavid,,4\r\n", sg1, sg3);
    EXPECT_TRUE(sg1.rowsOrdered());
    EXPECT_TRUE(sg3.rowsOrdered());
    loadPlayerListBytes("P:Daavid,,4\r\nP:Bertta,,3\r\n", sg1, sg3);
    EXPECT_TRUE(sg1.rowsOrdered()); // the one blank row
    EXPECT_FALSE(sg3.rowsOrdered());
    // A rating is no part of the order; a name is.
    sg3.setCell(kListRating, 1, "1600");
    SortGrid(sg3);
    EXPECT_TRUE(sg3.rowsOrdered());
    sg3.setCell(kListRating, 1, "1700");
    EXPECT_TRUE(sg3.rowsOrdered());
    sg3.setCell(kListName, 1, "Zeta");
    EXPECT_FALSE(sg3.rowsOrdered());
}

// A free row above a named one (only a hand-made list has one) keeps the list unmarked, and
// its segments are sorted apart as before; the next player added takes that row.
TEST(ListPlacement, AFreeRowAmongNamesIsNeverMarked) {
    StringGrid list = listOf({{"Cecilia", "", ""}, {"", "", ""}, {"Bertta", "", ""}});
    SortGrid(list);
    EXPECT_FALSE(list.rowsOrdered());
    addPlayerInOrder(list, "Daavid", "", "");
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"Bertta", "Cecilia", "Daavid"}));
    EXPECT_TRUE(list.rowsOrdered());
}

// The type-ahead's search of a list in order finds the row the scan from the top finds.
TEST(ListPlacement, TypeAheadSearchFindsWhatTheScanFinds) {
    std::mt19937 rng(29);
    std::vector<Row> rows;
    for (int i = 0; i < 300; ++i)
        rows.push_back({kNames[rng() % kNames.size()], "", ""});
    Model::sort(rows);
    StringGrid ordered = listOf(rows);
    SortGrid(ordered);
    ASSERT_TRUE(ordered.rowsOrdered());
    StringGrid unmarked = listOf(rows);
    ASSERT_FALSE(unmarked.rowsOrdered());
    for (const std::string typed : {"a", "AINO V", "aino virtanen ", "aino virtanen2", "\xE5",
                                    "\xC5"
                                    "BERG",
                                    "\x9A", "zz", "b", "c", "q", " "}) {
        TypeAhead fast, scan;
        int fastRow = -1, scanRow = -1;
        for (const char c : typed) {
            fastRow = fast.key(c, ordered);
            scanRow = scan.key(c, unmarked);
        }
        EXPECT_EQ(fastRow, scanRow) << typed;
    }
}
