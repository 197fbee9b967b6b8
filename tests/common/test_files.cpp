#include "common/Errors.h"
#include "common/FileIO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace tk;
namespace fs = std::filesystem;

namespace {
struct TempDir {
    fs::path path;
    TempDir() {
        std::string t = (fs::temp_directory_path() / "tkfileXXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~TempDir() { fs::remove_all(path); }
    std::string file(const char* name) const { return (path / name).string(); }
};
} // namespace

TEST(FileIO, WriteThenReadGivesTheSameBytes) {
    TempDir d;
    std::string bytes("a\r\n\xE4\0b", 6);
    writeFileAtomic(d.file("x.dat"), bytes);
    EXPECT_EQ(readFileWhole(d.file("x.dat")), bytes);
    EXPECT_TRUE(fileExists(d.file("x.dat")));
    writeFileAtomic(d.file("x.dat"), "new");
    EXPECT_EQ(readFileWhole(d.file("x.dat")), "new");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path), fs::directory_iterator()), 1);
}

TEST(FileIO, ReadingAMissingFileNamesPathAndReason) {
    TempDir d;
    try {
        readFileWhole(d.file("none.dat"));
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("none.dat"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos);
    }
}

TEST(FileIO, FailedWriteLeavesTheOldFile) {
    TempDir d;
    // A target that is a folder.
    fs::create_directory(d.path / "folder.dat");
    try {
        writeFileAtomic(d.file("folder.dat"), "x");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("folder.dat"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("directory"), std::string::npos);
    }
    // A folder that does not exist.
    EXPECT_THROW(writeFileAtomic(d.file("missing/x.dat"), "x"), FileError);
    EXPECT_FALSE(fileExists(d.file("folder.dat")));
}

TEST(FileIO, ADeviceIsWrittenInPlaceNeverReplaced) {
    // A rename over /dev/full would swap the device node for a plain file.
    try {
        writeFileAtomic("/dev/full", "x");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("No space left"), std::string::npos) << e.what();
    }
    struct stat st {};
    ASSERT_EQ(stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST(FileIO, ReadOnlyFolderRefusesTheWriteWhenNotRoot) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    TempDir d;
    writeFileAtomic(d.file("keep.dat"), "old");
    fs::permissions(d.path, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(writeFileAtomic(d.file("keep.dat"), "new"), FileError);
    fs::permissions(d.path, fs::perms::owner_all);
    EXPECT_EQ(readFileWhole(d.file("keep.dat")), "old");
}
