// The list of a built site's files with the hash of each: kept in the site folder, so that a
// second build knows what it wrote before, and on the web host beside the uploaded files, so
// that an upload sends only what differs from what the host holds.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// The manifest's own name, in the site folder and in the remote folder. It is no page of the
// site and is never listed in itself.
inline constexpr const char* kSiteManifest = ".tasokirjuri-sivusto";

struct ManifestEntry {
    std::string hash; // contentHash of the file
    std::uint64_t size = 0;
    bool operator==(const ManifestEntry&) const = default;
};

using SiteManifest = std::map<std::string, ManifestEntry>; // by path below the site's root

// A first line that names the format, then one line per file: hash, size and path, separated
// by single blanks (the path runs to the line's end), CR LF.
std::string writeManifest(const SiteManifest& manifest);
// nullopt when the bytes are no manifest or a line cannot be read (a hand-edited or cut file
// is then treated as if there were none: everything is sent or written again).
std::optional<SiteManifest> readManifest(std::string_view bytes);

// True when a path from a manifest may be used below a site's root: relative, no "." or ".."
// segment, no empty segment, no "\" or control byte. Paths read from a remote manifest are
// checked before anything is removed at them.
bool isSafeSitePath(std::string_view path);

// What an upload does: the parent folders of the files it sends (shallowest first), the files
// whose hash differs from the remote manifest's, and the files the remote manifest lists
// that the site no longer has.
struct UploadPlan {
    std::vector<std::string> folders;
    std::vector<std::string> send;
    std::vector<std::string> remove;
    std::uint64_t sendBytes = 0;
    bool empty() const { return send.empty() && remove.empty(); }
};

UploadPlan planUpload(const SiteManifest& local, const SiteManifest& remote);

// The name a file is written under before it is renamed into place: hidden, beside the target
// ("pelot/X/.tk-lahetys-index.html").
std::string uploadTempPath(const std::string& path);
inline constexpr const char* kUploadTempPrefix = ".tk-lahetys-";

} // namespace tk
