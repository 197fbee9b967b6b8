/*
 * Checks the text helpers: conversion between code page 1252 and UTF-8, case folding, line
 * splitting and case-insensitive search. Tables of fixed cases pin the edges. The routines that
 * work in one pass are then run on random texts against a plainer answer: lower-cased copies for
 * comparisons, a byte-by-byte splitter for lines, and a separate search per marker for the marker
 * set. The generators have fixed seeds, so a failing round comes back on the next run.
 */
#include "common/LineMarkers.h"
#include "common/Text.h"
#include "common/TextViews.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tk;

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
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
    // 0x81 has no character in the code page, so it maps to the control character of the same
    // number. That keeps the round trip of every byte possible.
    EXPECT_EQ(cp1252ToUnicode(0x81), U'\u0081');
    EXPECT_EQ(cp1252ToUnicode(0xBD), U'\u00BD');
    EXPECT_EQ(unicodeToCp1252(U'\u20AC'), 0x80);
    EXPECT_EQ(unicodeToCp1252(U'\u0416'), -1); // Cyrillic Zhe has no byte
}

TEST(Cp1252, Utf8WithAnUnrepresentableCharacterIsRefused) {
    std::string out;
    // One character without a byte refuses the whole text, even though everything before it
    // converts.
    EXPECT_FALSE(utf8ToCp1252("M\xC3\xA4ki \xE2\x98\x83", out)); // snowman
    ASSERT_TRUE(utf8ToCp1252("M\xC3\xA4ki", out));
    EXPECT_EQ(out, "M\xE4ki");
    EXPECT_FALSE(utf8ToCp1252("\xC3", out)); // cut sequence
}

TEST(Cp1252, OnlyTheShortestFormOfACharacterIsUtf8) {
    struct Case {
        const char* utf8;
        bool valid;
        const char* cp1252;
    };
    // Gathering the payload bits alone is not enough to decode: C0 BC gives 0 * 64 + 0x3C = 0x3C,
    // the same "<" as the single byte. Each length must also be held to the least value that needs
    // it, which is 0x80 for two bytes, 0x800 for three and 0x10000 for four.
    const Case cases[] = {
        {"\x3C", true, "<"},
        {"\xC0\xBC", false, ""},         // "<" in two bytes
        {"\xE0\x80\xBC", false, ""},     // "<" in three bytes
        {"\xF0\x80\x80\xBC", false, ""}, // "<" in four bytes
        {"\xC1\xBF", false, ""},         // DEL in two bytes
        {"\xC3\xA4", true, "\xE4"},      // ä
        {"\xE0\x83\xA4", false, ""},     // ä in three bytes
        {"\xC2\xA0", true, "\xA0"},      // the least two-byte character
        {"\xE2\x82\xAC", true, "\x80"},  // the euro sign
        {"\xF0\x82\x82\xAC", false, ""}, // the euro sign in four bytes
        {"\xED\xA0\x80", false, ""},     // a surrogate
        {"\xF4\x90\x80\x80", false, ""}, // past U+10FFFF
        {"a\xC0\xBC"
         "b",
         false, ""}, // inside a text
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(utf8ToCp1252(c.utf8, out), c.valid) << c.utf8;
        // After a refusal the content of out is left unchecked, so callers should not rely on it.
        if (c.valid) {
            EXPECT_EQ(out, c.cp1252);
        }
    }
}

TEST(CaseTables, FixedPairsAndUnchangedCharacters) {
    struct Case {
        unsigned char upper, lower;
    };
    // The distance between the cases varies: 0x20 for A and a, 0x10 for 0x8A and 0x9A, 0x60 for
    // 0x9F and 0xFF. Flipping one fixed bit would therefore not fold them all.
    for (const Case c : {Case{'A', 'a'}, Case{'Z', 'z'}, Case{0xC4, 0xE4}, Case{0xC5, 0xE5},
                         Case{0xD6, 0xF6}, Case{0x8A, 0x9A}, Case{0x8C, 0x9C}, Case{0x8E, 0x9E},
                         Case{0x9F, 0xFF}, Case{0xDE, 0xFE}}) {
        EXPECT_EQ(lowerChar(c.upper), c.lower) << int(c.upper);
        EXPECT_EQ(upperChar(c.lower), c.upper) << int(c.lower);
    }
    // 0xD7 and 0xF7 stand 0x20 apart among the letters but are the signs × and ÷. 0xDF is ß, which
    // has no capital in the code page.
    for (int same : {0xD7, 0xF7, 0xDF, int('1'), int(' '), 0xBD}) {
        EXPECT_EQ(lowerChar(same), same);
        EXPECT_EQ(upperChar(same), same);
    }
}

