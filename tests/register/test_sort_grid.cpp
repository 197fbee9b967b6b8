#include "RegisterTestSupport.h"

#include "common/Text.h"
#include "register/PlayerList.h"

#include <gtest/gtest.h>

#include <random>

using namespace tk;
using namespace tktest;

TEST(SortGrid, FinnishLettersAfterZAndCaseIgnored) {
    // \xC5 stands in a literal of its own, since a hex escape takes in all hex digits that follow
    // and the b and e of berg are such digits. The expected order of the letters after Z is that
    // of their byte values: C4, C5, D6.
    StringGrid list = listOf({{"\xD6hman", "A", "1"},
                              {"bertta", "B", "2"},
                              {"\xC5"
                               "berg",
                               "C", "3"},
                              {"Zetterberg", "D", "4"},
                              {"Bertta", "E", "5"},
                              {"\xC4rr\xE4", "F", "6"},
                              {"aapo", "G", "7"}});
    SortGrid(list);
    EXPECT_EQ(rowsOf(list), (std::vector<Row>{{"aapo", "G", "7"},
                                              {"bertta", "B", "2"},
                                              {"Bertta", "E", "5"},
                                              {"Zetterberg", "D", "4"},
                                              {"\xC4rr\xE4", "F", "6"},
                                              {"\xC5"
                                               "berg",
                                               "C", "3"},
                                              {"\xD6hman", "A", "1"}}));
}

TEST(SortGrid, EqualNamesKeepTheirOrderEitherWay) {
    StringGrid list = listOf({{"Bertta", "1", ""}, {"bertta", "2", ""}, {"BERTTA", "3", ""}});
    SortGrid(list);
    EXPECT_EQ(rowsOf(list),
              (std::vector<Row>{{"Bertta", "1", ""}, {"bertta", "2", ""}, {"BERTTA", "3", ""}}));
}

TEST(SortGrid, PrefixFirstAndEmptyNameIsABarrier) {
    // The empty name splits the list into two parts, each sorted by itself: Aino stays below the
    // empty row although the name sorts before Cecilia above it.
    StringGrid list = listOf({{"Cecilia", "", ""},
                              {"Aino Esimerkki", "", ""},
                              {"", "vapaa", "x"},
                              {"Bertta", "", ""},
                              {"Aino", "", ""}});
    SortGrid(list);
    EXPECT_EQ(namesOf(list),
              (std::vector<std::string>{"Aino Esimerkki", "Cecilia", "", "Aino", "Bertta"}));
    // Row 0 is the header, so this is the third player row: the row with the empty name has kept
    // its place and its club.
    EXPECT_EQ(list.cell(kListClub, 3), "vapaa");
}

namespace {

// Rows with names picked from the pool, each club its row's first place, the rating the round.
std::vector<Row> rowsFrom(const std::vector<std::string>& pool, int count, int round,
                          std::mt19937& rng) {
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({pool[rng() % pool.size()], std::to_string(i), std::to_string(round)});
    return rows;
}

} // namespace

TEST(SortGrid, SameResultAsNeighbourExchanges) {
    std::mt19937 rng(11);
    const std::vector<std::string> pool = {"aino",
                                           "Aino",
                                           "AINO",
                                           "ain",
                                           "Aapo",
                                           "",
                                           "\xC4rr\xE4",
                                           "\xE4rr\xE4",
                                           "Zeta",
                                           "\xD6hman",
                                           "\xC5"
                                           "berg",
                                           "b",
                                           "B "};
    for (int round = 0; round < 500; ++round) {
        const std::vector<Row> rows = rowsFrom(pool, 1 + static_cast<int>(rng() % 12), round, rng);
        StringGrid list = listOf(rows);
        SortGrid(list);
        EXPECT_EQ(rowsOf(list), exchangeSorted(rows));
    }
}

// A list whose store is wider than its columns (a cell was kept beyond ColCount) is sorted
// by its names all the same, rows with free rows between them in runs of their own, and the
// cell beyond ColCount goes with its row.
TEST(SortGrid, AWiderStoreSortsByItsNamesAndMovesItsRowsWhole) {
    std::mt19937 rng(13);
    const std::vector<std::string> pool = {"Virtanen", "aino",   "Aino", "\xC4rr\xE4",       "Zeta",
                                           "b",        "Bertta", "",     "Korhonen Matti 17"};
    for (int round = 0; round < 300; ++round) {
        const int count = 2 + static_cast<int>(rng() % 40);
        const std::vector<Row> rows = rowsFrom(pool, count, round, rng);
        StringGrid list = listOf(rows);
        for (int r = 1; r <= count; ++r)
            list.setCell(kListColumns + 1, r, "beyond " + std::to_string(r - 1));
        SortGrid(list);
        const std::vector<Row> expected = exchangeSorted(rows);
        ASSERT_EQ(rowsOf(list), expected) << "round " << round;
        for (int r = 1; r <= count; ++r)
            ASSERT_EQ(list.cell(kListColumns + 1, r),
                      "beyond " + std::string(list.cell(kListClub, r)))
                << "round " << round << " row " << r;
    }
}

namespace {

const std::vector<std::string> kNamePool = {"aino",     "Aino",       "AINO",       "ain",
                                            "Aapo",     "\xC4rr\xE4", "\xE4rr\xE4", "Zeta",
                                            "\xD6hman", "b",          "B ",         "Bb"};

} // namespace

// A list usually reaches the sort in order but for one row: a new player at the end, a player
// moved in, an edited name. Those lists, long ones too, with ties in every case variant and
// rows with empty names among them, must come out as the exchange passes leave them.
TEST(SortGrid, NearlySortedListsSameAsNeighbourExchanges) {
    std::mt19937 rng(12);
    const auto pick = [&] { return kNamePool[rng() % kNamePool.size()]; };
    for (int round = 0; round < 4000; ++round) {
        std::vector<Row> rows;
        // One round in ten may have up to 60 rows, the others up to 9.
        const int count = 1 + static_cast<int>(rng() % (round % 10 == 0 ? 60 : 9));
        for (int i = 0; i < count; ++i)
            rows.push_back({pick(), std::to_string(i), ""});
        // Put in order by the model and not by SortGrid, so the starting list does not depend on
        // the code under test.
        rows = exchangeSorted(rows);
        switch (rng() % 4) {
        case 0: // a new row at the end
            rows.push_back({pick(), "new", ""});
            break;
        case 1: // one row renamed in place
            rows[rng() % rows.size()].name = pick();
            break;
        case 2: // one row taken out and put back elsewhere
        {
            // Both are drawn before the erase. The largest value of to is size - 1, which after
            // the erase is the end and still a valid place: with five rows, to = 4 puts the row
            // after the four that remain.
            const std::size_t from = rng() % rows.size(), to = rng() % rows.size();
            const Row moved = rows[from];
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(from));
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(to), moved);
            break;
        }
        default: // two rows changed, or a barrier
            // One time in three the name is emptied and becomes a barrier; the next statement may
            // hit the same row and fill it again.
            rows[rng() % rows.size()].name = rng() % 3 ? pick() : "";
            rows[rng() % rows.size()].name = pick();
        }
        StringGrid list = listOf(rows);
        SortGrid(list);
        ASSERT_EQ(rowsOf(list), exchangeSorted(rows)) << "round " << round;
    }
}
