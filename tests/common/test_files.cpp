#include "TestSystem.h"
#include "common/Errors.h"
#include "common/FileFaults.h"
#include "common/FileIO.h"
#include "common/TextLimits.h"
#include "common/TextViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace tk;
namespace fs = std::filesystem;

namespace {
struct TempDir {
    fs::path path;
    TempDir() : path(test::makeTempFolder("tkfile")) {}
    ~TempDir() { test::removeTempFolder(path); }
    std::string file(const char* name) const { return test::pathText(path / name); }
};
} // namespace

TEST(FileIO, WriteThenReadGivesTheSameBytes) {
    TempDir d;
    // The length is given because the text holds a zero byte, at which a plain literal would be
    // cut short.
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
        EXPECT_NE(std::string(e.what()).find(kNotRegularFile), std::string::npos);
    }
    // A folder that does not exist.
    EXPECT_THROW(writeFileAtomic(d.file("missing/x.dat"), "x"), FileError);
    // A folder does not count as an existing file.
    EXPECT_FALSE(fileExists(d.file("folder.dat")));
}

TEST(FileIO, ReadOnlyFolderRefusesTheWriteWhenNotRoot) {
    TK_SKIP_ON_WINDOWS("a folder's read-only mark does not stop writes in it");
    if (test::writesAnywhere())
        GTEST_SKIP() << "root writes into read-only folders";
    TempDir d;
    writeFileAtomic(d.file("keep.dat"), "old");
    fs::permissions(d.path, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(writeFileAtomic(d.file("keep.dat"), "new"), FileError);
    fs::permissions(d.path, fs::perms::owner_all);
    EXPECT_EQ(readFileWhole(d.file("keep.dat")), "old");
}

namespace {

// Turns the outcome into text that can be searched. Other exception types pass through and fail
// the test.
std::string reasonOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FileError& e) {
        return e.what();
    }
    return "no error";
}

std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

#ifndef _WIN32
mode_t modeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}
#endif

// Makes the n-th step of the saves that follow fail with EIO (counting from 0), and
// counts every step seen.
struct FaultAt {
    int failAt;
    // Tells afterwards whether the fault was reached: above failAt it was, otherwise the save
    // ended after fewer steps.
    int seen = 0;
    explicit FaultAt(int n) : failAt(n) {
        // The hook holds a pointer to this object, so it must be cleared before the object goes,
        // as the destructor does. Zero lets a step go on. Just one step fails, so the cleanup
        // after it runs normally.
        filefaults::setHook(
            [this](filefaults::Step, const std::string&) { return seen++ == failAt ? EIO : 0; });
    }
    ~FaultAt() { filefaults::setHook({}); }
};

} // namespace

TEST(FileIO, OnlyRegularFilesAreReadAndTheRefusalNamesThePath) {
    TempDir d;
    fs::create_directory(d.path / "folder.html");
    std::vector<std::string> paths = {d.file("folder.html")};
#ifndef _WIN32
    // A FIFO with no writer would block a plain open for good; /dev/zero never ends.
    ASSERT_EQ(mkfifo(d.file("pipe.html").c_str(), 0600), 0);
    paths.insert(paths.end(), {d.file("pipe.html"), "/dev/zero", "/dev/null"});
#endif
    for (const std::string& path : paths) {
        const std::string why = reasonOf([&] { readFileWhole(path); });
        EXPECT_NE(why.find(kNotRegularFile), std::string::npos) << path << ": " << why;
        EXPECT_NE(why.find(path), std::string::npos) << why;
        EXPECT_FALSE(fileExists(path)) << path;
    }
}

