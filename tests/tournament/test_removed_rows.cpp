#include "tournament/ColumnMap.h"
#include "tournament/RemovedRows.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// A table of 11 columns whose rows hold their names in column 1 and a mark in column 10.
StringGrid table(const std::vector<std::string>& names) {
    StringGrid g(kResultsColumns, std::max<int>(2, static_cast<int>(names.size()) + 1), 1, 1);
    g.setCell(1, 0, "Pelaaja");
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        g.setCell(1, r, names[i]);
        g.setCell(4, r, std::to_string(r));
        g.setCell(10, r, names[i] + "!");
    }
    return g;
}

std::vector<std::string> rows(const StringGrid& g) {
    std::vector<std::string> out;
    for (int r = 1; r < g.rowCount(); ++r) {
        std::string row;
        for (int c = 0; c < g.colCount(); ++c)
            (row += g.cell(c, r)) += "|";
        out.push_back(row);
    }
    return out;
}

} // namespace

TEST(RemovedRows, UndoPutsRowsBackNewestFirstWithAllCells) {
    StringGrid g = table({"Aino", "Bertta", "Cecilia", "Daavid"});
    const std::vector<std::string> before = rows(g);
    RemovedRows removed;
    removed.remove(g, 2); // Bertta
    removed.remove(g, 3); // Daavid, now in row 3
    removed.remove(g, 1); // Aino
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(1, 1), "Cecilia");

    EXPECT_EQ(removed.restore(g), 1);
    EXPECT_EQ(g.cell(1, 1), "Aino");
    EXPECT_EQ(removed.restore(g), 3);
    EXPECT_EQ(g.cell(1, 3), "Daavid");
    EXPECT_EQ(removed.restore(g), 2);
    EXPECT_EQ(rows(g), before);
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(removed.restore(g), 0);
    EXPECT_EQ(rows(g), before);
}

TEST(RemovedRows, TheOnlyRowIsBlankedAndComesBack) {
    StringGrid g = table({"Aino"});
    const std::vector<std::string> before = rows(g);
    RemovedRows removed;
    removed.remove(g, 1);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(1, 1), "");
    // A second delete of the blank row is not remembered: one undo brings Aino back.
    removed.remove(g, 1);
    EXPECT_EQ(removed.restore(g), 1);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(rows(g), before);
    EXPECT_TRUE(removed.empty());
}

TEST(RemovedRows, PlacesThatNoLongerExist) {
    StringGrid g = table({"Aino", "Bertta", "Cecilia"});
    RemovedRows removed;
    removed.remove(g, 3); // Cecilia from row 3
    removed.remove(g, 2); // Bertta from row 2
    removed.remove(g, 1); // Aino blanked: the table is empty now
    // The empty table's blank row takes Aino, and Bertta goes back below her.
    EXPECT_EQ(removed.restore(g), 1);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(removed.restore(g), 2);
    // Row 3 is below the end of a one-player table: Cecilia becomes its new last row.
    StringGrid other = table({"Eino"});
    EXPECT_EQ(removed.restore(other), 2);
    EXPECT_EQ(other.rowCount(), 3);
    EXPECT_EQ(other.cell(1, 1), "Eino");
    EXPECT_EQ(other.cell(1, 2), "Cecilia");
    EXPECT_EQ(other.cell(10, 2), "Cecilia!");
}

TEST(RemovedRows, RowsOutsideTheDataAreIgnoredAndClearForgets) {
    StringGrid g = table({"Aino", "Bertta"});
    const std::vector<std::string> before = rows(g);
    RemovedRows removed;
    removed.remove(g, 0);
    removed.remove(g, 3);
    EXPECT_EQ(rows(g), before);
    EXPECT_TRUE(removed.empty());
    removed.remove(g, 1);
    removed.clear();
    EXPECT_EQ(removed.restore(g), 0);
    EXPECT_EQ(g.cell(1, 1), "Bertta");
}
