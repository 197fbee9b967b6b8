#include "common/TextBlocks.h"

#include <algorithm>
#include <cstring>

namespace tk {

TextBlocks& TextBlocks::operator=(const TextBlocks& other) noexcept {
    // A grid given a copy holds copied cells, which own their texts: no cell borrows from
    // the blocks any more. A grid assigned to itself keeps its cells and so its blocks.
    if (this != &other)
        clear();
    return *this;
}

void TextBlocks::clear() noexcept {
    blocks_.clear();
    free_ = nullptr;
    left_ = 0;
    next_ = kFirstBlock;
}

CellText TextBlocks::cell(std::string_view text) {
    if (text.size() <= CellText::kInlineMost || text.size() > CellText::kBorrowMost)
        return CellText(text); // in the cell, or a text too long to borrow: its own block
    if (text.size() > kBlock / 4) {
        // A text this long (only a hand-made file has one) gets a block of its own, put
        // before the block being filled.
        auto own = std::make_unique_for_overwrite<char[]>(text.size());
        std::memcpy(own.get(), text.data(), text.size());
        const char* data = own.get();
        blocks_.insert(blocks_.empty() ? blocks_.end() : blocks_.end() - 1, std::move(own));
        return CellText::borrowing(data, text.size());
    }
    if (text.size() > left_) {
        // Blocks grow from small to a megabyte, so that a club's register of a few names
        // does not take (and hand back) a megabyte at every read.
        const std::size_t size = std::max(next_, text.size());
        next_ = std::min(next_ * 2, kBlock);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        free_ = blocks_.back().get();
        left_ = size;
    }
    char* at = free_;
    std::memcpy(at, text.data(), text.size());
    free_ += text.size();
    left_ -= text.size();
    return CellText::borrowing(at, text.size());
}

TextBlocks& TextBlocks::operator=(TextBlocks&& other) noexcept {
    if (this != &other) {
        clear();
        take(std::move(other));
    }
    return *this;
}

void TextBlocks::take(TextBlocks&& other) {
    // The other's last block, where its room left is, stays the last one here, so that the
    // room goes on being used: a store moved whole fills on where it stood.
    if (blocks_.empty()) {
        blocks_ = std::move(other.blocks_);
        free_ = other.free_;
        left_ = other.left_;
        next_ = other.next_;
    } else {
        for (auto& block : other.blocks_)
            blocks_.push_back(std::move(block));
    }
    other.clear();
}

} // namespace tk
