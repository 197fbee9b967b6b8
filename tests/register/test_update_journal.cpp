// The journal of the last rating update: the same tournament updated again replaces the
// earlier update, and "Kumoa päivitys" puts the register and the log back as a pair.
#include "RegisterTestSupport.h"

#include "common/FileFaults.h"
#include "common/FileIO.h"
#include "register/Backups.h"
#include "register/PlayerList.h"
#include "register/RatingUpdate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace tk;
using namespace tktest;

namespace {

// The same players and ratings as sg1 and sg3 below, so the lists start out equal to the file.
const std::string kRegisterBefore =
    "A:Aapo Esimerkki,QSK,1700\r\nA:Aino Esimerkki,QSK,1525\r\nP:Aino,,1500\r\n";

// A register with an earlier log, and a calculated table of the evening.
struct Evening {
    ColumnMap cols;
    TempFolder tmp;
    std::string registerPath = tmp.file("pikapeli.dat");
    std::string logPath = tmp.file("pikapeli.log");
    std::string logBefore = readBytes(fixture("history_first.log"));
    StringGrid sg1 = listOf({{"Aapo Esimerkki", "QSK", "1700"}, {"Aino Esimerkki", "QSK", "1525"}});
    StringGrid sg3 = listOf({{"Aino", "", "1500"}});
    StringGrid sg2 = tableOf({{"Aino Esimerkki", "QSK", "1525", "1541"},
                              {"Aapo Esimerkki", "QSK", "1700", "1690"},
                              {"Aino", "", "1500", "1510"}});
    std::string title = "Tammikuun pikapeli";
    std::string date = "02.01.2027";
    bool saved = true;

    // Without a log the first update has to create it, and an undo then has to take it away again.
    explicit Evening(bool withLog = true) {
        writeBytes(registerPath, kRegisterBefore);
        if (withLog)
            writeBytes(logPath, logBefore);
    }
    // Built anew at each call, so a test can change date or sg2 and the next call sees the change.
    UpdatedTournament tournament() const { return {date, title, sg2, cols}; }
    // The update works on this object's own sg1 and saved through the result, which is why the
    // tests read them from the Evening afterwards.
    UpdatedRegister lists() { return {registerPath, sg1, sg3, saved}; }
    void update() { paivitaPelot(tournament(), lists()); }
    // A log that does not exist counts as an empty text, so one comparison of pairs serves with
    // and without a log.
    std::pair<std::string, std::string> files() const {
        return {readBytes(registerPath),
                std::filesystem::exists(logPath) ? readBytes(logPath) : ""};
    }
};

// The same evening in a fresh folder, updated once with the given table: what a replacement
// must leave.
std::pair<std::string, std::string> updatedOnce(const StringGrid& sg2) {
    // The table must hold the full final ratings, since nothing of an earlier update is present in
    // this folder.
    Evening fresh;
    fresh.sg2 = sg2;
    fresh.update();
    return fresh.files();
}

} // namespace

TEST(UpdateJournal, BytesReadBackAsTheSameJournal) {
    UpdateJournal j;
    j.date = "02.01.2027";
    // The comma and the quotes must come back unchanged. The line break cannot, because the
    // journal gives the title one line: CR and LF each become a space, hence the two spaces
    // expected below.
    j.title = "Pikapeli, \"tammikuu\"\r\nrivi";
    // An empty old rating has to survive as empty, and the byte D6 has to pass through as it is.
    j.players = {{"Aino Esimerkki", "1525", "1541"}, {"\xD6hman Pekka", "", "1600"}};
    j.registerCopy = "pikapeli_2027-01-02_20-00-00.dat";
    j.logCopy = "";
    // The hash has its highest bit set and is larger than the greatest signed 64-bit number, so it
    // comes back right only if it is read as unsigned.
    j.registerAfter = {true, 120, 1767384000123456789, 0xfedcba9876543210ull, true};
    // The journal read back has this set for the log too, and the comparison below covers the
    // whole struct.
    j.logAfter.hashKnown = true;
    const auto back = parseUpdateJournal(updateJournalBytes(j));
    ASSERT_TRUE(back);
    j.title = "Pikapeli, \"tammikuu\"  rivi"; // kept on its one line
    EXPECT_EQ(*back, j);
}

