/*
 * Brings a folder on disk in line with a built site and reads it back for an upload.
 * writeSiteFolder takes the earlier build's manifest first, writes the files that differ, removes
 * those that only the earlier manifest lists, and replaces the manifest last. A throw on the way
 * therefore leaves the old list in place for the next build. Files are known by site path
 * throughout and get this computer's own name only where the disk is touched.
 */
#include "site/SiteFolder.h"

#include "common/Errors.h"
#include "common/FileIO.h"
#include "common/System.h"
#include "site/ContentHash.h"
#include "site/SiteFileNames.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tk {

namespace {

namespace fs = std::filesystem;

std::string joined(const std::string& folder, const std::string& path) {
    return folder.empty() || folder.back() == '/' ? folder + path : folder + "/" + path;
}

// The program's path bytes are UTF-8 on Windows, which a plain std::string path would read in
// the code page; on Linux both ways keep the bytes as they are.
fs::path pathOf(const std::string& path) {
    return fs::path(std::u8string(path.begin(), path.end()));
}

void makeFolders(const std::string& folder) {
    // A folder that already exists sets no error, so this can run before each file is written.
    std::error_code ec;
    fs::create_directories(pathOf(folder), ec);
    if (ec)
        throw FileError(folder, ec.message());
}

bool holds(const std::string& file, const std::string& bytes) {
    // The size is compared first, so a file of another length is never read.
    if (!fileExists(file) || fileSizeOf(file) != bytes.size())
        return false;
    return readFileWhole(file) == bytes;
}

// A player's folder emptied by a removal goes too, up to (not including) the site's root.
void removeEmptyParents(const std::string& folder, const std::string& sitePath) {
    // The folders on disk carry the local form of the name, which may differ from the site path.
    // For "pelot/X/index.html" the loop tries "pelot/X", then "pelot", and ends when no "/" is
    // left, before the root.
    std::string path = localSiteName(sitePath);
    for (std::size_t slash = path.rfind('/'); slash != std::string::npos; slash = path.rfind('/')) {
        path.resize(slash);
        std::error_code ec;
        // A folder that holds something or cannot be read ends the climb, as its parents cannot be
        // empty either.
        if (!fs::is_empty(pathOf(joined(folder, path)), ec) || ec)
            return;
        fs::remove(pathOf(joined(folder, path)), ec);
    }
}

} // namespace

SiteManifest manifestOf(const SiteBuild& build) {
    SiteManifest m;
    for (const SiteFile& f : build.files)
        m[f.path] = ManifestEntry{contentHash(f.bytes), f.bytes.size()};
    return m;
}

SiteManifest readSiteFolderManifest(const std::string& folder) {
    const std::string file = joined(folder, kSiteManifest);
    if (!fileExists(file))
        return {};
    // A damaged manifest counts as none: every built file is still compared by its bytes, but
    // nothing is removed, since no earlier file is known.
    try {
        return readManifest(readFileWhole(file)).value_or(SiteManifest{});
    } catch (const FileError&) {
        return {};
    }
}

std::map<std::string, std::string> readSiteFolderFiles(const std::string& folder,
                                                       const SiteManifest& built) {
    std::map<std::string, std::string> files;
    for (const auto& [path, entry] : built)
        files[path] = readFileWhole(localSiteFile(folder, path));
    return files;
}

SiteWrite writeSiteFolder(const std::string& folder, const SiteBuild& build) {
    makeFolders(folder);
    const SiteManifest before = readSiteFolderManifest(folder);
    const SiteManifest now = manifestOf(build);
    SiteWrite result;
    for (const SiteFile& f : build.files) {
        const std::string target = localSiteFile(folder, f.path);
        // The comparison is with the bytes on disk, not with the old manifest, so a built file
        // changed by hand is written over.
        if (holds(target, f.bytes)) {
            ++result.unchanged;
            continue;
        }
        makeFolders(folderOf(target));
        writeFileAtomic(target, f.bytes);
        result.written.push_back(f.path);
    }
    for (const auto& [path, entry] : before) {
        if (now.contains(path))
            continue;
        const std::string target = localSiteFile(folder, path);
        // A file changed by hand since the build has another hash and stays. The new manifest no
        // longer lists it, so later builds leave it alone too.
        if (!fileExists(target) || contentHash(readFileWhole(target)) != entry.hash)
            continue;
        if (!sys::removeFile(target))
            throw FileError(target, std::strerror(errno));
        result.removed.push_back(path);
        removeEmptyParents(folder, path);
    }
    // The manifests can differ with nothing written or removed, for instance when a dropped file
    // was already deleted by hand.
    if (!result.written.empty() || !result.removed.empty() ||
        !fileExists(joined(folder, kSiteManifest)) || before != now)
        writeFileAtomic(joined(folder, kSiteManifest), writeManifest(now));
    return result;
}

} // namespace tk
