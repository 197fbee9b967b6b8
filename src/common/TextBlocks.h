// Big blocks that the long texts of a register's cells are packed into as the file is read:
// one block for a megabyte of names instead of a heap block for each, which costs a million
// allocations and their rounding on a federation's register. Cells made here borrow their
// bytes (CellText::borrowing), so the blocks go wherever those cells go: a grid keeps the
// blocks of the cells it took. A copy of the blocks is empty, as the copy of a cell owns its
// text.
#pragma once

#include "common/CellText.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace tk {

class TextBlocks {
  public:
    TextBlocks() = default;
    TextBlocks(const TextBlocks&) noexcept {}
    TextBlocks& operator=(const TextBlocks& other) noexcept;
    // A moved-from store starts again empty: its room left would be in blocks now the other's.
    TextBlocks(TextBlocks&& other) noexcept { take(std::move(other)); }
    TextBlocks& operator=(TextBlocks&& other) noexcept;
    ~TextBlocks() = default;

    // A cell of the text: a short one stands in the cell, a longer one is copied into the
    // current block and borrowed.
    CellText cell(std::string_view text);
    // Takes the other's blocks too; the cells that borrow from them may then come here.
    void take(TextBlocks&& other);
    bool empty() const { return blocks_.empty(); }

  private:
    // No blocks, and the next one small again.
    void clear() noexcept;

    static constexpr std::size_t kFirstBlock = std::size_t{4} << 10;
    static constexpr std::size_t kBlock = std::size_t{1} << 20;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr; // the room left in the last block
    std::size_t left_ = 0;
    std::size_t next_ = kFirstBlock; // the size of the next block
};

} // namespace tk
