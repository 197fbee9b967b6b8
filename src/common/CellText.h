// One grid cell's text in 16 bytes instead of a std::string's 32: a register holds three cells
// for each player, and a million players are read whole into the lists. Up to 15 bytes stand
// in the cell itself; a longer text has a block of its own, exactly its size.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace tk {

class CellText {
  public:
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

    // A text of more than 15 bytes whose bytes stand in a block that a TextBlocks owns: the
    // cell borrows them and frees nothing. Only a grid that keeps that block holds such cells.
    static CellText borrowing(const char* data, std::size_t size) noexcept {
        CellText cell;
        std::memcpy(cell.bytes_, &data, sizeof data);
        const auto size32 = static_cast<std::uint32_t>(size);
        std::memcpy(cell.bytes_ + sizeof data, &size32, sizeof size32);
        cell.bytes_[kTag] = kBorrowed;
        return cell;
    }
    std::string_view view() const noexcept {
        if (outside())
            return {heapData(), heapSize()};
        return {bytes_, static_cast<std::size_t>(bytes_[kTag])};
    }
    bool empty() const noexcept { return view().empty(); }
    // Copies the text to `to`, which has room for its size and for at least 16 bytes, and
    // returns its size: a short text goes as one fixed 16-byte copy, with no call made for it.
    std::size_t copyTo(char* to) const noexcept {
        if (outside()) {
            // A text on the heap is longer than 15 bytes: 16-byte copies, the last one
            // overlapping the one before, never read past its end.
            const char* from = heapData();
            const std::size_t size = heapSize();
            for (std::size_t i = 0; i + 16 < size; i += 16)
                std::memcpy(to + i, from + i, 16);
            std::memcpy(to + size - 16, from + size - 16, 16);
            return size;
        }
        std::memcpy(to, bytes_, sizeof bytes_);
        return static_cast<std::size_t>(bytes_[kTag]);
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
    static constexpr std::size_t kTag = 15;        // inline: the length; on the heap: kHeap
    static constexpr std::size_t kInlineMost = 15; // bytes 0-14
    static constexpr char kHeap = static_cast<char>(0x80);
    static constexpr char kBorrowed = static_cast<char>(0x81); // in a TextBlocks block

    bool onHeap() const noexcept { return bytes_[kTag] == kHeap; }
    bool outside() const noexcept { return bytes_[kTag] == kHeap || bytes_[kTag] == kBorrowed; }
    char* heapData() const noexcept {
        char* data = nullptr;
        std::memcpy(&data, bytes_, sizeof data);
        return data;
    }
    std::size_t heapSize() const noexcept {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes_ + sizeof(char*), sizeof size);
        return size;
    }
    void clearInline() noexcept { bytes_[kTag] = 0; }
    void release() noexcept {
        if (onHeap())
            delete[] heapData();
    }
    void assign(std::string_view text);

    alignas(8) char bytes_[16];
};

static_assert(sizeof(CellText) == 16);

} // namespace tk
