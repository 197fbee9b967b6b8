// The club's site as files: the pages the director added, copied byte for byte into
// "sivut/", an index page at the root, and a page per player where the series page's player
// links reach it. Built whole from its sources every time; SiteFolder writes only what changed.
#pragma once

#include "site/SitePages.h"

#include <string>
#include <vector>

namespace tk {

// A page the director added to the site: its file name and bytes.
struct SiteSource {
    std::string fileName;
    std::string bytes;
};

struct SiteInput {
    std::vector<SiteSource> pages; // tournament and series pages, told apart by their content
    std::string historyLog;        // the rating history log's bytes ("" when there is none)
    std::string linkPrefix;        // `pelopolku`
    std::string siteTitle;         // the index page's heading
};

struct SiteFile {
    std::string path; // below the site's root, "/" between folders
    std::string bytes;
};

struct SiteBuild {
    std::vector<SiteFile> files; // sorted by path, each path once
    // What the build left out and why, one sentence each, for the director.
    std::vector<std::string> notes;
};

inline constexpr const char* kDefaultSiteTitle = "Kerhon tulokset";

SiteBuild buildSite(const SiteInput& input);

} // namespace tk
