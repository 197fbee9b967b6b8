/*
 * Checks how the data folder is chosen and how it is then created. The choice is tested as a plain
 * rule: chooseDataFolder gets its folders as strings and asks about files through a callback, so
 * the table rows run without touching the disk and can use paths that exist on no machine. A later
 * test passes the real fileExists instead, to show that the rule and the disk check fit together.
 * The last tests call ensureDataFolder on real temporary folders, both where it succeeds and where
 * it must throw FileError.
 */
#include "TestSystem.h"
#include "common/DataFolder.h"
#include "common/Errors.h"
#include "common/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace tk;
namespace fs = std::filesystem;

namespace {

// One row of the rule table, filled by position. The six strings of `in` are, in order, the
// --data-dir value, the working folder, the program's folder, XDG_DATA_HOME, the home folder and
// %APPDATA%; an empty string means not given. Swapping two of them still compiles, so keep the
// order when adding a row.
struct Case {
    const char* what;
    DataFolderInputs in;
    // Matched as exact text, so write them as the rule asks for them: "/" only and a single slash
    // before the name, even where the program's folder is given with a trailing slash.
    std::set<std::string> files; // the regular files that exist
    std::string path;
    DataFolderSource source;
};

#ifdef _WIN32
// Windows paths come with "\\", drive letters and UNC names; the chosen folder has "/" only.
const Case kCases[] = {
    {"per-user folder under %APPDATA%",
     {"", "C:\\work", "C:\\Program Files\\Tasokirjuri", "", "C:\\Users\\anna",
      "C:\\Users\\anna\\AppData\\Roaming"},
     {},
     "C:/Users/anna/AppData/Roaming/Tasokirjuri/",
     DataFolderSource::PerUser},
    {"a user name with \xC3\xA4 and \xC3\xB6 (UTF-8) stays as it is",
     {"", "C:\\", "C:\\tk", "", "", "C:\\Users\\P\xC3\xA4ivi \xC3\x96\\AppData\\Roaming\\"},
     {},
     "C:/Users/P\xC3\xA4ivi \xC3\x96/AppData/Roaming/Tasokirjuri/",
     DataFolderSource::PerUser},
    {"XDG_DATA_HOME counts for nothing on Windows",
     {"", "C:\\work", "C:\\tk", "D:\\xdg", "C:\\Users\\anna", "C:\\Roaming"},
     {},
     "C:/Roaming/Tasokirjuri/",
     DataFolderSource::PerUser},
    {"the program's folder on a stick with pikapeli.dat is a portable copy",
     {"", "C:\\work", "E:\\tk\\", "", "", "C:\\Roaming"},
     {"E:/tk/pikapeli.dat"},
     "E:/tk/",
     DataFolderSource::Portable},
    {"--data-dir on a server share",
     {"\\\\palvelin\\kerho\\tk", "C:\\work", "E:\\tk", "", "", "C:\\Roaming"},
     {"E:/tk/pikapeli.dat"},
     "//palvelin/kerho/tk/",
     DataFolderSource::Option},
    {"a relative --data-dir is read against the working folder",
     {"kerho\\..\\data", "D:\\work\\", "C:\\tk", "", "", "C:\\Roaming"},
     {},
     "D:/work/data/",
     DataFolderSource::Option},
    {"no %APPDATA%: the program's folder",
     {"", "C:\\work", "C:\\tk", "", "C:\\Users\\anna", ""},
     {},
     "C:/tk/",
     DataFolderSource::Portable},
    {"a relative %APPDATA% is no per-user folder",
     {"", "C:\\work", "C:\\tk", "", "", "Roaming"},
     {},
     "C:/tk/",
     DataFolderSource::Portable},
};
#else
// Only absolute folders count as per-user candidates, while a relative --data-dir is joined to the
// working folder and tidied: "club/../data" against "/work/" gives "/work/data/".
const Case kCases[] = {
    {"per-user folder from XDG_DATA_HOME",
     {"", "/work", "/opt/tk/bin", "/xdg/data", "/home/anna", ""},
     {},
     "/xdg/data/tasokirjuri/",
     DataFolderSource::PerUser},
    {"per-user folder under the home folder when XDG_DATA_HOME is unset",
     {"", "/work", "/usr/bin", "", "/home/anna", ""},
     {},
     "/home/anna/.local/share/tasokirjuri/",
     DataFolderSource::PerUser},
    {"a relative XDG_DATA_HOME is ignored",
     {"", "/work", "/usr/bin", "data", "/home/anna/", ""},
     {},
     "/home/anna/.local/share/tasokirjuri/",
     DataFolderSource::PerUser},
    {"the program's folder with pikapeli.dat is a portable copy",
     {"", "/work", "/media/stick/tk", "/xdg", "/home/anna", ""},
     {"/media/stick/tk/pikapeli.dat"},
     "/media/stick/tk/",
     DataFolderSource::Portable},
    {"the program's folder with muukilpailu.dat only is a portable copy too",
     {"", "/work", "/media/stick/tk/", "/xdg", "/home/anna", ""},
     {"/media/stick/tk/muukilpailu.dat"},
     "/media/stick/tk/",
     DataFolderSource::Portable},
    {"a log alone does not make a portable copy",
     {"", "/work", "/media/stick/tk", "/xdg", "/home/anna", ""},
     {"/media/stick/tk/pikapeli.log", "/media/stick/pikapeli.dat"},
     "/xdg/tasokirjuri/",
     DataFolderSource::PerUser},
    {"--data-dir wins over a portable copy",
     {"/srv/club", "/work", "/media/stick/tk", "/xdg", "/home/anna", ""},
     {"/media/stick/tk/pikapeli.dat"},
     "/srv/club/",
     DataFolderSource::Option},
    {"a relative --data-dir is read against the working folder",
     {"club/../data", "/work/", "/usr/bin", "/xdg", "/home/anna", ""},
     {},
     "/work/data/",
     DataFolderSource::Option},
    {"--data-dir keeps its own trailing slash once",
     {"/srv/club//", "/work", "/usr/bin", "", "", ""},
     {},
     "/srv/club/",
     DataFolderSource::Option},
    {"no home and no XDG_DATA_HOME: the program's folder",
     {"", "/work", "/opt/tk", "", "", ""},
     {},
     "/opt/tk/",
     DataFolderSource::Portable},
};
#endif

} // namespace

