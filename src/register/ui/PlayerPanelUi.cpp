// The new/edit player panel `uusipelaaja`: opening it for a new or the selected player,
// cancelling, and "OK", which checks the entry and writes it into the active list.
#include "app/Unit1.h"
#include "dialogs/MessDlgs.h"
#include "register/ListMoves.h"
#include "register/PlayerList.h"
#include "register/PlayerPanel.h"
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
void TForm1::XiButton1Click() {
    uusipelaaja->move(XiPanel2->width() / 2 - uusipelaaja->width() / 2,
                      XiPanel2->height() / 2 - uusipelaaja->height() / 2);
    uusipelaajaotsikko->setText("Luo uusi pelaaja");
    playerPanelMode = kPanelNewPlayer;
    showPanel(uusipelaaja);
}

// "Muokkaa": the panel opens where it last stood, filled from the selected active player.
void TForm1::XiButton3Click() {
    const int row = selectedPlayerRow(sg1Data, sg1Data.row());
    if (row < 0)
        return;
    playerPanelMode = kPanelEditPlayer;
    uusipelaajaotsikko->setText("Muokkaa pelaajaa");
    // The register's texts go into the edits whole, whatever their typing limits.
    setTextWhole(Uudenpelaajannimi, toQ(sg1Data.cell(kListName, row)));
    setTextWhole(Uudenpelaajanseura, toQ(sg1Data.cell(kListClub, row)));
    setTextWhole(Uudenpelaajanpelo, toQ(sg1Data.cell(kListRating, row)));
    showPanel(uusipelaaja);
}

void TForm1::XiButton10Click() {
    uusipelaaja->hide();
}

// The panel is not modal: an edit is written into the row selected in the active list now,
// which need not be the row it was opened for.
void TForm1::LuouusipelaajaClick() {
    const std::string rating = fromQ(Uudenpelaajanpelo->text());
    const PanelCheck check =
        checkPlayerPanel(playerPanelMode, fromQ(Uudenpelaajannimi->text()), rating,
                         fromQ(Uudenpelaajanseura->text()), sg1Data, sg3Data);
    Uudenpelaajannimi->setText(toQ(check.name));
    Uudenpelaajanseura->setText(toQ(check.club));
    if (check.verdict != PanelVerdict::Ok) {
        MsgShow(panelMessage(check.verdict));
        return;
    }
    if (!applyPlayerPanel(playerPanelMode, sg1Data.row(), check.name, check.club, rating, sg1Data))
        return;
    uusipelaaja->hide();
    PlayerListSaved = false;
}

} // namespace tk