TEST(CaseTables, FinnishLettersSortAfterZWhenLowered) {
    // Bytes must compare as unsigned: z is 0x7A, ä 0xE4, å 0xE5 and ö 0xF6. As signed chars the
    // last three would be negative and sort before every ASCII letter.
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
    // A line end closes a line and does not open another, so a text that ends in CR LF has no
    // empty last line.
    EXPECT_EQ(splitLines("a\r\nb\r\n"), (V{"a", "b"}));
    EXPECT_EQ(splitLines("a\nb"), (V{"a", "b"}));
    EXPECT_EQ(splitLines("a\r\n\r\nb"), (V{"a", "", "b"}));
    EXPECT_EQ(splitLines(""), V{});
    // Each line gets its CR LF, the last one too, so the empty second line shows up as a second CR
    // LF.
    EXPECT_EQ(joinLinesCrLf({"a", ""}), "a\r\n\r\n");
}

TEST(Lines, TheCursorGivesTheSameLinesAsViewsOfTheBytes) {
    for (const std::string bytes :
         {"a\r\nb\r\n", "a\nb", "a\rb\r\r\nc", "\r\n\n\r", "x", "", "a\r\n\r\nb\n"}) {
        // The cursor's lines point into bytes, so bytes has to outlive both the cursor and the
        // views taken from it.
        LineCursor lines(bytes);
        std::vector<std::string> seen;
        while (!lines.atEnd()) {
            // Peeking must not move the cursor: the next() that follows has to give the same line.
            const std::string_view peeked = lines.peek();
            const std::string_view line = lines.next();
            EXPECT_EQ(peeked, line);
            // A view into the bytes themselves, not a copy.
            EXPECT_GE(line.data(), bytes.data());
            EXPECT_LE(line.data() + line.size(), bytes.data() + bytes.size());
            seen.emplace_back(line);
        }
        EXPECT_EQ(seen, splitLines(bytes)) << bytes;
        // Past the end, next() gives an empty line, which looks just like a blank line in the
        // text. Loops have to ask atEnd() instead.
        EXPECT_EQ(lines.next(), "");
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(splitLines("a\rb\r\r\nc"), (V{"a", "b", "", "c"}));
}

TEST(Search, MarkersAreFoundInAnyCaseAfterFalseStarts) {
    struct Case {
        std::string_view hay, needle;
        std::size_t from, at;
    };
    constexpr auto none = std::string_view::npos;
    // In the first row the search must give up at offsets 0 and 1 and still catch the marker at 4.
    // Positions count from the start of the text, not from the starting offset: the fourth row
    // starts at 1 and answers 8. An empty needle is found right where the search starts.
    const Case cases[] = {
        {"<<!-<!--k-->", "<!--K-->", 0, 4},
        {"<!--K--", "<!--K-->", 0, none},
        {"ab<!--K-->", "<!--K-->", 3, none},
        {"<!--K--><!--k-->", "<!--K-->", 1, 8},
        {"x</Tr>", "</TR>", 0, 1},
        {"\xC4\xE4", "\xE4", 0, 0}, // Ä and ä are one letter
        {"abc", "", 1, 1},
        {"abc", "c", 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findNoCase(c.hay, c.needle, c.from), c.at) << c.hay << " / " << c.needle;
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
        // Lengths of 0 to 4 make equal texts and prefixes common; longer random texts would hardly
        // ever give either.
        std::string t(rng() % 5, ' ');
        for (char& c : t)
            c = anyByte ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
        return t;
    };
    // Long names that share their first bytes (passed over a word at a time) and then differ
    // in case or in a letter, anywhere among the words.
    const std::string shared = "Virtanen123 Matti ";
    // The shared part is cut anywhere from 0 to all 18 bytes, so the first difference can fall
    // before, on or after the word edges at 8 and 16.
    const auto sharing = [&] {
        return shared.substr(0, rng() % (shared.size() + 1)) + text(false);
    };
    // Comparisons are matched by sign, since two functions may agree on the order and still return
    // different magnitudes.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (int round = 0; round < 40000; ++round) {
        // A quarter of the rounds use any byte, a quarter short texts from the alphabet, and the
        // odd half long names. The two flags are not set together.
        const bool anyByte = round % 4 == 0, longNames = round % 2 == 1;
        const std::string a = longNames ? sharing() : text(anyByte);
        const std::string b = longNames ? sharing() : text(anyByte);
        const std::string la = lowerCase(a), lb = lowerCase(b);
        ASSERT_EQ(sign(compareNoCase(a, b)), sign(compareBytes(la, lb))) << a << " / " << b;
        ASSERT_EQ(equalsNoCase(a, b), la == lb) << a << " / " << b;
        ASSERT_EQ(startsWithNoCase(a, b), la.starts_with(lb)) << a << " / " << b;
    }
}

