// Texts are std::string of windows-1252 bytes, one byte a character, as in the files.
// This file holds the code page tables, the fixed case tables and small text helpers.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// windows-1252 byte -> Unicode code point. Bytes that the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so every byte
// round-trips.
char32_t cp1252ToUnicode(unsigned char byte);
// Unicode code point -> windows-1252 byte, or -1 when the code page cannot hold it.
int unicodeToCp1252(char32_t cp);

// Appends one code point of the Basic Multilingual Plane as UTF-8.
void appendUtf8(std::string& out, char32_t cp);

// windows-1252 text <-> UTF-8 (used at the widget boundary only).
std::string cp1252ToUtf8(std::string_view text);
// False when some character has no windows-1252 byte; `out` then holds nothing useful.
bool utf8ToCp1252(std::string_view utf8, std::string& out);

namespace detail {
constexpr unsigned char lowerOf(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A:
        return 0x9A; // Š
    case 0x8C:
        return 0x9C; // Œ
    case 0x8E:
        return 0x9E; // Ž
    case 0x9F:
        return 0xFF; // Ÿ
    default:
        return c;
    }
}
inline constexpr std::array<unsigned char, 256> kLowerTable = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = lowerOf(static_cast<unsigned char>(c));
    return table;
}();
} // namespace detail

// Fixed case tables: A-Z, À-Þ except ×, Š Œ Ž Ÿ. The same result on every machine.
inline unsigned char lowerChar(unsigned char c) {
    return detail::kLowerTable[c];
}
unsigned char upperChar(unsigned char c);
std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);

// Byte-wise comparison (a prefix is the smaller): <0, 0, >0.
int compareBytes(std::string_view a, std::string_view b);

// The same comparisons on lower-cased texts, folding byte by byte as they go: the sort, the
// duplicate check and the type-ahead run them over whole registers and allocate nothing.
inline int compareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t k = 0; k < n; ++k) {
        const unsigned char x = lowerChar(static_cast<unsigned char>(a[k]));
        const unsigned char y = lowerChar(static_cast<unsigned char>(b[k]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}
inline bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t k = 0; k < prefix.size(); ++k)
        if (lowerChar(static_cast<unsigned char>(text[k])) !=
            lowerChar(static_cast<unsigned char>(prefix[k])))
            return false;
    return true;
}
inline bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && startsWithNoCase(a, b);
}

// Position of `needle` in `hay` ignoring case by the tables above, or npos.
std::size_t findNoCase(std::string_view hay, std::string_view needle, std::size_t from = 0);
bool containsNoCase(std::string_view hay, std::string_view needle);

// Replaces the first occurrence of `from` (if any) by `to`.
std::string replaceFirst(std::string text, std::string_view from, std::string_view to);
// Replaces every occurrence of `from` by `to`.
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

// Calls f(line) for every line that splitLines would give, as views into the bytes.
template <class F> void forEachLine(std::string_view bytes, F&& f) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        f(bytes.substr(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        f(bytes.substr(start));
}

// Splits file bytes into lines. CR LF, LF and a lone CR all end a line; a final line
// without an ending still counts, and a final ending adds no empty line.
std::vector<std::string> splitLines(std::string_view bytes);
// Joins lines, each followed by CR LF.
std::string joinLinesCrLf(const std::vector<std::string>& lines);

} // namespace tk