TEST(FileIO, OnlyRegularFilesAreSavedOverAndNothingIsReplaced) {
    TK_SKIP_ON_WINDOWS("no FIFOs and no /dev/full (a folder is tried in FailedWriteLeaves...)");
#ifndef _WIN32
    TempDir d;
    ASSERT_EQ(mkfifo(d.file("pipe.html").c_str(), 0600), 0);
    fs::create_directory(d.path / "folder.html");
    for (const std::string& path :
         {d.file("pipe.html"), d.file("folder.html"), std::string("/dev/full")}) {
        const std::string why = reasonOf([&] { writeFileAtomic(path, "x"); });
        EXPECT_NE(why.find(kNotRegularFile), std::string::npos) << path << ": " << why;
        EXPECT_NE(why.find(path), std::string::npos) << why;
    }
    struct stat st {};
    ASSERT_EQ(stat(d.file("pipe.html").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(entriesOf(d.path), (std::vector<std::string>{"folder.html", "pipe.html"}));
#endif
}

TEST(FileIO, ASaveThroughALinkReplacesTheFileItNames) {
    TK_SKIP_ON_WINDOWS("symbolic links need rights a user seldom has there");
    TempDir d;
    fs::create_directory(d.path / "shared");
    fs::create_directory(d.path / "mine");
    writeFileAtomic(d.file("shared/pikapeli.dat"), "old");
    // A relative link, as a user makes one into a shared folder, and a link to that link.
    fs::create_symlink("../shared/pikapeli.dat", d.path / "mine/pikapeli.dat");
    fs::create_symlink("pikapeli.dat", d.path / "mine/again.dat");
    writeFileAtomic(d.file("mine/pikapeli.dat"), "new");
    EXPECT_TRUE(fs::is_symlink(d.path / "mine/pikapeli.dat"));
    EXPECT_EQ(readFileWhole(d.file("shared/pikapeli.dat")), "new");
    writeFileAtomic(d.file("mine/again.dat"), "newer");
    EXPECT_TRUE(fs::is_symlink(d.path / "mine/again.dat"));
    EXPECT_EQ(readFileWhole(d.file("shared/pikapeli.dat")), "newer");
    // The temporary file stood beside the target: nothing is left in either folder.
    EXPECT_EQ(entriesOf(d.path / "shared"), (std::vector<std::string>{"pikapeli.dat"}));
    EXPECT_EQ(entriesOf(d.path / "mine"), (std::vector<std::string>{"again.dat", "pikapeli.dat"}));
}

TEST(FileIO, ALinkThatGoesRoundInACircleIsAnError) {
    TK_SKIP_ON_WINDOWS("symbolic links need rights a user seldom has there");
    TempDir d;
    fs::create_symlink("b.dat", d.path / "a.dat");
    fs::create_symlink("a.dat", d.path / "b.dat");
    EXPECT_NE(reasonOf([&] { writeFileAtomic(d.file("a.dat"), "x"); }), "no error");
    EXPECT_TRUE(fs::is_symlink(d.path / "a.dat"));
}

TEST(FileIO, ASaveKeepsThePermissionBitsOfTheFile) {
    TK_SKIP_ON_WINDOWS("no mode bits");
#ifndef _WIN32
    TempDir d;
    const std::string path = d.file("pikapeli.dat");
    for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0664), mode_t(0755)}) {
        writeFileAtomic(path, "old");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        writeFileAtomic(path, "new");
        EXPECT_EQ(modeOf(path), mode) << std::oct << mode;
        EXPECT_EQ(readFileWhole(path), "new");
    }
    // A new file gets the user's usual bits, not those of a private temporary file.
    const mode_t mask = umask(022);
    writeFileAtomic(d.file("fresh.dat"), "x");
    umask(mask);
    EXPECT_EQ(modeOf(d.file("fresh.dat")), mode_t(0644));
#endif
}

