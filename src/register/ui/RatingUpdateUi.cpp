// "Päivitä pelot": the new ratings of the calculated table into the register, the history
// log and the register file.
#include "dialogs/MessDlgs.h"
#include "register/RatingUpdate.h"
#include "register/ui/RegisterUi.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"

#include <QLineEdit>

namespace tk {

// A day that passes the date check but is not in the calendar (31.02.2010) fails before
// anything changes; a failed write leaves either the lists as they were or the flag false,
// never new ratings on screen that the file lacks while the register counts as saved.
void RegisterUi::ppelotClick() {
    if (!calls_.dateIsValid()) {
        calls_.paivaysExit();
        return;
    }
    checkRegisterWasRead();
    if (MsgDialog("P\xE4ivitet\xE4\xE4n pelot ja tallennetaan?", mtConfirmation, mbYesNoCancel,
                  0) != mrYes)
        return;
    paivitaPelot(fromQ(paivays->text()), state_.playerListPath, state_.sg1Data, state_.sg3Data,
                 state_.sg2Data, state_.cols, state_.PlayerListSaved);
    sg1->refresh();
}

} // namespace tk
