// The main window's two page buttons, "Avaa html" and "Tallenna html", and the game-type box
// whose switch ends the opening of a page.
#include "app/Unit1.h"
#include "dialogs/ErrorReport.h"
#include "widgets/XiButton.h"

namespace tk {

void TForm1::connectPageUi() {
    connect(XiButton8, &QPushButton::clicked, this,
            [this] { guarded([this] { XiButton8Click(); }); });
    connect(XiButton9, &QPushButton::clicked, this,
            [this] { guarded([this] { XiButton9Click(); }); });
    connectGameTypeUi();
}

} // namespace tk
