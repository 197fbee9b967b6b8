/*
 * Works on copies of the recent list, so a caller has to keep the returned one; the caption is
 * built separately for one entry.
 */
#include "page/RecentPages.h"

#include "common/Text.h"

#include <algorithm>

namespace tk {

std::vector<std::string> withRecentPage(const std::vector<std::string>& list,
                                        const std::string& path) {
    std::vector<std::string> out{path};
    // The new path already takes one of the five places, so at most four older ones follow and the
    // oldest fall off.
    for (const std::string& p : list)
        if (!p.empty() && p != path && out.size() < kRecentPagesMax)
            out.push_back(p);
    return out;
}

std::vector<std::string> withoutRecentPage(const std::vector<std::string>& list,
                                           const std::string& path) {
    std::vector<std::string> out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out),
                 [&](const std::string& p) { return !p.empty() && p != path; });
    return out;
}

std::string recentPageCaption(int number, const std::string& path, const std::string& home) {
    std::string shown = path;
    std::string folder = home;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    // The closing "/" keeps home "/home/a" from matching "/home/ab/x.html"; an empty home or "/"
    // shortens nothing.
    if (folder.size() > 1 && shown.compare(0, folder.size(), folder) == 0)
        shown = "~/" + shown.substr(folder.size());
    return "&" + std::to_string(number) + " " + replaceAll(shown, "&", "&&");
}

} // namespace tk
