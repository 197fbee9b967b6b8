/*
 * Checks the rating update that carries a calculated tournament table into the active list in
 * memory, the register on disk and the history log beside it. The update tests build an Evening in
 * a temporary folder, call paivitaPelot and then look at the files, the list and the saved flag
 * together. An update that throws must leave all of them as they were. Two tests break the update
 * at step 0, 1, 2 and so on through the filefaults hook, until a run gets through without meeting
 * the break.
 */
#include "RegisterTestSupport.h"

#include "common/Errors.h"
#include "common/FileFaults.h"
#include "register/RatingUpdate.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace tk;
using namespace tktest;

// Names match byte for byte, so another case or a trailing space makes another player. The club
// plays no part: both "Aino Esimerkki" rows go to 1541 though one has QSK and the other ABC. When
// the table repeats a name its last row wins, so Bertta ends at 1595 and not 1590. Daavid is in
// the table but not in the list, and no row is added.
TEST(UpdateActiveRatings, ExactNamesEveryMatchingRowPassiveUntouched) {
    const ColumnMap cols;
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"},
                             {"aino esimerkki", "", "1400"},
                             {"Aino Esimerkki", "ABC", "1500"},
                             {"Aino Esimerkki ", "", "1450"},
                             {"Bertta", "", "1600"}});
    // The table rates Cecilia at 1320, but the passive list is not handed to the update and keeps
    // 1300.
    const StringGrid sg3 = listOf({{"Cecilia", "", "1300"}});
    const StringGrid sg2 = tableOf({{"Aino Esimerkki", "", "1525", "1541"},
                                    {"Cecilia", "", "1300", "1320"},
                                    {"Daavid", "", "1200", "1210"},
                                    {"Bertta", "", "1600", "1590"},
                                    {"Bertta", "", "1600", "1595"}});
    updateActiveRatings(sg1, sg2, cols);
    EXPECT_EQ(rowsOf(sg1), (std::vector<Row>{{"Aino Esimerkki", "QSK", "1541"},
                                             {"aino esimerkki", "", "1400"},
                                             {"Aino Esimerkki", "ABC", "1541"},
                                             {"Aino Esimerkki ", "", "1450"},
                                             {"Bertta", "", "1595"}}));
    EXPECT_EQ(rowsOf(sg3), (std::vector<Row>{{"Cecilia", "", "1300"}}));
}

namespace {

// The lists hold the same players as the register text, and no log exists until a test writes one.
// tmp must stay declared before the two paths, because members are initialised in the order of
// declaration and the paths are made from it.
struct Evening {
    ColumnMap cols;
    TempFolder tmp;
    std::string registerPath = tmp.file("pikapeli.dat");
    std::string logPath = tmp.file("pikapeli.log");
    StringGrid sg1 = listOf({{"Aapo Esimerkki", "QSK", "1700"}, {"Aino Esimerkki", "QSK", "1525"}});
    StringGrid sg3 = listOf({{"Aino", "", "1500"}});
    StringGrid sg2 = tableOf({{"Aino Esimerkki", "QSK", "1525", "1541"},
                              {"Aapo Esimerkki", "QSK", "1700", "1690"},
                              {"Aino", "", "1500", "1510"}});
    std::string oldRegister =
        "A:Aapo Esimerkki,QSK,1700\r\nA:Aino Esimerkki,QSK,1525\r\nP:Aino,,1500\r\n";

    Evening() { writeBytes(registerPath, oldRegister); }
};

// Only the active list is compared with these rows. The passive Aino stays at 1500 in the register
// too, although the table gives 1510.
const std::vector<Row> kRatingsBefore = {{"Aapo Esimerkki", "QSK", "1700"},
                                         {"Aino Esimerkki", "QSK", "1525"}};
const std::vector<Row> kRatingsAfter = {{"Aapo Esimerkki", "QSK", "1690"},
                                        {"Aino Esimerkki", "QSK", "1541"}};

} // namespace

// saved starts false, so true can only come from the update. The log path is not passed: the log
// is expected beside the register, under the same name with .log.
TEST(PaivitaPelot, WritesLogAndRegisterAndMarksSaved) {
    Evening e;
    bool saved = false;
    paivitaPelot("15.01.2010", e.registerPath, e.sg1, e.sg3, e.sg2, e.cols, saved);
    EXPECT_TRUE(saved);
    EXPECT_EQ(rowsOf(e.sg1), kRatingsAfter);
    EXPECT_EQ(readBytes(e.logPath), readBytes(fixture("history_first.log")));
    EXPECT_EQ(readBytes(e.registerPath),
              "A:Aapo Esimerkki,QSK,1690\r\nA:Aino Esimerkki,QSK,1541\r\nP:Aino,,1500\r\n");

    // The same table again: two identical point lines per player.
    paivitaPelot("15.01.2010", e.registerPath, e.sg1, e.sg3, e.sg2, e.cols, saved);
    const std::string log = readBytes(e.logPath);
    // 1263513600000 is midnight UTC on 15.01.2010 in milliseconds since 1970. A repeated
    // paivitaPelot adds a second point instead of replacing the first, and both stand in the
    // player's own block, right before the line that starts Aapo's.
    const std::string aino = ",[1263513600000, 1541]\r\n";
    EXPECT_NE(log.find(aino + aino + "*Aapo"), std::string::npos) << log;
    // The passive Aino's two points are parted by an empty line, so the text looked for differs
    // from the one above.
    EXPECT_NE(log.find(",[1263513600000, 1510]\r\n\r\n,[1263513600000, 1510]\r\n"),
              std::string::npos)
        << log;
}

