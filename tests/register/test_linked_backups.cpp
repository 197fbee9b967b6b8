// The copies taken before a register or a log is replaced are second links to the file being
// replaced, where the file system makes links, and copies where it does not: either way each
// copy keeps the bytes the file had, whichever save replaced it, and a restore from a copy
// leaves the copy as it was.
#include "RegisterTestSupport.h"

#include "common/FileFaults.h"
#include "common/FileIO.h"
#include "register/Backups.h"
#include "register/History.h"
#include "register/RatingUpdate.h"
#include "register/RegisterCopies.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <map>

using namespace tk;
using namespace tktest;

namespace {

constexpr BackupTime kEvening{2026, 12, 16, 18, 35, 0};

std::uint64_t inodeOf(const std::string& path) {
    return test::fileNumber(test::pathOf(path));
}

// Each copy's bytes by its file's name, newest first within a name.
std::map<std::string, std::vector<std::string>> copiesIn(const TempFolder& tmp) {
    std::map<std::string, std::vector<std::string>> copies;
    for (const BackupCopy& c : listBackups(tmp.file("")))
        copies[c.fileName].push_back(readBytes(c.path));
    return copies;
}

const std::string kRegister = "A:Aino Esimerkki,QSK,1525\r\nP:Bertta Esimerkki,,1600\r\n";
const std::string kLog = "*Aino Esimerkki:[1263513600000, 1500]\r\n,[1263513600000, 1525]\r\n";

// Runs with links made as usual, or with every link refused as a USB stick's FAT refuses
// it (EPERM), so that every copy is written out instead.
class LinkedBackups : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        if (links() && test::kWindows)
            GTEST_SKIP() << "not on Windows: its saves make no second links (the NoLinks cases "
                            "hold there)";
        replaceBytes(dat, kRegister);
        replaceBytes(log, kLog);
        if (!links())
            filefaults::setHook([this](filefaults::Step step, const std::string&) {
                linkTried += step == filefaults::Step::Link;
                return step == filefaults::Step::Link ? EPERM : 0;
            });
    }
    void TearDown() override { filefaults::setHook(nullptr); }
    bool links() const { return GetParam(); }

    // The copy is the replaced file itself (same inode) exactly when links are made.
    void expectKeptAs(const std::string& copy, std::uint64_t replaced) {
        if (links())
            EXPECT_EQ(inodeOf(copy), replaced) << copy;
        else
            EXPECT_NE(inodeOf(copy), replaced) << copy;
    }

    TempFolder tmp;
    const std::string dat = tmp.file("pikapeli.dat");
    const std::string log = tmp.file("pikapeli.log");
    int linkTried = 0;
};

const ColumnMap kCols;

StringGrid tournament() {
    return tableOf({{"Aino Esimerkki", "QSK", "1525", "1541"}});
}

} // namespace

TEST_P(LinkedBackups, RegisterSaveKeepsTheOldBytes) {
    const std::uint64_t before = inodeOf(dat);
    const std::string copy = backupBeforeWrite(dat, kEvening);
    replaceBytes(dat, "A:Uusi Pelaaja,QSK,1700\r\n");
    EXPECT_EQ(readBytes(copy), kRegister);
    expectKeptAs(copy, before);
    EXPECT_NE(inodeOf(dat), inodeOf(copy));
    EXPECT_EQ(linkTried, links() ? 0 : 1);

    StringGrid sg1 = listOf({{"Cecilia Esimerkki", "", "1400"}}), sg3 = listOf({});
    savePlayerList(dat, sg1, sg3);
    const auto copies = copiesIn(tmp);
    ASSERT_EQ(copies.at("pikapeli.dat").size(), 2u);
    EXPECT_EQ(copies.at("pikapeli.dat")[0], "A:Uusi Pelaaja,QSK,1700\r\n");
    EXPECT_EQ(copies.at("pikapeli.dat")[1], kRegister);
    EXPECT_EQ(readBytes(dat), "A:Cecilia Esimerkki,,1400\r\n");
}

