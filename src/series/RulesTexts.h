// The default rules texts that "Luo uusi kokonaiskilpailu" puts into the footer: one for the
// rapid-chess league, one for the chain competition. 17 lines each, every line (the last one
// too) ended by CR LF as a memo holds its lines, so the footer block of the series page closes
// on a line of its own and reads back byte for byte.
#pragma once

#include <string_view>

namespace tk {

extern const std::string_view kLiigaRules; // memo `liiga`, kind 0
extern const std::string_view kKetjuRules; // memo `ketju`, kind 1

} // namespace tk
