#include "common/DataFolder.h"
#include "common/Errors.h"
#include "common/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

using namespace tk;
namespace fs = std::filesystem;

namespace {

struct Case {
    const char* what;
    DataFolderInputs in;
    std::set<std::string> files; // the regular files that exist
    std::string path;
    DataFolderSource source;
};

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

} // namespace

TEST(DataFolder, RuleCases) {
    for (const Case& c : kCases) {
        const auto isFile = [&](const std::string& p) { return c.files.count(p) > 0; };
        const DataFolderChoice got = chooseDataFolder(c.in, isFile);
        EXPECT_EQ(got.path, c.path) << c.what;
        EXPECT_EQ(got.source, c.source) << c.what;
    }
}

// The per-user folder is named after the program, not after the program file: a copy renamed
// "tk-testi" still finds the club's data.
TEST(DataFolder, PerUserFolderDoesNotDependOnTheProgramFileName) {
    const auto none = [](const std::string&) { return false; };
    const DataFolderInputs a{"", "/", "/usr/bin", "", "/home/anna", ""};
    const DataFolderInputs b{"", "/", "/home/anna/bin/tk-testi-dir", "", "/home/anna", ""};
    EXPECT_EQ(chooseDataFolder(a, none).path, chooseDataFolder(b, none).path);
}

namespace {
struct TempDir {
    fs::path path;
    TempDir() {
        std::string t = (fs::temp_directory_path() / "tkdataXXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~TempDir() {
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(path);
    }
    std::string str() const { return path.string() + "/"; }
};
} // namespace

// With the real file check: a folder named pikapeli.dat is not a register.
TEST(DataFolder, RealFilesDecideThePortableCopy) {
    TempDir d;
    const DataFolderInputs in{"", "/", d.str(), "/xdg", "/home/anna", ""};
    fs::create_directory(d.path / "pikapeli.dat");
    EXPECT_EQ(chooseDataFolder(in, fileExists).source, DataFolderSource::PerUser);
    writeFileAtomic(d.str() + "muukilpailu.dat", "x");
    EXPECT_EQ(chooseDataFolder(in, fileExists).path, d.str());
}

TEST(DataFolder, EnsureCreatesMissingParents) {
    TempDir d;
    const std::string folder = d.str() + "a/b/tasokirjuri/";
    ensureDataFolder(folder);
    EXPECT_TRUE(fs::is_directory(folder));
    ensureDataFolder(folder); // already there: nothing to do
}

TEST(DataFolder, EnsureFailsWithThePathWhenItCannot) {
    TempDir d;
    writeFileAtomic(d.str() + "file", "x");
    EXPECT_THROW(ensureDataFolder(d.str() + "file/"), FileError);
    if (::geteuid() != 0) { // root writes anywhere
        fs::permissions(d.path, fs::perms::owner_read | fs::perms::owner_exec);
        try {
            ensureDataFolder(d.str() + "new/");
            ADD_FAILURE() << "no error for a read-only parent";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), d.str() + "new/");
        }
    }
}