TEST(FileIO, AFileItsOwnerMadeReadOnlyIsNeverReplaced) {
    // The owner's write bit (on Windows the read-only attribute) decides, also for root, who
    // could replace it.
    TempDir d;
    const std::string path = d.file("pikapeli.dat");
    writeFileAtomic(path, "old");
    test::makeReadOnly(d.path / "pikapeli.dat");
    const std::string why = reasonOf([&] { writeFileAtomic(path, "new"); });
    EXPECT_NE(why.find(kReadOnlyFile), std::string::npos) << why;
    EXPECT_NE(why.find(path), std::string::npos) << why;
    EXPECT_EQ(readFileWhole(path), "old");
    EXPECT_TRUE(test::isReadOnly(d.path / "pikapeli.dat"));
    EXPECT_EQ(entriesOf(d.path), (std::vector<std::string>{"pikapeli.dat"}));
#ifndef _WIN32
    EXPECT_EQ(modeOf(path), mode_t(0444));
    // Through a link the target's bits count.
    fs::create_symlink("pikapeli.dat", d.path / "link.dat");
    EXPECT_NE(reasonOf([&] { writeFileAtomic(d.file("link.dat"), "new"); }).find(kReadOnlyFile),
              std::string::npos);
    EXPECT_EQ(readFileWhole(path), "old");
#endif
}

TEST(FileIO, LeftoversOfKilledSavesGoButATemporaryFileInUseStays) {
    TempDir d;
    const std::string stale = d.file(".tk-save-aB3dE9");
    writeFileAtomic(stale, std::string(1000, 'x'));
    // Another save that is writing right now holds its file (locked on Linux, open without
    // delete sharing on Windows).
    const std::string busy = d.file(".tk-save-Zz0000");
    writeFileAtomic(busy, "busy");
    test::HeldOpen held(d.path / ".tk-save-Zz0000");
    ASSERT_TRUE(held.held());
    writeFileAtomic(d.file("pikapeli.dat"), "new");
    EXPECT_EQ(entriesOf(d.path), (std::vector<std::string>{".tk-save-Zz0000", "pikapeli.dat"}));
    held.release();
    writeFileAtomic(d.file("pikapeli.dat"), "newer");
    EXPECT_EQ(entriesOf(d.path), (std::vector<std::string>{"pikapeli.dat"}));
}

TEST(FileIO, AFailureAtAnyStepOfASaveLeavesTheOldFileAndNoLeftover) {
    // Bytes given whole, and bytes made a stretch at a time as the register's save makes them.
    const std::vector<std::function<void(const std::string&, const char*)>> saves{
        [](const std::string& path, const char* bytes) { writeFileAtomic(path, bytes); },
        [](const std::string& path, const char* bytes) {
            writeFileAtomic(path, [bytes](const BytePut& put) {
                const std::string_view all(bytes);
                put(all.substr(0, 1));
                put(all.substr(1));
            });
        }};
    for (std::size_t kind = 0; kind < saves.size(); ++kind) {
        TempDir d;
        const std::string path = d.file("pikapeli.dat");
        saves[kind](path, "old");
        for (int n = 0;; ++n) {
            FaultAt fault(n);
            const std::string why = reasonOf([&] { saves[kind](path, "new"); });
            filefaults::setHook({});
            if (fault.seen <= n) { // every step ran: the save is done
                EXPECT_EQ(why, "no error");
                EXPECT_EQ(readFileWhole(path), "new");
                break;
            }
            // Only the folder sync after the rename may fail with the new file in place.
            const std::string now = readFileWhole(path);
            if (why == "no error") {
                EXPECT_EQ(now, "new") << kind << " " << n;
                writeFileAtomic(path, "old");
            } else {
                EXPECT_NE(why.find("Input/output error"), std::string::npos) << n << why;
                EXPECT_EQ(now, "old") << kind << " " << n;
            }
            EXPECT_EQ(entriesOf(d.path), (std::vector<std::string>{"pikapeli.dat"})) << n;
        }
    }
}

// A maker that fails halfway (its lists could not be read, the disk filled) leaves the old
// file whole and no temporary file beside it.
TEST(FileIO, ASaveWhoseBytesFailHalfwayLeavesTheOldFile) {
    TempDir d;
    const std::string path = d.file("pikapeli.dat");
    writeFileAtomic(path, "old");
    EXPECT_THROW(writeFileAtomic(path,
                                 [&](const BytePut& put) {
                                     put(std::string(3 << 20, 'x'));
                                     throw FileError(path, "ei tilaa");
                                 }),
                 FileError);
    EXPECT_EQ(readFileWhole(path), "old");
    EXPECT_EQ(entriesOf(d.path), (std::vector<std::string>{"pikapeli.dat"}));
}

