// Builds the fixture club site into a folder, for the browser test to open:
//   make_site <folder>
#include "common/FileIO.h"
#include "series/SeriesPage.h"
#include "series/SeriesState.h"
#include "site/SiteBuild.h"
#include "site/SiteFolder.h"
#include "site/SiteLayout.h"

#include <cstdio>
#include <exception>

using namespace tk;

namespace {

std::string fixture(const std::string& name) {
    return readFileWhole(std::string(TK_FIXTURES) + "/site/" + name);
}

// Names and title are windows-1252 bytes (\xE4 is ä), and the ampersand in the third name is a
// character HTML text has to escape.
std::string league() {
    SeriesState s;
    s.edit1Text = "4";
    s.edit2Text = "3";
    createSeries(s);
    s.title = "Kev\xE4tliiga 2026";
    const char* names[] = {"M\xE4ki Pekka", "\xC5str\xF6m \xC5ke", "Virtanen & Matti"};
    // Row 0 is left alone and rows 1 to 3 take one player each. Columns 9 and 10 fall with the
    // place: 12 and 11 for the first player, 10 and 9 for the third.
    s.sg5.setRowCount(4);
    for (int r = 1; r <= 3; ++r) {
        s.sg5.setCell(s.seriesColPlayer, r, names[r - 1]);
        s.sg5.setCell(s.seriesColPlace, r, std::to_string(r) + ".");
        s.sg5.setCell(9, r, std::to_string(13 - r));
        s.sg5.setCell(10, r, std::to_string(12 - r));
    }
    return writeSeriesPage(s, kStaticLinkPrefix);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_site <folder>\n");
        return 2;
    }
    try {
        SiteInput in;
        // The same prefix that league() gave writeSeriesPage, so the ready-made page and the site
        // built around it agree on their links.
        in.linkPrefix = kStaticLinkPrefix;
        in.siteTitle = "Kerhon tulokset";
        in.pages = {{"syys.html", fixture("syys.html")},
                    {"loka.html", fixture("loka.html")},
                    {"liiga.html", league()}};
        in.historyLog = "*M\xE4ki Pekka:[1786924800000, 1488]\r\n,[1786924800000, 1500]\r\n"
                        ",[1789344000000, 1516]\r\n,[1791763200000, 1510]\r\n";
        writeSiteFolder(argv[1], buildSite(in));
    } catch (const std::exception& e) {
        // A failed build ends with 1 and a wrong call with 2, so the caller can tell them apart.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
