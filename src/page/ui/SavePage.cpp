// "Tallenna html": the results table with its title, date and rounds written as a page.
#include "common/FileIO.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/ProgramSettings.h"
#include "page/PageNames.h"
#include "page/TournamentPage.h"
#include "page/ui/PageUi.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
#include "widgets/PathText.h"
#include "widgets/QtText.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

namespace tk {

namespace {

// The dialog takes file names as the file system spells them, not as windows-1252 text.
std::string proposedFileName(const std::string& title, const std::string& date) {
    const std::string name = bareFileName(proposedPageName(title, date));
    return pathBytes(toQ(name));
}

RoundControls roundControls(const QComboBox& mode, const QComboBox& full,
                            const QComboBox& partial) {
    return {mode.currentIndex(), fromQ(full.currentText()), fromQ(partial.currentText())};
}

} // namespace

bool PageUi::XiButton8Click() {
    if (!calls_.dateIsValid()) {
        calls_.paivaysExit();
        return false;
    }
    const std::string title = fromQ(otsikko->text());
    const std::string date = fromQ(paivays->text());
    FileDialogRequest request;
    request.save = true;
    request.startFolder = state_.dataDir;
    request.proposedName = proposedFileName(title, date);
    request.filter = "html tiedosto|*.html";
    request.defaultExt = ".html";
    request.rememberAs = kPageFolder;
    const std::optional<std::string> path = runFileDialog(request);
    if (!path)
        return false;
    // Two groups of one evening propose the same name: an existing page is replaced only
    // when the user says so.
    if (fileExists(*path) &&
        MsgDialog(overwriteQuestion(fromQ(pathText(*path))), mtConfirmation, mbYesNo, 0) != mrYes)
        return false;
    const std::string page = writeTournamentPage(
        title, date, roundControls(*ComboBox2, *taysikierroksia, *vajaakierroksia), state_.sg2Data);
    // A failed write is reported and leaves the table marked as unsaved.
    if (!guarded([&] { writeFileAtomic(*path, page); }))
        return false;
    state_.TableSaved = true;
    noteRecentPage(*path);
    return true;
}

} // namespace tk
