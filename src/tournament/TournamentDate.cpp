// The tournament date check.
#include "tournament/TournamentDate.h"

#include "common/Numbers.h"

namespace tk {

namespace {

// A piece of the text; characters beyond its end are absent, so a short text gives a short
// or empty piece, which then fails as a number.
std::int32_t numberAt(std::string_view text, std::size_t from, std::size_t length) {
    if (from >= text.size())
        return kokonaisluvuksi("");
    return kokonaisluvuksi(text.substr(from, length));
}

bool within(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
}

} // namespace

bool dateIsValid(std::string_view paivays) {
    return within(numberAt(paivays, 0, 2), 1, 31) && within(numberAt(paivays, 3, 2), 1, 12) &&
           within(numberAt(paivays, 6, 4), 2000, 2040);
}

} // namespace tk

namespace tk {

std::string dateRefusal(const std::string& typed) {
    const std::string what =
        typed.empty() ? "P\xE4iv\xE4m\xE4\xE4r\xE4 puuttuu" : typed + " ei kelpaa";
    return what + ": anna p\xE4iv\xE4m\xE4\xE4r\xE4 muodossa pp.kk.vvvv, esim. 02.01.2027";
}

} // namespace tk
