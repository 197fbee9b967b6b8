// The new/edit player panel `uusipelaaja`: opening it for a new or the selected player,
// cancelling, and "OK", which checks the entry and writes it into the active list.
#include "dialogs/MessDlgs.h"
#include "register/ListMoves.h"
#include "register/PlayerList.h"
#include "register/PlayerPanel.h"
#include "register/ui/RegisterUi.h"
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

// "Uusi pelaaja": the edits keep whatever they last held.
void RegisterUi::XiButton1Click() {
    uusipelaaja->move(XiPanel2->width() / 2 - uusipelaaja->width() / 2,
                      XiPanel2->height() / 2 - uusipelaaja->height() / 2);
    uusipelaajaotsikko->setText("Luo uusi pelaaja");
    playerPanelMode_ = kPanelNewPlayer;
    showPanel(uusipelaaja);
}

// "Muokkaa": the panel opens where it last stood, filled from the selected active player.
void RegisterUi::XiButton3Click() {
    const int row = selectedPlayerRow(state_.sg1Data, state_.sg1Data.row());
    if (row < 0)
        return;
    playerPanelMode_ = kPanelEditPlayer;
    uusipelaajaotsikko->setText("Muokkaa pelaajaa");
    // The register's texts go into the edits whole, whatever their typing limits.
    setTextWhole(Uudenpelaajannimi, toQ(state_.sg1Data.cell(kListName, row)));
    setTextWhole(Uudenpelaajanseura, toQ(state_.sg1Data.cell(kListClub, row)));
    setTextWhole(Uudenpelaajanpelo, toQ(state_.sg1Data.cell(kListRating, row)));
    showPanel(uusipelaaja);
}

void RegisterUi::XiButton10Click() {
    uusipelaaja->hide();
}

// The panel is not modal: an edit is written into the row selected in the active list now,
// which need not be the row it was opened for.
void RegisterUi::LuouusipelaajaClick() {
    const std::string rating = fromQ(Uudenpelaajanpelo->text());
    const PanelCheck check =
        checkPlayerPanel(playerPanelMode_, fromQ(Uudenpelaajannimi->text()), rating,
                         fromQ(Uudenpelaajanseura->text()), state_.sg1Data, state_.sg3Data);
    Uudenpelaajannimi->setText(toQ(check.name));
    Uudenpelaajanseura->setText(toQ(check.club));
    if (check.verdict != PanelVerdict::Ok) {
        // The message box keeps its short word; the line under the window says what to type.
        calls_.showStatus(panelRefusal(check, rating));
        MsgShow(panelMessage(check.verdict));
        return;
    }
    if (!applyPlayerPanel(playerPanelMode_, state_.sg1Data.row(), check.name, check.club, rating,
                          state_.sg1Data))
        return;
    uusipelaaja->hide();
    state_.PlayerListSaved = false;
}

} // namespace tk
