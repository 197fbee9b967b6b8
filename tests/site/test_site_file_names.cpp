// The names of the site's files: on the host the site path's own bytes (what the pages link
// to), in the folder on this computer the bytes on Linux and proper Unicode names on Windows.
// The site is then built under this computer's names and read back, and the upload sends the
// files under the host's names.
#include "SiteTestSupport.h"

#include "common/System.h"
#include "common/Text.h"
#include "site/SiteFileNames.h"
#include "site/SiteFolder.h"
#include "site/SiteLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tk {
namespace {

using test::TempFolder;

struct NameCase {
    std::string sitePath;
    std::string windows; // the local name on Windows, UTF-8
};

const NameCase kNames[] = {
    {"index.html", "index.html"},
    {"sivut/syys.html", "sivut/syys.html"},
    {"pelot/M\xE4ki+Pekka/index.html", "pelot/M\xC3\xA4ki+Pekka/index.html"},
    {"pelot/\xC5str\xF6m+\xC5ke/index.html", "pelot/\xC3\x85str\xC3\xB6m+\xC3\x85ke/index.html"},
    {"pelot/Virtanen+&+Matti/index.html", "pelot/Virtanen+&+Matti/index.html"},
    {"pelot/Aho+Nurmi/index.html", "pelot/Aho+Nurmi/index.html"},
    {"pelot/100%+Shakki/index.html", "pelot/100%25+Shakki/index.html"},
    {"pelot/\x8Aimon+\x80uro/index.html", "pelot/\xC5\xA0imon+\xE2\x82\xACuro/index.html"},
    {"pelot/Hyv\xE4+\"Paavo\"+#1?/index.html", "pelot/Hyv\xC3\xA4+%22Paavo%22+#1%3F/index.html"},
    {"pelot/a:b<c>|d*/index.html", "pelot/a%3Ab%3Cc%3E%7Cd%2A/index.html"},
    {"pelot/Kallio++Ville+/index.html", "pelot/Kallio++Ville+/index.html"},
    {"pelot/Virtanen+M./index.html", "pelot/Virtanen+M%2E/index.html"},
    {"pelot/Aho /index.html", "pelot/Aho%20/index.html"},
    {"pelot/Con/index.html", "pelot/%43on/index.html"},
    {"pelot/com1.txt/index.html", "pelot/%63om1.txt/index.html"},
    {"pelot/LPT9/index.html", "pelot/%4CPT9/index.html"},
    {"pelot/Console/index.html", "pelot/Console/index.html"},
    {"pelot/COM10/index.html", "pelot/COM10/index.html"},
};

TEST(SiteFileNames, LocalAndRemoteNamesOfEachSystem) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.sitePath);
        EXPECT_EQ(localSiteName(c.sitePath, LocalNaming::Bytes), c.sitePath);
        EXPECT_EQ(localSiteName(c.sitePath, LocalNaming::Windows), c.windows);
        EXPECT_EQ(remoteSiteName(c.sitePath), c.sitePath);
    }
}

TEST(SiteFileNames, WindowsNamesAreUnicodeWithNothingWindowsRefuses) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int b = 0x20; b <= 0xFF; ++b) {
        const std::string name = "x" + std::string(1, static_cast<char>(b)) + "y";
        const std::string local = localSiteName(name, LocalNaming::Windows);
        SCOPED_TRACE(b);
        if (std::string_view("<>:\"|?*\\%").find(static_cast<char>(b)) != std::string::npos) {
            EXPECT_EQ(local, std::string("x%") + kHex[b >> 4] + kHex[b & 15] + "y");
        } else {
            // Any other character is itself, in UTF-8.
            std::string back;
            ASSERT_TRUE(utf8ToCp1252(local, back)) << local;
            EXPECT_EQ(back, name);
        }
    }
}

TEST(SiteFileNames, DifferentSitePathsNeverShareALocalName) {
    std::vector<std::string> paths;
    for (const NameCase& c : kNames)
        paths.push_back(c.sitePath);
    // Names that spell another name's escape literally.
    for (const char* p : {"pelot/100%25+Shakki/index.html", "pelot/Virtanen+M%2E/index.html",
                          "pelot/%43on/index.html", "pelot/Aho%20/index.html",
                          "pelot/Aho/index.html", "pelot/Virtanen+M/index.html"})
        paths.emplace_back(p);
    std::set<std::string> local;
    for (const auto& p : paths)
        EXPECT_TRUE(local.insert(localSiteName(p, LocalNaming::Windows)).second) << p;
}