TEST(UpdateJournal, TextThatIsNoJournalReadsAsNone) {
    // An empty text, a first line with nothing after it, a line of a register, and a journal whose
    // register line has a letter where the file's time belongs. Each must give no journal at all,
    // not one that is partly filled.
    for (const std::string bytes :
         {"", "TASOKIRJURI PAIVITYS 1\r\n", "A:Aino,,1500\r\n",
          "TASOKIRJURI PAIVITYS 1\r\nPVM:1\r\nNIMI:\r\nREKISTERIKOPIO:\r\n"
          "LOKIKOPIO:\r\nREKISTERI:12 x 3\r\nLOKI:-\r\n"})
        EXPECT_FALSE(parseUpdateJournal(bytes)) << bytes;
}

TEST(UpdateJournal, TheSameTournamentIsTheSameDateAndTheSamePlayers) {
    Evening e;
    e.update();
    EXPECT_TRUE(updatedBefore(e.tournament(), e.registerPath));
    // Another order of rows and other ratings are still the same tournament.
    e.sg2 = tableOf({{"Aino", "", "1500", "1530"},
                     {"Aapo Esimerkki", "QSK", "1700", "1680"},
                     {"Aino Esimerkki", "QSK", "1525", "1545"}});
    EXPECT_TRUE(updatedBefore(e.tournament(), e.registerPath));
    // One thing is changed at a time. The date is put back before the table loses Aino Esimerkki,
    // so the last refusal comes from the players alone and shows that a part of the players is not
    // enough.
    e.date = "09.01.2027";
    EXPECT_FALSE(updatedBefore(e.tournament(), e.registerPath));
    e.date = "02.01.2027";
    e.sg2 = tableOf({{"Aino", "", "1500", "1530"}, {"Aapo Esimerkki", "QSK", "1700", "1680"}});
    EXPECT_FALSE(updatedBefore(e.tournament(), e.registerPath));
}

TEST(UndoLastUpdate, PutsTheRegisterAndTheLogBackToTheirBytesBeforeTheUpdate) {
    // The round without a log covers the log that the update itself created: after the undo it
    // must again read as nothing.
    for (const bool withLog : {true, false}) {
        Evening e(withLog);
        const auto before = e.files();
        e.update();
        // Without this check an update that did nothing would let the undo pass as well.
        ASSERT_NE(e.files(), before);
        undoLastUpdate(e.registerPath);
        EXPECT_EQ(e.files(), before) << withLog;
        // Taken back once: nothing is left to take back.
        EXPECT_THROW(undoLastUpdate(e.registerPath), UpdateRefused);
        // The undo also ends the journal's claim, so the same tournament can be updated again
        // without being taken for a repetition.
        EXPECT_FALSE(updatedBefore(e.tournament(), e.registerPath));
    }
}

TEST(UndoLastUpdate, TheFilesAsTheUpdateLeftThemAreKeptAsCopies) {
    Evening e;
    e.update();
    const auto updated = e.files();
    undoLastUpdate(e.registerPath);
    const auto copies = listBackups(e.tmp.file(""));
    ASSERT_GE(copies.size(), 2u);
    std::vector<std::string> newest;
    // The update has made copies of its own in the same folder. The newest come first in the list,
    // and the set made by the undo is picked by time and sequence together, as two sets made in
    // quick succession can carry the same time.
    for (const auto& c : copies)
        if (c.time == copies.front().time && c.sequence == copies.front().sequence)
            newest.push_back(readBytes(c.path));
    // Both sides are sorted because the order of register and log within one set is not part of
    // the rule.
    std::sort(newest.begin(), newest.end());
    std::vector<std::string> expected{updated.first, updated.second};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(newest, expected);
}

