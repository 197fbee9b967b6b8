#include "page/ui/OpenPage.h"

#include "common/Errors.h"
#include "common/FileIO.h"
#include "common/TextLimits.h"
#include "dialogs/BackgroundWork.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/ProgramSettings.h"
#include "page/CrosstablePage.h"
#include "page/PageColumns.h"
#include "page/TournamentPageReader.h"
#include "page/ui/PageControls.h"
#include "page/ui/RecentPagesUi.h"
#include "tournament/CrosstablePoints.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/WholeText.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tk {

OpenPage::OpenPage(const PageControls& controls, MainWindowState& state, MainWindowCalls& calls,
                   RecentPagesUi& recent)
    : controls_(controls), state_(state), calls_(calls), recent_(recent) {}

// The counts the page gave; a count that is no item leaves its selector without selection.
void OpenPage::selectRoundCounts(const TournamentPageData& page) {
    if (page.partialRoundsIndex)
        controls_.vajaakierroksia->setCurrentIndex(*page.partialRoundsIndex);
    if (page.fullRoundsIndex)
        controls_.taysikierroksia->setCurrentIndex(*page.fullRoundsIndex);
}

// The page's type, as a switch whose questions were asked before the page was taken.
void OpenPage::switchGameType(int type) {
    {
        const QSignalBlocker quiet(controls_.Pelityyppi);
        controls_.Pelityyppi->setCurrentIndex(type);
    }
    calls_.switchGameTypeAsked();
}

// The game-type switch presets the rounds; the window then shows the page's own rounds where
// the type leaves the round kind free, and its counts in any case.
void OpenPage::showPageRounds(const TournamentPageData& page) {
    selectRoundCounts(page);
    const bool kindGiven = page.partialMarkerSeen || page.fullMarkerSeen;
    if (kindGiven && controls_.ComboBox2->isEnabled()) {
        {
            const QSignalBlocker quiet(controls_.ComboBox2);
            controls_.ComboBox2->setCurrentIndex(page.partialMarkerSeen ? 1 : 0);
        }
        calls_.ComboBox2Change(); // shows the matching count control
    }
}

void OpenPage::openChosenPage() {
    // An unsaved table is asked about first; a wanted save that does not happen opens nothing.
    if (!calls_.tableMayBeDropped(SaveFailure::Stops))
        return;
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

void OpenPage::openTournamentPage(const std::string& path) {
    if (readTournamentPage(path))
        recent_.noteRecentPage(path);
}

// Throws FileError when the file cannot be read; the window is then as it was. False when the
// reading was cancelled or the register question answered "Peruuta".
bool OpenPage::readTournamentPage(const std::string& path) {
    // A big page is read off the window's thread; cancelling it changes nothing at all.
    const std::optional<TournamentPageData> read =
        readInBackground<TournamentPageData>(path, [&path](std::string&& bytes) {
            // The crosstable page comes with its tournament page, not in its place.
            if (isCrosstablePage(bytes))
                throw FileError(path, "Sivu on ristitaulukkosivu. Avaa kilpailun oma sivu, "
                                      "niin ristitaulukko tulee sen mukana.");
            return readNamingFile(path, [&] {
                TournamentPageData page = tk::readTournamentPage(bytes);
                // A file that is no page, or markup the reader cannot follow, gives no rows:
                // said so, rather than an empty table.
                if (!hasPlayerRows(page.scratch))
                    throw NoPlayersError();
                return page;
            });
        });
    if (!read)
        return false;
    BesidePage beside = readCrosstableBeside(path);
    // The page's game type reloads the register, so its question comes before the page is
    // taken: "Peruuta" leaves the table, the top bar, the type and the lists as they were.
    if (!calls_.registerMayBeDropped())
        return false;
    applyTournamentPage(*read, std::move(beside));
    return true;
}

OpenPage::BesidePage OpenPage::readCrosstableBeside(const std::string& pagePath) const {
    BesidePage beside;
    const std::string path = crosstablePagePath(pagePath);
    if (!fileExists(path))
        return beside;
    const std::string shown = fromQ(QFile::decodeName(path.c_str()));
    try {
        beside.evening = readCrosstablePage(readFileWhole(path));
        if (!beside.evening)
            beside.refusal = shown + " ei ole ristitaulukkosivu, joten ristitaulukkoa ei avattu.";
    } catch (const Error& e) {
        beside.refusal =
            std::string(e.what()) + "\r\r" + shown + "\r\rKilpailu avataan ilman ristitaulukkoa.";
    }
    return beside;
}

// A crosstable of other players than the table's belongs to another evening: it is not taken.
void OpenPage::takeCrosstable(BesidePage& beside) {
    state_.crosstable.reset();
    state_.tieBreakOrder = defaultTieBreakOrder();
    if (!beside.evening)
        return;
    const PlayerDifference d =
        comparePlayers(beside.evening->crosstable, tablePlayers(state_.sg2Data, state_.cols));
    if (!d.empty()) {
        beside.refusal = "Ristitaulukkosivun pelaajat eiv\xE4t ole t\xE4m\xE4n kilpailun pelaajat, "
                         "joten ristitaulukkoa ei avattu. Kilpailu avataan ilman sit\xE4.";
        return;
    }
    state_.crosstable = std::move(beside.evening->crosstable);
    state_.tieBreakOrder = std::move(beside.evening->tieBreakOrder);
}

// The page taken whole into the window; what it shows then is the saved state.
void OpenPage::applyTournamentPage(const TournamentPageData& page, BesidePage beside) {
    state_.removedRows.clear();
    controls_.Kumoapoisto1->setEnabled(false);
    if (page.title)
        controls_.otsikko->setText(toQ(*page.title));
    if (page.date)
        setTextWhole(controls_.paivays, toQ(*page.date));
    selectRoundCounts(page);
    controls_.sg2->finishEditing();
    placePageColumns(page.scratch, state_.sg2Data);
    controls_.sg2->refresh();
    switchGameType(page.gameType);
    // A switch refused (the register could not be written) leaves the rounds of the type
    // the window still holds.
    if (state_.gameTypeApplied == page.gameType)
        showPageRounds(page);
    takeCrosstable(beside);
    calls_.crosstableReplaced();
    calls_.tarkista();
    state_.TableSaved = true;
    if (!beside.refusal.empty())
        MsgShow(beside.refusal);
}

} // namespace tk
