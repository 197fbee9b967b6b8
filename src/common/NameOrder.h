// The order of names as the player lists sort them (the fixed case fold, byte by byte), for
// a million names: each name's first folded bytes are made once, then the names are spread by
// one byte at a time, so the work grows with the names and the bytes that tell them apart.
#pragma once

#include "common/CellText.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace tk {

class ScratchSpace;

// Order of a stable sort of the names: the sorted run's i-th name is names[order[i]].
std::vector<int> stableNameOrder(const std::vector<std::string_view>& names);
// The same, its records kept in `space`, which a next pass of the same job may take over.
std::vector<int> stableNameOrder(const std::vector<std::string_view>& names, ScratchSpace& space);

// Names that stand in cells: `count` of them, each `stride` cells after the one before (a
// column of a grid's store), read there by a sort of a million of them rather than first
// copied out as views.
struct CellColumn {
    const CellText* first = nullptr;
    std::size_t stride = 1;
    std::size_t count = 0;

    std::size_t size() const { return count; }
    std::string_view operator[](std::size_t i) const { return first[i * stride].view(); }
};

std::vector<int> stableNameOrder(const CellColumn& names);
std::vector<int> stableNameOrder(const CellColumn& names, ScratchSpace& space);

} // namespace tk
