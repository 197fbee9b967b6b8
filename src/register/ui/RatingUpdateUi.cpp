#include "register/ui/RatingUpdateUi.h"

#include "dialogs/BackgroundWork.h"
#include "dialogs/MessDlgs.h"
#include "register/History.h"
#include "register/PlayerRegister.h"
#include "register/RatingUpdate.h"
#include "register/ui/PlayerListUi.h"
#include "register/ui/RegisterControls.h"
#include "tournament/TournamentDate.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QLineEdit>

namespace tk {

// A day that passes the date check but is not in the calendar (31.02.2010) fails before
// anything changes; a failed write leaves either the lists as they were or the flag false,
// never new ratings on screen that the file lacks while the register counts as saved. After
// a successful update the button waits for the next "Laske pelot", so one press of it
// cannot write the evening into the history twice.
void RatingUpdateUi::updateRatings() {
    if (!dateIsValid(fromQ(controls_.paivays->text()))) {
        MsgShow(kDateMessage);
        return;
    }
    lists_.refuseWhenReadOnly();
    lists_.checkRegisterWasRead();
    if (lists_.registerMayBeWritten() != PlayerListUi::RegisterWrite::GoOn)
        return;
    const std::string date = fromQ(controls_.paivays->text());
    const std::string title = fromQ(controls_.otsikko->text());
    const UpdatedTournament tournament{date, title, state_.sg2Data, state_.cols};
    const UpdatedRegister lists{state_.playerListPath, state_.sg1Data, state_.sg3Data,
                                state_.PlayerListSaved};
    const bool again = updatedBefore(tournament, state_.playerListPath);
    if (again) {
        const auto earlier = readUpdateJournal(state_.playerListPath);
        if (MsgDialog(replaceQuestion(*earlier), mtConfirmation, mbYesNo, 0) != mrYes)
            return;
    } else if (MsgDialog("P\xE4ivitet\xE4\xE4n pelot ja tallennetaan?", mtConfirmation,
                         mbYesNoCancel, 0) != mrYes) {
        return;
    }
    // A long log is read and written beside the window, which keeps painting; the lists take
    // the new ratings on the window's own thread. No cancel: the files may be half way.
    std::optional<UpdateDone> done = workOnFileInBackground<UpdateDone>(
        historyLogPath(state_.playerListPath),
        [&](const ReadProgress& progress) {
            return again ? replaceFiles(tournament, lists, progress)
                         : updateFiles(tournament, lists, progress);
        },
        Cancel::NotOffered);
    if (!done)
        return;
    lists_.players().known = takeUpdate(lists, std::move(*done));
    controls_.sg1->refresh();
    controls_.ppelot->setEnabled(false);
    calls_.showStatus("Pelot p\xE4ivitetty: " + state_.playerListPath);
}

void RatingUpdateUi::undoUpdate() {
    lists_.refuseWhenReadOnly();
    const auto journal = readUpdateJournal(state_.playerListPath);
    if (!journal) {
        MsgDialog("Kumottavaa p\xE4ivityst\xE4 ei ole.", mtInformation, mbOKOnly, 0);
        return;
    }
    if (MsgDialog(undoQuestion(*journal, !state_.PlayerListSaved), mtConfirmation, mbYesNo, 0) !=
        mrYes)
        return;
    try {
        undoLastUpdate(state_.playerListPath);
    } catch (const UpdateRefused& e) {
        MsgDialog(e.what(), mtWarning, mbOKOnly, 0);
        return;
    }
    lists_.lataa_pelaajalista(state_.playerListPath);
    calls_.showStatus("P\xE4ivitys kumottu: " + state_.playerListPath);
}

} // namespace tk
