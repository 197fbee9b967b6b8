// "Passiiviseksi", "Aktiiviseksi" and "Poista": moving a player between the lists and
// deleting a passive player for good.
#include "app/Unit1.h"
#include "dialogs/MessDlgs.h"
#include "register/ListMoves.h"
#include "register/PlayerList.h"
#include "widgets/GridView.h"

namespace tk {

void TForm1::XiButton4Click() {
    if (!makePassive(sg1Data, sg1Data.row(), sg3Data))
        return;
    sg1->refresh();
    PlayerListSaved = false;
}

void TForm1::XiButton5Click() {
    if (!makeActive(sg3Data, sg3Data.row(), sg1Data))
        return;
    sg3->refresh();
    PlayerListSaved = false;
}

void TForm1::XiButton6Click() {
    const int row = selectedPlayerRow(sg3Data, sg3Data.row());
    if (row < 0)
        return;
    const std::string question = deleteQuestion(sg3Data.cell(kListName, row));
    if (MsgDialog(question, mtConfirmation, mbYesNoCancel, 0) != mrYes)
        return;
    deletePassivePlayer(sg3Data, row);
    sg3->refresh();
    PlayerListSaved = false;
}

} // namespace tk