TEST(DataFolder, RuleCases) {
    for (const Case& c : kCases) {
        const auto isFile = [&](const std::string& p) { return c.files.count(p) > 0; };
        const DataFolderChoice got = chooseDataFolder(c.in, isFile);
        EXPECT_EQ(got.path, c.path) << c.what;
        // The path alone would not tell why a folder was chosen. Portable also covers the last
        // resort, when no per-user folder can be formed and the program's folder is used without
        // any register in it.
        EXPECT_EQ(got.source, c.source) << c.what;
    }
}

// The per-user folder is named after the program, not after the program file: a copy renamed
// "tk-testi" still finds the club's data.
TEST(DataFolder, PerUserFolderDoesNotDependOnTheProgramFileName) {
    // With no files present neither program folder can count as a portable copy, which would make
    // the two paths differ.
    const auto none = [](const std::string&) { return false; };
    // Home folder and %APPDATA% are both filled in, so a per-user folder is found on either
    // system.
    const std::string appData = "C:\\Users\\anna\\AppData\\Roaming";
    const DataFolderInputs a{"", "/", "/usr/bin", "", "/home/anna", appData};
    const DataFolderInputs b{"", "/", "/home/anna/bin/tk-testi-dir", "", "/home/anna", appData};
    EXPECT_EQ(chooseDataFolder(a, none).path, chooseDataFolder(b, none).path);
}

namespace {
// Owns a fresh folder on disk for the length of one test; the destructor removes it, also when an
// ASSERT or an exception ends the test early.
struct TempDir {
    fs::path path;
    TempDir() : path(test::makeTempFolder("tkdata")) {}
    ~TempDir() { test::removeTempFolder(path); }
    std::string str() const { return test::pathText(path) + "/"; }
    // The same folder as the rule gives it, with "/" only.
    std::string generic() const { return test::pathText(path.generic_string()) + "/"; }
};
} // namespace

// With the real file check: a folder named pikapeli.dat is not a register.
TEST(DataFolder, RealFilesDecideThePortableCopy) {
    TempDir d;
    // The temporary folder plays the program's folder. Both per-user settings are given, so on
    // either system the rule has somewhere else to go until a register is found.
    const DataFolderInputs in{"", "/", d.str(), "/xdg", "/home/anna", "C:\\Roaming"};
    fs::create_directory(d.path / "pikapeli.dat");
    EXPECT_EQ(chooseDataFolder(in, fileExists).source, DataFolderSource::PerUser);
    // Must come after the first check: from here on a regular file makes the same folder portable,
    // although the folder named pikapeli.dat is still there.
    writeFileAtomic(d.str() + "muukilpailu.dat", "x");
    EXPECT_EQ(chooseDataFolder(in, fileExists).path, d.generic());
}

TEST(DataFolder, EnsureCreatesMissingParents) {
    TempDir d;
    // Neither "a" nor "a/b" exists yet, so creating just the last level would fail.
    const std::string folder = d.str() + "a/b/tasokirjuri/";
    ensureDataFolder(folder);
    EXPECT_TRUE(fs::is_directory(folder));
    ensureDataFolder(folder); // already there: nothing to do
}

TEST(DataFolder, EnsureFailsWithThePathWhenItCannot) {
    TempDir d;
    writeFileAtomic(d.str() + "file", "x");
    // A regular file already has the name, so no folder can be made there on any system.
    EXPECT_THROW(ensureDataFolder(d.str() + "file/"), FileError);
    // Root writes anywhere; a folder's read-only mark on Windows does not stop writes in it.
    if (!test::writesAnywhere() && !test::kWindows) {
        // Without the write bit, names in the folder can still be looked up but no new entry can
        // be made.
        fs::permissions(d.path, fs::perms::owner_read | fs::perms::owner_exec);
        // Caught by hand instead of with EXPECT_THROW, because the path carried by the error is
        // checked too.
        try {
            ensureDataFolder(d.str() + "new/");
            ADD_FAILURE() << "no error for a read-only parent";
        } catch (const FileError& e) {
            // The error names the folder as the caller gave it, trailing slash included, and not
            // the parent that refused the write.
            EXPECT_EQ(e.path(), d.str() + "new/");
        }
    }
}
