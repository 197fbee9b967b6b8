/*
 * Turns the list of a site's files into text and back, and compares two such lists to plan an
 * upload. Reading is all or nothing: one bad line gives nullopt, so a caller gets no half-read
 * list. Paths are checked while reading, before a caller can act on them. The planning works on
 * the two maps alone and touches no file.
 */
#include "site/SiteManifest.h"

#include <algorithm>
#include <set>

namespace tk {

namespace {

// The reader compares the whole line, so a list with another number at the end is refused.
constexpr std::string_view kFirstLine = "tasokirjuri-sivusto 1";

// Hashes are compared as text, so only the lower-case form is accepted.
bool isHash(std::string_view h) {
    return h.size() == 64 && std::all_of(h.begin(), h.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::optional<std::uint64_t> sizeOf(std::string_view text) {
    // Nineteen digits are at most 9999999999999999999, which is below 2^64, so the sum below
    // cannot overflow.
    if (text.empty() || text.size() > 19 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t n = 0;
    for (const char c : text)
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    return n;
}

} // namespace

// The map is sorted by path, so equal manifests give equal bytes.
std::string writeManifest(const SiteManifest& manifest) {
    std::string out = std::string(kFirstLine) + "\r\n";
    for (const auto& [path, entry] : manifest)
        out += entry.hash + " " + std::to_string(entry.size) + " " + path + "\r\n";
    return out;
}

std::optional<SiteManifest> readManifest(std::string_view bytes) {
    SiteManifest manifest;
    bool first = true;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos)
            return std::nullopt; // a cut file: its last line never ended
        std::string_view line = bytes.substr(at, end - at);
        at = end + 1;
        // Lines that end in LF alone are read as well.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (first) {
            if (line != kFirstLine)
                return std::nullopt;
            first = false;
            continue;
        }
        const std::size_t gap1 = line.find(' ');
        // Only the first two blanks split the line, so a path may hold blanks itself: "H 12
        // pelot/A B.html" gives "H", "12" and "pelot/A B.html". Without a first blank, npos is
        // carried on to the test below.
        const std::size_t gap2 = gap1 == std::string_view::npos ? gap1 : line.find(' ', gap1 + 1);
        if (gap2 == std::string_view::npos)
            return std::nullopt;
        const std::string_view hash = line.substr(0, gap1);
        const auto size = sizeOf(line.substr(gap1 + 1, gap2 - gap1 - 1));
        const std::string_view path = line.substr(gap2 + 1);
        if (!isHash(hash) || !size || !isSafeSitePath(path))
            return std::nullopt;
        // A path listed twice keeps its last entry.
        manifest[std::string(path)] = ManifestEntry{std::string(hash), *size};
    }
    // Empty input is no manifest, while the first line alone is a valid, empty one.
    if (first)
        return std::nullopt;
    return manifest;
}

bool isSafeSitePath(std::string_view path) {
    if (path.empty() || path == kSiteManifest)
        return false;
    std::size_t at = 0;
    // The "<=" gives "a/" one more round with an empty last part, which refuses the path.
    while (at <= path.size()) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string_view part = path.substr(at, end - at);
        if (part.empty() || part == "." || part == "..")
            return false;
        at = end + 1;
    }
    return std::none_of(path.begin(), path.end(), [](char c) {
        return c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

UploadPlan planUpload(const SiteManifest& local, const SiteManifest& remote) {
    UploadPlan plan;
    std::set<std::string> folders;
    for (const auto& [path, entry] : local) {
        const auto there = remote.find(path);
        // Both hash and size must match for a file to be skipped.
        if (there != remote.end() && there->second == entry)
            continue;
        plan.send.push_back(path);
        plan.sendBytes += entry.size;
        // "pelot/X/index.html" adds "pelot" and "pelot/X"; the set keeps each folder once however
        // many files share it.
        for (std::size_t slash = path.find('/'); slash != std::string::npos;
             slash = path.find('/', slash + 1))
            folders.insert(path.substr(0, slash));
    }
    for (const auto& [path, entry] : remote)
        if (!local.contains(path))
            plan.remove.push_back(path);
    plan.folders.assign(folders.begin(), folders.end());
    // "a" sorts before "a/b", so a parent folder always comes before its children.
    return plan;
}

std::string uploadTempPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // A path without "/" gets the prefix at its very start.
    const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameAt) + kUploadTempPrefix + path.substr(nameAt);
}

} // namespace tk
