// The player register on the main window: wiring of the lists, their buttons, the new/edit
// player panel, the type-ahead timer and "Päivitä pelot".
#include "register/ui/RegisterUi.h"

#include "dialogs/ErrorReport.h"
#include "register/PlayerRegister.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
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

RegisterUi::RegisterUi(const RegisterControls& controls, std::unique_ptr<PlayerRegister> players,
                       MainWindowState& state, MainWindowCalls& calls, QWidget* window)
    : RegisterControls(controls), players_(std::move(players)), state_(state), calls_(calls),
      window_(window) {
    connectControls();
}

RegisterUi::~RegisterUi() = default;

void RegisterUi::connectControls() {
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
    connect(Kumoapaivitys1, &QAction::triggered, this,
            [this] { guarded([this] { Kumoapaivitys1Click(); }); });

    const std::pair<XiButton*, void (RegisterUi::*)()> buttons[] = {
        {XiButton1, &RegisterUi::XiButton1Click},
        {XiButton3, &RegisterUi::XiButton3Click},
        {XiButton10, &RegisterUi::XiButton10Click},
        {Luouusipelaaja, &RegisterUi::LuouusipelaajaClick},
        {XiButton4, &RegisterUi::XiButton4Click},
        {XiButton5, &RegisterUi::XiButton5Click},
        {XiButton6, &RegisterUi::XiButton6Click},
        {ppelot, &RegisterUi::ppelotClick},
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
