// "Passiiviseksi", "Aktiiviseksi" and "Poista": moving a player between the lists and
// deleting a passive player for good.
#include "dialogs/MessDlgs.h"
#include "register/ListMoves.h"
#include "register/PlayerList.h"
#include "register/ui/RegisterUi.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
#include "widgets/GridView.h"

namespace tk {

void RegisterUi::XiButton4Click() {
    // False means no player was moved, so the register is not marked unsaved and no save question
    // follows from the click.
    if (!makePassive(state_.sg1Data, state_.sg1Data.row(), state_.sg3Data))
        return;
    sg1->refresh();
    state_.PlayerListSaved = false;
}

void RegisterUi::XiButton5Click() {
    if (!makeActive(state_.sg3Data, state_.sg3Data.row(), state_.sg1Data))
        return;
    sg3->refresh();
    state_.PlayerListSaved = false;
}

void RegisterUi::XiButton6Click() {
    // Checked before the question, so without a selected player nothing is asked. The same row
    // then serves the question and the deletion.
    const int row = selectedPlayerRow(state_.sg3Data, state_.sg3Data.row());
    if (row < 0)
        return;
    const std::string question(deleteQuestion(state_.sg3Data.cell(kListName, row)));
    // "No", "Cancel" and a closed dialog all keep the player; just "Yes" goes on.
    if (MsgDialog(question, mtConfirmation, mbYesNoCancel, 0) != mrYes)
        return;
    deletePassivePlayer(state_.sg3Data, row);
    sg3->refresh();
    state_.PlayerListSaved = false;
}

} // namespace tk
