// The built site written into the folder the director chose. Only files whose bytes differ
// from what the folder holds are written, so a second build of an unchanged site touches
// nothing; files of an earlier build that the site no longer has are removed, and nothing
// else in the folder ever is.
#pragma once

#include "site/SiteBuild.h"
#include "site/SiteManifest.h"

#include <map>
#include <string>
#include <vector>

namespace tk {

struct SiteWrite {
    std::vector<std::string> written; // paths below the folder, new or changed
    std::vector<std::string> removed;
    std::size_t unchanged = 0;
};

// The manifest of a build: every file with its hash and size.
SiteManifest manifestOf(const SiteBuild& build);

// Writes the build into `folder` (made when missing). Each file is written atomically. A file
// of the earlier build is removed only when it still holds what that build wrote (one the
// director changed by hand stays). Throws FileError on the first file that cannot be written;
// the files written before it are whole, and the next build writes the rest.
SiteWrite writeSiteFolder(const std::string& folder, const SiteBuild& build);

// The bytes of the files the manifest lists, by site path, as the folder holds them now (a
// file changed by hand after the build too): what an upload sends. Throws FileError for a
// file that cannot be read.
std::map<std::string, std::string> readSiteFolderFiles(const std::string& folder,
                                                       const SiteManifest& built);

// The manifest the folder's last build left; empty when there is none or it cannot be read.
SiteManifest readSiteFolderManifest(const std::string& folder);

} // namespace tk
