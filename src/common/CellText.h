// One grid cell's text in 12 bytes instead of a std::string's 32: a register holds three cells
// for each player, and a million players are read whole into the lists. Up to 11 bytes (a
// rating, most clubs) stand in the cell itself; a longer text has a block of its own, exactly
// its size, and the cell keeps where it is and how long.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tk {

class CellText {
  public:
    // The longest text that stands in the cell itself.
    static constexpr std::size_t kInlineMost = 11;
    // The longest text a cell may borrow from a block: a cell keeps its size in three bytes.
    static constexpr std::size_t kBorrowMost = (std::size_t{1} << 24) - 2;

    CellText() noexcept { clearInline(); }
    explicit CellText(std::string_view text) { assign(text); }
    CellText(const CellText& other) { assign(other.view()); }
    CellText(CellText&& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.clearInline();
    }
    CellText& operator=(const CellText& other) {
        if (this != &other)
            *this = other.view();
        return *this;
    }
    CellText& operator=(CellText&& other) noexcept {
        if (this != &other) {
            release();
            std::memcpy(bytes_, other.bytes_, sizeof bytes_);
            other.clearInline();
        }
        return *this;
    }
    CellText& operator=(std::string_view text);
    ~CellText() { release(); }

    // A text of more than kInlineMost bytes whose bytes stand in a block that a TextBlocks owns:
    // the cell borrows them and frees nothing. Only a grid that keeps that block holds such cells.
    // `size` is over kInlineMost and at most kBorrowMost.
    static CellText borrowing(const char* data, std::size_t size) noexcept {
        CellText cell;
        cell.point(data, size, kBorrowed);
        return cell;
    }
    std::string_view view() const noexcept {
        if (outside())
            return {heapData(), heapSize()};
        return {bytes_, static_cast<std::size_t>(bytes_[kTag])};
    }
    bool empty() const noexcept { return view().empty(); }
    // Copies the text to `to`, which has room for its size and for at least 12 bytes, and
    // returns its size: a short text goes as one fixed 12-byte copy, with no call made for it.
    std::size_t copyTo(char* to) const noexcept { return copyTo(to, view()); }
    // copyTo for a writer that has taken the cell's view() already (to size a line of
    // several cells), so that the cell is not looked at again: the same copies, from `text`,
    // which must be this cell's view().
    std::size_t copyTo(char* to, std::string_view text) const noexcept {
        if (text.data() == bytes_) { // in the cell: one fixed copy of the whole cell
            std::memcpy(to, bytes_, sizeof bytes_);
            return text.size();
        }
        // Outside, longer than 11 bytes: fixed copies, the last one overlapping the one
        // before, never reading past the text's end nor writing past it.
        const char* from = text.data();
        const std::size_t size = text.size();
        if (size < 16) {
            std::memcpy(to, from, 8);
            std::memcpy(to + size - 8, from + size - 8, 8);
            return size;
        }
        for (std::size_t i = 0; i + 16 < size; i += 16)
            std::memcpy(to + i, from + i, 16);
        std::memcpy(to + size - 16, from + size - 16, 16);
        return size;
    }
    // Asks the processor to fetch a text on the heap before it is read.
    void prefetch() const noexcept {
        if (outside())
            __builtin_prefetch(heapData());
    }
    std::size_t size() const noexcept {
        return outside() ? heapSize() : static_cast<std::size_t>(bytes_[kTag]);
    }
    void clear() noexcept {
        release();
        clearInline();
    }

  private:
    // Inline: bytes 0-10 the text, byte 11 its length. Outside: bytes 0-7 where the text
    // is, 8-10 its size, byte 11 kHeap or kBorrowed. A heap text too long for three bytes
    // of size (kHugeSize) starts its block with its size as eight bytes, the text after.
    static constexpr std::size_t kTag = 11;
    static constexpr std::size_t kAt = 8;
    static constexpr std::uint32_t kHugeSize = 0xffffff;
    static constexpr char kHeap = static_cast<char>(0x80);
    static constexpr char kBorrowed = static_cast<char>(0x81); // in a TextBlocks block

    bool onHeap() const noexcept { return bytes_[kTag] == kHeap; }
    bool outside() const noexcept { return bytes_[kTag] == kHeap || bytes_[kTag] == kBorrowed; }
    char* block() const noexcept {
        char* data = nullptr;
        std::memcpy(&data, bytes_, sizeof data);
        return data;
    }
    // Bytes 8-11 read as one word, the tag's byte masked off: a read of the three bytes alone
    // would be pieced together on the stack, and the processor then stalls on every read.
    std::uint32_t size24() const noexcept {
        std::uint32_t word = 0;
        std::memcpy(&word, bytes_ + kAt, sizeof word);
        if constexpr (std::endian::native == std::endian::big)
            return word >> 8;
        return word & 0xffffff;
    }
    char* heapData() const noexcept {
        return size24() == kHugeSize ? block() + sizeof(std::uint64_t) : block();
    }
    std::size_t heapSize() const noexcept {
        const std::uint32_t size = size24();
        if (size != kHugeSize)
            return size;
        std::uint64_t huge = 0;
        std::memcpy(&huge, block(), sizeof huge);
        return static_cast<std::size_t>(huge);
    }
    void point(const char* data, std::size_t size, char tag) noexcept {
        std::memcpy(bytes_, &data, sizeof data);
        const std::uint32_t size24 =
            size < kHugeSize ? static_cast<std::uint32_t>(size) : kHugeSize;
        const auto tag8 = static_cast<std::uint32_t>(static_cast<unsigned char>(tag));
        std::uint32_t word = size24 | tag8 << 24;
        if constexpr (std::endian::native == std::endian::big)
            word = size24 << 8 | tag8;
        std::memcpy(bytes_ + kAt, &word, sizeof word);
    }
    void clearInline() noexcept { bytes_[kTag] = 0; }
    void release() noexcept {
        if (onHeap())
            delete[] block();
    }
    void assign(std::string_view text);

    alignas(4) char bytes_[12];
};

static_assert(sizeof(CellText) == 12);

} // namespace tk
