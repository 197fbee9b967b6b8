// Comparisons and line scans over text views that allocate nothing: the register's sort,
// duplicate check and type-ahead compare whole registers, and big files are read line by
// line in place. Lower-casing follows the fixed table of Text.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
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

// Where the line starting at `at` ends (CR LF, LF or a lone CR), and in `after` where the next
// one starts. The line ends are found by memchr rather than byte by byte: big files and the
// fuzzed readers split every byte of a page.
inline std::size_t lineEndAt(std::string_view bytes, std::size_t at, std::size_t& after) {
    const char* begin = bytes.data() + at;
    const std::size_t left = bytes.size() - at;
    const void* lf = std::memchr(begin, '\n', left);
    const std::size_t scan =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : left;
    const void* cr = std::memchr(begin, '\r', scan);
    const char* stop = static_cast<const char*>(cr ? cr : lf);
    if (stop == nullptr) {
        after = bytes.size();
        return bytes.size();
    }
    const std::size_t end = static_cast<std::size_t>(stop - bytes.data());
    after = end + 1;
    if (*stop == '\r' && after < bytes.size() && bytes[after] == '\n')
        ++after;
    return end;
}

// Calls f(line) for every line that splitLines would give, as views into the bytes.
template <class F> void forEachLine(std::string_view bytes, F&& f) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t after = 0;
        const std::size_t end = lineEndAt(bytes, at, after);
        f(bytes.substr(at, end - at));
        at = after;
    }
}

// Calls f(block) for the bytes a block of whole lines at a time, each about `blockSize` bytes
// or a line longer: the same cut as a file read a chunk at a time, never between the CR and
// LF of a line end.
template <class F> void forEachBlockOfText(std::string_view bytes, std::size_t blockSize, F&& f) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = at + blockSize < bytes.size() ? at + blockSize : bytes.size();
        while (end < bytes.size() && bytes[end - 1] != '\n' &&
               !(bytes[end - 1] == '\r' && bytes[end] != '\n'))
            ++end;
        f(bytes.substr(at, end - at));
        at = end;
    }
}

} // namespace tk
