// Picking an active player into the results table (double click or Enter) and the
// type-ahead search of both lists, ended by the timer `taydennys`.
#include "register/Picking.h"
#include "register/ui/RegisterUi.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"

#include <QTimer>

namespace tk {

void RegisterUi::sg1DblClick() {
    if (!pickIntoTable(state_.sg1Data, state_.sg1Data.row(), state_.sg2Data, state_.cols))
        return;
    sg2->refresh();
    calls_.tarkista();
}

// Enter picks (active list) or makes active (passive list); any other character extends
// the typed prefix and selects the first name that begins with it.
void RegisterUi::gridKeyPress(GridView* sender, QChar key) {
    if (key == QChar(13)) {
        if (sender == sg1)
            sg1DblClick();
        else if (sender == sg3)
            XiButton5Click();
        taydennysTimer();
        return;
    }
    taydennys->stop();
    taydennys->start();
    const std::string typed = fromQ(QString(key));
    const int row = typeAhead_.key(typed.empty() ? '?' : typed.front(), sender->grid());
    if (row > 0)
        sender->selectCell(0, row);
}

void RegisterUi::taydennysTimer() {
    typeAhead_.reset();
    taydennys->stop();
}

} // namespace tk
