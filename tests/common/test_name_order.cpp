#include "common/NameOrder.h"
#include "common/ScratchSpace.h"
#include "common/TextViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using namespace tk;

namespace {

// The order the lists have always had: a stable sort comparing the folded names byte by byte.
std::vector<int> comparedOrder(const std::vector<std::string_view>& names) {
    std::vector<int> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compareNoCase(names[static_cast<std::size_t>(a)],
                             names[static_cast<std::size_t>(b)]) < 0;
    });
    return order;
}

std::vector<std::string_view> viewsOf(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

// Names that differ only where a sort by prefix words or a byte-wise spread could go wrong:
// at the edges of 8 and 16 bytes (more below, from longNames), by a NUL against a name's end,
// by case in either half of the code page, by letters that fold outside A-Z, and prefixes of
// each other.
const std::vector<std::string> kHardNames = {
    "",
    std::string("\0", 1),
    std::string("\0\0", 2),
    "a",
    std::string("a\0", 2),
    "A",
    "ab",
    std::string("ab\0", 3),
    "abcdefg",
    "abcdefgh",
    "ABCDEFGH",
    "abcdefgh ",
    "abcdefghi",
    std::string("abcdefgh\0", 9),
    "abcdefghijklmno",
    "abcdefghijklmnop",
    "ABCDEFGHIJKLMNOP",
    "abcdefghijklmnopq",
    "abcdefghijklmnoq",
    std::string("abcdefghijklmnop\0", 17),
    "abcdefghijklmnop\xFF",
    "abcdefghijklmnoP\xDF",
    "\x8A"
    "ohvi", // Š
    "\x9A"
    "ohvi", // š
    "\x9F"
    "rj\xE4", // Ÿ folds to ÿ
    "\xFF"
    "rj\xE4",
    "\xD7"
    "x", // × does not fold
    "\xF7"
    "x",
    "\xC4rr\xE4",
    "\xE4rr\xE4",
    "\xC5"
    "berg",
    "\xD6hman",
    "Zetterberg",
    "zetterberg",
    "\x80\x80\x80\x80\x80\x80\x80\x80\x80",
    "Virtanen123 Aino 45678",
    "virtanen123 aino 45678",
    "Virtanen123 Aino 4567",
    "Virtanen123 Aino 456789",
};

// Long names that share their first bytes up to and past the edges of 16, 24, 32, 48, 64 and
// 72 bytes, and differ there by a letter, by case, by a NUL or by ending.
std::vector<std::string> longNames() {
    const std::string base =
        "Virtanen123 Aino Kaarina Maria Elisabet Johanna Sofia Helena Matilda Ester";
    std::vector<std::string> names;
    for (const std::size_t edge :
         {15u, 16u, 23u, 24u, 25u, 31u, 32u, 33u, 47u, 48u, 49u, 63u, 64u, 65u, 71u, 72u}) {
        names.push_back(base.substr(0, edge));
        names.push_back(base.substr(0, edge) + std::string(1, '\0'));
        std::string other = base;
        other[edge] = '#';
        names.push_back(other);
        other[edge] = static_cast<char>(other[edge] == 'a' ? 'A' : 'a');
        names.push_back(other);
        other = base;
        other[edge] = static_cast<char>(std::islower(static_cast<unsigned char>(base[edge]))
                                            ? std::toupper(base[edge])
                                            : std::tolower(base[edge]));
        names.push_back(other);
    }
    names.push_back(base);
    return names;
}

std::vector<std::string> allHardNames() {
    std::vector<std::string> names = kHardNames;
    for (std::string& name : longNames())
        names.push_back(std::move(name));
    return names;
}

} // namespace

TEST(NameOrder, HardNamesInEveryArrangementOrderAsCompared) {
    const std::vector<std::string> hard = allHardNames();
    std::mt19937 rng(28);
    for (int round = 0; round < 300; ++round) {
        // Enough names for the byte spread, not only the small-run compare, to order them.
        std::vector<std::string> names;
        const std::size_t count = 1 + rng() % (round % 3 == 0 ? 400 : 40);
        for (std::size_t i = 0; i < count; ++i)
            names.push_back(hard[rng() % hard.size()]);
        const auto views = viewsOf(names);
        ASSERT_EQ(stableNameOrder(views), comparedOrder(views)) << "round " << round;
    }
}

TEST(NameOrder, RandomRegistersOrderAsCompared) {
    std::mt19937 rng(29);
    const std::vector<std::string> surnames = {"Virtanen",
                                               "korhonen",
                                               "M\xE4kinen",
                                               "\xC4yr\xE4s",
                                               "\xD6hman",
                                               "\xC5"
                                               "berg",
                                               "salo",
                                               "SALO"};
    const std::vector<std::string> first = {"Aino", "aino", "Eino", "P\xE4ivi", "S\xF6ren", ""};
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> names;
        const std::size_t count = 100 + rng() % 20000;
        for (std::size_t i = 0; i < count; ++i) {
            std::string name = surnames[rng() % surnames.size()];
            if (rng() % 2)
                name += std::to_string(rng() % (round % 2 ? 10 : 1000));
            name += " " + first[rng() % first.size()];
            if (rng() % 3)
                name += " " + std::to_string(rng() % 50);
            names.push_back(std::move(name));
        }
        const auto views = viewsOf(names);
        ASSERT_EQ(stableNameOrder(views), comparedOrder(views)) << "round " << round;
    }
}

// One scratch kept through sorts of many sizes: the records an earlier sort left there, or a
// smaller scratch that has to grow, change no order.
TEST(NameOrder, OneScratchServesSortsOfEverySize) {
    const std::vector<std::string> hard = allHardNames();
    std::mt19937 rng(30);
    ScratchSpace space;
    for (const std::size_t count : {400, 5, 0, 2000, 1, 37, 2000}) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < count; ++i)
            names.push_back(hard[rng() % hard.size()]);
        const auto views = viewsOf(names);
        ASSERT_EQ(stableNameOrder(views, space), comparedOrder(views)) << count << " names";
    }
}

TEST(NameOrder, ManyEqualNamesKeepTheirOrder) {
    const std::vector<std::string> names(5000, "Sama Nimi");
    std::vector<int> expected(names.size());
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(stableNameOrder(viewsOf(names)), expected);
}

TEST(NameOrder, NoNamesAndOneName) {
    EXPECT_TRUE(stableNameOrder(std::vector<std::string_view>{}).empty());
    EXPECT_EQ(stableNameOrder(std::vector<std::string_view>{"Aino"}), std::vector<int>{0});
}