TEST_P(LinkedBackups, RatingUpdateKeepsBothFilesOldBytes) {
    const std::uint64_t datBefore = inodeOf(dat), logBefore = inodeOf(log);
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}}), sg3 = listOf({});
    bool saved = false;
    paivitaPelot("15.02.2010", dat, sg1, sg3, tournament(), kCols, saved);
    ASSERT_TRUE(saved);
    const auto copies = copiesIn(tmp);
    EXPECT_EQ(copies.at("pikapeli.dat"), std::vector<std::string>{kRegister});
    EXPECT_EQ(copies.at("pikapeli.log"), std::vector<std::string>{kLog});
    const auto list = listBackups(tmp.file(""));
    for (const BackupCopy& c : list)
        expectKeptAs(c.path, c.fileName == "pikapeli.dat" ? datBefore : logBefore);
    EXPECT_NE(readBytes(log), kLog);
}

// The update taken back puts the copies' bytes into new files: the copies stay as they were,
// and so does the copy of what the undo replaced.
TEST_P(LinkedBackups, UndoAndReplacementLeaveTheCopies) {
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}}), sg3 = listOf({});
    bool saved = false;
    paivitaPelot("15.02.2010", dat, sg1, sg3, tournament(), kCols, saved);
    const std::string updatedRegister = readBytes(dat), updatedLog = readBytes(log);

    const std::string title;
    const StringGrid again = tableOf({{"Aino Esimerkki", "QSK", "1525", "1550"}});
    replaceLastUpdate({"15.02.2010", title, again, kCols}, {dat, sg1, sg3, saved});
    EXPECT_EQ(sg1.cell(kListRating, 1), "1550");
    undoLastUpdate(dat);
    EXPECT_EQ(readBytes(dat), kRegister);
    EXPECT_EQ(readBytes(log), kLog);

    const auto copies = copiesIn(tmp);
    // Newest first: before the undo, before the replacement, before the first update.
    ASSERT_EQ(copies.at("pikapeli.dat").size(), 3u);
    EXPECT_NE(copies.at("pikapeli.dat")[0], updatedRegister); // the replacement's result
    EXPECT_EQ(copies.at("pikapeli.dat")[1], updatedRegister);
    EXPECT_EQ(copies.at("pikapeli.dat")[2], kRegister);
    EXPECT_EQ(copies.at("pikapeli.log")[1], updatedLog);
    EXPECT_EQ(copies.at("pikapeli.log")[2], kLog);
    for (const BackupCopy& c : listBackups(tmp.file("")))
        EXPECT_NE(inodeOf(c.path), inodeOf(c.fileName == "pikapeli.dat" ? dat : log));
}

TEST_P(LinkedBackups, RestoreLeavesTheCopyItRestores) {
    const std::string copy = backupBeforeWrite(dat, kEvening);
    replaceBytes(dat, "A:Uusi Pelaaja,QSK,1700\r\n");
    const auto copies = listRegisterCopies(tmp.file(""));
    ASSERT_EQ(copies.size(), 1u);
    restoreRegisterCopy(copies[0].copy, tmp.file(""), {2026, 12, 16, 18, 36, 0});
    EXPECT_EQ(readBytes(dat), kRegister);
    EXPECT_EQ(readBytes(copy), kRegister);
    // The restored file is a file of its own: a later save cannot reach the copy.
    EXPECT_NE(inodeOf(dat), inodeOf(copy));
    StringGrid sg1 = listOf({{"Cecilia Esimerkki", "", "1400"}}), sg3 = listOf({});
    savePlayerList(dat, sg1, sg3);
    EXPECT_EQ(readBytes(copy), kRegister);
}

// When the second file of a pair cannot be replaced, the first gets its old bytes back from
// the second name it was kept under.
TEST_P(LinkedBackups, FailedPairPutsTheFirstBack) {
    const std::uint64_t logBefore = inodeOf(log);
    filefaults::setHook([this](filefaults::Step step, const std::string& target) {
        if (step == filefaults::Step::Link && !links())
            return EPERM;
        return step == filefaults::Step::Replace && target.ends_with(".dat") ? EIO : 0;
    });
    EXPECT_THROW(writeFilesTogether(log, "new log\r\n", dat, "new register\r\n"), FileError);
    EXPECT_EQ(readBytes(log), kLog);
    EXPECT_EQ(readBytes(dat), kRegister);
    if (links()) {
        EXPECT_EQ(inodeOf(log), logBefore) << "the old file itself is back under its name";
    }
    filefaults::setHook(nullptr);
    for (const auto& entry : std::filesystem::directory_iterator(tmp.file("")))
        EXPECT_FALSE(entry.path().filename().string().starts_with(kTempPrefix))
            << entry.path() << " was left behind";
}

INSTANTIATE_TEST_SUITE_P(LinksOrCopies, LinkedBackups, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Links" : "NoLinks"; });
