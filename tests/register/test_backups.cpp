/*
 * Checks the copies kept in the varmuuskopiot folder beside a register: how they are named, listed
 * and pruned, how a failed copy stops a save, a rating update or a restore, and how a register
 * goes back together with the log of its moment. Direct calls pass a moment built from kMorning,
 * so names and order are the same on each run. Saves through savePlayerList and paivitaPelot are
 * given no such moment, so those tests compare contents instead. Once a copy exists, the live file
 * is changed through replaceBytes, because the copy may share its bytes.
 */
#include "RegisterTestSupport.h"
#include "common/FileFaults.h"
#include "common/FileIO.h"
#include "register/Backups.h"
#include "register/PlayerList.h"
#include "register/RatingUpdate.h"
#include "register/RegisterCopies.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace tk;
using namespace tktest;
namespace fs = std::filesystem;

namespace {

// Year, month, day, hour, minute, second: a copy taken at this moment carries
// "2026-12-16_06-30-12" in its name and is shown as "16.12.2026 06:30:12".
constexpr BackupTime kMorning{2026, 12, 16, 6, 30, 12};

BackupTime minutesLater(BackupTime t, int minutes) {
    t.minute += minutes % 60;
    t.hour += minutes / 60;
    return t;
}

// The names are sorted because a directory is walked in no fixed order. A folder that does not
// exist gives an empty list rather than an exception, so "no copies" can be checked whether or not
// the folder has been made.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

#ifndef _WIN32
// Root writes into read-only folders, so as root the body runs in a child process that has
// first given up root; its failed expectations fail this test through its exit status.
template <class F> void asOrdinaryUser(const std::string& folder, F body) {
    // Without root the folder's mode already binds this process, so the body runs here and its
    // failures are recorded directly.
    if (::geteuid() != 0) {
        body();
        return;
    }
    ::chmod(folder.c_str(), 0777);
    // The child works on its own copy of the test's memory: failures recorded there, and variables
    // changed there, never reach the parent. The exit status is the one result that comes back, so
    // a body has to make its checks itself.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. Status 3 keeps a failed switch apart from failed expectations, which give 1.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        // The child leaves by _exit, which runs no destructors and no exit handlers. A normal
        // return would carry on with the rest of the test in a second process and remove the
        // temporary folder while the parent still needs it.
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the checks as an ordinary user failed (3: no setuid)";
}

// A read-only folder inside `tmp`, made writable again when the test ends so that the
// temporary folder can be removed.
struct ReadOnlyFolder {
    // Declare it after the TempFolder that holds it: locals are destroyed in reverse order, so the
    // mode is put back before the temporary folder is removed. A folder that already exists, even
    // with copies in it, is accepted and just changes its mode; 0555 still lets its files be
    // listed and opened but no new ones be made.
    std::string path;
    explicit ReadOnlyFolder(std::string p) : path(std::move(p)) {
        fs::create_directories(path);
        ::chmod(path.c_str(), 0555);
    }
    ~ReadOnlyFolder() { ::chmod(path.c_str(), 0755); }
};
#endif

} // namespace

TEST(Backups, CopyKeepsTheOldBytesUnderItsMoment) {
    TempFolder tmp;
    const std::string dat = tmp.file("pikapeli.dat");
    // A missing file is not an error: the result is an empty path, and the backup folder is not
    // even created.
    EXPECT_EQ(backupBeforeWrite(dat, kMorning), "") << "no file yet, nothing to keep";
    EXPECT_FALSE(fs::exists(tmp.file("varmuuskopiot")));

    replaceBytes(dat, "A:Aino,QSK,1525\r\n");
    const std::string copy = backupBeforeWrite(dat, kMorning);
    EXPECT_EQ(copy, tmp.file("varmuuskopiot/pikapeli_2026-12-16_06-30-12.dat"));
    EXPECT_EQ(readBytes(copy), "A:Aino,QSK,1525\r\n");
    EXPECT_EQ(readBytes(dat), "A:Aino,QSK,1525\r\n");
}

