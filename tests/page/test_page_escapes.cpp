#include "page/PageEscapes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace tk;

namespace {

// The entity rules a byte at a time: "&", "<" and ">" written as entities; on reading,
// "&amp;", "&lt;", "&gt;" and "&quot;" decoded where they stand, any other "&" kept.
std::string escapedByteByByte(std::string_view text) {
    std::string out;
    for (const char c : text)
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return out;
}

std::string unescapedByteByByte(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool decoded = false;
        for (const auto& [entity, c] : {std::pair<std::string_view, char>{"&amp;", '&'},
                                        {"&lt;", '<'},
                                        {"&gt;", '>'},
                                        {"&quot;", '"'}}) {
            if (text.substr(i).starts_with(entity)) {
                out += c;
                i += entity.size();
                decoded = true;
                break;
            }
        }
        if (!decoded)
            out += text[i++];
    }
    return out;
}

} // namespace

// Texts made of entities whole and cut short, stray "&", "<" and ">" and plain letters.
TEST(PageEscapes, EscapingAndUnescapingFollowTheEntityRules) {
    const std::string pieces[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&", "&am",  "&&lt;",
                                  "<",     ">",    "a",    "\xE4",   " ", "&AMP;"};
    std::mt19937 rng(21);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = static_cast<int>(rng() % 6); n > 0; --n)
            text += pieces[rng() % std::size(pieces)];
        ASSERT_EQ(escapePageText(text), escapedByteByByte(text)) << text;
        ASSERT_EQ(unescapePageText(text), unescapedByteByByte(text)) << text;
        ASSERT_EQ(unescapePageText(escapePageText(text)), text) << text;
    }
}
