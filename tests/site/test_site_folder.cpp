/*
 * Builds a small two-tournament site in memory, writes it to a temporary folder and checks what
 * lands on disk. writeSiteFolder leaves a manifest of paths, hashes and sizes beside the pages,
 * and the tests look at how a later write over the same folder compares with it: equal pages are
 * left alone, changed ones rewritten, dropped ones removed. The last two tests check that a folder
 * that cannot be filled gives a FileError.
 */
#include "SiteTestSupport.h"

#include "common/Errors.h"
#include "site/ContentHash.h"
#include "site/SiteFolder.h"
#include "site/SiteLayout.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tk {
namespace {

using test::sitePage;
using test::TempFolder;

// The order matters: later tests change pages[1] as October and erase from the front to drop
// September.
SiteInput twoTournaments() {
    SiteInput in;
    in.linkPrefix = kStaticLinkPrefix;
    in.pages = {{"syys.html", sitePage("syys.html")}, {"loka.html", sitePage("loka.html")}};
    return in;
}

// Takes a copy, so the caller's list keeps its order. Expected lists compared with the result must
// be written in ascending byte order.
std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(SiteFolder, FirstBuildWritesEveryFileAndTheManifest) {
    TempFolder dir;
    const SiteBuild site = buildSite(twoTournaments());
    const SiteWrite w = writeSiteFolder(dir.file("sivusto"), site);
    EXPECT_EQ(w.written.size(), site.files.size());
    EXPECT_EQ(w.unchanged, 0u);
    for (const SiteFile& f : site.files)
        EXPECT_EQ(readFileWhole(dir.file("sivusto/" + f.path)), f.bytes) << f.path;
    const SiteManifest m = readSiteFolderManifest(dir.file("sivusto"));
    EXPECT_EQ(m, manifestOf(site));
    EXPECT_EQ(m.at("index.html").hash, contentHash(test::fileAt(site, "index.html")->bytes));
}

TEST(SiteFolder, SecondBuildRewritesOnlyWhatChanged) {
    TempFolder dir;
    SiteInput in = twoTournaments();
    writeSiteFolder(dir.path(), buildSite(in));
    const SiteWrite same = writeSiteFolder(dir.path(), buildSite(in));
    EXPECT_TRUE(same.written.empty());
    EXPECT_TRUE(same.removed.empty());

    // Olli's only tournament gets a new result: his page, the copy and the index change;
    // the other players' pages stand as they were (their inode is the one first written).
    struct stat before {};
    ASSERT_EQ(::stat(dir.file("pelot/M\xE4ki+Pekka/index.html").c_str(), &before), 0);
    std::string& loka = in.pages[1].bytes;
    // Both numbers have four characters, so the input page keeps its length and the change shows
    // only in its content. If the fixture lost "1444", find would give npos and replace would
    // throw, so the test cannot pass on an unchanged page.
    loka.replace(loka.find("1444"), 4, "1446");
    const SiteWrite changed = writeSiteFolder(dir.path(), buildSite(in));
    // The manifest on disk changes in this write too, as the last check shows, but written does
    // not name it.
    EXPECT_EQ(sorted(changed.written),
              (std::vector<std::string>{"pelot/\xD6hman+Olli/index.html", "sivut/loka.html"}));
    struct stat after {};
    ASSERT_EQ(::stat(dir.file("pelot/M\xE4ki+Pekka/index.html").c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(readSiteFolderManifest(dir.path()), manifestOf(buildSite(in)));
}

TEST(SiteFolder, PagesTheSiteNoLongerHasAreRemovedButNothingElse) {
    TempFolder dir;
    SiteInput in = twoTournaments();
    writeSiteFolder(dir.path(), buildSite(in));
    test::writeBytesTo(dir.file("oma.html"), "the director's own page");
    // A page of the build that the director edited by hand stays.
    test::writeBytesTo(dir.file("sivut/syys.html"), "edited by hand");
    in.pages.erase(in.pages.begin()); // without September: Virtanen played only then
    // October moved to the front after the first erase, so this one takes it out as well; the
    // push_back then puts it back, and pages ends as loka.html alone.
    in.pages.erase(in.pages.begin());
    in.pages.push_back({"loka.html", sitePage("loka.html")});
    const SiteWrite w = writeSiteFolder(dir.path(), buildSite(in));
    EXPECT_EQ(w.removed, (std::vector<std::string>{"pelot/Virtanen+&+Matti/index.html"}));
    // The folder goes too once its only page is removed, so no empty player folder is left behind.
    EXPECT_FALSE(pathExists(dir.file("pelot/Virtanen+&+Matti")));
    EXPECT_EQ(readFileWhole(dir.file("sivut/syys.html")), "edited by hand");
    EXPECT_EQ(readFileWhole(dir.file("oma.html")), "the director's own page");
    EXPECT_TRUE(fileExists(dir.file("pelot/\xD6hman+Olli/index.html")));
}

TEST(SiteFolder, AFolderThatCannotBeWrittenIsAnErrorNamingIt) {
    TK_SKIP_ON_WINDOWS("a folder's read-only attribute does not stop writes into it");
    if (test::writesAnywhere())
        GTEST_SKIP() << "root writes into a read-only folder";
    TempFolder dir;
    // Mode 0500 lets the owner list and enter the folder but not create anything in it, so making
    // "sivusto" inside must fail.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0500), 0);
    try {
        writeSiteFolder(dir.file("sivusto"), buildSite(twoTournaments()));
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("sivusto"), std::string::npos);
    }
    ::chmod(dir.path().c_str(), 0700);
}

TEST(SiteFolder, AFileWhereAFolderMustStandIsAnError) {
    TempFolder dir;
    test::writeBytesTo(dir.file("pelot"), "a file, not a folder");
    EXPECT_THROW(writeSiteFolder(dir.path(), buildSite(twoTournaments())), FileError);
    // The failed write must not have replaced or deleted the file that stood in the way.
    EXPECT_EQ(readFileWhole(dir.file("pelot")), "a file, not a folder");
}

} // namespace
} // namespace tk