TEST(Backups, CopiesOfOneSecondGetNumbersAndListNewestFirst) {
    TempFolder tmp;
    const std::string dat = tmp.file("pikapeli.dat");
    const std::string log = tmp.file("pikapeli.log");
    replaceBytes(log, "log\r\n");
    // Three copies at the same moment must not overwrite each other: the first takes the plain
    // name, the next two get "_2" and "_3" before the extension.
    for (const char* bytes : {"first", "second", "third"}) {
        replaceBytes(dat, bytes);
        backupBeforeWrite(dat, kMorning);
    }
    replaceBytes(dat, "later");
    backupBeforeWrite(dat, minutesLater(kMorning, 1));
    backupBeforeWrite(log, kMorning);

    EXPECT_EQ(namesIn(tmp.file("varmuuskopiot")),
              (std::vector<std::string>{
                  "pikapeli_2026-12-16_06-30-12.dat", "pikapeli_2026-12-16_06-30-12.log",
                  "pikapeli_2026-12-16_06-30-12_2.dat", "pikapeli_2026-12-16_06-30-12_3.dat",
                  "pikapeli_2026-12-16_06-31-12.dat"}));

    // Among copies of one second the higher number counts as newer, so "third" comes before
    // "second" and "first". The number is not part of fileName, which is again the name of the
    // file that was copied.
    const std::vector<BackupCopy> copies = listBackups(tmp.file(""));
    std::vector<std::string> seen;
    for (const BackupCopy& c : copies)
        seen.push_back(c.fileName + " " + backupTimeText(c.time) + " " + readBytes(c.path));
    EXPECT_EQ(seen, (std::vector<std::string>{"pikapeli.dat 16.12.2026 06:31:12 later",
                                              "pikapeli.dat 16.12.2026 06:30:12 third",
                                              "pikapeli.dat 16.12.2026 06:30:12 second",
                                              "pikapeli.dat 16.12.2026 06:30:12 first",
                                              "pikapeli.log 16.12.2026 06:30:12 log\r\n"}));
}

TEST(Backups, ListingPassesOverOtherNames) {
    TempFolder tmp;
    fs::create_directory(tmp.file("varmuuskopiot"));
    // Each name misses the pattern in its own way: an unrelated text, a leftover of a killed save,
    // a month of one digit, and a time without seconds.
    for (const char* name : {"muistiinpanot.txt", ".tk-save-ab12cd",
                             "pikapeli_2026-1-16_06-30-12.dat", "pikapeli_2026-12-16_06-30.dat"})
        writeBytes(tmp.file(std::string("varmuuskopiot/") + name), "x");
    // A well-formed name is not enough: this one is a folder, so it must not be listed as a copy.
    fs::create_directory(tmp.file("varmuuskopiot/muukilpailu_2026-12-16_06-30-12.dat"));
    writeBytes(tmp.file("varmuuskopiot/muukilpailu_2025-01-02_03-04-05.dat"), "x");

    const std::vector<BackupCopy> copies = listBackups(tmp.file(""));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].fileName, "muukilpailu.dat");
    EXPECT_EQ(copies[0].time, (BackupTime{2025, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(listBackups(tmp.file("none/")).empty());
}

TEST(Backups, KeepsTheNewestThirtyOfEachFile) {
    TempFolder tmp;
    const std::string dat = tmp.file("pikapeli.dat");
    const std::string log = tmp.file("pikapeli.log");
    replaceBytes(log, "log");
    backupBeforeWrite(log, kMorning);
    // 33 copies numbered 0 to 32 are taken, each at a later moment. With 30 kept, 0, 1 and 2 are
    // pruned, which leaves "copy 32" as the newest and "copy 3" as the oldest.
    for (int i = 0; i < 33; ++i) {
        replaceBytes(dat, "copy " + std::to_string(i));
        backupBeforeWrite(dat, minutesLater(kMorning, i));
    }
    std::vector<std::string> kept;
    for (const BackupCopy& c : listBackups(tmp.file("")))
        if (c.fileName == "pikapeli.dat")
            kept.push_back(readBytes(c.path));
    ASSERT_EQ(kept.size(), 30u);
    EXPECT_EQ(kept.front(), "copy 32");
    EXPECT_EQ(kept.back(), "copy 3");
    // The other file's copy is not counted against this one's.
    EXPECT_TRUE(fs::exists(tmp.file("varmuuskopiot/pikapeli_2026-12-16_06-30-12.log")));
}

TEST(Backups, SavingTheRegisterBacksUpThePreviousFile) {
    TempFolder tmp;
    const std::string dat = tmp.file("pikapeli.dat");
    const StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}});
    // An empty list still has one blank row, since listOf makes at least two rows with the
    // heading. That row writes no line, so the saved file holds just the "A:" line of sg1.
    const StringGrid sg3 = listOf({});
    savePlayerList(dat, sg1, sg3);
    EXPECT_TRUE(namesIn(tmp.file("varmuuskopiot")).empty()) << "the first save has no old file";

    savePlayerList(dat, listOf({{"Aino Esimerkki", "QSK", "1600"}}), sg3);
    const std::vector<BackupCopy> copies = listBackups(tmp.file(""));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readBytes(copies[0].path), "A:Aino Esimerkki,QSK,1525\r\n");
    EXPECT_EQ(readBytes(dat), "A:Aino Esimerkki,QSK,1600\r\n");
}