// The text has the form of a date, but February has no day 31. The conversion must fail before the
// first write: there is no log beforehand, so one begun too early would be seen.
TEST(PaivitaPelot, NotACalendarDateChangesNothing) {
    Evening e;
    bool saved = false;
    EXPECT_THROW(paivitaPelot("31.02.2010", e.registerPath, e.sg1, e.sg3, e.sg2, e.cols, saved),
                 ConvertError);
    EXPECT_FALSE(saved);
    EXPECT_EQ(rowsOf(e.sg1), kRatingsBefore);
    EXPECT_FALSE(std::filesystem::exists(e.logPath));
    EXPECT_EQ(readBytes(e.registerPath), e.oldRegister);
}

TEST(PaivitaPelot, LogThatCannotBeWrittenChangesNothing) {
    Evening e;
    // A directory at the log's path cannot be opened as a file for writing. saved starts true
    // here, so a failed update that cleared the flag would be caught.
    std::filesystem::create_directory(e.logPath);
    bool saved = true;
    EXPECT_THROW(paivitaPelot("15.01.2010", e.registerPath, e.sg1, e.sg3, e.sg2, e.cols, saved),
                 FileError);
    EXPECT_TRUE(saved);
    EXPECT_EQ(rowsOf(e.sg1), kRatingsBefore);
    EXPECT_EQ(readBytes(e.registerPath), e.oldRegister);
}

TEST(PaivitaPelot, MissingFolderChangesNothing) {
    Evening e;
    bool saved = true;
    EXPECT_THROW(paivitaPelot("15.01.2010", e.tmp.file("poissa/pikapeli.dat"), e.sg1, e.sg3, e.sg2,
                              e.cols, saved),
                 FileError);
    EXPECT_TRUE(saved);
    EXPECT_EQ(rowsOf(e.sg1), kRatingsBefore);
}

TEST(PaivitaPelot, RegisterThatCannotBeWrittenChangesNeitherFile) {
    Evening e;
    std::filesystem::remove(e.registerPath);
    // Here the log could be written on its own and only the register cannot. That no log is left
    // behind shows that the two files change together or not at all.
    std::filesystem::create_directory(e.registerPath);
    bool saved = true;
    EXPECT_THROW(paivitaPelot("15.01.2010", e.registerPath, e.sg1, e.sg3, e.sg2, e.cols, saved),
                 FileError);
    EXPECT_TRUE(saved);
    EXPECT_EQ(rowsOf(e.sg1), kRatingsBefore);
    EXPECT_FALSE(std::filesystem::exists(e.logPath));
    EXPECT_TRUE(std::filesystem::is_directory(e.registerPath));
}

