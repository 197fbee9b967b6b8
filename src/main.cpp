// Starts the program: the command line, the dialog style, the main window, the loop. The series
// window is made when it is first shown.
#include "app/StartUp.h"
#include "app/Unit1.h"
#include "dialogs/MessDlgs.h"
#include "widgets/WindowFont.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (const std::optional<int> status = tk::answerWithoutWindows(argc, argv))
        return *status;
    // The dialogs' own defaults are in place before anything else; the program's values follow.
    tk::MsgSetProgramStyle();
    QApplication app(argc, argv);
    const tk::StartOptions start = tk::readStartOptions(app);
    if (start.exitStatus)
        return *start.exitStatus;
    tk::installQtFinnish(app);
    tk::setDesktopIdentity();
    tk::installFontSubstitutes();
    const tk::FolderLockStart lock = tk::lockDataFolder(start.dataFolder, start.smokeTest);
    if (lock.end)
        return start.smokeTest ? 1 : 0;
    if (lock.readOnlyReason.empty())
        tk::removeLeftoversOfKilledSaves(start.dataFolder);
    tk::TForm1 form1(start.dataFolder);
    if (form1.startCancelled())
        return 0;
    if (!lock.readOnlyReason.empty())
        form1.openReadOnly(lock.readOnlyReason);
    form1.show();
    if (start.smokeTest)
        tk::runSmokeTest(form1, start.dataFolder);
    return app.exec();
}
