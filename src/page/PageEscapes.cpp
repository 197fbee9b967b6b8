/*
 * Converts text to and from its entity form, with no state kept between calls. Both escapers build
 * a new string in one pass, so an "&" they have written is not escaped again. unescapePageText
 * undoes escapePageText exactly, but not all of escapeMarkup: blanked control bytes are lost and
 * "&#39;" is not in its table.
 */
#include "page/PageEscapes.h"

#include <array>
#include <cstring>
#include <utility>

namespace tk {

namespace {

// Matched case-sensitively, so "&AMP;" is left as text. No entry is a prefix of another, so their
// order does not matter.
constexpr std::array<std::pair<std::string_view, char>, 4> kEntities{{
    {"&amp;", '&'},
    {"&lt;", '<'},
    {"&gt;", '>'},
    {"&quot;", '"'},
}};

// An empty view may hold a null pointer, which memchr must not be given.
bool hasByte(std::string_view text, char c) {
    return !text.empty() && std::memchr(text.data(), c, text.size()) != nullptr;
}

} // namespace

std::string escapePageText(std::string_view text) {
    // Most cells hold none of the three: copied whole, not looked at byte by byte.
    if (!hasByte(text, '&') && !hasByte(text, '<') && !hasByte(text, '>'))
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string escapeMarkup(std::string_view text, bool apostrophe) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += apostrophe ? "&#39;" : "'";
            break;
        default:
            // Where char is signed, bytes from 0x80 up are negative; without the cast, a
            // windows-1252 letter such as 0xE4 would become a blank.
            out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
        }
    }
    return out;
}

std::string unescapePageText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // The text up to the next "&" as it stands.
        const auto amp = text.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, amp - i));
        i = amp;
        bool decoded = false;
        for (const auto& [entity, character] : kEntities) {
            // substr stops at the end of the text, so a cut-off "&am" simply fails to match.
            if (text.substr(i, entity.size()) == entity) {
                out += character;
                i += entity.size();
                decoded = true;
                break;
            }
        }
        // Stepping past the "&" keeps the loop moving; otherwise find would return the same
        // position forever.
        if (!decoded)
            out += text[i++];
    }
    return out;
}

} // namespace tk
