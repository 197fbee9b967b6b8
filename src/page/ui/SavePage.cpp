#include "page/ui/SavePage.h"

#include "common/FileIO.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/ProgramSettings.h"
#include "dialogs/SaveNotice.h"
#include "page/CrosstablePage.h"
#include "page/PageNames.h"
#include "page/TournamentPageWriter.h"
#include "page/ui/PageControls.h"
#include "page/ui/RecentPagesUi.h"
#include "tournament/CrosstablePoints.h"
#include "tournament/TournamentDate.h"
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

SavePage::SavePage(const PageControls& controls, MainWindowState& state, RecentPagesUi& recent)
    : controls_(controls), state_(state), recent_(recent) {}

std::string SavePage::crosstablePageBytes(const std::string& title, const std::string& date) const {
    const Crosstable& ct = *state_.crosstable;
    return writeCrosstablePage(title, date, {ct, state_.tieBreakOrder},
                               crosstableRatings(ct, state_.sg2Data, state_.cols));
}

bool SavePage::saveTournamentPage() {
    if (!dateIsValid(fromQ(controls_.paivays->text()))) {
        MsgShow(kDateMessage);
        return false;
    }
    const std::string title = fromQ(controls_.otsikko->text());
    const std::string date = fromQ(controls_.paivays->text());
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
        title, date,
        roundControls(*controls_.ComboBox2, *controls_.taysikierroksia, *controls_.vajaakierroksia),
        state_.sg2Data);
    // A failed write is reported and leaves the table marked as unsaved. The evening's
    // crosstable goes beside the page, where "Avaa html" looks for it.
    if (!guarded([&] {
            writeFileAtomic(*path, page);
            if (state_.crosstable)
                writeFileAtomic(crosstablePagePath(*path), crosstablePageBytes(title, date));
        }))
        return false;
    state_.TableSaved = true;
    recent_.noteRecentPage(*path);
    noticeSaved(*path);
    return true;
}

} // namespace tk
