// The main window's two page buttons, "Avaa html" and "Tallenna html".
#include "app/Unit1.h"
#include "dialogs/ErrorReport.h"
#include "widgets/XiButton.h"

namespace tk {

void TForm1::connectPageUi() {
    connect(XiButton8, &QPushButton::clicked, this,
            [this] { guarded([this] { XiButton8Click(); }); });
    connect(XiButton9, &QPushButton::clicked, this,
            [this] { guarded([this] { XiButton9Click(); }); });
}

} // namespace tk
