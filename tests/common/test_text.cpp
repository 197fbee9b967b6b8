#include "common/Text.h"
#include "common/TextViews.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace tk;

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    std::string back;
    ASSERT_TRUE(utf8ToCp1252(cp1252ToUtf8(all), back));
    EXPECT_EQ(back, all);
}

TEST(Cp1252, HighControlRangeMapsToTheCodePage) {
    EXPECT_EQ(cp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(cp1252ToUnicode(0x8A), U'\u0160');
    EXPECT_EQ(cp1252ToUnicode(0x9F), U'\u0178');
    EXPECT_EQ(cp1252ToUnicode(0x81), U'\u0081');
    EXPECT_EQ(cp1252ToUnicode(0xBD), U'\u00BD');
    EXPECT_EQ(unicodeToCp1252(U'\u20AC'), 0x80);
    EXPECT_EQ(unicodeToCp1252(U'\u0416'), -1); // Cyrillic Zhe has no byte
}

TEST(Cp1252, Utf8WithAnUnrepresentableCharacterIsRefused) {
    std::string out;
    EXPECT_FALSE(utf8ToCp1252("M\xC3\xA4ki \xE2\x98\x83", out)); // snowman
    ASSERT_TRUE(utf8ToCp1252("M\xC3\xA4ki", out));
    EXPECT_EQ(out, "M\xE4ki");
    EXPECT_FALSE(utf8ToCp1252("\xC3", out)); // cut sequence
}

TEST(CaseTables, FixedPairsAndUnchangedCharacters) {
    struct Case {
        unsigned char upper, lower;
    };
    for (const Case c : {Case{'A', 'a'}, Case{'Z', 'z'}, Case{0xC4, 0xE4}, Case{0xC5, 0xE5},
                         Case{0xD6, 0xF6}, Case{0x8A, 0x9A}, Case{0x8C, 0x9C}, Case{0x8E, 0x9E},
                         Case{0x9F, 0xFF}, Case{0xDE, 0xFE}}) {
        EXPECT_EQ(lowerChar(c.upper), c.lower) << int(c.upper);
        EXPECT_EQ(upperChar(c.lower), c.upper) << int(c.lower);
    }
    for (int same : {0xD7, 0xF7, 0xDF, int('1'), int(' '), 0xBD}) {
        EXPECT_EQ(lowerChar(same), same);
        EXPECT_EQ(upperChar(same), same);
    }
}

TEST(CaseTables, FinnishLettersSortAfterZWhenLowered) {
    EXPECT_LT(compareBytes(lowerCase("Zetterberg"), lowerCase("\xC4rr\xE4")), 0);
    EXPECT_LT(compareBytes(lowerCase("\xC4rr\xE4"), lowerCase("\xC5"
                                                              "berg")),
              0);
    EXPECT_LT(compareBytes(lowerCase("\xC5"
                                     "berg"),
                           lowerCase("\xD6hman")),
              0);
    EXPECT_LT(compareBytes("abc", "abcd"), 0);
    EXPECT_EQ(compareBytes("abc", "abc"), 0);
}

TEST(Lines, EveryLineEndingSplits) {
    using V = std::vector<std::string>;
    EXPECT_EQ(splitLines("a\r\nb\r\n"), (V{"a", "b"}));
    EXPECT_EQ(splitLines("a\nb"), (V{"a", "b"}));
    EXPECT_EQ(splitLines("a\r\n\r\nb"), (V{"a", "", "b"}));
    EXPECT_EQ(splitLines(""), V{});
    EXPECT_EQ(joinLinesCrLf({"a", ""}), "a\r\n\r\n");
}

TEST(Search, CaseInsensitiveFind) {
    EXPECT_EQ(findNoCase("<BODY><!--Taysik-->", "<!--taysik-->"), 6u);
    EXPECT_TRUE(containsNoCase("x</tr>", "</TR>"));
    EXPECT_FALSE(containsNoCase("abc", "abcd"));
    EXPECT_EQ(replaceFirst("2,5,5", ",", "."), "2.5,5");
    EXPECT_EQ(replaceAll("a.b.c", ".", "_"), "a_b_c");
}

// The comparisons that fold as they go must agree with lower-casing whole copies first, for
// every byte value, for prefixes and for texts of different lengths.
TEST(CaseTables, FoldingComparisonsAgreeWithLowerCasedCopies) {
    std::mt19937 rng(9);
    const std::string alphabet = "aAbB\xE4\xC4\xF6\xD6\x8A\x9A\x9F\xFF\xD7\xF7 zZ";
    const auto text = [&](bool anyByte) {
        std::string t(rng() % 5, ' ');
        for (char& c : t)
            c = anyByte ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
        return t;
    };
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (int round = 0; round < 20000; ++round) {
        const bool anyByte = round % 4 == 0;
        const std::string a = text(anyByte), b = text(anyByte);
        const std::string la = lowerCase(a), lb = lowerCase(b);
        ASSERT_EQ(sign(compareNoCase(a, b)), sign(compareBytes(la, lb))) << a << " / " << b;
        ASSERT_EQ(equalsNoCase(a, b), la == lb) << a << " / " << b;
        ASSERT_EQ(startsWithNoCase(a, b), la.starts_with(lb)) << a << " / " << b;
    }
}

TEST(Lines, ForEachLineGivesWhatSplitLinesGives) {
    std::mt19937 rng(4);
    for (int round = 0; round < 5000; ++round) {
        std::string bytes(rng() % 12, 'x');
        for (char& c : bytes)
            c = "ab\r\n"[rng() % 4];
        std::vector<std::string> seen;
        forEachLine(bytes, [&](std::string_view line) { seen.emplace_back(line); });
        ASSERT_EQ(seen, splitLines(bytes)) << round;
    }
}
