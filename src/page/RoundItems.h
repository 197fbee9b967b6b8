// The items of the two round-count selectors of the top bar. A page's round count selects
// the item of the same text; a count that is no item leaves the selector without selection.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tk {

// `taysikierroksia`: full rounds, "1" and "2".
const std::vector<std::string>& fullRoundItems();
// `vajaakierroksia`: rounds of a partial round robin, "5" to "12".
const std::vector<std::string>& partialRoundItems();

// Index of the item that equals `text` exactly, or -1 (no selection).
int roundItemIndex(const std::vector<std::string>& items, std::string_view text);

} // namespace tk
