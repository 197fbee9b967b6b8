#include "register/ui/PickingUi.h"

#include "register/Picking.h"
#include "register/ui/ListMovesUi.h"
#include "register/ui/RegisterControls.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"

#include <QTimer>

namespace tk {

void PickingUi::pickPlayer() {
    if (!pickIntoTable(state_.sg1Data, state_.sg1Data.row(), state_.sg2Data, state_.cols))
        return;
    controls_.sg2->refresh();
    calls_.tarkista();
}

// Enter picks (active list) or makes active (passive list); any other character extends
// the typed prefix and selects the first name that begins with it.
void PickingUi::keyPressed(GridView* sender, QChar key) {
    if (key == QChar(13)) {
        if (sender == controls_.sg1)
            pickPlayer();
        else if (sender == controls_.sg3)
            moves_.makeActive();
        endTypeAhead();
        return;
    }
    controls_.taydennys->stop();
    controls_.taydennys->start();
    const std::string typed = fromQ(QString(key));
    const int row = typeAhead_.key(typed.empty() ? '?' : typed.front(), sender->grid());
    if (row > 0)
        sender->selectCell(0, row);
}

void PickingUi::endTypeAhead() {
    typeAhead_.reset();
    controls_.taydennys->stop();
}

} // namespace tk
