// Settings of the program that are fixed in the code: the window font.
#pragma once

#include <QFont>
#include <string>

namespace tk {

// MS Sans Serif 8 pt where the machine has it, a similar sans-serif font elsewhere.
QFont windowFont();
// Maps the Windows font names the windows ask for to fonts a Linux desktop has.
void installFontSubstitutes();

} // namespace tk
