#include "register/NameIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tk;

// Many names (the table grows several times over), names that differ only in case or a
// trailing space, and the empty name: each found where it was added, each added once.
TEST(NameIndex, FindsEveryNameWhereItWasAddedAndAddsItOnce) {
    std::vector<std::string> names;
    NameIndex index;
    std::vector<std::string> wanted = {"", "Aino", "aino", "Aino ", "A"};
    for (int i = 0; i < 20000; ++i)
        wanted.push_back("Pelaaja " + std::to_string(i * 7919 % 20011));
    for (std::size_t i = 0; i < wanted.size(); ++i)
        ASSERT_EQ(index.add(names, wanted[i]), i);
    ASSERT_EQ(names, wanted);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        ASSERT_EQ(index.find(names, wanted[i]), i);
        ASSERT_EQ(index.add(names, wanted[i]), i); // already there: nothing appended
    }
    EXPECT_EQ(names.size(), wanted.size());
    for (const char* absent : {"AINO", " Aino", "Pelaaja", "Pelaaja 20011"})
        EXPECT_EQ(index.find(names, absent), NameIndex::kAbsent) << absent;
}

TEST(NameIndex, EmptyOrReservedIndexFindsNothing) {
    std::vector<std::string> names;
    NameIndex index;
    EXPECT_EQ(index.find(names, "Aino"), NameIndex::kAbsent);
    index.reserve(1000);
    EXPECT_EQ(index.find(names, ""), NameIndex::kAbsent);
    EXPECT_EQ(index.add(names, "Aino"), 0u);
    EXPECT_EQ(index.find(names, "Aino"), 0u);
}