TEST(PaivitaPelot, AFailureAtAnyStepChangesNothingAndTheNextPressAddsTheTournamentOnce) {
    // Each round starts from fresh files and fails one step later than the round before, so no
    // step has to be named here and steps added to the update are covered too.
    for (int n = 0;; ++n) {
        Evening e;
        const std::string oldLog = readBytes(fixture("history_first.log"));
        writeBytes(e.logPath, oldLog);
        // Aapo's new rating 1700 is what the register already holds, so it is the row of Aino
        // Esimerkki, 1525 to 1553, that tells an old register from a new one.
        e.sg2 = tableOf({{"Aapo Esimerkki", "", "1690", "1700"},
                         {"Aino", "", "1510", "1520"},
                         {"Aino Esimerkki", "", "1541", "1553"},
                         {"\xD6hman Pekka", "", "1600", "1610"}});
        int seen = 0;
        // The hook is asked at each file step: EIO makes that step fail, 0 lets it go on. seen
        // counts the steps, so with n = 2 the third one fails.
        filefaults::setHook(
            [&](filefaults::Step, const std::string&) { return seen++ == n ? EIO : 0; });
        bool saved = true;
        bool failed = false;
        try {
            paivitaPelot("15.02.2010", e.registerPath, e.sg1, e.sg3, e.sg2, e.cols, saved);
        } catch (const Error&) { // FileError, or BackupError for a failed backup copy
            failed = true;
        }
        // The hook holds references to seen and n, and the second press below must run without
        // faults, so it is taken off first.
        filefaults::setHook({});
        const std::string where = "fault at step " + std::to_string(n);
        if (failed) {
            EXPECT_EQ(readBytes(e.logPath), oldLog) << where;
            EXPECT_EQ(readBytes(e.registerPath), e.oldRegister) << where;
            EXPECT_EQ(rowsOf(e.sg1), kRatingsBefore) << where;
            EXPECT_TRUE(saved) << where;
            // Pressing again gives the log of one update, not two.
            paivitaPelot("15.02.2010", e.registerPath, e.sg1, e.sg3, e.sg2, e.cols, saved);
        }
        // Checked whether or not the fault made the update throw: a fault that the update gets
        // over must still leave the complete new files.
        EXPECT_EQ(readBytes(e.logPath), readBytes(fixture("history_second.log"))) << where;
        EXPECT_EQ(readBytes(e.registerPath),
                  "A:Aapo Esimerkki,QSK,1700\r\nA:Aino Esimerkki,QSK,1553\r\nP:Aino,,1500\r\n")
            << where;
        EXPECT_TRUE(saved);
        // With five steps, numbered 0 to 4, the round n = 5 ends with seen = 5 and no fault
        // raised, which ends the loop.
        if (seen <= n)
            break; // the update ran every step without a fault
    }
}

TEST(PaivitaPelot, AProcessKilledAtAnyStepLeavesTheOldPairOrTheNewPair) {
    TK_SKIP_ON_WINDOWS("no fork to kill an update half-way");
#ifndef _WIN32
    for (int n = 0;; ++n) {
        Evening e;
        const std::string oldLog = readBytes(fixture("history_first.log"));
        writeBytes(e.logPath, oldLog);
        e.sg2 = tableOf({{"Aapo Esimerkki", "", "1690", "1700"},
                         {"Aino", "", "1510", "1520"},
                         {"Aino Esimerkki", "", "1541", "1553"},
                         {"\xD6hman Pekka", "", "1600", "1610"}});
        // The child has its own copy of the memory but works on the same folder, so the parent can
        // look at what the killed update left on disk.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int seen = 0;
            // _exit ends the process at once, without destructors or flushing of streams, much as
            // a kill would. Code 9 marks the kill, 2 an exception and 0 a finished update.
            filefaults::setHook([&](filefaults::Step, const std::string&) {
                if (seen++ == n)
                    _exit(9);
                return 0;
            });
            bool saved = false;
            try {
                paivitaPelot("15.02.2010", e.registerPath, e.sg1, e.sg3, e.sg2, e.cols, saved);
            } catch (...) {
                _exit(2);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2);
        // The program starts again and loads the register.
        StringGrid sg1 = makePlayerList();
        StringGrid sg3 = makePlayerList();
        // Loading has to come before the two files are read below, since it is the load that
        // completes a pair left half done.
        ASSERT_TRUE(lataa_pelaajalista(e.registerPath, sg1, sg3));
        const std::string reg = readBytes(e.registerPath);
        const std::string log = readBytes(e.logPath);
        const bool oldPair = log == oldLog && reg == e.oldRegister;
        const bool newPair = log == readBytes(fixture("history_second.log")) &&
                             reg == "A:Aapo Esimerkki,QSK,1700\r\nA:Aino Esimerkki,QSK,1553\r\n"
                                    "P:Aino,,1500\r\n";
        EXPECT_TRUE(oldPair || newPair) << "killed at step " << n << "\nlog:\n"
                                        << log << "register:\n"
                                        << reg;
        if (WEXITSTATUS(status) == 0)
            break;
    }
#endif
}

// The same table and fixtures as in the two step tests, without a fault, so a failure here points
// at the log's contents and not at the recovery.
TEST(PaivitaPelot, ExistingLogGrows) {
    Evening e;
    writeBytes(e.logPath, readBytes(fixture("history_first.log")));
    e.sg2 = tableOf({{"Aapo Esimerkki", "", "1690", "1700"},
                     {"Aino", "", "1510", "1520"},
                     {"Aino Esimerkki", "", "1541", "1553"},
                     {"\xD6hman Pekka", "", "1600", "1610"}});
    bool saved = false;
    paivitaPelot("15.02.2010", e.registerPath, e.sg1, e.sg3, e.sg2, e.cols, saved);
    EXPECT_TRUE(saved);
    EXPECT_EQ(readBytes(e.logPath), readBytes(fixture("history_second.log")));
    EXPECT_EQ(readBytes(e.registerPath),
              "A:Aapo Esimerkki,QSK,1700\r\nA:Aino Esimerkki,QSK,1553\r\nP:Aino,,1500\r\n");
}
