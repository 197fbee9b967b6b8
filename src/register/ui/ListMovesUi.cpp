/*
 * Applies the move and delete commands to the current row of the list concerned. A command that
 * changes nothing returns early, so the grid is refreshed and the player list marked unsaved only
 * after a real change.
 */
#include "register/ui/ListMovesUi.h"

#include "dialogs/MessDlgs.h"
#include "register/ListMoves.h"
#include "register/PlayerList.h"
#include "register/ui/RegisterControls.h"
#include "tournament/ui/MainWindowState.h"
#include "widgets/GridView.h"

namespace tk {

void ListMovesUi::makePassive() {
    // The tk:: is needed, as the bare name would find this member function.
    if (!tk::makePassive(state_.sg1Data, state_.sg1Data.row(), state_.sg3Data))
        return;
    controls_.sg1->refresh();
    state_.PlayerListSaved = false;
}

void ListMovesUi::makeActive() {
    if (!tk::makeActive(state_.sg3Data, state_.sg3Data.row(), state_.sg1Data))
        return;
    controls_.sg3->refresh();
    state_.PlayerListSaved = false;
}

void ListMovesUi::deletePassive() {
    const int row = selectedPlayerRow(state_.sg3Data, state_.sg3Data.row());
    if (row < 0)
        return;
    const std::string question(deleteQuestion(state_.sg3Data.cell(kListName, row)));
    // Any answer but yes keeps the player.
    if (MsgDialog(question, mtConfirmation, mbYesNoCancel, 0) != mrYes)
        return;
    deletePassivePlayer(state_.sg3Data, row);
    controls_.sg3->refresh();
    state_.PlayerListSaved = false;
}

} // namespace tk