TEST(FileIO, ReadingReportsProgressAndCanBeCancelled) {
    TempDir d;
    const std::string path = d.file("big.html");
    // The 17 extra bytes make the size no multiple of a megabyte, so reading in such pieces ends
    // with a short one.
    const std::string bytes(3 * 1024 * 1024 + 17, 'a');
    writeFileAtomic(path, bytes);
    std::vector<std::size_t> seen;
    EXPECT_EQ(readFileWhole(path,
                            [&](std::size_t done, std::size_t total) {
                                EXPECT_EQ(total, bytes.size());
                                seen.push_back(done);
                                return true;
                            }),
              bytes);
    ASSERT_GE(seen.size(), 3u);
    // The last report covers the whole file, so a progress display can reach its end.
    EXPECT_EQ(seen.back(), bytes.size());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_THROW(readFileWhole(path, [](std::size_t, std::size_t) { return false; }),
                 ReadCancelled);
}

// A file read line by line a chunk at a time gives the lines its whole bytes give: line ends
// of every kind, a CR LF and a lone CR split across chunk ends, a line longer than a chunk,
// a last line without an end.
TEST(FileIO, LinesOfAFileReadInChunksAreTheLinesOfItsBytes) {
    TempDir d;
    const std::string path = d.file("lines.dat");
    const std::size_t chunk = std::size_t{1} << 20;
    std::mt19937 rng(3);
    const auto randomText = [&rng](std::size_t n) {
        std::string text;
        while (text.size() < n) {
            const auto k = rng() % 10;
            text += k == 0 ? "\r\n" : k == 1 ? "\n" : k == 2 ? "\r" : k == 3 ? "\n\r" : "Aino,1500";
        }
        return text;
    };
    std::vector<std::string> files;
    for (const std::size_t at : {chunk - 2, chunk - 1, chunk, chunk + 1}) {
        std::string bytes = randomText(3 * chunk);
        bytes.replace(at - 1, 3, "x\r\n"); // a CR LF around a chunk's end
        files.push_back(bytes);
        bytes.replace(at - 1, 3, "x\ry"); // a lone CR there
        files.push_back(bytes);
    }
    files.push_back(randomText(chunk / 3) + std::string(kLongestLine, 'z') + "\r\nlast");
    files.push_back("");
    files.push_back("one line, no end");
    for (std::size_t i = 0; i < files.size(); ++i) {
        writeFileAtomic(path, files[i]);
        std::vector<std::string> want, got;
        forEachLine(files[i], [&want](std::string_view line) { want.emplace_back(line); });
        forEachLineOfFile(path, {}, [&got](std::string_view line) { got.emplace_back(line); });
        ASSERT_EQ(got.size(), want.size()) << "file " << i;
        EXPECT_TRUE(got == want) << "file " << i;
    }
    EXPECT_THROW(forEachLineOfFile(
                     path, [](std::size_t, std::size_t) { return false; }, [](auto) {}),
                 ReadCancelled);
    EXPECT_THROW(forEachLineOfFile(d.path.string(), {}, [](auto) {}), FileError);
}

// A line past the longest any reader takes stops the read there, naming the line, whether it
// ends within a chunk, runs past one or never ends (a sparse file of zeros).
TEST(FileIO, ALineTooLongStopsTheChunkedReadAtThatLine) {
    TempDir d;
    const std::string path = d.file("long.dat");
    const std::string tooLong(kLongestLine + 1, 'x');
    const struct {
        std::string bytes;
        std::size_t line;
    } cases[] = {
        {"a\r\nb\r\n" + tooLong + "\r\nc\r\n", 3},
        {"a\n" + std::string(3 << 20, 'y'), 2},
        {std::string(5 << 20, '\0'), 1},
        {"a\r" + tooLong, 2},
    };
    for (const auto& c : cases) {
        writeFileAtomic(path, c.bytes);
        std::size_t seen = 0;
        try {
            forEachLineOfFile(path, {}, [&seen](std::string_view) { ++seen; });
            ADD_FAILURE() << "read whole, line " << c.line;
        } catch (const TooLongError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.kind(), TextKind::Line);
            EXPECT_EQ(seen, c.line - 1);
        }
    }
    writeFileAtomic(path, std::string(kLongestLine, 'x') + "\r\n");
    std::size_t lines = 0;
    forEachLineOfFile(path, {}, [&lines](std::string_view) { ++lines; });
    EXPECT_EQ(lines, 1u);
}