TEST(UndoLastUpdate, RefusesWhenEitherFileChangedAfterTheUpdate) {
    for (const bool registerChanged : {true, false}) {
        Evening e;
        e.update();
        const std::string changed = registerChanged ? e.registerPath : e.logPath;
        // The added line changes the size as well as the bytes. A refusal is needed because
        // putting the old copy back would lose what was written after the update.
        writeBytes(changed, readBytes(changed) + "A:Uusi Pelaaja,,1400\r\n");
        const auto files = e.files();
        try {
            undoLastUpdate(e.registerPath);
            ADD_FAILURE() << "no refusal";
        } catch (const UpdateRefused& ex) {
            const std::string name = registerChanged ? "pikapeli.dat" : "pikapeli.log";
            // The message names the file that changed and not just the pair, so the two rounds
            // expect different texts. The bytes E4 are the letter ä in the program's one-byte
            // text.
            EXPECT_EQ(std::string(ex.what()), "P\xE4ivityst\xE4 ei voi kumota: " + name +
                                                  " on muuttunut p\xE4ivityksen j\xE4lkeen.");
        }
        // The unchanged file of the pair must not have been put back either.
        EXPECT_EQ(e.files(), files);
    }
}

TEST(UndoLastUpdate, AFileTouchedButNotChangedDoesNotStopIt) {
    Evening e;
    const auto before = e.files();
    e.update();
    // The same bytes written again an hour later.
    writeBytes(e.registerPath, readBytes(e.registerPath));
    // A whole hour makes the time differ on file systems with coarse times too. Size and bytes are
    // equal, so the undo has to compare contents before it may refuse.
    std::filesystem::last_write_time(
        e.registerPath, std::filesystem::last_write_time(e.registerPath) + std::chrono::hours(1));
    undoLastUpdate(e.registerPath);
    EXPECT_EQ(e.files(), before);
}

// A journal as the program wrote it before its files carried the lane hash: version 1, with
// the chain hash of each file. The numbers are what that program wrote for these bytes; the
// times are not the files' own, so the undo can only go by the hashes.
TEST(UndoLastUpdate, AJournalOfTheEarlierHashStillLetsItProceedAndSeesAChange) {
    // The sizes in the journal are those of the two texts after the update: 27 bytes for the
    // register line, and 39 + 24 = 63 bytes for the two log lines.
    const std::string registerBefore = "A:Aino Esimerkki,QSK,1525\r\n";
    const std::string logBefore = "*Aino Esimerkki:[1263513600000, 1525]\r\n";
    const std::string registerAfter = "A:Aino Esimerkki,QSK,1541\r\n";
    const std::string logAfter =
        "*Aino Esimerkki:[1263513600000, 1525]\r\n,[1263513600000, 1541]\r\n";
    const std::string journal = "TASOKIRJURI PAIVITYS 1\r\n"
                                "PVM:02.01.2027\r\n"
                                "NIMI:Tammikuun pikapeli\r\n"
                                "REKISTERIKOPIO:pikapeli_2027-01-02_20-00-00.dat\r\n"
                                "LOKIKOPIO:pikapeli_2027-01-02_20-00-00.log\r\n"
                                "REKISTERI:27 1767384000123456789 1129582750433028937\r\n"
                                "LOKI:63 1767384000123456789 1290333114105519234\r\n"
                                "P:Aino Esimerkki\t1525\t1541\r\n";
    // The first two texts are what stands on disk when the undo is tried, and undone tells whether
    // it must go through.
    struct Case {
        const char* what;
        std::string registerNow, logNow;
        bool undone;
    };
    // The changed texts differ from the right ones in one digit, 1541 against 1542, so the size
    // still agrees and only the hash can see the change.
    const std::vector<Case> cases = {
        {"untouched", registerAfter, logAfter, true},
        {"register, same size", "A:Aino Esimerkki,QSK,1542\r\n", logAfter, false},
        {"log, same size", registerAfter,
         "*Aino Esimerkki:[1263513600000, 1525]\r\n,[1263513600000, 1542]\r\n", false},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        const std::string registerPath = tmp.file("pikapeli.dat");
        const std::string logPath = tmp.file("pikapeli.log");
        // The journal names its copies without a folder, and the undo looks for them in
        // varmuuskopiot beside the register, so they are placed there by hand.
        std::filesystem::create_directories(tk::test::pathOf(tmp.file("varmuuskopiot")));
        writeBytes(tmp.file("varmuuskopiot/pikapeli_2027-01-02_20-00-00.dat"), registerBefore);
        writeBytes(tmp.file("varmuuskopiot/pikapeli_2027-01-02_20-00-00.log"), logBefore);
        writeBytes(registerPath, c.registerNow);
        writeBytes(logPath, c.logNow);
        writeBytes(tmp.file("pikapeli.paivitys"), journal);
        const auto read = readUpdateJournal(registerPath);
        ASSERT_TRUE(read) << c.what;
        // The kind of hash is taken from the number in the first line, here 1. The undo has to
        // compute the same kind over the files, or the untouched case would be refused.
        EXPECT_EQ(read->registerAfter.hashKind, HashKind::Chain);
        if (c.undone) {
            undoLastUpdate(registerPath);
            EXPECT_EQ(readBytes(registerPath), registerBefore) << c.what;
            EXPECT_EQ(readBytes(logPath), logBefore) << c.what;
        } else {
            EXPECT_THROW(undoLastUpdate(registerPath), UpdateRefused) << c.what;
            // Here the register is compared with the text this case put on disk, since a refusal
            // must not restore even the file that still matched.
            EXPECT_EQ(readBytes(registerPath), c.registerNow) << c.what;
            EXPECT_EQ(readBytes(logPath), c.logNow) << c.what;
        }
    }
}

