// The tournament date check that guards the operations committing a tournament.
#pragma once

#include <string>
#include <string_view>

namespace tk {

// Shown when the date field is left with, or an operation meets, a date that fails the check.
inline constexpr const char* kDateMessage =
    "Aseta p\xE4iv\xE4m\xE4\xE4r\xE4 oikein (p\xE4iv\xE4.kuukausi.vuosi)";

// The date typed and the form the check takes, for the line at the bottom of the window:
// "2.1.2027 ei kelpaa: anna päivämäärä muodossa pp.kk.vvvv, esim. 02.01.2027".
std::string dateRefusal(const std::string& typed);

// True when the text reads pp.kk.vvvv: day 1-31 at characters 1-2, month 1-12 at 4-5 and a
// year 2000-2040 at 7-10. The separators are not looked at, and the day is not checked
// against the month.
bool dateIsValid(std::string_view paivays);

} // namespace tk
