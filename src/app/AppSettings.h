// Settings of the program that are fixed in the code: the contact address of the version
// box, the window font, the data folder, and the start-up order of the style settings.
#pragma once

#include <QFont>
#include <string>

namespace tk {

// The contact address shown in the "Versio" box.
inline constexpr const char* kContactAddress = "tasokirjuri@example.org";

// MS Sans Serif 8 pt where the machine has it, a similar sans-serif font elsewhere.
QFont windowFont();
// Maps the Windows font names the windows ask for to fonts a Linux desktop has.
void installFontSubstitutes();

// The folder of the data files, ending in "/": the program's own folder, or the per-user
// data folder where the program's folder cannot be written (an installed copy).
std::string dataFolder();

} // namespace tk
