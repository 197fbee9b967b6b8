/*
 * Words the closing line of an upload in Finnish from the counts in its report, as windows-1252
 * bytes.
 */
#include "site/SiteUpload.h"

namespace tk {

namespace {

// Finnish has its own form for one: "1 tiedosto", but "0 tiedostoa" and "3 tiedostoa".
std::string filesText(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " tiedosto" : " tiedostoa");
}

std::string sizeText(std::uint64_t bytes) {
    // Kilobytes round up: 1023 stays "1023 t", 1024 gives "1 kt" and 1025 gives "2 kt".
    if (bytes < 1024)
        return std::to_string(bytes) + " t";
    return std::to_string((bytes + 1023) / 1024) + " kt";
}

} // namespace

std::string uploadSummary(const UploadReport& r) {
    std::string line;
    if (r.sent.empty() && r.removed.empty())
        line = "Palvelimella oli jo sivuston uusin versio; mit\xE4\xE4n ei l\xE4hetetty.";
    else
        line = "L\xE4hetettiin " + filesText(r.sent.size()) + " (" + sizeText(r.bytes) +
               "), poistettiin " + std::to_string(r.removed.size()) + ".";
    if (r.cancelled)
        line = "L\xE4hetys keskeytettiin. " + line +
               " Loput l\xE4hetet\xE4\xE4n seuraavalla kerralla.";
    return line;
}

} // namespace tk
