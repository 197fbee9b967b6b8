/*
 * Checks which path findUserGuide returns for a program folder and in what order it tries the
 * candidates, with lambdas answering for the file system so that no real file is needed.
 */
#include "common/UserGuide.h"

#include <gtest/gtest.h>

#include <set>

using namespace tk;

namespace {

struct Case {
    const char* what;
    // Ends in a slash, because the file name follows directly: "/usr/bin/" gives
    // "/usr/bin/kayttoohje.html".
    std::string programFolder;
    std::set<std::string> files; // what exists
    // Compared as text, so ".." stays unresolved; empty when no guide exists.
    std::string found;
};

} // namespace

TEST(UserGuide, FoundWhereThePackageTheBuildTreeAndTheInstallerPutIt) {
    const Case cases[] = {
        {"installed package",
         "/usr/bin/",
         {"/usr/bin/../share/doc/tasokirjuri/kayttoohje.html"},
         "/usr/bin/../share/doc/tasokirjuri/kayttoohje.html"},
        {"build tree",
         "/home/k/tasokirjuri/build/src/",
         {"/home/k/tasokirjuri/build/src/../share/doc/tasokirjuri/kayttoohje.html"},
         "/home/k/tasokirjuri/build/src/../share/doc/tasokirjuri/kayttoohje.html"},
        {"beside the program (Windows)",
         "C:/Program Files/Tasokirjuri/",
         {"C:/Program Files/Tasokirjuri/kayttoohje.html"},
         "C:/Program Files/Tasokirjuri/kayttoohje.html"},
        {"the shared folder wins over a copy beside the program",
         "/opt/tk/bin/",
         {"/opt/tk/bin/kayttoohje.html", "/opt/tk/bin/../share/doc/tasokirjuri/kayttoohje.html"},
         "/opt/tk/bin/../share/doc/tasokirjuri/kayttoohje.html"},
        {"none", "/tmp/copy/", {"/tmp/copy/pikapeli.dat"}, ""},
    };
    for (const Case& c : cases) {
        const auto exists = [&c](const std::string& p) { return c.files.count(p) > 0; };
        EXPECT_EQ(findUserGuide(c.programFolder, exists), c.found) << c.what;
    }
}

TEST(UserGuide, PlacesAreLookedAtInOrder) {
    std::vector<std::string> asked;
    // Answering false every time keeps the search going to its last place, so the list records
    // them all.
    findUserGuide("/usr/bin/", [&asked](const std::string& p) {
        asked.push_back(p);
        return false;
    });
    EXPECT_EQ(asked, userGuidePlaces("/usr/bin/"));
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "/usr/bin/../share/doc/tasokirjuri/kayttoohje.html");
    EXPECT_EQ(asked[1], "/usr/bin/kayttoohje.html");
}
