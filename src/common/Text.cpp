/*
 * Converts text between windows-1252 and UTF-8, and compares, searches, replaces and splits byte
 * strings. Case folding goes byte by byte over windows-1252 through lowerChar and upperChar, so it
 * does not suit UTF-8 text. Decoding UTF-8 is strict: one malformed sequence, or one character
 * that has no windows-1252 byte, fails the whole text. For lines, splitLines returns copies,
 * whereas LineCursor hands out views and keeps its place between calls.
 */
#include "common/Text.h"

#include "common/TextViews.h"

#include <array>
#include <cstring>

namespace tk {

namespace {

// 0x80..0x9F of windows-1252; the five undefined bytes keep their own value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Decodes one UTF-8 sequence at `i`; returns false on a malformed sequence.
bool nextUtf8(std::string_view s, std::size_t& i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    if (b0 < 0x80) {
        cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        cp = b0 & 0x1F;
        extra = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0F;
        extra = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
        cp = b0 & 0x07;
        extra = 3;
    } else {
        return false;
    }
    // The last byte needed is at i + extra, so a sequence cut off by the end of the text is
    // refused before it is read: E2 82 alone has size 2 and extra 2.
    if (i + extra >= s.size())
        return false;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return false;
        // Each continuation byte adds six bits: E2 82 AC goes through 0x02 and 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Only the shortest form of a code point is UTF-8 ("C0 BC" is no "<"), and surrogates
    // and values past U+10FFFF are no characters.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return false;
    i += extra + 1;
    return true;
}

} // namespace

char32_t cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHigh[byte - 0x80];
    return byte;
}

int unicodeToCp1252(char32_t cp) {
    // Code points 0x80 to 0x9F are left to the table, where only the five undefined bytes stand
    // for themselves; U+0080 thus has no byte and gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == cp)
            return 0x80 + k;
    return -1;
}

// The longest form written is three bytes, which reaches U+FFFF; the largest value in kHigh is
// U+2122. For example, 0xE4 becomes C3 A4.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char c : text)
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

// On failure out holds the part converted so far, so its content counts only after true.
bool utf8ToCp1252(std::string_view utf8, std::string& out) {
    out.clear();
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        if (!nextUtf8(utf8, i, cp))
            return false;
        const int b = unicodeToCp1252(cp);
        if (b < 0)
            return false;
        out += static_cast<char>(b);
    }
    return true;
}

unsigned char lowerChar(unsigned char c) {
    return detail::kLowerTable[c];
}

unsigned char upperChar(unsigned char c) {
    // The accented small letters also lie 0x20 above their capitals. 0xF7 is the division sign,
    // whose partner 0xD7 is the multiplication sign, so it is left out; 0xDF has no one-byte
    // capital and stays as it is.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A:
        return 0x8A;
    case 0x9C:
        return 0x8C;
    case 0x9E:
        return 0x8E;
    case 0xFF:
        return 0x9F;
    default:
        return c;
    }
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(lowerChar(static_cast<unsigned char>(c)));
    return out;
}

std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(upperChar(static_cast<unsigned char>(c)));
    return out;
}

int compareBytes(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Compared as unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
        const auto x = static_cast<unsigned char>(a[k]);
        const auto y = static_cast<unsigned char>(b[k]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::size_t findNoCase(std::string_view hay, std::string_view needle, std::size_t from) {
    // Besides answering early, this keeps hay.size() - needle.size() below from wrapping around.
    if (needle.size() > hay.size())
        return std::string_view::npos;
    if (needle.empty())
        return from <= hay.size() ? from : std::string_view::npos;
    const auto first = static_cast<unsigned char>(needle[0]);
    if (lowerChar(first) == upperChar(first)) {
        // The markers of the pages start with "<", which has one case: jump from one to the
        // next, as the readers look for several markers in every line of big files.
        std::size_t i = from;
        while (i + needle.size() <= hay.size()) {
            // Only starts that leave room for the whole needle are scanned, so the comparison
            // can't run past hay. With a hay of 10, a needle of 3 and i at 2, that is 6 places, 2
            // to 7.
            const void* at = std::memchr(hay.data() + i, first, hay.size() - needle.size() + 1 - i);
            if (at == nullptr)
                return std::string_view::npos;
            i = static_cast<std::size_t>(static_cast<const char*>(at) - hay.data());
            std::size_t k = 1;
            while (k < needle.size() && lowerChar(static_cast<unsigned char>(hay[i + k])) ==
                                            lowerChar(static_cast<unsigned char>(needle[k])))
                ++k;
            if (k == needle.size())
                return i;
            ++i;
        }
        return std::string_view::npos;
    }
    // A first byte with two cases can't be sought by a single memchr, so every start is compared
    // folded.
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && lowerChar(static_cast<unsigned char>(hay[i + k])) ==
                                        lowerChar(static_cast<unsigned char>(needle[k])))
            ++k;
        if (k == needle.size())
            return i;
    }
    return std::string_view::npos;
}

bool containsNoCase(std::string_view hay, std::string_view needle) {
    return findNoCase(hay, needle) != std::string_view::npos;
}

std::string replaceFirst(std::string_view original, std::string_view from, std::string_view to) {
    std::string text(original);
    if (from.empty())
        return text;
    const auto pos = text.find(from);
    if (pos != std::string::npos)
        text.replace(pos, from.size(), to);
    return text;
}

std::string replaceAll(std::string_view original, std::string_view from, std::string_view to) {
    std::string text(original);
    // An empty from would match at every position, and the loop would never end.
    if (from.empty())
        return text;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Going on after the inserted text keeps it from being matched again, so replacing "a"
        // with "aa" ends. Replacing "aa" with "b" in "aaa" gives "ba".
        pos += to.size();
    }
    return text;
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    forEachLine(bytes, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::size_t LineCursor::lineEnd(std::size_t& after) const {
    return lineEndAt(bytes_, at_, after);
}

std::string_view LineCursor::next() {
    // An empty line gives an empty view too; only atEnd() tells the two apart.
    if (atEnd())
        return {};
    std::size_t after = 0;
    const std::size_t end = lineEnd(after);
    const std::string_view line = bytes_.substr(at_, end - at_);
    at_ = after;
    return line;
}

std::string_view LineCursor::peek() const {
    if (atEnd())
        return {};
    // The start of the following line is dropped and at_ stays, so the coming next() returns this
    // same line.
    std::size_t after = 0;
    return bytes_.substr(at_, lineEnd(after) - at_);
}

std::string joinLinesCrLf(const std::vector<std::string>& lines) {
    std::size_t total = 0;
    // Two more bytes per line for CR LF, which the last line gets as well, so the reserve is
    // exact: "a" and "b" take 6 bytes.
    for (const auto& l : lines)
        total += l.size() + 2;
    std::string out;
    out.reserve(total);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

} // namespace tk