// A journal written now carries the lane hash and says so; the same lines under the earlier
// version's first line are read as the chain hash, whose numbers they are not.
TEST(UpdateJournal, TheFirstLineSaysWhichHashItsFilesCarry) {
    Evening e;
    e.update();
    const std::string written = readBytes(updateJournalPath(e.registerPath));
    ASSERT_TRUE(written.starts_with("TASOKIRJURI PAIVITYS 2\r\n"));
    const auto journal = parseUpdateJournal(written);
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->registerAfter.hashKind, HashKind::Lanes);
    // The hashes belong to the files as they stand after the update, so they can be computed again
    // from disk here.
    EXPECT_EQ(journal->registerAfter.hash, hashOfBytes(readBytes(e.registerPath)));
    EXPECT_EQ(journal->logAfter.hash, hashOfBytes(readBytes(e.logPath)));

    std::string older = written;
    // Both texts have the same length and only the digit changes; the numbers in the lines below
    // stay those of the lane hash.
    older.replace(0, std::string_view("TASOKIRJURI PAIVITYS 2").size(), "TASOKIRJURI PAIVITYS 1");
    writeBytes(updateJournalPath(e.registerPath), older);
    // Touched but not changed: only the hash can tell, and the chain hash does not match.
    writeBytes(e.registerPath, readBytes(e.registerPath));
    std::filesystem::last_write_time(
        e.registerPath, std::filesystem::last_write_time(e.registerPath) + std::chrono::hours(1));
    EXPECT_THROW(undoLastUpdate(e.registerPath), UpdateRefused);
    // With its own first line back, the same journal lets the undo through although the time is
    // still an hour off. The refusal above therefore came from the kind of hash and nothing else.
    writeBytes(updateJournalPath(e.registerPath), written);
    EXPECT_NO_THROW(undoLastUpdate(e.registerPath));
}

TEST(UndoLastUpdate, RefusesWhenTheCopiesAreGone) {
    Evening e;
    e.update();
    // The journal is still there and both files match it, but the bytes to put back are gone, so
    // the undo must stop before it touches either file.
    std::filesystem::remove_all(e.tmp.file("varmuuskopiot"));
    const auto files = e.files();
    EXPECT_THROW(undoLastUpdate(e.registerPath), UpdateRefused);
    EXPECT_EQ(e.files(), files);
}

