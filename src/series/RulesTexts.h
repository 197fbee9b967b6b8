// The default rules texts that "Luo uusi kokonaiskilpailu" puts into the footer: one for the
// rapid-chess league, one for the chain competition. 17 lines each, every line (the last one
// too) ended by CR LF as a memo holds its lines, so the footer block of the series page closes
// on a line of its own and reads back byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace tk {

extern const std::string_view kLiigaRules; // memo `liiga`, kind 0
extern const std::string_view kKetjuRules; // memo `ketju`, kind 1

// The rules text of a kind for a series of `legs` legs of which `counted` count: the league's
// "Pelataan 8 osakilpailua, joista 4 parasta" and the chain's "Pelataan 6 osakilpailua" and
// "nelj\xE4 kunkin parasta" carry the series' own numbers. The stock texts are those of 8/4 and
// 6/4; any other kind gives "".
std::string rulesText(int kind, int legs, int counted);

// Replaces a footer that is still one of the rules texts (any kind, any numbers) by the text of
// its kind for these numbers; a footer the director edited is left as it is.
void followRulesNumbers(std::string& footer, int legs, int counted);

} // namespace tk
