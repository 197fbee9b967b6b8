/*
 * Builds the version line and the version box text from kProgramVersion, so both show the same
 * number; an empty contact address drops its paragraph.
 */
#include "common/ProgramInfo.h"

namespace tk {

std::string versionLine() {
    return std::string("Tasokirjuri ") + kProgramVersion;
}

std::string versionBoxText(const std::string& contactAddress, const std::string& dataFolder) {
    std::string text = std::string("Tasokirjuri\r\n\r\nVersio ") + kProgramVersion;
    if (!contactAddress.empty())
        text += "\r\n\r\nEmail: " + contactAddress;
    text += "\r\n\r\nTiedot kansiossa: " + dataFolder;
    return text;
}

} // namespace tk
