/*
 * Keeps both item lists as statics built on first use and handed out by reference, with one lookup
 * serving either.
 */
#include "page/RoundItems.h"

namespace tk {

const std::vector<std::string>& fullRoundItems() {
    static const std::vector<std::string> items{"1", "2"};
    return items;
}

const std::vector<std::string>& partialRoundItems() {
    static const std::vector<std::string> items{"5", "6", "7", "8", "9", "10", "11", "12"};
    return items;
}

int roundItemIndex(const std::vector<std::string>& items, std::string_view text) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Text is compared, not value: "7" gives 2 in the partial list, "07" gives -1.
        if (items[i] == text)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace tk
