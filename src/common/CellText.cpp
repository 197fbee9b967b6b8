#include "common/CellText.h"

namespace tk {

void CellText::assign(std::string_view text) {
    if (text.size() <= kInlineMost) {
        if (!text.empty())
            std::memcpy(bytes_, text.data(), text.size());
        bytes_[kTag] = static_cast<char>(text.size());
        return;
    }
    // Sixteen megabytes or more: the size goes before the text in its block.
    const std::uint64_t size = text.size();
    const std::size_t front = size < kHugeSize ? 0 : sizeof size;
    char* data = new char[front + text.size()];
    if (front != 0)
        std::memcpy(data, &size, sizeof size);
    std::memcpy(data + front, text.data(), text.size());
    point(data, text.size(), kHeap);
}

CellText& CellText::operator=(std::string_view text) {
    // The text may be a view of this cell's own bytes: copied before they go.
    if (text.size() <= kInlineMost) {
        char copy[kInlineMost];
        if (!text.empty())
            std::memcpy(copy, text.data(), text.size());
        release();
        assign(std::string_view(copy, text.size()));
        return *this;
    }
    // The new block is filled before the move frees the old one, so a view of this cell stays
    // readable and a failed allocation leaves the cell unchanged.
    CellText made(text);
    *this = std::move(made);
    return *this;
}

} // namespace tk
