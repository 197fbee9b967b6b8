// The program's name, version and desktop identity, and the text of its version box.
#pragma once

#include <string>

namespace tk {

// The build reads the version from this line too (the package's version).
inline constexpr const char* kProgramVersion = "1.00";
// The reverse-domain name of the desktop entry, the icon and the AppStream file.
inline constexpr const char* kDesktopId = "fi.tasokirjuri.Tasokirjuri";

// "Tasokirjuri 1.00": what --version prints.
std::string versionLine();

// The "Versio" box: name, version, the contact address when one is set, and the data folder
// (windows-1252, CR LF line breaks).
std::string versionBoxText(const std::string& contactAddress, const std::string& dataFolder);

} // namespace tk
