// Helpers of the site tests: the fixture pages, a series page written by the series writer,
// and the way a static web host finds the file that a link names.
#pragma once

#include "TestSystem.h"
#include "common/FileIO.h"
#include "series/SeriesPage.h"
#include "series/SeriesState.h"
#include "site/SiteBuild.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tk::test {

inline std::string sitePage(const std::string& name) {
    return readFileWhole(std::string(TK_FIXTURES) + "/site/" + name);
}

// A league of one leg with these players, as the series window would save it.
inline std::string seriesPageWith(const std::vector<std::string>& names,
                                  const std::string& linkPrefix) {
    SeriesState s;
    s.edit1Text = "4";
    s.edit2Text = "3";
    createSeries(s);
    s.title = "Kev\xE4tliiga";
    s.sg5.setRowCount(static_cast<int>(names.size()) + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        s.sg5.setCell(s.seriesColPlayer, r, names[i]);
        s.sg5.setCell(s.seriesColPlace, r, std::to_string(r) + ".");
        s.sg5.setCell(9, r, std::to_string(12 - r)); // the first leg's points
        s.sg5.setCell(10, r, std::to_string(10 - r));
    }
    return writeSeriesPage(s, linkPrefix);
}

// The href values of the page's links, as the page holds them (entities decoded).
inline std::vector<std::string> linkTargets(const std::string& page) {
    std::vector<std::string> out;
    const std::string mark = "<a href=\"";
    for (std::size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1)) {
        const std::size_t start = at + mark.size();
        std::string href = page.substr(start, page.find('"', start) - start);
        for (std::size_t amp = href.find("&amp;"); amp != std::string::npos;
             amp = href.find("&amp;", amp + 1))
            href.erase(amp + 1, 4);
        out.push_back(href);
    }
    return out;
}

// The file a static host serves for a relative link from the page at `fromPath`: the link's
// segments percent-decoded one by one, "." and ".." taken away, a folder's "index.html" for
// a link that names a folder. nullopt for a link that leaves the site or holds a query.
inline std::optional<std::string> servedFile(const std::string& fromPath, const std::string& href,
                                             const SiteBuild& site) {
    if (href.find_first_of("?#:") != std::string::npos || href.starts_with("/"))
        return std::nullopt;
    std::vector<std::string> at;
    for (std::size_t s = 0, e; (e = fromPath.find('/', s)) != std::string::npos; s = e + 1)
        at.push_back(fromPath.substr(s, e - s));
    std::size_t s = 0;
    while (s <= href.size()) {
        std::size_t e = href.find('/', s);
        if (e == std::string::npos)
            e = href.size();
        std::string part = href.substr(s, e - s), decoded;
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (part[i] == '%' && i + 2 < part.size()) {
                decoded += static_cast<char>(std::stoi(part.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                decoded += part[i];
            }
        }
        if (decoded == "..") {
            if (at.empty())
                return std::nullopt;
            at.pop_back();
        } else if (!decoded.empty() && decoded != ".") {
            at.push_back(decoded);
        }
        s = e + 1;
    }
    std::string path;
    for (const auto& a : at)
        path += (path.empty() ? "" : "/") + a;
    for (const auto& f : site.files) {
        if (f.path == path)
            return path;
        if (f.path == path + "/index.html")
            return f.path;
    }
    return std::nullopt;
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() : path_(pathText(makeTempFolder("tk-site-"))) {}
    ~TempFolder() { removeTempFolder(pathOf(path_)); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

inline void writeBytesTo(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    writeFileAtomic(path, bytes);
}

inline const SiteFile* fileAt(const SiteBuild& site, const std::string& path) {
    for (const auto& f : site.files)
        if (f.path == path)
            return &f;
    return nullptr;
}

} // namespace tk::test
