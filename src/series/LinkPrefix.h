// The link prefix of the series page's player names: a published page must not carry a link
// that runs code, so the prefix is a web address or a relative one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tk {

// The refusal of a prefix that is no http:, https: or relative address; nullopt when the
// prefix may be used (an empty one too: the names are then written without links).
std::optional<std::string> linkPrefixRefusal(std::string_view prefix);

} // namespace tk
