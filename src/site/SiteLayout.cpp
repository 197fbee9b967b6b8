#include "site/SiteLayout.h"

#include "series/SeriesPageWriter.h"
#include "site/SiteText.h"

#include <algorithm>

namespace tk {

namespace {

bool hasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

bool isFolderName(std::string_view s) {
    return !s.empty() && s != "." && s != ".." && s.find('/') == std::string_view::npos &&
           s.find('\\') == std::string_view::npos && !hasControl(s);
}

// The link's path read from "sivut/", its "." and ".." taken away; nullopt when it climbs
// above the site's root.
std::optional<std::vector<std::string>> resolvedFromPagesFolder(std::string_view link) {
    std::vector<std::string> segments = {kSitePagesFolder}; // the series page's own folder
    std::size_t at = 0;
    while (at <= link.size()) {
        const std::size_t end = std::min(link.find('/', at), link.size());
        const std::string_view part = link.substr(at, end - at);
        if (part == "..") {
            if (segments.empty())
                return std::nullopt;
            segments.pop_back();
        } else if (!part.empty() && part != ".") {
            segments.emplace_back(part);
        }
        at = end + 1;
    }
    return segments;
}

} // namespace

std::string PlayerPageAddress::path() const {
    std::string out;
    for (const auto& f : folders)
        out += f + "/";
    return out + kSiteIndex;
}

bool isStaticLinkPrefix(std::string_view linkPrefix) {
    if (linkPrefix.empty() || linkPrefix.front() == '/' ||
        linkPrefix.find_first_of("?#:\\") != std::string_view::npos || hasControl(linkPrefix))
        return false;
    // The prefix alone must stay within the site; a name can only add to its last segment.
    return resolvedFromPagesFolder(std::string(linkPrefix) + "x").has_value();
}

std::optional<PlayerPageAddress> playerPageAddress(std::string_view linkPrefix,
                                                   std::string_view name) {
    PlayerPageAddress address;
    address.reachedBySeriesLinks = isStaticLinkPrefix(linkPrefix);
    const std::string prefix(address.reachedBySeriesLinks ? linkPrefix : kStaticLinkPrefix);
    const std::string link = prefix + encodeLinkName(name);
    // The name must name a place of its own, not the prefix's folder or the one above it.
    const std::string_view last = std::string_view(link).substr(link.rfind('/') + 1);
    if (last.empty() || last == "." || last == "..")
        return std::nullopt;
    const auto segments = resolvedFromPagesFolder(link);
    if (!segments || segments->empty())
        return std::nullopt;
    for (const auto& s : *segments) {
        std::string folder;
        if (!decodePercent(s, folder) || !isFolderName(folder))
            return std::nullopt;
        address.folders.push_back(std::move(folder));
    }
    return address;
}

std::optional<std::string> sitePagePath(std::string_view fileName) {
    if (!isFolderName(fileName) || fileName.front() == '.')
        return std::nullopt;
    return std::string(kSitePagesFolder) + "/" + std::string(fileName);
}

} // namespace tk
