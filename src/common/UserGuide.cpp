/*
 * Joins the candidate paths to the program folder and lets the caller's `exists` pick the first
 * hit.
 */
#include "common/UserGuide.h"

namespace tk {

// For "/usr/bin/" the first place is "/usr/bin/../share/doc/tasokirjuri/kayttoohje.html".
std::vector<std::string> userGuidePlaces(const std::string& programFolder) {
    return {programFolder + "../share/doc/tasokirjuri/" + kUserGuideName,
            programFolder + kUserGuideName};
}

std::string findUserGuide(const std::string& programFolder,
                          const std::function<bool(const std::string&)>& exists) {
    for (const std::string& place : userGuidePlaces(programFolder))
        if (exists(place))
            return place;
    return "";
}

} // namespace tk