TEST(Backups, RatingUpdateBacksUpLogAndRegister) {
    TempFolder tmp;
    const ColumnMap cols;
    const std::string dat = tmp.file("pikapeli.dat");
    const std::string oldRegister = "A:Aino Esimerkki,QSK,1525\r\n";
    const std::string oldLog =
        "*Aino Esimerkki:[1263513600000, 1500]\r\n,[1263513600000, 1525]\r\n";
    replaceBytes(dat, oldRegister);
    writeBytes(tmp.file("pikapeli.log"), oldLog);
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}});
    bool saved = true;
    // One update rewrites both files, so each must have its old bytes copied. The copies are
    // sorted before the comparison because their order in the listing is not what is tested here.
    paivitaPelot("15.02.2010", dat, sg1, listOf({}),
                 tableOf({{"Aino Esimerkki", "QSK", "1525", "1541"}}), cols, saved);
    std::vector<std::string> copies;
    for (const BackupCopy& c : listBackups(tmp.file("")))
        copies.push_back(c.fileName + ":" + readBytes(c.path));
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies,
              (std::vector<std::string>{"pikapeli.dat:" + oldRegister, "pikapeli.log:" + oldLog}));
}

TEST(Backups, BackupFolderThatIsAFileStopsTheSave) {
    TempFolder tmp;
    const std::string dat = tmp.file("pikapeli.dat");
    replaceBytes(dat, "A:Aino Esimerkki,QSK,1525\r\n");
    // A plain file sits where the folder belongs, so the folder can be neither made nor entered.
    // This fails for root too, which is why the test needs no child process.
    writeBytes(tmp.file("varmuuskopiot"), "not a folder");
    try {
        savePlayerList(dat, listOf({{"Aino Esimerkki", "QSK", "1600"}}), listOf({}));
        FAIL() << "the save went on without a copy";
    } catch (const BackupError& e) {
        // The message holds its Finnish letters as single bytes, with \xE4 for "ä", so the
        // expected parts are written with escapes and not as UTF-8.
        const std::string text = e.what();
        EXPECT_NE(text.find("Varmuuskopiota ei voitu tehd\xE4"), std::string::npos) << text;
        EXPECT_NE(text.find("pikapeli.dat j\xE4i ennalleen"), std::string::npos) << text;
        EXPECT_NE(text.find("Not a directory"), std::string::npos) << text;
    }
    EXPECT_EQ(readBytes(dat), "A:Aino Esimerkki,QSK,1525\r\n");
}