TEST(UndoLastUpdate, AProcessKilledAtAnyStepLeavesTheUpdatedPairOrTheRestoredPair) {
    TK_SKIP_ON_WINDOWS("no fork to kill an undo half-way");
#ifndef _WIN32
    for (int n = 0;; ++n) {
        Evening e;
        const auto before = e.files();
        // The update runs in the parent before any hook is set, so the steps counted in the child
        // belong to the undo alone.
        e.update();
        const auto updated = e.files();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int seen = 0;
            // Round n ends the process when step n is reached. Once n is past the last step the
            // child finishes with 0, and the parent leaves the loop after checking that round too.
            filefaults::setHook([&](filefaults::Step, const std::string&) {
                if (seen++ == n)
                    _exit(9);
                return 0;
            });
            try {
                undoLastUpdate(e.registerPath);
            } catch (...) {
                _exit(2);
            }
            // Leaving through _exit keeps the child from running the destructor of e.tmp on the
            // folder that the parent is about to read.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2) << n;
        // The next start completes a pair left half done before it reads the register.
        StringGrid sg1 = makePlayerList();
        StringGrid sg3 = makePlayerList();
        ASSERT_TRUE(lataa_pelaajalista(e.registerPath, sg1, sg3));
        const auto now = e.files();
        // A kill may fall on either side of the undo, so both whole pairs are right. A register
        // from one and a log from the other is what must not be found.
        EXPECT_TRUE(now == before || now == updated) << "killed at step " << n << "\n"
                                                     << now.first << now.second;
        if (WEXITSTATUS(status) == 0)
            break;
    }
#endif
}

TEST(ReplaceLastUpdate, LeavesWhatOneUpdateWithTheCorrectedTableLeaves) {
    Evening e;
    e.update();
    e.sg2 = tableOf({{"Aino Esimerkki", "QSK", "1525", "1549"},
                     {"Aapo Esimerkki", "QSK", "1700", "1682"},
                     {"Aino", "", "1500", "1510"}});
    ASSERT_TRUE(updatedBefore(e.tournament(), e.registerPath));
    replaceLastUpdate(e.tournament(), e.lists());
    // The log is the telling part: a second update on top of the first would leave two points for
    // each player, and a replacement leaves one.
    EXPECT_EQ(e.files(), updatedOnce(e.sg2));
    EXPECT_EQ(rowsOf(e.sg1), (std::vector<Row>{{"Aapo Esimerkki", "QSK", "1682"},
                                               {"Aino Esimerkki", "QSK", "1549"}}));
    EXPECT_TRUE(e.saved);
    // The undo goes back to before both.
    undoLastUpdate(e.registerPath);
    EXPECT_EQ(e.files(), std::make_pair(kRegisterBefore, e.logBefore));
}

TEST(ReplaceLastUpdate, KeepsAPlayerAddedToTheListsSinceTheUpdate) {
    Evening e;
    e.update();
    // Row 0 is the heading and the two players fill rows 1 and 2, so the added player is row 3.
    // saved is set to false below because the register does not have this player yet.
    e.sg1.setRowCount(e.sg1.rowCount() + 1);
    e.sg1.setCell(kListName, 3, "Uusi Pelaaja");
    e.sg1.setCell(kListRating, 3, "1400");
    e.saved = false;
    replaceLastUpdate(e.tournament(), e.lists());
    // The replacement takes back ratings in the lists held in memory and writes those. Writing
    // from the old copy of the register would drop the new player.
    EXPECT_NE(readBytes(e.registerPath).find("A:Uusi Pelaaja,,1400\r\n"), std::string::npos);
    EXPECT_TRUE(e.saved);
}

