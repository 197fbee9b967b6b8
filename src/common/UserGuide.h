// Where the user guide "kayttoohje.html" stands for a program file in a given folder: the
// Debian package puts it in <prefix>/share/doc/tasokirjuri/ beside <prefix>/bin/, the build
// tree copies it to build/share/doc/tasokirjuri/ beside build/src/, and the Windows installer
// puts it beside the program.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tk {

inline constexpr const char* kUserGuideName = "kayttoohje.html";

// The places to look, in order; `programFolder` ends in "/".
std::vector<std::string> userGuidePlaces(const std::string& programFolder);

// The first place where `exists` finds the guide; "" when there is none.
std::string findUserGuide(const std::string& programFolder,
                          const std::function<bool(const std::string&)>& exists);

} // namespace tk
