#include "app/StartUp.h"

#include "common/CommandLine.h"
#include "common/DataFolder.h"
#include "common/Errors.h"
#include "common/FileIO.h"
#include "common/ProgramInfo.h"
#include "common/Text.h"
#include "common/UserGuide.h"
#include "dialogs/MessDlgs.h"
#include "register/Backups.h"
#include "widgets/PathText.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace tk {

namespace {

// An unset variable and an empty one look the same to callers.
std::string envOf(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool finnishLocale() {
    return prefersFinnish(envOf);
}

std::string encoded(const QString& path) {
    return pathBytes(path);
}

} // namespace

std::optional<int> answerWithoutWindows(int argc, char** argv) {
    // Errors are not reported at this stage, since Qt's own options are still among the arguments;
    // readStartOptions judges what remains.
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.help) {
        std::fputs(helpText(finnishLocale()).c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::fputs((versionLine() + "\n").c_str(), stdout);
        return 0;
    }
    return std::nullopt;
}

StartOptions readStartOptions(const QCoreApplication& app) {
    StartOptions start;
    std::vector<std::string> args;
    const QStringList all = app.arguments();
    for (qsizetype i = 1; i < all.size(); ++i)
        args.push_back(encoded(all[i]));
    const CommandLine line = parseCommandLine(args);
    if (!line.error.empty() || !line.unknown.empty()) {
        std::fputs(commandLineErrorText(line, finnishLocale()).c_str(), stderr);
        start.exitStatus = 2;
        return start;
    }
    start.smokeTest = line.smokeTest;
    const DataFolderInputs in{line.dataDir.value_or(""),
                              encoded(QDir::currentPath()),
                              encoded(QCoreApplication::applicationDirPath()),
                              envOf("XDG_DATA_HOME"),
                              encoded(QDir::homePath()),
                              encoded(qEnvironmentVariable("APPDATA"))};
    start.dataFolder = chooseDataFolder(in, fileExists).path;
    try {
        ensureDataFolder(start.dataFolder);
    } catch (const FileError& e) {
        std::fprintf(stderr, "%s: %s\n",
                     finnishLocale() ? "Tietokansiota ei voi luoda"
                                     : "Cannot create the data folder",
                     e.what());
        start.exitStatus = 1;
    }
    return start;
}

FolderLockStart lockDataFolder(const std::string& dataFolder, bool smokeTest) {
    FolderLockStart start;
    try {
        start.lock = std::make_unique<DataFolderLock>(dataFolder);
    } catch (const FileError& e) {
        // A folder where not even the lock can be made (a read-only medium) refuses every
        // save on its own, with its own reason.
        std::fprintf(stderr, "%s\n", e.what());
        return start;
    }
    if (start.lock->held())
        return start;
    const LockHolder holder = start.lock->holder();
    start.lock.reset();
    if (smokeTest) {
        std::fprintf(stderr, "%s\n", cp1252ToUtf8(lockHeldQuestion(holder, dataFolder)).c_str());
        start.end = true;
        return start;
    }
    const int answer = MsgDialogCaptions(lockHeldQuestion(holder, dataFolder), mtWarning, mbYesNo,
                                         {{mbYes, "Avaa vain luettavaksi"}, {mbNo, "Lopeta"}});
    if (answer != mrYes) {
        start.end = true;
        return start;
    }
    start.readOnlyReason = readOnlyReason(holder);
    refuseWritesUnder(dataFolder, start.readOnlyReason);
    return start;
}

namespace {

// A save's temporary file this old is no save still running, even in another copy of the
// program on a folder where locks do not reach.
constexpr std::chrono::seconds kLeftoverAge{60};

} // namespace

void removeLeftoversOfKilledSaves(const std::string& dataFolder) {
    removeLeftoverSaves(dataFolder, kLeftoverAge);
    removeLeftoverSaves(dataFolder + kBackupFolderName + "/", kLeftoverAge);
}

bool installQtFinnish(QCoreApplication& app) {
    // Dates and sizes in Qt's own dialogs follow too; the program's numbers never ask Qt.
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    QLocale::setDefault(finnish);
    auto* translator = new QTranslator(&app);
    // Beside the program first, where the Windows installer puts them; then Qt's own folder.
    for (const QString& folder : {QCoreApplication::applicationDirPath() + "/translations",
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)})
        if (translator->load(finnish, "qtbase", "_", folder))
            return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

void setDesktopIdentity() {
    QGuiApplication::setDesktopFileName(kDesktopId);
    // The window system takes the icon in one request: X drops an icon whose pictures pass
    // 65535 words, and the 256-pixel picture alone does, so the window showed none. The
    // pictures given here are the sizes a title bar and a task switcher draw, made from the
    // built-in one, so they are there whether or not the icon theme holds the program's icon.
    QIcon icon;
    const QPixmap big(QStringLiteral(":/icons/fi.tasokirjuri.Tasokirjuri.png"));
    for (int side : kWindowIconSides)
        icon.addPixmap(big.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QApplication::setWindowIcon(icon);
}

void runSmokeTest(QWidget& mainWindow, const std::string& dataFolder) {
    auto* timer = new QTimer(&mainWindow);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, &mainWindow, [&mainWindow, dataFolder, clock, timer] {
        const QWindow* window = mainWindow.windowHandle();
        const bool up = mainWindow.isVisible() && window && window->isExposed();
        if (!up && clock.elapsed() < 10000)
            return;
        timer->stop();
        if (up) {
            // Where "Ohje" > "Käyttöohje" finds the guide, before the line that ends in the
            // data folder.
            const std::string guide =
                findUserGuide(pathBytes(QCoreApplication::applicationDirPath()) + "/", fileExists);
            std::printf("user guide %s\n",
                        guide.empty() ? "not found"
                                      : pathBytes(QDir::cleanPath(pathText(guide))).c_str());
            std::printf("%s: smoke test passed, main window shown; data folder %s\n",
                        versionLine().c_str(), dataFolder.c_str());
        } else
            std::fprintf(stderr, "smoke test failed: the main window did not come up\n");
        std::fflush(stdout);
        QCoreApplication::exit(up ? 0 : 1);
    });
    timer->start(20);
}

} // namespace tk