// A full disk while the copy is made: the message says what stayed as it was, then, after a
// blank line, the system's reason and the copy's path, once.
TEST(Backups, AFullDiskSaysItsReasonApartFromTheSentenceBefore) {
    TempFolder tmp;
    const std::string dat = tmp.file("pikapeli.dat");
    replaceBytes(dat, "A:Aino Esimerkki,QSK,1525\r\n");
    // Both steps have to fail: if just the hard link did, the copy could still be made by writing
    // a new file. Every other step gets 0, meaning no fault.
    filefaults::setHook([](filefaults::Step step, const std::string&) {
        return step == filefaults::Step::Link || step == filefaults::Step::WriteTemp ? ENOSPC : 0;
    });
    std::string text;
    try {
        savePlayerList(dat, listOf({{"Aino Esimerkki", "QSK", "1600"}}), listOf({}));
    } catch (const BackupError& e) {
        text = e.what();
    }
    // The hook is cleared before the first ASSERT, since a failed ASSERT returns at once and would
    // leave the fault in place for the tests that follow.
    filefaults::setHook({});
    const std::string sentence = "joten tiedosto pikapeli.dat j\xE4i ennalleen.";
    const std::string reason = std::strerror(ENOSPC);
    // If no BackupError was thrown, text is still empty and the search for the sentence fails the
    // test here.
    const auto at = text.find(sentence);
    ASSERT_NE(at, std::string::npos) << text;
    // The 2 is the length of "\r\r", the line end and blank line of the message; the system's
    // reason must follow them directly.
    EXPECT_EQ(text.substr(at + sentence.size(), 2 + reason.size()), "\r\r" + reason) << text;
    // The search minds case, so a sentence starting with "Varmuuskopiota" does not match. What is
    // counted is the folder name inside the copy's path, and a second hit means the path was added
    // twice.
    const auto copyAt = text.find("varmuuskopiot");
    ASSERT_NE(copyAt, std::string::npos) << text;
    EXPECT_EQ(text.find("varmuuskopiot", copyAt + 1), std::string::npos) << "path twice: " << text;
    EXPECT_EQ(readBytes(dat), "A:Aino Esimerkki,QSK,1525\r\n");
}

TEST(Backups, ReadOnlyBackupFolderStopsTheSaveAndChangesNothing) {
    TK_SKIP_ON_WINDOWS("a folder's read-only mark does not stop writes in it");
#ifndef _WIN32
    TempFolder tmp;
    const std::string dat = tmp.file("pikapeli.dat");
    const std::string before = "A:Aino Esimerkki,QSK,1525\r\n";
    replaceBytes(dat, before);
    ::chmod(dat.c_str(), 0666);
    // The register is opened to everyone and asOrdinaryUser opens the folder around it, so the
    // backup folder is the one place that refuses a write. Otherwise the save could fail for
    // another reason and the test would prove nothing about the copy.
    const ReadOnlyFolder backups(tmp.file("varmuuskopiot"));
    asOrdinaryUser(tmp.file(""), [&] {
        EXPECT_THROW(savePlayerList(dat, listOf({{"Aino Esimerkki", "QSK", "1600"}}), listOf({})),
                     BackupError);
        EXPECT_EQ(readBytes(dat), before);
        EXPECT_TRUE(namesIn(tmp.file("varmuuskopiot")).empty());
    });
#endif
}

TEST(Backups, ReadOnlyBackupFolderStopsTheRatingUpdateBeforeAnyWrite) {
    TK_SKIP_ON_WINDOWS("a folder's read-only mark does not stop writes in it");
#ifndef _WIN32
    TempFolder tmp;
    const ColumnMap cols;
    const std::string dat = tmp.file("pikapeli.dat");
    const std::string log = tmp.file("pikapeli.log");
    const std::string oldRegister = "A:Aino Esimerkki,QSK,1525\r\n";
    const std::string oldLog =
        "*Aino Esimerkki:[1263513600000, 1500]\r\n,[1263513600000, 1525]\r\n";
    replaceBytes(dat, oldRegister);
    replaceBytes(log, oldLog);
    ::chmod(dat.c_str(), 0666);
    ::chmod(log.c_str(), 0666);
    const ReadOnlyFolder backups(tmp.file("varmuuskopiot"));
    asOrdinaryUser(tmp.file(""), [&] {
        // The list and the flag are made inside the body because, when it runs in a child process,
        // their changes could not be seen from outside it.
        StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}});
        bool saved = true;
        EXPECT_THROW(paivitaPelot("15.02.2010", dat, sg1, listOf({}),
                                  tableOf({{"Aino Esimerkki", "QSK", "1525", "1541"}}), cols,
                                  saved),
                     BackupError);
        // The copies come before any change: after the exception both files, the list in memory
        // and the saved flag are as they were. The rating must still be 1525, not the new 1541.
        EXPECT_EQ(readBytes(dat), oldRegister);
        EXPECT_EQ(readBytes(log), oldLog);
        EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"Aino Esimerkki", "QSK", "1525"}}));
        EXPECT_TRUE(saved);
    });
