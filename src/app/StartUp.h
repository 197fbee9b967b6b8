// What the process does before and around its windows: the command line, Qt's own Finnish
// texts, the icon and desktop identity, the data folder, and the smoke test.
#pragma once

#include "common/DataFolderLock.h"

#include <memory>
#include <optional>
#include <string>

class QCoreApplication;
class QWidget;

namespace tk {

// --help and --version, answered before any window exists (they need no display). The exit
// status when the process should end now.
std::optional<int> answerWithoutWindows(int argc, char** argv);

struct StartOptions {
    std::optional<int> exitStatus; // set when the program ends before its windows
    std::string dataFolder;        // created, ending in "/"
    bool smokeTest = false;
};

// Reads the command line left after Qt took its own options, chooses and creates the data
// folder. Prints what is wrong to stderr and sets an exit status on a bad command line or a
// data folder that cannot be made.
StartOptions readStartOptions(const QCoreApplication& app);

// The lock of the data folder as the start left it.
struct FolderLockStart {
    std::unique_ptr<DataFolderLock> lock; // held while the program runs, when it could be taken
    std::string readOnlyReason;           // set when the user chose to open read-only
    bool end = false;                     // the user chose to end the program
};

// Takes the lock of the data folder. When another program holds it, the user is told who and
// chooses between opening read-only (every write into the folder refused) and ending; a
// smoke run, which nobody watches, is told on stderr and ends.
FolderLockStart lockDataFolder(const std::string& dataFolder, bool smokeTest);

// Removes the temporary files that killed saves left in the data folder and its backup
// folder: only the program's own (by name pattern), only those no save holds, and only those
// older than a minute. Called once the folder is the program's own (its lock held).
void removeLeftoversOfKilledSaves(const std::string& dataFolder);

// Loads Qt's Finnish translation (file dialogs, edit menus, standard buttons) and makes Finnish
// Qt's default locale. False when the translation is not installed; Qt's texts then stay
// English.
bool installQtFinnish(QCoreApplication& app);

// The sides of the window icon's pictures, in pixels.
inline constexpr int kWindowIconSides[] = {16, 24, 32, 48, 64, 128};

// The window icon and the desktop entry's name, so that the desktop groups the windows.
void setDesktopIdentity();

// Waits until the window is on screen, prints the data folder and ends the event loop with
// status 0; status 1 when the window has not come up within ten seconds.
void runSmokeTest(QWidget& mainWindow, const std::string& dataFolder);

} // namespace tk