// ---- Two files replaced together ----

namespace {

// The folder is declared first because the two paths are built from it as the members are
// initialised in order.
struct Pair {
    TempDir d;
    std::string log = d.file("pikapeli.log");
    std::string reg = d.file("pikapeli.dat");
    Pair() {
        writeFileAtomic(log, "old log");
        writeFileAtomic(reg, "old register");
    }
    // Throws FileError if either file is missing, so tests that may end without a log check for it
    // first.
    std::pair<std::string, std::string> now() const {
        return {readFileWhole(log), readFileWhole(reg)};
    }
};

const std::pair<std::string, std::string> kOldPair{"old log", "old register"};
const std::pair<std::string, std::string> kNewPair{"new log", "new register"};

#ifndef _WIN32
// Runs the pair's write in a child process killed between the two replacements, as a power
// cut would stop it; true when the child was stopped there.
bool killedBetweenReplacements(const std::function<void()>& write) {
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        filefaults::setHook([](filefaults::Step step, const std::string& target) {
            if (step == filefaults::Step::Replace && target.ends_with(".dat"))
                _exit(9);
            return 0;
        });
        write();
        _exit(0);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 9;
}
#endif

} // namespace

TEST(FilesTogether, BothAreReplacedAndNothingIsLeftBeside) {
    Pair p;
    writeFilesTogether(p.log, "new log", p.reg, "new register");
    EXPECT_EQ(p.now(), kNewPair);
    EXPECT_EQ(entriesOf(p.d.path), (std::vector<std::string>{"pikapeli.dat", "pikapeli.log"}));
    // A first update of a game type has no log yet.
    fs::remove(p.log);
    // The first path may be missing beforehand; it is then simply created along with the second.
    writeFilesTogether(p.log, "first log", p.reg, "register");
    EXPECT_EQ(p.now(), std::make_pair(std::string("first log"), std::string("register")));
}

TEST(FilesTogether, AFailureAtAnyStepLeavesTheOldPairOrTheNewPairNeverAMix) {
    for (const bool logExisted : {true, false}) {
        for (int n = 0;; ++n) {
            // A new pair for each round, so nothing left by one failure can influence the next.
            Pair p;
            if (!logExisted)
                fs::remove(p.log);
            // Set only after the pair is built and the log removed, so the setup saves are neither
            // counted nor made to fail.
            FaultAt fault(n);
            const std::string why =
                reasonOf([&] { writeFilesTogether(p.log, "new log", p.reg, "new register"); });
            // Same stop rule as for a single file: the fault was not reached, so this round ran
            // through undisturbed.
            const bool done = fault.seen <= n;
            filefaults::setHook({});
            const bool logThere = fs::exists(p.log);
            const auto now = std::make_pair(logThere ? readFileWhole(p.log) : std::string("none"),
                                            readFileWhole(p.reg));
            // Success may also be reported when a late step failed. The new pair must then be
            // fully in place.
            if (why == "no error") {
                EXPECT_EQ(now, kNewPair) << n;
            } else {
                const auto old =
                    logExisted ? kOldPair
                               : std::make_pair(std::string("none"), std::string("old register"));
                // A reported error means a full return to the start. Where there was no log
                // before, a log already put in place must be gone again.
                EXPECT_EQ(now, old) << n << ": " << why;
            }
            // No note stays that could later complete a pair reported as failed, and the next
            // save leaves nothing else beside the pair.
            for (const std::string& name : entriesOf(p.d.path))
                EXPECT_FALSE(name.starts_with(".tk-pair-")) << n;
            writeFileAtomic(p.d.file("other.dat"), "x");
            // The extra file and the register make two, and the log, if present, makes three. A
            // temporary file left over would raise the count.
            EXPECT_EQ(entriesOf(p.d.path).size(), logThere ? 3u : 2u) << n;
            if (done)
                break;
        }
    }
}

