// The two player lists on the main window: loading and saving the register, restoring a
// backup of it, the tab switch with its buttons, and the drawing of both lists.
#include "app/Unit1.h"
#include "register/PlayerList.h"
#include "register/ui/RestoreBackupDialog.h"
#include "widgets/GridColours.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QPainter>
#include <QTabWidget>

namespace tk {

// A missing file loads nothing and leaves the lists and the flag as they were.
void TForm1::lataa_pelaajalista(const std::string& path) {
    if (tk::lataa_pelaajalista(path, sg1Data, sg3Data))
        PlayerListSaved = true;
}

// Throws when the file cannot be written; the flag then keeps its value and the caller's
// error report tells the user.
void TForm1::savePlayerList() {
    tk::savePlayerList(playerListPath, sg1Data, sg3Data);
    PlayerListSaved = true;
}

// The dialog is window-modal but does not block: the restore runs from its own buttons.
void TForm1::Palautavarmuuskopio1Click() {
    RestoreBackupDialog::Register lists{dataDir(), playerListPath, !PlayerListSaved,
                                        [this] { lataa_pelaajalista(playerListPath); }};
    auto* dialog = new RestoreBackupDialog(std::move(lists), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TForm1::PageControl1Change() {
    const bool active = PageControl1->currentIndex() == 0;
    XiButton1->setVisible(active);
    XiButton3->setVisible(active);
    XiButton4->setVisible(active);
    XiButton5->setVisible(!active);
    XiButton6->setVisible(!active);
}

// Lists select whole rows with the cursor in column 0, so of the selected row only the name
// cell turns sky blue.
void TForm1::sg1DrawCell(GridView* grid, QPainter& p, int col, int row, const QRect& rect,
                         bool current) {
    const QColor background = rowBackground(row, current);
    GridView::drawCellText(p, rect, background, grid->grid().cell(col, row));
}

} // namespace tk