#endif
}

TEST(RegisterCopies, ListGivesGameTypeAndPlayers) {
    TempFolder tmp;
    const std::string pika = tmp.file("pikapeli.dat");
    const std::string muu = tmp.file("muukilpailu.dat");
    // Three players count: Aino, Bertta without a club, and Cecilia from the "P:" list. The line
    // with an empty name and the line that is no entry are left out.
    writeBytes(pika, "A:Aino Esimerkki,QSK,1525\r\nA:Bertta,,1600\r\nP:Cecilia,,1300\r\n"
                     "A:,,1500\r\nrubbish\r\n");
    backupBeforeWrite(pika, kMorning);
    writeBytes(muu, "A:Daavid,,1200\r\n");
    backupBeforeWrite(muu, minutesLater(kMorning, 5));
    // A copied log gives no row of its own, although its copy, at minute 9, is the newest of all.
    writeBytes(tmp.file("pikapeli.log"), "*Aino Esimerkki:[1, 2]\r\n");
    backupBeforeWrite(tmp.file("pikapeli.log"), minutesLater(kMorning, 9));

    std::vector<std::string> rows;
    for (const RegisterCopy& c : listRegisterCopies(tmp.file("")))
        rows.push_back(c.gameType + " | " + backupTimeText(c.copy.time) + " | " +
                       std::to_string(c.players));
    EXPECT_EQ(rows,
              (std::vector<std::string>{"Ketjukilpailu / Muu kilpailu | 16.12.2026 06:35:12 | 1",
                                        "Pikapeli | 16.12.2026 06:30:12 | 3"}));
}

TEST(RegisterCopies, RestoreBacksUpWhatItReplaces) {
    TempFolder tmp;
    const std::string dat = tmp.file("pikapeli.dat");
    replaceBytes(dat, "A:Aino Esimerkki,QSK,1525\r\n");
    backupBeforeWrite(dat, kMorning);
    replaceBytes(dat, "A:Aino Esimerkki,QSK,1999\r\n");

    const std::vector<RegisterCopy> before = listRegisterCopies(tmp.file(""));
    ASSERT_EQ(before.size(), 1u);
    // The register as it stands is copied at minute 1 before the old bytes replace it, so a
    // restore can itself be undone. The copy restored from stays in the folder, which gives two
    // copies afterwards.
    EXPECT_EQ(restoreRegisterCopy(before[0].copy, tmp.file(""), minutesLater(kMorning, 1)), dat);
    EXPECT_EQ(readBytes(dat), "A:Aino Esimerkki,QSK,1525\r\n");

    const std::vector<BackupCopy> after = listBackups(tmp.file(""));
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(readBytes(after[0].path), "A:Aino Esimerkki,QSK,1999\r\n");
    EXPECT_EQ(readBytes(after[1].path), "A:Aino Esimerkki,QSK,1525\r\n");
}

TEST(RegisterCopies, RestoreIntoAReadOnlyBackupFolderLeavesTheRegister) {
    TK_SKIP_ON_WINDOWS("a folder's read-only mark does not stop writes in it");
#ifndef _WIN32
    TempFolder tmp;
    const std::string dat = tmp.file("pikapeli.dat");
    replaceBytes(dat, "A:Aino Esimerkki,QSK,1525\r\n");
    backupBeforeWrite(dat, kMorning);
    replaceBytes(dat, "A:Aino Esimerkki,QSK,1999\r\n");
    ::chmod(dat.c_str(), 0666);
    const ReadOnlyFolder backups(tmp.file("varmuuskopiot"));
    // The copy is picked before the switch of user; a read-only folder can still be listed. What
    // must fail is the new copy of the present register, and with it the whole restore.
    const BackupCopy copy = listBackups(tmp.file(""))[0];
    asOrdinaryUser(tmp.file(""), [&] {
        EXPECT_THROW(restoreRegisterCopy(copy, tmp.file(""), minutesLater(kMorning, 1)),
                     BackupError);
        EXPECT_EQ(readBytes(dat), "A:Aino Esimerkki,QSK,1999\r\n");
    });
#endif
}

