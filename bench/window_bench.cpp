// Timings of the main window with a federation's register of 1,000,000 players (800,000
// active): the window's start, a game-type switch that reloads the register, a new player's "OK",
// "Passiiviseksi", "Aktiiviseksi", "Poista" and a type-ahead key, each beside a baseline in the
// same run; and the program's start-up as a process against a plain window that also draws text.
// Controls are found by their object names and driven as a user drives them.
#include "BenchData.h"
#include "BenchTable.h"

#include "app/Unit1.h"
#include "common/FileIO.h"
#include "common/TextViews.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/MessDlgs.h"
#include "register/FederationList.h"
#include "register/PlayerList.h"
#include "register/RatingHistory.h"
#include "register/ui/RatingHistoryWindow.h"
#include "tournament/ui/ResultsTableUi.h"
#include "tournament/ui/RoundsWindow.h"
#include "widgets/GridView.h"
#include "widgets/WindowFont.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

using namespace tkbench;

namespace {

std::string gSelf; // this program's path, for the start-up children

enum class Data { None, Saved, Unsorted };

// A data folder holding the register, as the program saves it or out of order, under both
// register names.
std::string dataFolder(Data data) {
    const std::string folder = benchFolder() + (data == Data::None    ? "empty/"
                                                : data == Data::Saved ? "data/"
                                                                      : "unsorted/");
    std::filesystem::create_directories(folder);
    if (data != Data::None && !std::filesystem::exists(folder + "pikapeli.dat")) {
        const std::string bytes = tk::readFileWhole(federationFile(data == Data::Saved));
        tk::writeFileAtomic(folder + "pikapeli.dat", bytes);
        tk::writeFileAtomic(folder + "muukilpailu.dat", bytes);
    }
    return folder;
}

// Shows the window and returns only after exposure and a round of event handling, so the first
// paint falls within the caller's timing. A window that is never exposed gives a message on stderr
// and the run goes on. The caller owns the window, and the control pointers found in it die with
// it.
std::unique_ptr<tk::TForm1> openWindow(const std::string& folder) {
    auto w = std::make_unique<tk::TForm1>(folder);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        std::fprintf(stderr, "the main window was not exposed\n");
    QCoreApplication::processEvents();
    return w;
}

// Searches all descendants of w for the object name and type. A missing control aborts the whole
// program, so a renamed control can't pass as a fast timing, and callers use the result without a
// null check.
template <class T> T* child(QWidget* w, const char* name) {
    T* found = w->findChild<T*>(name);
    if (!found) {
        std::fprintf(stderr, "no control %s\n", name);
        std::abort();
    }
    return found;
}

// Handles pending events after the click, so that repaints and other work the click has queued
// count towards its time.
void click(QWidget* w, const char* name) {
    QTest::mouseClick(child<QWidget>(w, name), Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The least a register-wide command has to do: one case-folded look at every name.
void onePassOverNames(benchmark::State& state, const tk::StringGrid& list) {
    // Row 0 holds the headings, so names start at row 1. DoNotOptimize keeps the compiler from
    // dropping a loop whose count nobody reads.
    for (auto _ : state) {
        int hits = 0;
        for (int r = 1; r < list.rowCount(); ++r)
            hits += tk::equalsNoCase(list.cell(tk::kListName, r), "Uusi Pelaaja 0");
        benchmark::DoNotOptimize(hits);
    }
}

tk::StringGrid loadedActiveList() {
    tk::StringGrid sg1 = tk::makePlayerList(), sg3 = tk::makePlayerList();
    tk::lataa_pelaajalista(federationFile(true), sg1, sg3);
    return sg1;
}

void registerWindowStart() {
    for (const Data data : {Data::Saved, Data::Unsorted}) {
        const std::string path = std::string("Main window start, 1,000,000 players, ") +
                                 (data == Data::Saved ? "file as saved" : "file out of order") +
                                 " (vs none)";
        for (const bool program : {true, false})
            add(path, program, [data, program](benchmark::State& state) {
                const std::string folder = dataFolder(program ? data : Data::None);
                for (auto _ : state) {
                    auto w = openWindow(folder);
                    state.PauseTiming();
                    w.reset();
                    QCoreApplication::processEvents();
                    state.ResumeTiming();
                }
            })->Iterations(5);
    }
}

// Muu and Ketju share one register file; Pikapeli has a file of its own, so its switch with
// Muu goes from one file to the other (each read once before the timing).
void registerGameTypeSwitch() {
    for (const auto& [name, first, second] :
         {std::tuple{"Muu <-> Ketju", 2, 1}, std::tuple{"Pikapeli <-> Muu", 0, 2}}) {
        const std::string path =
            std::string("Game-type switch ") + name + ", 1,000,000 players (vs core load)";
        add(path, true, [first, second](benchmark::State& state) {
            auto w = openWindow(dataFolder(Data::Saved));
            auto* box = child<QComboBox>(w.get(), "Pelityyppi");
            for (const int type : {second, first}) {
                box->setCurrentIndex(type);
                QCoreApplication::processEvents();
            }
            int next = second;
            for (auto _ : state) {
                box->setCurrentIndex(next);
                QCoreApplication::processEvents();
                next = next == first ? second : first;
            }
        })->Iterations(10);
        add(path, false, [](benchmark::State& state) {
            const std::string file = dataFolder(Data::Saved) + "muukilpailu.dat";
            tk::StringGrid sg1 = tk::makePlayerList(), sg3 = tk::makePlayerList();
            for (auto _ : state)
                tk::lataa_pelaajalista(file, sg1, sg3);
        });
    }
}

// "Pelohistoria" on a federation's log: the window opened for one player, the log read beside
// it with the progress dialog, the names put into the name box's completer; against the core
// read alone.
void registerRatingHistoryWindow() {
    const std::string path = "Pelohistoria window, 5,000,000-line log (vs core read)";
    add(path, true, [](benchmark::State& state) {
        // Fetched before the loop, so producing the log is not part of the measured time. The
        // baseline below does the same.
        const std::string log = logFile(5000000);
        for (auto _ : state) {
            tk::RatingHistoryWindow w;
            w.openFor(log, playerName(7));
            w.show();
            QCoreApplication::processEvents();
            state.PauseTiming();
            w.close();
            state.ResumeTiming();
        }
    })->Iterations(3);
    add(path, false, [](benchmark::State& state) {
        const std::string log = logFile(5000000);
        for (auto _ : state)
            benchmark::DoNotOptimize(tk::readRatingHistory(tk::readFileWhole(log)).names().size());
    })->Iterations(3);
}

// Answers every question with Yes and every message with OK, as a director in a hurry would.
void answerYes() {
    tk::setDialogResponder([](const tk::DialogRequest& r) {
        tk::DialogAnswer a;
        // Tests the Yes bit in the mask of offered buttons. A dialog without Yes is answered with
        // OK, whatever other buttons it has.
        a.result = r.buttons & tk::msgButton(tk::mbYes) ? tk::mrYes : tk::mrOk;
        return a;
    });
}

// A result typed into the round list of "Kierrokset" for a field of 30, its points flowing
// into "Pisteet" and both views shown again; beside it the points check alone, which every
// points cell typed by hand runs.
void registerRoundResult() {
    const std::string path = "Kierrokset: a result, 30 players (vs points check)";
    auto evening = [] {
        auto w = openWindow(dataFolder(Data::None));
        tk::StringGrid& g = w->state().sg2Data;
        g.setRowCount(31);
        for (int r = 1; r <= 30; ++r) {
            g.setCell(w->state().cols.colPlayer, r, "Pelaaja " + std::to_string(r));
            g.setCell(w->state().cols.colOldPelo, r, std::to_string(1400 + 13 * r));
        }
        click(w.get(), "XiButton12");
        return w;
    };
    add(path, true, [evening](benchmark::State& state) {
        auto w = evening();
        tk::RoundsWindow* rounds = w->roundsWindow();
        const int boards = rounds->roundRows().rowCount() - 1;
        int row = 2, n = 0;
        for (auto _ : state) {
            state.PauseTiming();
            row = row % boards + 1;
            if (rounds->roundRows().cell(0, row).empty())
                row = row % boards + 1; // a round's heading: the board under it
            rounds->kierrokset->selectCell(2, row);
            state.ResumeTiming();
            QTest::keyClick(rounds->kierrokset, ++n % 2 ? '1' : '0');
            QCoreApplication::processEvents();
        }
    })->Iterations(200);
    add(path, false, [evening](benchmark::State& state) {
        auto w = evening();
        for (auto _ : state) {
            w->resultsTable().tarkista();
            QCoreApplication::processEvents();
        }
    })->Iterations(200);
}

void registerListCommands() {
    add("New player \"OK\", 1,000,000 players (vs one pass over the names)", true,
        [](benchmark::State& state) {
            auto w = openWindow(dataFolder(Data::Saved));
            auto* name = child<QLineEdit>(w.get(), "Uudenpelaajannimi");
            int n = 0;
            for (auto _ : state) {
                state.PauseTiming();
                click(w.get(), "XiButton1");
                name->setText(QString("Uusi Pelaaja %1").arg(++n));
                state.ResumeTiming();
                click(w.get(), "Luouusipelaaja");
            }
        })
        ->Iterations(20);
    add("New player \"OK\", 1,000,000 players (vs one pass over the names)", false,
        [](benchmark::State& state) { onePassOverNames(state, loadedActiveList()); });

    // Each move from a row spread over the list; the passive list has been sorted by a first
    // move before the timing, as it is after any move.
    for (const bool passive : {true, false}) {
        const std::string path = std::string(passive ? "Passiiviseksi" : "Aktiiviseksi") +
                                 ", 1,000,000 players (vs one pass)";
        add(path, true, [passive](benchmark::State& state) {
            auto w = openWindow(dataFolder(Data::Saved));
            auto* tabs = child<QTabWidget>(w.get(), "PageControl1");
            auto* from = child<tk::GridView>(w.get(), passive ? "sg1" : "sg3");
            const char* button = passive ? "XiButton4" : "XiButton5";
            tabs->setCurrentIndex(passive ? 0 : 1);
            from->selectCell(0, 1);
            click(w.get(), button); // the first move sorts a list loaded out of order
            int row = 1;
            for (auto _ : state) {
                state.PauseTiming();
                row = row * 7919 % (from->grid().rowCount() - 1) + 1;
                from->selectCell(0, row);
                state.ResumeTiming();
                click(w.get(), button);
            }
        })->Iterations(20);
        add(path, false, [passive](benchmark::State& state) {
            tk::StringGrid sg1 = tk::makePlayerList(), sg3 = tk::makePlayerList();
            tk::lataa_pelaajalista(federationFile(true), sg1, sg3);
            onePassOverNames(state, passive ? sg1 : sg3);
        });
    }

    const std::string remove = "Poista (a passive player), 1,000,000 players (vs one pass)";
    add(remove, true, [](benchmark::State& state) {
        auto w = openWindow(dataFolder(Data::Saved));
        answerYes();
        auto* tabs = child<QTabWidget>(w.get(), "PageControl1");
        auto* sg3 = child<tk::GridView>(w.get(), "sg3");
        tabs->setCurrentIndex(1);
        for (auto _ : state) {
            state.PauseTiming();
            sg3->selectCell(0, 1 + sg3->grid().rowCount() / 3);
            state.ResumeTiming();
            click(w.get(), "XiButton6");
        }
        tk::setDialogResponder(nullptr);
    })->Iterations(20);
    add(remove, false, [](benchmark::State& state) {
        tk::StringGrid sg1 = tk::makePlayerList(), sg3 = tk::makePlayerList();
        tk::lataa_pelaajalista(federationFile(true), sg1, sg3);
        onePassOverNames(state, sg3);
    });

    const std::string typeAhead =
        "Type-ahead key, no name matches, 1,000,000 players (vs one pass)";
    add(typeAhead, true, [](benchmark::State& state) {
        auto w = openWindow(dataFolder(Data::Saved));
        auto* sg1 = child<tk::GridView>(w.get(), "sg1");
        sg1->setFocus();
        for (auto _ : state) {
            QTest::keyClick(sg1, 'q');
            QCoreApplication::processEvents();
        }
    })->Iterations(50);
    add(typeAhead, false,
        [](benchmark::State& state) { onePassOverNames(state, loadedActiveList()); });
}

// A key typed into the new-player panel's name with a 20,000-player lookup list kept: the
// search and the popup of offered players, against the same key with no list kept.
void registerLookupKey() {
    const std::string path = "New player's name key, 20,000-player lookup list (vs none)";
    for (const bool withList : {true, false})
        add(path, withList, [withList](benchmark::State& state) {
            const std::string folder = benchFolder() + (withList ? "lookup/" : "nolookup/");
            std::filesystem::create_directories(folder);
            if (withList)
                tk::writeFileAtomic(folder + tk::kFederationListFile, federationListBytes(20000));
            auto w = openWindow(folder);
            click(w.get(), "XiButton1");
            auto* name = child<QLineEdit>(w.get(), "Uudenpelaajannimi");
            name->setFocus();
            QTest::keyClicks(name, "virtanen"); // the list is read at the first keys
            QCoreApplication::processEvents();
            bool back = false;
            for (auto _ : state) {
                if (back)
                    QTest::keyClick(name, Qt::Key_Backspace);
                else
                    QTest::keyClick(name, '1');
                back = !back;
                QCoreApplication::processEvents();
            }
        })->Iterations(200);
}

// ---- start-up as a process ----

long residentKilobytes() {
    // Linux reports the figure as a line such as "VmRSS:   51200 kB". Skipping the six characters
    // of the label leaves atol() the blanks, which it passes over, and the digits, after which it
    // stops. Gives -1 if there is no such line.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// The child: builds one kind of window the way main() does, shows it, lets it paint, and
// reports its resident memory on stdout.
int startUp(const std::string& kind, const std::string& folder, int argc, char** argv) {
    // The style is set before QApplication exists and the font substitutes after it but before the
    // window is built, the same order as in main(). A kind other than "program" or "text" gives
    // the bare window.
    if (kind == "program")
        tk::MsgSetProgramStyle();
    QApplication app(argc, argv);
    // Declared after app so that it is destroyed first; widgets must not outlive the QApplication.
    std::unique_ptr<QMainWindow> window;
    if (kind == "program") {
        tk::installFontSubstitutes();
        window = std::make_unique<tk::TForm1>(folder); // the series window comes when shown
    } else {
        window = std::make_unique<QMainWindow>();
        if (kind == "text") {
            window->menuBar()->addMenu("Tiedosto")->addAction("Lopeta");
            window->setCentralWidget(new QLabel("Tasokirjuri"));
        }
        window->resize(797, 557);
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return 1;
    QCoreApplication::processEvents();
    std::printf("%ld\n", residentKilobytes());
    return 0;
}

// Runs one start-up child and gives its CPU time in seconds and its resident memory.
double childStartUp(const std::string& kind, const std::string& folder, long& kilobytes) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        // The child's standard output becomes the pipe, so the printf() in startUp() reaches the
        // parent.
        dup2(pipeFds[1], 1);
        close(pipeFds[0]);
        execl(gSelf.c_str(), gSelf.c_str(), "--startup", kind.c_str(), folder.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if execl() fails. _exit() ends the copy without running the exit handlers
        // or flushing the buffers it shares with the parent.
        _exit(127);
    }
    // The parent has to close its own write end, or read() would never see the end of the pipe
    // when a child dies silently.
    close(pipeFds[1]);
    char buf[64] = {};
    // Blocks until the child writes or ends. One byte is held back so that the zeroed buffer stays
    // terminated for atol().
    const ssize_t n = read(pipeFds[0], buf, sizeof buf - 1);
    close(pipeFds[0]);
    kilobytes = n > 0 ? std::atol(buf) : -1;
    int status = 0;
    struct rusage usage {};
    // wait4() gives the usage of this one child, where getrusage() would add up all children
    // reaped so far. User and system time are summed: 1 s and 250,000 microseconds make 1.25.
    wait4(pid, &status, 0, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void registerStartUp() {
    const auto timed = [](const std::string& kind, bool withRegister) {
        return [kind, withRegister](benchmark::State& state) {
            const std::string folder = dataFolder(withRegister ? Data::Saved : Data::None);
            long kilobytes = 0;
            for (auto _ : state)
                state.SetIterationTime(childStartUp(kind, folder, kilobytes));
            state.counters["RSS_MB"] = static_cast<double>(kilobytes) / 1024;
        };
    };
    add("Start-up process, empty register (vs window with text)", true, timed("program", false))
        ->UseManualTime()
        ->Iterations(10);
    add("Start-up process, empty register (vs window with text)", false, timed("text", false))
        ->UseManualTime()
        ->Iterations(10);
    add("Start-up process, 1,000,000 players (vs window with text)", true, timed("program", true))
        ->UseManualTime()
        ->Iterations(10);
    add("Start-up process, 1,000,000 players (vs window with text)", false, timed("text", true))
        ->UseManualTime()
        ->Iterations(10);
    add("Window with text (vs empty window)", true, timed("text", false))
        ->UseManualTime()
        ->Iterations(10);
    add("Window with text (vs empty window)", false, timed("empty", false))
        ->UseManualTime()
        ->Iterations(10);
}

// The idle program's resident memory with the federation's register and with none, each the
// least of three fresh processes, beside the register file's size: "bytes emptyKB fullKB".
int idleMemory() {
    const std::string full = dataFolder(Data::Saved), empty = dataFolder(Data::None);
    long least[2] = {LONG_MAX, LONG_MAX};
    for (int run = 0; run < 3; ++run)
        for (int k = 0; k < 2; ++k) {
            long kilobytes = 0;
            childStartUp("program", k == 0 ? empty : full, kilobytes);
            least[k] = std::min(least[k], kilobytes);
        }
    std::printf("%lld %ld %ld\n", static_cast<long long>(tk::fileSizeOf(full + "pikapeli.dat")),
                least[0], least[1]);
    removeBenchFolder();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (argc == 4 && std::strcmp(argv[1], "--startup") == 0)
        return startUp(argv[2], argv[3], 1, argv);
    gSelf = std::filesystem::canonical("/proc/self/exe").string();
    if (argc == 2 && std::strcmp(argv[1], "--idle-memory") == 0)
        return idleMemory();
    bool header = true;
    if (argc > 1 && std::strcmp(argv[1], "--no-header") == 0) {
        header = false;
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    tk::MsgSetProgramStyle();
    QApplication app(argc, argv);
    tk::installFontSubstitutes();
    registerWindowStart();
    registerGameTypeSwitch();
    registerListCommands();
    registerRoundResult();
    registerRatingHistoryWindow();
    registerLookupKey();
    registerStartUp();
    const int rc = runAll(argc, argv, header);
    removeBenchFolder();
    return rc;
}