TEST(SiteFileNames, LocalFileJoinsTheFolderOnce) {
    EXPECT_EQ(localSiteFile("C:\\Kerho\\", "pelot/M\xE4ki/index.html", LocalNaming::Windows),
              "C:\\Kerho\\pelot/M\xC3\xA4ki/index.html");
    EXPECT_EQ(localSiteFile("/srv/kerho", "index.html", LocalNaming::Bytes),
              "/srv/kerho/index.html");
    EXPECT_EQ(localSiteFile("/srv/kerho/", "index.html", LocalNaming::Bytes),
              "/srv/kerho/index.html");
}

// The players of the table above, through a series page, into a site folder whose own name
// holds "ä" (the program's form of a path: UTF-8 on Windows).
const std::vector<std::string> kPlayers = {
    "M\xE4ki Pekka", "\xC5str\xF6m \xC5ke", "Virtanen & Matti",      "Aho+Nurmi",
    "100% Shakki",   "\x8Aimon \x80uro",    "Hyv\xE4 \"Paavo\" #1?", "Virtanen M.",
};

SiteBuild playersSite() {
    SiteInput in;
    in.linkPrefix = kStaticLinkPrefix;
    in.pages = {{"liiga.html", test::seriesPageWith(kPlayers, kStaticLinkPrefix)}};
    return buildSite(in);
}

std::string folderWithLetters(const TempFolder& dir) {
    return dir.file(test::kWindows ? "Jyv\xC3\xA4skyl\xC3\xA4" : "Jyv\xE4skyl\xE4");
}

TEST(SiteFileNames, SiteBuiltUnderThisComputersNamesReadsBack) {
    TempFolder dir;
    const std::string folder = folderWithLetters(dir);
    const SiteBuild site = playersSite();
    ASSERT_EQ(site.files.size(), kPlayers.size() + 2); // the index and the series page
    const SiteWrite w = writeSiteFolder(folder, site);
    EXPECT_EQ(w.written.size(), site.files.size());
    for (const SiteFile& f : site.files)
        EXPECT_EQ(readFileWhole(localSiteFile(folder, f.path)), f.bytes) << f.path;
    // The disk holds exactly the local names, and the site folder is the one asked for.
    std::vector<std::string> expected;
    for (const SiteFile& f : site.files)
        if (f.path.starts_with("pelot/"))
            expected.push_back(localSiteName(f.path.substr(6, f.path.rfind('/') - 6)));
    std::vector<std::string> onDisk = sys::namesIn(folder + "/pelot");
    std::sort(expected.begin(), expected.end());
    std::sort(onDisk.begin(), onDisk.end());
    EXPECT_EQ(onDisk, expected);
    const std::vector<std::string> top = sys::namesIn(dir.path());
    EXPECT_EQ(top, std::vector<std::string>{folder.substr(dir.path().size() + 1)});
    if (test::kWindows) {
        EXPECT_NE(std::find(onDisk.begin(), onDisk.end(), "M\xC3\xA4ki+Pekka"), onDisk.end());
    }
    // A second build finds every file where the first put it.
    EXPECT_TRUE(writeSiteFolder(folder, site).written.empty());
}

TEST(SiteFileNames, UploadSendsTheHostsNamesWithTheFilesBytes) {
    TempFolder dir;
    const std::string folder = folderWithLetters(dir);
    const SiteBuild site = playersSite();
    writeSiteFolder(folder, site);
    const auto files = readSiteFolderFiles(folder, readSiteFolderManifest(folder));
    // The names a Linux build sends: the site paths' windows-1252 bytes.
    std::vector<std::string> sent;
    for (const auto& [path, bytes] : files) {
        sent.push_back(remoteSiteName(path));
        EXPECT_EQ(bytes, test::fileAt(site, path)->bytes) << path;
    }
    const std::vector<std::string> fromLinux = {
        "index.html",
        "pelot/100%+Shakki/index.html",
        "pelot/Aho+Nurmi/index.html",
        "pelot/Hyv\xE4+\"Paavo\"+#1?/index.html",
        "pelot/M\xE4ki+Pekka/index.html",
        "pelot/Virtanen+&+Matti/index.html",
        "pelot/Virtanen+M./index.html",
        "pelot/\x8Aimon+\x80uro/index.html",
        "pelot/\xC5str\xF6m+\xC5ke/index.html",
        "sivut/liiga.html",
    };
    EXPECT_EQ(sent, fromLinux);
}

} // namespace
} // namespace tk
