// Whether a data file still holds what this program last read or wrote.
#include "TestSystem.h"
#include "common/FileIO.h"
#include "common/FileIdentity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace tk;
namespace fs = std::filesystem;

namespace {

struct Folder {
    fs::path path = test::makeTempFolder("tkident");
    ~Folder() { test::removeTempFolder(path); }
    std::string file(const std::string& name) const { return test::pathText(path) + "/" + name; }
};

// Another program's write: the bytes replaced in place, as an editor saves.
void writeInPlace(const std::string& path, const std::string& bytes) {
    std::ofstream(test::pathOf(path), std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

// Within the same second and at the same size: a time counted in whole seconds would miss it.
TEST(FileIdentity, AChangeOfTheSameSizeRightAfterTheWriteIsSeen) {
    Folder d;
    for (const std::string name : {"pikapeli.dat", "P\xC3\xA4iv\xC3\xA4n \xC3\xA5.dat"}) {
        const std::string path = d.file(name);
        writeFileAtomic(path, "A:Aino Esimerkki,QSK,1525\r\n");
        const FileIdentity known = identityOfFile(path);
        ASSERT_TRUE(known.exists) << name;
        EXPECT_EQ(known.size, 27u);
        EXPECT_TRUE(fileStillIs(path, known)) << name;
        writeInPlace(path, "A:Aino Esimerkki,QSK,1600\r\n");
        EXPECT_FALSE(fileStillIs(path, known)) << name;
    }
}

TEST(FileIdentity, TheSameBytesWrittenAgainCountAsUnchanged) {
    Folder d;
    const std::string path = d.file("pikapeli.log");
    writeFileAtomic(path, "*Aino:[1263513600000, 1500]\r\n");
    const FileIdentity known = identityOfFile(path);
    writeInPlace(path, "*Aino:[1263513600000, 1500]\r\n");
    EXPECT_TRUE(fileStillIs(path, known));
    writeInPlace(path, "*Aino:[1263513600000, 1500]\r\n,");
    EXPECT_FALSE(fileStillIs(path, known));
}

TEST(FileIdentity, AFileThatWentOrCameIsAChange) {
    Folder d;
    const std::string path = d.file("muukilpailu.dat");
    const FileIdentity none = identityOfFile(path);
    EXPECT_FALSE(none.exists);
    EXPECT_TRUE(fileStillIs(path, none));
    writeFileAtomic(path, "x");
    EXPECT_FALSE(fileStillIs(path, none));
    const FileIdentity known = identityAfterWrite(path, BytePieces{std::string_view("x")});
    EXPECT_EQ(known, identityOfFile(path));
    fs::remove(test::pathOf(path));
    EXPECT_FALSE(fileStillIs(path, known));
}
