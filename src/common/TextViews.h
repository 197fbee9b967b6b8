// Comparisons and line scans over text views that allocate nothing: the register's sort,
// duplicate check and type-ahead compare whole registers, and big files are read line by
// line in place. Lower-casing follows the fixed table of Text.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
    std::size_t k = 0;
    // Bytes that are the same are the same folded: names in order share long beginnings,
    // passed over eight bytes at a time.
    for (; k + 8 <= n; k += 8) {
        std::uint64_t x = 0, y = 0;
        std::memcpy(&x, a.data() + k, 8);
        std::memcpy(&y, b.data() + k, 8);
        if (x != y)
            break;
    }
    for (; k < n; ++k) {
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
// one starts. A register's lines are short: their ends are looked for eight bytes at a time
// inline, with no call made. Past the first 64 bytes memchr takes over, as big files and the
// fuzzed readers have lines of any length.
inline std::size_t lineEndAt(std::string_view bytes, std::size_t at, std::size_t& after) {
    const char* data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t i = at;
    // A byte equal to CR or LF makes its xor zero, which the borrow of the subtraction shows
    // in that byte's high bit.
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const std::size_t wordsEnd = size - at > 64 ? at + 64 : size;
    for (; i + 8 <= wordsEnd; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + i, 8);
        const std::uint64_t lf = word ^ (ones * '\n'), cr = word ^ (ones * '\r');
        if ((((lf - ones) & ~lf) | ((cr - ones) & ~cr)) & highs)
            break;
    }
    if (i + 8 > wordsEnd) {
        while (i < wordsEnd && data[i] != '\n' && data[i] != '\r')
            ++i;
        if (i == wordsEnd && i < size) { // a long line
            const void* lf = std::memchr(data + i, '\n', size - i);
            const std::size_t scan =
                lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) - i : size - i;
            const void* cr = std::memchr(data + i, '\r', scan);
            const char* stop = static_cast<const char*>(cr ? cr : lf);
            i = stop ? static_cast<std::size_t>(stop - data) : size;
        }
    } else {
        while (data[i] != '\n' && data[i] != '\r')
            ++i; // the word holds one
    }
    if (i == size) {
        after = size;
        return size;
    }
    after = i + 1;
    if (data[i] == '\r' && after < size && data[after] == '\n')
        ++after;
    return i;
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