// The lines by the rule itself, a byte at a time: CR LF, LF and a lone CR end a line.
std::vector<std::string> linesByteByByte(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string line;
    // Tells an unfinished last line from nothing at all after the last line end: "a\n" gives one
    // line, "a\nb" two.
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            line += bytes[i];
            open = true;
            continue;
        }
        lines.push_back(line);
        line.clear();
        open = false;
        // Steps over the LF of a CR LF so that the pair ends one line. In "b\r\r\nc" the first CR
        // ends "b", and the pair then ends an empty line.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
    }
    if (open)
        lines.push_back(line);
    return lines;
}

TEST(Lines, ForEachLineAndTheCursorSplitAsTheRuleSays) {
    std::mt19937 rng(4);
    // Short texts thick with line ends, then long lines with few: a line end in every place
    // of the eight-byte words, and lines past the 64 bytes where memchr takes over.
    for (int round = 0; round < 10000; ++round) {
        const bool longLines = round % 2 == 1;
        std::string bytes(rng() % (longLines ? 300 : 12), 'x');
        // Short texts are about half line ends. Long ones have one in about 40 bytes, which leaves
        // some lines longer than 64.
        for (char& c : bytes)
            c = longLines ? (rng() % 40 == 0 ? "\r\n"[rng() % 2] : 'a') : "ab\r\n"[rng() % 4];
        const std::vector<std::string> expected = linesByteByByte(bytes);
        std::vector<std::string> seen;
        forEachLine(bytes, [&](std::string_view line) { seen.emplace_back(line); });
        ASSERT_EQ(seen, expected) << round;
        LineCursor cursor(bytes);
        seen.clear();
        while (!cursor.atEnd())
            seen.emplace_back(cursor.next());
        ASSERT_EQ(seen, expected) << round;
    }
}

// The one walk over a line finds each marker where a search for it alone finds it: in any
// case, after false starts, overlapping other markers, at the line's very end or cut short.
TEST(Search, MarkersFoundTogetherStandWhereEachIsFoundAlone) {
    const std::vector<std::string_view> markers = {
        "<!--title-->",    "<!--K-->", "<!--VAJAAKIERROS-->", "<P ALIGN=LEFT>", "</TR>",
        "<!--osakilpailu", "<a",       "<\xC4\xE4>"};
    // Results are read by index in the order the markers are given here, so this list must keep
    // step with markers.
    const LineMarkers set{markers[0], markers[1], markers[2], markers[3],
                          markers[4], markers[5], markers[6], markers[7]};
    // Whole markers in the other case are mixed with beginnings of markers, so that joined pieces
    // can form a marker across a seam or break off just before its end.
    const std::vector<std::string> pieces = {"<!--title-->",
                                             "<!--TITLE",
                                             "<!--k-->",
                                             "<!--K--",
                                             "<!--vajaakierros-->",
                                             "<p align=left>",
                                             "</tr>",
                                             "</P>",
                                             "</",
                                             "<",
                                             "<!--",
                                             "<!--Osakilpailu7-->",
                                             "<A",
                                             "<\xE4\xC4>",
                                             "<\xE4",
                                             "x",
                                             "-->",
                                             " ",
                                             "\xC4"};
    std::mt19937 rng(12);
    for (int round = 0; round < 20000; ++round) {
        std::string line;
        // A line is built from 0 to 6 pieces, so the empty line is tried as well.
        for (int n = static_cast<int>(rng() % 7); n > 0; --n) {
            std::string piece = pieces[rng() % pieces.size()];
            if (rng() % 4 == 0)
                piece.resize(rng() % (piece.size() + 1)); // cut short
            line += piece;
        }
        const auto found = set.find(line);
        for (std::size_t m = 0; m < markers.size(); ++m) {
            // This also covers absent markers: both sides must then give npos.
            ASSERT_EQ(found[m], findNoCase(line, markers[m])) << line << " / " << markers[m];
            ASSERT_EQ(found.has(m), containsNoCase(line, markers[m])) << line;
        }
    }
}

TEST(Search, AMarkerSetTakesOnlyAFewMarkersThatStartAtALessThan) {
    // The "<" has to come first: this marker holds one, but at its end, and is refused. The empty
    // marker has no first character at all.
    EXPECT_THROW(LineMarkers({">uusi pelo<"}), std::invalid_argument);
    EXPECT_THROW(LineMarkers({""}), std::invalid_argument);
    // Nine markers are one too many; the test above fills a set with eight.
    EXPECT_THROW(LineMarkers({"<1", "<2", "<3", "<4", "<5", "<6", "<7", "<8", "<9"}),
                 std::invalid_argument);
}
