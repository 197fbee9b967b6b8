// The windows' font: MS Sans Serif 8 pt, or the nearest font a Linux desktop has.
#pragma once

#include <QFont>
#include <string>

namespace tk {

// MS Sans Serif 8 pt where the machine has it, a similar sans-serif font elsewhere.
QFont windowFont();
// Maps the Windows font names the windows ask for to fonts a Linux desktop has.
void installFontSubstitutes();

} // namespace tk