TEST(FilesTogether, AReadOnlySecondFileStopsThePairBeforeAnythingChanges) {
    Pair p;
    test::makeReadOnly(p.d.path / "pikapeli.dat");
    const std::string why =
        reasonOf([&] { writeFilesTogether(p.log, "new log", p.reg, "new register"); });
    EXPECT_NE(why.find(kReadOnlyFile), std::string::npos) << why;
    EXPECT_EQ(p.now(), kOldPair);
}

TEST(FilesTogether, AProcessKilledAtAnyStepLeavesTheOldPairOrTheNewPair) {
    TK_SKIP_ON_WINDOWS("no fork to kill a save half-way");
#ifndef _WIN32
    for (int n = 0;; ++n) {
        Pair p;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int seen = 0;
            filefaults::setHook([&](filefaults::Step, const std::string&) {
                if (seen++ == n)
                    _exit(9); // killed right before this step
                return 0;
            });
            try {
                writeFilesTogether(p.log, "new log", p.reg, "new register");
            } catch (...) {
                _exit(2);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2) << n;
        // The next start reads the register: an interrupted pair is completed first.
        finishInterruptedPair(p.log);
        const auto now = p.now();
        EXPECT_TRUE(now == kOldPair || now == kNewPair)
            << n << ": " << now.first << " / " << now.second;
        // The next save tidies the folder: no note and no leftover stay.
        writeFileAtomic(p.d.file("other.dat"), "x");
        EXPECT_EQ(entriesOf(p.d.path),
                  (std::vector<std::string>{"other.dat", "pikapeli.dat", "pikapeli.log"}))
            << n;
        if (WEXITSTATUS(status) == 0)
            break;
    }
#endif
}

TEST(FilesTogether, ANoteLeftByAKilledUpdateIsCompletedBeforeAnotherSaveInTheFolder) {
    TK_SKIP_ON_WINDOWS("no fork to kill a save half-way");
#ifndef _WIN32
    Pair p;
    ASSERT_TRUE(killedBetweenReplacements(
        [&p] { writeFilesTogether(p.log, "new log", p.reg, "new register"); }));
    EXPECT_EQ(readFileWhole(p.log), "new log"); // the mix the note is there to mend
    // A save of the register alone (a later edit of the lists) completes the pair first, so
    // the note can never later overwrite that save.
    writeFileAtomic(p.reg, "edited register");
    EXPECT_EQ(p.now(), std::make_pair(std::string("new log"), std::string("edited register")));
    EXPECT_EQ(entriesOf(p.d.path), (std::vector<std::string>{"pikapeli.dat", "pikapeli.log"}));
#endif
}

// Beside its targets the note names the new files instead of holding their bytes, so the pair
// is written once; a leftover sweep keeps the files a standing note names.
TEST(FilesTogether, TheNoteNamesTheNewFilesAndTheSweepKeepsThem) {
    TK_SKIP_ON_WINDOWS("no fork to kill a save half-way");
#ifndef _WIN32
    Pair p;
    const std::string newRegister(200000, 'R');
    ASSERT_TRUE(killedBetweenReplacements(
        [&] { writeFilesTogether(p.log, "new log", p.reg, newRegister); }));
    const auto standing = [&p](const char* prefix) {
        std::vector<std::string> names;
        for (const std::string& name : entriesOf(p.d.path))
            if (name.starts_with(prefix))
                names.push_back(name);
        return names;
    };
    const std::vector<std::string> notes = standing(".tk-pair-");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_LT(fs::file_size(p.d.path / notes[0]), 1000u); // no bytes of the files in it
    // The sweep takes the killed save's other leftovers, not the register's new file.
    removeLeftoverSaves(p.d.file(""), std::chrono::seconds(0));
    const std::vector<std::string> temps = standing(kTempPrefix);
    ASSERT_EQ(temps.size(), 1u);
    EXPECT_EQ(readFileWhole(p.d.file(temps[0].c_str())), newRegister);
    finishInterruptedPair(p.log);
    EXPECT_EQ(p.now(), std::make_pair(std::string("new log"), newRegister));
    EXPECT_EQ(entriesOf(p.d.path), (std::vector<std::string>{"pikapeli.dat", "pikapeli.log"}));
#endif
}