TEST(RegisterCopies, RestoreQuestion) {
    // With the log unchanged since the copy, the question names the register alone. The second
    // argument adds the warning that unsaved changes to the lists will be lost.
    RegisterCopy copy{{"", "pikapeli.dat", kMorning, 1}, "Pikapeli", 12, LogAtCopy::Unchanged, {}};
    EXPECT_EQ(restoreQuestion(copy, false),
              "Palautetaanko varmuuskopio 16.12.2026 06:30:12 (Pikapeli, 12 pelaajaa)?\r\r"
              "Nykyinen pikapeli.dat otetaan ensin talteen varmuuskopioksi.");
    EXPECT_TRUE(restoreQuestion(copy, true)
                    .ends_with("varmuuskopioksi.\r\rListojen tallentamattomat muutokset "
                               "menetet\xE4\xE4n."));
}

namespace {

// A register and its log in a folder, with copies taken at chosen minutes after kMorning.
struct PairFolder {
    // Must stay the first member: members are initialised in the order they are declared, and dat
    // and log take their paths from it.
    TempFolder tmp;
    std::string dat = tmp.file("pikapeli.dat");
    std::string log = tmp.file("pikapeli.log");

    // The files replaced as a save (register only) or an update (log, then register) does:
    // by new files renamed over them.
    void save(int minute, const std::string& registerBytes) {
        backupBeforeWrite(dat, minutesLater(kMorning, minute));
        replaceBytes(dat, registerBytes);
    }
    // Both copies carry the same minute and are taken before either file is replaced, so they hold
    // a register and a log that belong together.
    void update(int minute, const std::string& logBytes, const std::string& registerBytes) {
        backupBeforeWrite(log, minutesLater(kMorning, minute));
        backupBeforeWrite(dat, minutesLater(kMorning, minute));
        replaceBytes(log, logBytes);
        replaceBytes(dat, registerBytes);
    }
    RegisterCopy copyAt(int minute) const {
        for (const RegisterCopy& c : listRegisterCopies(tmp.file("")))
            if (c.copy.time == minutesLater(kMorning, minute))
                return c;
        // ADD_FAILURE is used because FAIL returns without a value and cannot stand in a function
        // that returns one. The test goes on with an empty copy.
        ADD_FAILURE() << "no register copy at minute " << minute;
        return {};
    }
};

} // namespace

TEST(RegisterCopies, EachCopyComesWithTheLogOfItsMoment) {
    // A copy holds what a file contained until the write that followed it, so the log of a moment
    // is in the first log copy taken at that moment or later. The register copy of minute 1 finds
    // the log copy of 5, holding L0; that of 7 finds the one of 9, holding L1. After 12 no log
    // copy follows, so the log in place is still the right one.
    PairFolder f;
    replaceBytes(f.dat, "R0");
    replaceBytes(f.log, "L0");
    f.save(1, "R1");         // copy R0 at 1; the log L0 then and until 5
    f.update(5, "L1", "R2"); // copies L0 and R1 at 5
    f.save(7, "R3");         // copy R2 at 7; the log L1 then and now
    f.update(9, "L2", "R4"); // copies L1 and R3 at 9
    f.save(12, "R5");        // copy R4 at 12; the log is L2, unchanged since
    struct Case {
        int minute;
        LogAtCopy log;
        std::string logBytes; // of the copy, when one is restored
    };
    for (const Case& c : std::vector<Case>{{1, LogAtCopy::Copied, "L0"},
                                           {5, LogAtCopy::Copied, "L0"},
                                           {7, LogAtCopy::Copied, "L1"},
                                           {9, LogAtCopy::Copied, "L1"},
                                           {12, LogAtCopy::Unchanged, ""}}) {
        const RegisterCopy copy = f.copyAt(c.minute);
        EXPECT_EQ(copy.log, c.log) << c.minute;
        if (c.log == LogAtCopy::Copied) {
            ASSERT_TRUE(copy.logCopy) << c.minute;
            EXPECT_EQ(readBytes(copy.logCopy->path), c.logBytes) << c.minute;
        }
    }
}

