// Comparisons and line scans over text views that allocate nothing: the register's sort,
// duplicate check and type-ahead compare whole registers, and big files are read line by
// line in place. Lower-casing follows the fixed table of Text.h.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tk {

namespace detail {
// The fixed lower-case table: A-Z, À-Þ except ×, Š Œ Ž Ÿ.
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

inline unsigned char foldedByte(char c) {
    return detail::kLowerTable[static_cast<unsigned char>(c)];
}

// compareBytes, == and starts_with of lower-cased copies, folding byte by byte instead.
inline int compareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t k = 0; k < n; ++k) {
        const unsigned char x = foldedByte(a[k]);
        const unsigned char y = foldedByte(b[k]);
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
        if (foldedByte(text[k]) != foldedByte(prefix[k]))
            return false;
    return true;
}
inline bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && startsWithNoCase(a, b);
}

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

} // namespace tk
