#include "RegisterTestSupport.h"

#include "common/Text.h"
#include "register/PlayerList.h"

#include <gtest/gtest.h>

#include <random>

using namespace tk;
using namespace tktest;

namespace {

// The plain method: passes of neighbour exchanges, never comparing a row with an empty name.
std::vector<Row> exchangeSorted(std::vector<Row> rows) {
    for (std::size_t pass = 0; pass < rows.size(); ++pass)
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            if (rows[i].name.empty() || rows[i + 1].name.empty())
                continue;
            if (compareBytes(lowerCase(rows[i].name), lowerCase(rows[i + 1].name)) > 0)
                std::swap(rows[i], rows[i + 1]);
        }
    return rows;
}

} // namespace

TEST(SortGrid, FinnishLettersAfterZAndCaseIgnored) {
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
    StringGrid list = listOf({{"Cecilia", "", ""},
                              {"Aino Esimerkki", "", ""},
                              {"", "vapaa", "x"},
                              {"Bertta", "", ""},
                              {"Aino", "", ""}});
    SortGrid(list);
    EXPECT_EQ(namesOf(list),
              (std::vector<std::string>{"Aino Esimerkki", "Cecilia", "", "Aino", "Bertta"}));
    EXPECT_EQ(list.cell(kListClub, 3), "vapaa");
}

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
        std::vector<Row> rows;
        const int count = 1 + static_cast<int>(rng() % 12);
        for (int i = 0; i < count; ++i)
            rows.push_back({pool[rng() % pool.size()], std::to_string(i), std::to_string(round)});
        StringGrid list = listOf(rows);
        SortGrid(list);
        EXPECT_EQ(rowsOf(list), exchangeSorted(rows));
    }
}
