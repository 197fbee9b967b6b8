// The order of names as the player lists sort them (the fixed case fold, byte by byte), for
// hundreds of thousands of names: most comparisons are decided from a compact array of keys
// without visiting the names.
#pragma once

#include <string_view>
#include <vector>

namespace tk {

// Order of a stable sort of the names: the sorted run's i-th name is names[order[i]].
std::vector<int> stableNameOrder(const std::vector<std::string_view>& names);

} // namespace tk
