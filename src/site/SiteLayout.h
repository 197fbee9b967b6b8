// Where each file of the club's site stands, as paths below the site's root with "/" between
// folders: the index at the root, the tournament and series pages in "sivut/", and a page per
// player at the address the series page's player links reach from "sivut/" on a plain static
// host, which serves a folder's "index.html" for the folder's address.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

inline constexpr const char* kSiteIndex = "index.html";
inline constexpr const char* kSitePagesFolder = "sivut";
// The link prefix `pelopolku` for player pages on a static host: "../pelot/" + name from a
// page in "sivut/" is the folder "pelot/<name>/".
inline constexpr const char* kStaticLinkPrefix = "../pelot/";

// A player page's place: the folders down to it (its page is their "index.html").
struct PlayerPageAddress {
    std::vector<std::string> folders; // bytes as the host names them, windows-1252
    // True when the series page's links with the given prefix reach this page; false when
    // the prefix points elsewhere (a server script, another host) and the page stands where
    // kStaticLinkPrefix would put it.
    bool reachedBySeriesLinks = false;
    std::string path() const; // "pelot/Virtanen+Matti/index.html"
};

// True when links made with the prefix reach files of the site itself: no query, fragment,
// scheme or host, not from the host's root, never above the site's root.
bool isStaticLinkPrefix(std::string_view linkPrefix);

// The page of a player whose series link is prefix + encodeLinkName(name), read as the host
// reads it: "+" stays "+", "%E4" is the byte E4. nullopt when no file could stand there (the
// name holds "/" or a control character, or is "." or "..").
std::optional<PlayerPageAddress> playerPageAddress(std::string_view linkPrefix,
                                                   std::string_view name);

// A tournament or series page's copy: "sivut/<file name>". nullopt for a name a site cannot
// hold safely (empty, hidden, with "/" or "\" or a control character).
std::optional<std::string> sitePagePath(std::string_view fileName);

} // namespace tk
