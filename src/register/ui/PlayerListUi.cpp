#include "register/ui/PlayerListUi.h"

#include "common/Errors.h"
#include "dialogs/BackgroundWork.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/SaveNotice.h"
#include "register/PlayerList.h"
#include "register/PlayerRegister.h"
#include "register/SaveQuestions.h"
#include "register/ui/RegisterControls.h"
#include "register/ui/RestoreBackupDialog.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
#include "widgets/GridColours.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QPainter>
#include <QTabWidget>

namespace tk {

PlayerListUi::PlayerListUi(const RegisterControls& controls,
                           std::unique_ptr<PlayerRegister> players, MainWindowState& state,
                           QWidget* window)
    : controls_(controls), players_(std::move(players)), state_(state), window_(window) {}

PlayerListUi::~PlayerListUi() = default;

// A missing file loads nothing and leaves the lists and the flag as they were. A big register
// is read and sorted off the window's thread with the progress dialog; a cancel is offered
// only where the caller can stop without the lists (the start), as a register left unread
// would otherwise be saved over the file as the lists of before.
bool PlayerListUi::lataa_pelaajalista(const std::string& path, Cancel cancel) {
    return readRegister(path, cancel, {});
}

bool PlayerListUi::listsAreTheirFile() const {
    return state_.PlayerListSaved && unreadRegister_.empty() && players_->known.exists;
}

void PlayerListUi::switchRegister(const std::string& from, const std::string& to) {
    const bool shownAreFile = listsAreTheirFile();
    if (shownAreFile && to == from && fileStillIs(to, players_->known))
        return; // the lists are the file as it stands: a read would give them again
    if (kept_ && kept_->path == to && fileStillIs(to, kept_->known)) {
        state_.sg1Data.swapRows(kept_->sg1);
        state_.sg3Data.swapRows(kept_->sg3);
        std::swap(players_->known, kept_->known);
        kept_->path = from;
        if (!shownAreFile) // the lists left had changes their file lacks: they are dropped
            kept_.reset();
        state_.PlayerListSaved = true;
        unreadRegister_.clear();
        return;
    }
    std::unique_ptr<KeptRegister> keep;
    if (shownAreFile && to != from) {
        keep = std::make_unique<KeptRegister>();
        keep->path = from;
        keep->known = players_->known;
    }
    readRegister(to, Cancel::NotOffered, std::move(keep));
}

bool PlayerListUi::readRegister(const std::string& path, Cancel cancel,
                                std::unique_ptr<KeptRegister> keep) {
    std::optional<PlayerListRows> rows;
    FileIdentity seen;
    try {
        if (!prepareRegisterRead(path)) {
            players_->known = {}; // no file: one that appears later is someone else's
            unreadRegister_.clear();
            return true;
        }
        // Looked at before the read: a change made while it runs shows as a change later.
        seen = statOfFile(path);
        rows = workOnFileInBackground<PlayerListRows>(
            path,
            [&path](const ReadProgress& progress) { return parsePlayerListFile(path, progress); },
            cancel);
    } catch (const std::exception&) {
        unreadRegister_ = path;
        throw;
    }
    if (!rows)
        return false;
    if (keep) { // the lists left go aside only when others take their place
        keep->sg1.swapRows(state_.sg1Data);
        keep->sg3.swapRows(state_.sg3Data);
        kept_ = std::move(keep);
    }
    placePlayerList(std::move(*rows), state_.sg1Data, state_.sg3Data);
    state_.PlayerListSaved = true;
    players_->known = seen;
    unreadRegister_.clear();
    return true;
}

void PlayerListUi::checkRegisterWasRead() const {
    if (!unreadRegister_.empty() && unreadRegister_ == state_.playerListPath)
        throw Error("Pelaajalistaa " + unreadRegister_ +
                    " ei voitu lukea, joten sit\xE4 ei korvata listoilla.\r\rKorjaa tiedosto "
                    "tai palauta varmuuskopio (Tiedosto > Palauta varmuuskopio).");
}

bool PlayerListUi::savePlayerList() {
    refuseWhenReadOnly();
    checkRegisterWasRead();
    switch (registerMayBeWritten()) {
    case RegisterWrite::Cancelled:
        return false;
    case RegisterWrite::Reloaded:
        return true;
    case RegisterWrite::GoOn:
        break;
    }
    players_->known = tk::savePlayerList(state_.playerListPath, state_.sg1Data, state_.sg3Data);
    state_.PlayerListSaved = true;
    noticeSaved(state_.playerListPath);
    return true;
}

void PlayerListUi::refuseWhenReadOnly() const {
    if (!players_->readOnlyReason.empty())
        throw Error(players_->readOnlyReason + ".");
}

PlayerListUi::RegisterWrite PlayerListUi::registerMayBeWritten() {
    if (registerUnchangedOnDisk(*players_))
        return RegisterWrite::GoOn;
    const int answer =
        MsgDialogCaptions(changedRegisterQuestion(state_.playerListPath), mtWarning, mbYesNoCancel,
                          {{mbYes, "Lataa uudelleen"}, {mbNo, "Korvaa"}, {mbCancel, "Peruuta"}});
    if (answer == mrNo)
        return RegisterWrite::GoOn;
    if (answer != mrYes)
        return RegisterWrite::Cancelled;
    if (!state_.PlayerListSaved &&
        MsgDialog(kReloadDropsChanges, mtConfirmation, mbYesNo, 0) != mrYes)
        return RegisterWrite::Cancelled;
    lataa_pelaajalista(state_.playerListPath);
    controls_.sg1->refresh();
    controls_.sg3->refresh();
    return RegisterWrite::Reloaded;
}

bool PlayerListUi::registerMayBeDropped() {
    if (state_.PlayerListSaved)
        return true;
    const int answer = MsgDialog(kListQuestion, mtConfirmation, mbYesNoCancel, 0);
    if (answer == mrNo)
        return true;
    if (answer != mrYes)
        return false;
    bool listsAreTheFile = false;
    guarded([&] { listsAreTheFile = savePlayerList(); });
    return listsAreTheFile;
}

// The dialog is window-modal but does not block: the restore runs from its own buttons.
void PlayerListUi::restoreBackup() {
    RestoreBackupDialog::Register lists{state_.dataDir, state_.playerListPath,
                                        !state_.PlayerListSaved,
                                        [this] { lataa_pelaajalista(state_.playerListPath); }};
    auto* dialog = new RestoreBackupDialog(std::move(lists), window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace tk
