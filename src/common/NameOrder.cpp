#include "common/NameOrder.h"

#include "common/TextViews.h"

#include <algorithm>
#include <cstdint>

namespace tk {

namespace {

// The first 16 lower-cased bytes of a name as two numbers, zero-padded: comparing them
// decides most comparisons of names from one compact array, without visiting the names.
// Equal numbers do not mean equal names ("ab" and "ab\0"); the names then decide.
struct SortKey {
    std::uint64_t high = 0, low = 0;
    int index = 0;
};

std::uint64_t foldedWord(std::string_view name, std::size_t from) {
    std::uint64_t word = 0;
    for (std::size_t k = from; k < from + 8; ++k)
        word = word << 8 | (k < name.size() ? foldedByte(name[k]) : 0);
    return word;
}

} // namespace

std::vector<int> stableNameOrder(const std::vector<std::string_view>& names) {
    std::vector<SortKey> keys(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        keys[i] = {foldedWord(names[i], 0), foldedWord(names[i], 8), static_cast<int>(i)};
    std::stable_sort(keys.begin(), keys.end(), [&names](const SortKey& a, const SortKey& b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        return compareNoCase(names[static_cast<std::size_t>(a.index)],
                             names[static_cast<std::size_t>(b.index)]) < 0;
    });
    std::vector<int> order(names.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        order[i] = keys[i].index;
    return order;
}

} // namespace tk
