#include "register/ui/PlayerPanelUi.h"

#include "dialogs/MessDlgs.h"
#include "register/ListMoves.h"
#include "register/PlayerList.h"
#include "register/PlayerPanel.h"
#include "register/ui/RegisterControls.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
#include "widgets/QtText.h"
#include "widgets/WholeText.h"
#include "widgets/XiPanel.h"

#include <QLabel>
#include <QLineEdit>

namespace tk {

namespace {

void showPanel(XiPanel* panel) {
    panel->show();
    panel->raise();
}

} // namespace

// The panel's place by design is over the results table; "Muokkaa" shows it where it last
// stood, which before any "Uusi pelaaja" is this place.
PlayerPanelUi::PlayerPanelUi(const RegisterControls& controls, MainWindowState& state,
                             MainWindowCalls& calls)
    : controls_(controls), state_(state), calls_(calls) {
    XiPanel* panel = controls_.uusipelaaja;
    panel->move(controls_.XiPanel2->width() / 2 - panel->width() / 2,
                controls_.XiPanel2->height() / 2 - panel->height() / 2);
}

// "Uusi pelaaja": the edits keep whatever they last held.
void PlayerPanelUi::openForNewPlayer() {
    controls_.uusipelaaja->move(
        controls_.XiPanel2->width() / 2 - controls_.uusipelaaja->width() / 2,
        controls_.XiPanel2->height() / 2 - controls_.uusipelaaja->height() / 2);
    controls_.uusipelaajaotsikko->setText("Luo uusi pelaaja");
    mode_ = kPanelNewPlayer;
    showPanel(controls_.uusipelaaja);
}

// "Muokkaa": the panel opens where it last stood, filled from the selected active player.
void PlayerPanelUi::openForSelected() {
    const int row = selectedPlayerRow(state_.sg1Data, state_.sg1Data.row());
    if (row < 0)
        return;
    mode_ = kPanelEditPlayer;
    controls_.uusipelaajaotsikko->setText("Muokkaa pelaajaa");
    // The register's texts go into the edits whole, whatever their typing limits.
    setTextWhole(controls_.Uudenpelaajannimi, toQ(state_.sg1Data.cell(kListName, row)));
    setTextWhole(controls_.Uudenpelaajanseura, toQ(state_.sg1Data.cell(kListClub, row)));
    setTextWhole(controls_.Uudenpelaajanpelo, toQ(state_.sg1Data.cell(kListRating, row)));
    showPanel(controls_.uusipelaaja);
}

void PlayerPanelUi::cancel() {
    controls_.uusipelaaja->hide();
}

// The panel is not modal: an edit is written into the row selected in the active list now,
// which need not be the row it was opened for.
void PlayerPanelUi::accept() {
    const std::string rating = fromQ(controls_.Uudenpelaajanpelo->text());
    const PanelCheck check = checkPlayerPanel(mode_, fromQ(controls_.Uudenpelaajannimi->text()),
                                              rating, fromQ(controls_.Uudenpelaajanseura->text()),
                                              state_.sg1Data, state_.sg3Data);
    controls_.Uudenpelaajannimi->setText(toQ(check.name));
    controls_.Uudenpelaajanseura->setText(toQ(check.club));
    if (check.verdict != PanelVerdict::Ok) {
        // The message box keeps its short word; the line under the window says what to type.
        calls_.showStatus(panelRefusal(check, rating));
        MsgShow(panelMessage(check.verdict));
        return;
    }
    if (!applyPlayerPanel(mode_, state_.sg1Data.row(), check.name, check.club, rating,
                          state_.sg1Data))
        return;
    controls_.uusipelaaja->hide();
    state_.PlayerListSaved = false;
}

} // namespace tk
