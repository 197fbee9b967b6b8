// "Avaa html": a saved page back into the results table, the top bar and the game type.
#include "app/SaveQuestions.h"
#include "app/Unit1.h"
#include "common/Errors.h"
#include "common/FileIO.h"
#include "dialogs/BackgroundWork.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/ProgramSettings.h"
#include "page/TournamentPage.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/WholeText.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tk {

namespace {

// The counts the page gave; a count that is no item leaves its selector without selection.
void selectRoundCounts(TForm1& w, const TournamentPageData& page) {
    if (page.partialRoundsIndex)
        w.vajaakierroksia->setCurrentIndex(*page.partialRoundsIndex);
    if (page.fullRoundsIndex)
        w.taysikierroksia->setCurrentIndex(*page.fullRoundsIndex);
}

void switchGameType(TForm1& w, int type) {
    {
        const QSignalBlocker quiet(w.Pelityyppi);
        w.Pelityyppi->setCurrentIndex(type);
    }
    w.PelityyppiChange();
}

// The game-type switch presets the rounds; the window then shows the page's own rounds where
// the type leaves the round kind free, and its counts in any case.
void showPageRounds(TForm1& w, const TournamentPageData& page) {
    selectRoundCounts(w, page);
    const bool kindGiven = page.partialMarkerSeen || page.fullMarkerSeen;
    if (kindGiven && w.ComboBox2->isEnabled()) {
        {
            const QSignalBlocker quiet(w.ComboBox2);
            w.ComboBox2->setCurrentIndex(page.partialMarkerSeen ? 1 : 0);
        }
        w.ComboBox2Change(); // shows the matching count control
    }
}

} // namespace

void TForm1::XiButton9Click() {
    // An unsaved table is asked about first; a wanted save that does not happen opens nothing.
    if (!TableSaved) {
        const int answer = MsgDialog(kTableQuestion, mtConfirmation, mbYesNoCancel, 0);
        if (answer != mrYes && answer != mrNo)
            return;
        if (answer == mrYes && !XiButton8Click())
            return;
    }
    FileDialogRequest request;
    request.filter = "htm taulukko|*.html";
    request.defaultExt = ".html";
    request.rememberAs = kPageFolder;
    const std::optional<std::string> path = runFileDialog(request);
    // A name that does not exist is dropped without a word; a folder, device or pipe is
    // refused with a message naming it, before anything changes.
    if (!path || !pathExists(*path))
        return;
    if (!fileExists(*path))
        throw FileError(*path, kNotRegularFile);
    openTournamentPage(*path);
}

void TForm1::openTournamentPage(const std::string& path) {
    if (readTournamentPage(path))
        noteRecentPage(path);
}

// Throws FileError when the file cannot be read; the table is then as it was. False when the
// reading was cancelled.
bool TForm1::readTournamentPage(const std::string& path) {
    // A big page is read off the window's thread; cancelling it changes nothing at all.
    const std::optional<TournamentPageData> read = readInBackground<TournamentPageData>(
        path, [](std::string&& bytes) { return tk::readTournamentPage(bytes); });
    if (!read)
        return false;
    const TournamentPageData& page = *read;
    // A page read is a saved state (the switch at the end asks nothing about the table); a
    // page that could not be read leaves the flag as it was.
    TableSaved = true;
    removedRows.clear();
    Kumoapoisto1->setEnabled(false);
    if (page.title)
        otsikko->setText(toQ(*page.title));
    if (page.date)
        setTextWhole(paivays, toQ(*page.date));
    selectRoundCounts(*this, page);
    sg2->finishEditing();
    placePageColumns(page.scratch, sg2Data);
    sg2->refresh();
    switchGameType(*this, page.gameType);
    // A switch refused (the register could not be written) leaves the rounds of the type
    // the window still holds.
    if (gameTypeApplied == page.gameType)
        showPageRounds(*this, page);
    tarkista();
    return true;
}

} // namespace tk
