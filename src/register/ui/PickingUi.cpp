// Picking an active player into the results table (double click or Enter) and the
// type-ahead search of both lists, ended by the timer `taydennys`.
#include "app/Unit1.h"
#include "register/Picking.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"

#include <QTimer>

namespace tk {

void TForm1::sg1DblClick() {
    if (!pickIntoTable(sg1Data, sg1Data.row(), sg2Data, cols))
        return;
    sg2->refresh();
    TableSaved = false;
    tarkista();
}

// Enter picks (active list) or makes active (passive list); any other character extends
// the typed prefix and selects the first name that begins with it.
void TForm1::gridKeyPress(GridView* sender, QChar key) {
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
    const int row = typeAhead.key(typed.empty() ? '?' : typed.front(), sender->grid());
    if (row > 0)
        sender->selectCell(0, row);
}

void TForm1::taydennysTimer() {
    typeAhead.reset();
    taydennys->stop();
}

} // namespace tk