TEST(RegisterCopies, RestoreOfACopyPutsBackItsLogWithIt) {
    PairFolder f;
    replaceBytes(f.dat, "R0");
    replaceBytes(f.log, "L0");
    f.update(5, "L1", "R1");
    f.update(9, "L2", "R2");
    // The copies of minute 5 hold R0 and L0, the contents just before that update, so these and
    // not R1 and L1 must come back.
    const RegisterCopy copy = f.copyAt(5);
    EXPECT_EQ(restoreRegisterCopy(copy, f.tmp.file(""), minutesLater(kMorning, 20)), f.dat);
    EXPECT_EQ(readBytes(f.dat), "R0");
    EXPECT_EQ(readBytes(f.log), "L0");
    // What the restore replaced is kept: both files at minute 20.
    std::vector<std::string> kept;
    for (const BackupCopy& c : listBackups(f.tmp.file("")))
        if (c.time == minutesLater(kMorning, 20))
            kept.push_back(c.fileName + ":" + readBytes(c.path));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"pikapeli.dat:R2", "pikapeli.log:L2"}));
    // Minute 5 after 06:30 gives 06:35:12, and "R0" is no player line, hence 0 players. As the log
    // is restored too, the question names both files.
    EXPECT_EQ(restoreQuestion(copy, false),
              "Palautetaanko varmuuskopio 16.12.2026 06:35:12 (Pikapeli, 0 pelaajaa) yhdess\xE4 "
              "saman hetken pelohistorian kanssa?\r\rNykyiset pikapeli.dat ja pikapeli.log "
              "otetaan ensin talteen varmuuskopioiksi.");
}

TEST(RegisterCopies, ACopyWhoseLogIsNotKeptSaysSoAndLeavesTheLog) {
    // The log written `writes` times after the register copy: with fewer writes than copies
    // are kept the first of them holds the log of that moment; with as many, an older copy may
    // have been pruned, and the log of that moment is not known.
    for (const int writes : {kBackupsKept - 1, kBackupsKept}) {
        PairFolder f;
        replaceBytes(f.dat, "R0");
        replaceBytes(f.log, "L0");
        f.save(1, "R1");
        // Copy number i holds "L" followed by i, so the first, at minute 10, holds L0. With as
        // many writes as copies are kept, that copy is still there, but a full set looks the same
        // as one that has lost an older copy, so the answer must be Missing.
        for (int i = 0; i < writes; ++i) {
            backupBeforeWrite(f.log, minutesLater(kMorning, 10 + i));
            replaceBytes(f.log, "L" + std::to_string(i + 1));
        }
        const RegisterCopy copy = f.copyAt(1);
        // Read before the restore, so that the Missing case can show that the log was left alone.
        const std::string log = readBytes(f.log);
        restoreRegisterCopy(copy, f.tmp.file(""), minutesLater(kMorning, 50));
        EXPECT_EQ(readBytes(f.dat), "R0") << writes;
        if (writes < kBackupsKept) {
            EXPECT_EQ(copy.log, LogAtCopy::Copied);
            EXPECT_EQ(readBytes(f.log), "L0");
            continue;
        }
        EXPECT_EQ(copy.log, LogAtCopy::Missing);
        EXPECT_EQ(readBytes(f.log), log);
        EXPECT_EQ(
            logMissingNote(copy),
            "Pelohistoriasta pikapeli.log ei ole kopiota hetkelt\xE4 16.12.2026 06:31:12, "
            "joten se j\xE4\xE4 ennalleen. Siin\xE4 voi silloin olla p\xE4ivityksi\xE4, joita "
            "palautettu pelaajalista ei tunne.");
    }
}
