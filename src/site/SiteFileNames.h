// The names a file of the club's site goes by. The site knows each file by one path: bytes in
// windows-1252 with "/" between folders ("pelot/M\xE4ki+Pekka/index.html"), as its pages link
// to it (%E4) and as its manifest lists it. The web host is a Linux host that serves those
// bytes as its names, so the upload names every file by them, whatever computer it runs on.
// The folder on the director's computer names the file as that computer's file system wants:
// on Linux by the same bytes; on Windows in Unicode (the program's paths are UTF-8 there), so
// that Explorer shows "M\xE4ki+Pekka", and with the characters a Windows name cannot hold
// written as "%XX", so that a player called "Hyv\xE4 \"Paavo\"" still gets a page.
#pragma once

#include <string>
#include <string_view>

namespace tk {

enum class LocalNaming {
    Bytes,   // Linux: the site path's bytes as they stand
    Windows, // UTF-8 of the windows-1252 text, a name Windows refuses made safe
};

inline constexpr LocalNaming kThisComputersNaming =
#ifdef _WIN32
    LocalNaming::Windows;
#else
    LocalNaming::Bytes;
#endif

// The file's path below the site folder on this computer (or on the one `naming` names). Two
// different site paths never get the same local name.
std::string localSiteName(std::string_view sitePath, LocalNaming naming = kThisComputersNaming);

// The file's path below the remote folder on the web host: the site path's own bytes, the
// same from Linux and from Windows, as the pages' links reach them.
std::string remoteSiteName(std::string_view sitePath);

// A file of the built site in the folder `siteFolder` (the program's own form of a path).
std::string localSiteFile(const std::string& siteFolder, std::string_view sitePath,
                          LocalNaming naming = kThisComputersNaming);

} // namespace tk
