/*
 * Stores text in the cell or in a heap block, with byte 15 telling which. assign() overwrites the
 * bytes and frees nothing, so a cell that may own a block has to be released first.
 */
#include "common/CellText.h"

#include <limits>
#include <stdexcept>

namespace tk {

void CellText::assign(std::string_view text) {
    if (text.size() <= kInlineMost) {
        if (!text.empty())
            std::memcpy(bytes_, text.data(), text.size());
        bytes_[kTag] = static_cast<char>(text.size());
        return;
    }
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("cell text over 4 GB");
    char* data = new char[text.size()];
    std::memcpy(data, text.data(), text.size());
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(bytes_, &data, sizeof data);
    std::memcpy(bytes_ + sizeof data, &size, sizeof size);
    bytes_[kTag] = kHeap;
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
