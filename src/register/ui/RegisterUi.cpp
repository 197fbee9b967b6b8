// The player register on the main window: wiring of the lists, their buttons, the new/edit
// player panel, the type-ahead timer and "Päivitä pelot".
#include "app/Unit1.h"
#include "dialogs/ErrorReport.h"
#include "widgets/GridView.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QAction>
#include <QTabWidget>
#include <QTimer>

namespace tk {

namespace {
constexpr int kTypeAheadMs = 3000;
}

void TForm1::connectRegisterUi() {
    taydennys = new QTimer(this);
    taydennys->setObjectName("taydennys");
    taydennys->setInterval(kTypeAheadMs);
    connect(taydennys, &QTimer::timeout, this, [this] { taydennysTimer(); });

    for (GridView* list : {sg1, sg3}) {
        list->setDrawCell([this, list](QPainter& p, int c, int r, const QRect& rect, bool current) {
            sg1DrawCell(list, p, c, r, rect, current);
        });
        connect(list, &GridView::charTyped, this,
                [this, list](QChar key) { guarded([&] { gridKeyPress(list, key); }); });
    }
    connect(sg1, &GridView::doubleClicked, this, [this] { guarded([this] { sg1DblClick(); }); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(Palautavarmuuskopio1, &QAction::triggered, this,
            [this] { guarded([this] { Palautavarmuuskopio1Click(); }); });

    const std::pair<XiButton*, void (TForm1::*)()> buttons[] = {
        {XiButton1, &TForm1::XiButton1Click},   {XiButton3, &TForm1::XiButton3Click},
        {XiButton10, &TForm1::XiButton10Click}, {Luouusipelaaja, &TForm1::LuouusipelaajaClick},
        {XiButton4, &TForm1::XiButton4Click},   {XiButton5, &TForm1::XiButton5Click},
        {XiButton6, &TForm1::XiButton6Click},   {ppelot, &TForm1::ppelotClick},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });

    // The panel's place by design is over the results table; "Muokkaa" shows it where it
    // last stood, which before any "Uusi pelaaja" is this place.
    uusipelaaja->move(XiPanel2->width() / 2 - uusipelaaja->width() / 2,
                      XiPanel2->height() / 2 - uusipelaaja->height() / 2);
}

} // namespace tk