TEST(ReplaceLastUpdate, RefusedOrFailedChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(Evening&)> harm;
    };
    const std::vector<Case> cases = {
        {"register changed", [](Evening& e) { writeBytes(e.registerPath, kRegisterBefore); }},
        {"log changed", [](Evening& e) { writeBytes(e.logPath, e.logBefore); }},
        {"register read-only",
         [](Evening& e) { tk::test::makeReadOnly(tk::test::pathOf(e.registerPath)); }},
    };
    for (const Case& c : cases) {
        Evening e;
        e.update();
        // The harm comes after the update and before the state is recorded, so the comparisons
        // below see only what the replacement did.
        c.harm(e);
        const auto files = e.files();
        const auto lists = rowsOf(e.sg1);
        const auto journal = readUpdateJournal(e.registerPath);
        // The first table row gets another rating, 1549 for 1541, so a replacement that got
        // through in part would show in the list or the files.
        e.sg2.setCell(e.cols.colNewPelo, 1, "1549");
        // Error is the common base, as a changed file is refused while a read-only register fails
        // as a file error.
        EXPECT_THROW(replaceLastUpdate(e.tournament(), e.lists()), Error) << c.what;
        EXPECT_EQ(e.files(), files) << c.what;
        EXPECT_EQ(rowsOf(e.sg1), lists) << c.what;
        // The journal has to stay as well, or the earlier update could no longer be undone after a
        // failed replacement.
        EXPECT_EQ(readUpdateJournal(e.registerPath), journal) << c.what;
    }
}

TEST(UpdateQuestions, NameTheTournament) {
    UpdateJournal j;
    j.date = "02.01.2027";
    j.title = "Tammikuun pikapeli";
    j.players = {{"A", "1", "2"}, {"B", "1", "2"}};
    // The number in brackets is the count of the journal's players, two here. The second argument
    // adds the warning about unsaved list changes, so it is absent from this text and looked for
    // in the next.
    EXPECT_EQ(undoQuestion(j, false),
              "Kumotaanko p\xE4ivitys 02.01.2027 \"Tammikuun pikapeli\" (2 pelaajaa)?\r\r"
              "Rekisteri ja pelohistoria palautetaan sellaisiksi kuin ne olivat ennen "
              "p\xE4ivityst\xE4. Nykyiset tiedostot otetaan ensin talteen varmuuskopioiksi.");
    EXPECT_NE(
        undoQuestion(j, true).find("\r\rListojen tallentamattomat muutokset menetet\xE4\xE4n."),
        std::string::npos);
    EXPECT_EQ(replaceQuestion(j),
              "T\xE4m\xE4 kilpailu on jo p\xE4ivitetty: 02.01.2027 \"Tammikuun pikapeli\" "
              "(2 pelaajaa).\r\rKorvataanko aiempi p\xE4ivitys t\xE4ll\xE4? Aiempi p\xE4ivitys "
              "kumotaan ja t\xE4m\xE4 tehd\xE4\xE4n sen tilalle.");
}

namespace {

// The ratings an update gives, by the plain rule: the earlier update's players taken back
// where a row still holds their new rating, then every row of a table name takes its rating.
StringGrid ratedByPlainRule(StringGrid sg1, const std::vector<JournalPlayer>& earlier,
                            const StringGrid& sg2) {
    // The map points into the vector of earlier players, which has to outlive it. A name that
    // occurs twice keeps its last entry, in line with the last table row winning in an update.
    std::map<std::string, const JournalPlayer*> byName;
    for (const JournalPlayer& p : earlier)
        byName[p.name] = &p;
    for (int a = 1; a < sg1.rowCount(); ++a) {
        const auto it = byName.find(std::string(sg1.cell(kListName, a)));
        // A row whose rating was edited after the update no longer holds the new rating and is
        // left alone. The old rating comes from the table, not from the list: a row at 1200 rated
        // 1000 to 1503 goes back to 1000.
        if (it != byName.end() && sg1.cell(kListRating, a) == it->second->newRating)
            sg1.setCell(kListRating, a, it->second->oldRating);
    }
    // The taking back must be finished first, or a new rating that equals an earlier one could be
    // taken back too. The list is a copy, so the caller's stays as it was.
    updateActiveRatings(sg1, sg2, ColumnMap{});
    return sg1;
}

} // namespace