// The second file's bytes made a stretch at a time: beside the first file they go straight
// to its new file; in another folder they are gathered for the note, which then carries them,
// and a pair killed between its two replacements is completed from it either way.
TEST(FilesTogether, SecondBytesMadeInStretchesInTheSameFolderOrAnother) {
    TK_SKIP_ON_WINDOWS("no fork to kill a save half-way");
#ifndef _WIN32
    for (const bool sameFolder : {true, false}) {
        Pair p;
        fs::create_directory(p.d.path / "muu");
        const std::string reg = sameFolder ? p.reg : p.d.file("muu/pikapeli.dat");
        writeFileAtomic(reg, "old register");
        const ByteMaker maker = [](const BytePut& put) {
            put("new ");
            put("");
            put("register");
        };
        writeFilesTogether(p.log, BytePieces{"new log"}, reg, maker);
        EXPECT_EQ(readFileWhole(p.log), "new log") << sameFolder;
        EXPECT_EQ(readFileWhole(reg), "new register") << sameFolder;

        writeFileAtomic(p.log, "old log");
        writeFileAtomic(reg, "old register");
        ASSERT_TRUE(killedBetweenReplacements(
            [&] { writeFilesTogether(p.log, BytePieces{"new log"}, reg, maker); }));
        EXPECT_EQ(readFileWhole(reg), "old register") << sameFolder;
        finishInterruptedPair(p.log);
        EXPECT_EQ(readFileWhole(p.log), "new log") << sameFolder;
        EXPECT_EQ(readFileWhole(reg), "new register") << sameFolder;
    }
#endif
}

// ---- What differs on Windows ----

