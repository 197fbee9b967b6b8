// The lock of the data folder, the identity of a file as the program last saw it, and the
// writes refused in a folder opened read-only.
#include "TestSystem.h"
#include "common/DataFolderLock.h"
#include "common/Errors.h"
#include "common/FileIO.h"
#include "common/FileIdentity.h"
#include "common/System.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace tk;
namespace fs = std::filesystem;

namespace {

struct Folder {
    fs::path top = test::makeTempFolder("tklock");
    fs::path path = top;
    // `name`: a folder of that name (UTF-8) inside the temporary one.
    explicit Folder(const std::string& name = "") {
        if (!name.empty())
            fs::create_directory(path = top / test::pathOf(name));
    }
    ~Folder() { test::removeTempFolder(top); }
    std::string slash() const { return test::pathText(path) + "/"; }
    std::string file(const char* name) const { return test::pathText(path / name); }
    std::string read(const char* name) const {
        std::ifstream in(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void write(const char* name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary | std::ios::trunc) << bytes;
    }
};

} // namespace

TEST(DataFolderLock, TheFirstProgramHoldsItAndTheFileNamesIt) {
    Folder f;
    {
        DataFolderLock lock(f.slash());
        ASSERT_TRUE(lock.held());
        const LockHolder h = parseLockFile(f.read(kLockFileName));
        EXPECT_EQ(h.host, thisHost());
        EXPECT_EQ(h.pid, sys::processId());
        EXPECT_EQ(h, lock.holder());
        EXPECT_EQ(h.since.size(), std::string("02.01.2027 19:05:12").size()) << h.since;
    }
    // Ended cleanly: no lock is left behind.
    EXPECT_FALSE(fs::exists(f.path / kLockFileName));
}

TEST(DataFolderLock, ASecondProgramIsToldWhoHoldsIt) {
    TK_SKIP_ON_WINDOWS("no fork (SecondLockInThisProgram... holds there)");
#ifndef _WIN32
    Folder f;
    DataFolderLock first(f.slash());
    ASSERT_TRUE(first.held());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock second(f.slash());
        _exit(!second.held() && second.holder() == first.holder() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The second one's failed try leaves the first one's lock as it was.
    EXPECT_EQ(parseLockFile(f.read(kLockFileName)), first.holder());
#endif
}

// A second open of the lock file is refused its lock in this program too, so the second
// program's side can be seen where there is no fork. It reads who holds the lock from the
// file while the lock is held (Windows refuses reads of a locked range).
TEST(DataFolderLock, SecondLockInThisProgramIsToldWhoHoldsIt) {
    for (const char* name : {"", "ly\xC3\xB6nti\xC3\xA4"}) {
        Folder f(name);
        DataFolderLock first(f.slash());
        ASSERT_TRUE(first.held()) << name;
        {
            DataFolderLock second(f.slash());
            EXPECT_FALSE(second.held()) << name;
            EXPECT_EQ(second.holder(), first.holder()) << name;
        }
        // The second one's failed try leaves the first one's lock as it was.
        EXPECT_EQ(parseLockFile(f.read(kLockFileName)), first.holder()) << name;
        DataFolderLock third(f.slash());
        EXPECT_FALSE(third.held()) << name;
    }
}

// What a holder that was killed leaves: its file, naming this computer, with no lock on it.
TEST(DataFolderLock, AnUnlockedLockOfThisComputerIsTakenOver) {
    Folder f;
    f.write(kLockFileName, lockFileText({thisHost(), 99999, "02.01.2027 18:00:00"}));
    {
        DataFolderLock lock(f.slash());
        EXPECT_TRUE(lock.held());
        EXPECT_EQ(parseLockFile(f.read(kLockFileName)).pid, sys::processId());
        // A longer text before leaves nothing of itself behind.
        EXPECT_EQ(f.read(kLockFileName), lockFileText(lock.holder()));
    }
    EXPECT_FALSE(fs::exists(f.path / kLockFileName));
    // Once the first has ended, the next one takes the folder.
    DataFolderLock next(f.slash());
    EXPECT_TRUE(next.held());
}

TEST(DataFolderLock, ALockWhoseProgramDiedIsTakenOver) {
    TK_SKIP_ON_WINDOWS("no fork (AnUnlockedLockOfThisComputerIsTakenOver holds there)");
#ifndef _WIN32
    Folder f;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed with the lock held: no destructor runs, the file stays.
        new DataFolderLock(f.slash());
        _exit(9);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(parseLockFile(f.read(kLockFileName)).pid, static_cast<long>(child));
    DataFolderLock lock(f.slash());
    EXPECT_TRUE(lock.held());
    EXPECT_EQ(parseLockFile(f.read(kLockFileName)).pid, static_cast<long>(getpid()));
#endif
}

TEST(DataFolderLock, AnotherComputersLockStandsEvenWithNoProcessHere) {
    Folder f;
    const LockHolder other{"kerhon-lapari", 4242, "02.01.2027 18:00:00"};
    f.write(kLockFileName, lockFileText(other));
    DataFolderLock lock(f.slash());
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(lock.holder(), other);
    EXPECT_EQ(f.read(kLockFileName), lockFileText(other));
    EXPECT_EQ(lockHeldQuestion(other, "/kerho/"),
              "Tietokansiota /kerho/ k\xE4ytt\xE4\xE4 jo toinen Tasokirjuri: tietokone "
              "kerhon-lapari, prosessi 4242, 02.01.2027 18:00:00 alkaen.\r\rAvaa vain "
              "luettavaksi: rekisteri n\xE4ytet\xE4\xE4n, mutta mit\xE4\xE4n ei tallenneta.\r"
              "Lopeta: ohjelma suljetaan.");
}

TEST(DataFolderLock, AnEmptyOrBrokenLockFileIsTakenOver) {
    for (const std::string& text : {std::string(), std::string("\n\n"), std::string("x")}) {
        Folder f;
        f.write(kLockFileName, text);
        DataFolderLock lock(f.slash());
        // "x" names a computer, and not this one: it stands.
        EXPECT_EQ(lock.held(), text != "x") << text;
    }
}

TEST(FileIdentity, TellsWhetherAFileChangedSinceItWasSeen) {
    Folder f;
    const std::string p = f.file("pikapeli.dat");
    struct Case {
        const char* what;
        std::function<void()> change;
        bool stillIs; // with the hash known / with only size and time known
        bool stillIsUnhashed;
    };
    const auto later = [&] {
        fs::last_write_time(p, fs::last_write_time(p) + std::chrono::hours(1));
    };
    const std::vector<Case> cases = {
        {"untouched", [] {}, true, true},
        {"same bytes, new time", [&] { later(); }, true, false},
        {"same size, other bytes",
         [&] {
             f.write("pikapeli.dat", "A:Bino\r\n");
             later();
         },
         false, false},
        {"longer", [&] { f.write("pikapeli.dat", "A:Aino\r\nA:Uusi\r\n"); }, false, false},
        {"removed", [&] { fs::remove(p); }, false, false},
    };
    for (const Case& c : cases) {
        f.write("pikapeli.dat", "A:Aino\r\n");
        const FileIdentity hashed = identityOfFile(p);
        const FileIdentity looked = statOfFile(p);
        EXPECT_EQ(hashed.hash, hashOfBytes(std::string("A:Aino\r\n")));
        c.change();
        EXPECT_EQ(fileStillIs(p, hashed), c.stillIs) << c.what;
        EXPECT_EQ(fileStillIs(p, looked), c.stillIsUnhashed) << c.what;
    }
    // A file that did not exist and still does not.
    EXPECT_TRUE(fileStillIs(f.file("none.dat"), identityOfFile(f.file("none.dat"))));
}

TEST(FileIdentity, TheHashDoesNotDependOnHowTheBytesAreCut) {
    const std::string bytes = "A:Aino Esimerkki,QSK,1525\r\nA:\xC4ij\xE4l\xE4,,1400\r\n";
    const std::uint64_t whole = hashOfBytes(bytes);
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut)
        for (std::size_t cut2 = cut; cut2 <= bytes.size(); cut2 += 5) {
            const std::string_view v(bytes);
            EXPECT_EQ(hashOfBytes(
                          BytePieces{v.substr(0, cut), v.substr(cut, cut2 - cut), v.substr(cut2)}),
                      whole)
                << cut << " " << cut2;
        }
    EXPECT_NE(hashOfBytes(bytes.substr(1)), whole);
    EXPECT_NE(hashOfBytes(bytes + std::string(1, '\0')), whole);
}

TEST(RefuseWritesUnder, EveryWriteIntoTheFolderIsRefusedWithTheReason) {
    Folder f;
    Folder elsewhere;
    f.write("pikapeli.dat", "old");
    refuseWritesUnder(f.slash(), "Rekisteri on avattu vain luettavaksi");
    const auto reasonOf = [](const std::function<void()>& write) {
        try {
            write();
        } catch (const FileError& e) {
            return std::string(e.what());
        }
        return std::string("(written)");
    };
    EXPECT_NE(reasonOf([&] {
                  writeFileAtomic(f.file("pikapeli.dat"), "new");
              }).find("Rekisteri on avattu vain luettavaksi"),
              std::string::npos);
    EXPECT_NE(reasonOf([&] {
                  writeFilesTogether(f.file("pikapeli.log"), "l", f.file("pikapeli.dat"), "r");
              }).find("vain luettavaksi"),
              std::string::npos);
    EXPECT_NE(reasonOf([&] {
                  writeFileAtomic(f.file("varmuuskopiot/x.dat"), "new");
              }).find("vain luettavaksi"),
              std::string::npos);
    // A page saved elsewhere is no write into the folder.
    EXPECT_EQ(reasonOf([&] { writeFileAtomic(elsewhere.file("sivu.html"), "page"); }), "(written)");
    if (test::kWindows) {
        // Windows names one folder in many ways: "\" or "/", any case.
        std::string other = f.slash();
        for (char& c : other)
            c = c == '\\' ? '/' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        refuseWritesUnder(other, "vain luettavaksi");
        EXPECT_NE(reasonOf([&] {
                      writeFileAtomic(f.file("pikapeli.dat"), "new");
                  }).find("vain luettavaksi"),
                  std::string::npos)
            << other;
    }
    refuseWritesUnder("", "");
    EXPECT_EQ(f.read("pikapeli.dat"), "old");
    writeFileAtomic(f.file("pikapeli.dat"), "new");
    EXPECT_EQ(f.read("pikapeli.dat"), "new");
}