// Random registers with names repeated and equal but for case, kept in name order (searched)
// or not (looked at row by row): an update and then its replacement give the rows and the
// bytes of the plain rule.
TEST(ReplaceLastUpdate, SearchedAndScannedListsTakeTheRatingsOfThePlainRule) {
    // The fixed seed gives the same sequence of numbers in each run, so a failing round can be run
    // again.
    std::mt19937 rng(5);
    const std::vector<std::string> names{"Aino",    "aino",   "AINO", "Bertta", "Cecilia",
                                         "cecilia", "Daavid", "Eero", "eero ",  "Fanni"};
    for (int round = 0; round < 40; ++round) {
        for (const bool ordered : {true, false}) {
            TempFolder tmp;
            const std::string path = tmp.file("pikapeli.dat");
            StringGrid sg1 = makePlayerList();
            const StringGrid sg3 = listOf({{"Aino", "", "1500"}});
            const int rows = 1 + static_cast<int>(rng() % 30);
            for (int r = 0; r < rows; ++r)
                addPlayerRow(sg1, names[rng() % names.size()], "QSK",
                             std::to_string(1000 + rng() % 3 * 100));
            SortGrid(sg1);
            // Writing a name cell, even with the same text, withdraws the promise of order. The
            // rows stay sorted, so both ways of finding a name meet equal data.
            if (!ordered) // the same rows, but the list no longer promises their order
                sg1.setCell(kListName, 1, std::string(sg1.cell(kListName, 1)));
            // Makes sure that each of the two ways is really taken; otherwise the test could pass
            // by going through one of them twice.
            ASSERT_EQ(sg1.rowsOrdered(), ordered);
            savePlayerList(path, sg1, sg3);
            std::vector<TableRow> first, second;
            for (int k = 0; k < 6; ++k) {
                const std::string& name = names[rng() % names.size()];
                first.push_back({name, "", "1000", std::to_string(1500 + rng() % 5)});
                // About half of the second table's names repeat the first's and the rest are drawn
                // anew. Some players are therefore rated twice and others only taken back. The
                // ratings 1500 to 1504 and 1600 to 1604 do not overlap, so a value tells which
                // update set it.
                second.push_back({rng() % 2 ? name : names[rng() % names.size()], "", "1000",
                                  std::to_string(1600 + rng() % 5)});
            }
            const StringGrid table1 = tableOf(first), table2 = tableOf(second);
            const std::string title, date = "15.01.2010";
            bool saved = false;

            // The expected list must be made before the update, which changes sg1 in place. With
            // no earlier players only the table is applied.
            const StringGrid want1 = ratedByPlainRule(sg1, {}, table1);
            paivitaPelot({date, title, table1, ColumnMap{}}, {path, sg1, sg3, saved});
            EXPECT_EQ(rowsOf(sg1), rowsOf(want1)) << round << ordered;
            EXPECT_EQ(readBytes(path), playerListBytes(want1, sg3)) << round << ordered;

            // The promise is withdrawn again so that the replacement, too, meets a list that it
            // must look at row by row.
            if (!ordered)
                sg1.setCell(kListName, 1, std::string(sg1.cell(kListName, 1)));
            // Starts from the list as the first update left it, with that table's players as the
            // ones to take back.
            const StringGrid want2 =
                ratedByPlainRule(sg1, journalPlayersOf(table1, ColumnMap{}), table2);
            replaceLastUpdate({date, title, table2, ColumnMap{}}, {path, sg1, sg3, saved});
            EXPECT_EQ(rowsOf(sg1), rowsOf(want2)) << round << ordered;
            EXPECT_EQ(readBytes(path), playerListBytes(want2, sg3)) << round << ordered;
        }
    }
}