// Files are bytes: a CR LF written is a CR LF read, whichever side wrote it.
TEST(FileIO, LineEndsStayAsTheyAreBothWays) {
    TempDir d;
    const std::string crlf = "A:Aino Esimerkki,QSK,1525\r\nP:Aapo,,1500\r\n\r\n\x1A.";
    writeFileAtomic(d.file("ours.dat"), crlf);
    std::ifstream in(d.path / "ours.dat", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), crlf);
    std::ofstream(d.path / "theirs.dat", std::ios::binary) << crlf;
    EXPECT_EQ(readFileWhole(d.file("theirs.dat")), crlf);
    std::vector<std::string> lines;
    forEachLineOfFile(d.file("theirs.dat"), {}, [&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_EQ(lines,
              (std::vector<std::string>{"A:Aino Esimerkki,QSK,1525", "P:Aapo,,1500", "", "\x1A."}));
}

// A name with ä, ö and å (UTF-8 in the program) names the same file the system shows.
TEST(FileIO, NamesWithUmlautsAreTheNamesOnDisk) {
    TempDir d;
    const std::string folder = d.file("P\xC3\xA4iv\xC3\xA4n kisat");
    const std::string path = folder + "/\xC3\x85land \xC3\xB6.dat";
    fs::create_directory(test::pathOf(folder));
    writeFileAtomic(path, "x\r\n");
    writeFileAtomic(path, "y\r\n");
    EXPECT_EQ(readFileWhole(path), "y\r\n");
    EXPECT_TRUE(fileExists(path));
    const fs::path onDisk = test::pathOf(folder) / test::pathOf("\xC3\x85land \xC3\xB6.dat");
    EXPECT_TRUE(fs::is_regular_file(onDisk));
    EXPECT_EQ(fs::file_size(onDisk), 3u);
    EXPECT_EQ(std::distance(fs::directory_iterator(test::pathOf(folder)), {}), 1);
}

// A file that another program holds open (a spreadsheet, a virus scan): on Windows the save
// fails with the reason and leaves the file and no temporary file; on Linux it is replaced.
TEST(FileIO, AFileAnotherProgramHoldsOpen) {
    TempDir d;
    const std::string path = d.file("pikapeli.dat");
    writeFileAtomic(path, "old");
    test::HeldOpen held(d.path / "pikapeli.dat");
    ASSERT_TRUE(held.held());
    const std::string why = reasonOf([&] { writeFileAtomic(path, "new"); });
    if (test::kWindows) {
        EXPECT_NE(why.find(path), std::string::npos) << why;
        EXPECT_NE(why.find("Permission denied"), std::string::npos) << why;
        EXPECT_EQ(readFileWhole(path), "old");
    } else {
        EXPECT_EQ(why, "no error");
        EXPECT_EQ(readFileWhole(path), "new");
    }
    EXPECT_EQ(entriesOf(d.path), (std::vector<std::string>{"pikapeli.dat"}));
    held.release();
    writeFileAtomic(path, "newer");
    EXPECT_EQ(readFileWhole(path), "newer");
}

// The folder of a path, with the separators of the system.
TEST(FileIO, FolderOfAPath) {
    struct Case {
        const char* path;
        const char* folder;
    };
    const std::vector<Case> cases = {
        {"/home/anna/pikapeli.dat", "/home/anna/"},
        {"pikapeli.dat", ""},
        {"kisat/", "kisat/"},
#ifdef _WIN32
        {"C:\\Users\\anna\\pikapeli.dat", "C:\\Users\\anna\\"},
        {"C:\\Users/anna\\kisat/pikapeli.dat", "C:\\Users/anna\\kisat/"},
        {"\\\\palvelin\\kerho\\pikapeli.dat", "\\\\palvelin\\kerho\\"},
#else
        {"/home/anna\\kisat.dat", "/home/"}, // "\" is a letter of a name on Linux
#endif
    };
    for (const Case& c : cases)
        EXPECT_EQ(folderOf(c.path), c.folder) << c.path;
}

// A text file read whole stops at a line past the longest any reader takes, at once, with a
// message that names the file and the line; lines just within the bound, line ends split
// over chunks and every kind of line end read whole.
TEST(FileIO, ATextFileReadWholeIsRefusedAtItsFirstLineTooLong) {
    TempDir d;
    const std::string path = d.file("sivu.html");
    const std::size_t chunk = std::size_t{1} << 20;
    std::string fine;
    while (fine.size() < 3 * chunk)
        fine += std::string(kLongestLine, 'a') + (fine.size() % 3 ? "\r\n" : "\n");
    fine.replace(chunk - 1, 2, "\r\n"); // a CR LF over a chunk's end
    for (const std::string& bytes : {fine, std::string("a\rb\nc\r\n"), std::string()}) {
        writeFileAtomic(path, bytes);
        EXPECT_EQ(readTextFileWhole(path), bytes);
    }
    const struct {
        std::string bytes;
        std::string line;
    } refused[] = {
        {"a\r\nb\r\n" + std::string(kLongestLine + 1, 'x') + "\r\n", "Rivi 3 "},
        {std::string(3 * chunk, '\0'), "Rivi 1 "},
        {"a\rb\n\r\n" + std::string(2 * chunk, 'y'), "Rivi 4 "},
    };
    for (const auto& c : refused) {
        writeFileAtomic(path, c.bytes);
        try {
            readTextFileWhole(path);
            ADD_FAILURE() << c.line;
        } catch (const FileError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.rfind(c.line, 0), 0u) << text;
            EXPECT_NE(text.find("65536"), std::string::npos) << text;
            EXPECT_NE(text.find(path), std::string::npos) << text;
        }
        EXPECT_THROW(probeTextFile(path), FileError);
    }
}
