/*
 * Connects the main window's register controls to the units that do the work: the lists, the moves
 * between them, picking, the player panel and the rating update. The constructor builds the units
 * first and connects the signals last, so a handler finds its unit ready. Key presses, double
 * clicks, menu items and buttons run their unit inside guarded(), while the type-ahead timer and
 * the tab switch call theirs directly.
 */
#include "register/ui/RegisterUi.h"

#include "dialogs/ErrorReport.h"
#include "register/PlayerRegister.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
#include "widgets/GridColours.h"
#include "widgets/GridView.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QAction>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace tk {

namespace {

constexpr int kTypeAheadMs = 3000;

// Lists select whole rows with the cursor in column 0, so of the selected row only the name
// cell turns sky blue.
void drawListCell(GridView* grid, QPainter& p, int col, int row, const QRect& rect, bool current) {
    const QColor background = rowBackground(row, current);
    GridView::drawCellText(p, rect, background, grid->grid().cell(col, row));
}

} // namespace

// The units get *this as their RegisterControls, so a reference they keep points at this object's
// own copy of the pointers, not at the caller's struct. Members are built in the header's order:
// moves_ must stay before picking_ and lists_ before update_, which take them.
RegisterUi::RegisterUi(const RegisterControls& controls, std::unique_ptr<PlayerRegister> players,
                       MainWindowState& state, MainWindowCalls& calls, QWidget* window)
    : RegisterControls(controls), lists_(*this, std::move(players), state, window),
      moves_(*this, state), picking_(*this, state, calls, moves_), panel_(*this, state, calls),
      update_(*this, state, calls, lists_) {
    connectControls();
}

RegisterUi::~RegisterUi() = default;

void RegisterUi::connectControls() {
    taydennys->setInterval(kTypeAheadMs);
    connect(taydennys, &QTimer::timeout, this, [this] { picking_.endTypeAhead(); });

    for (GridView* list : {sg1, sg3}) {
        // `list` is captured by value because the handlers outlive the loop.
        list->setDrawCell([list](QPainter& p, int c, int r, const QRect& rect, bool current) {
            drawListCell(list, p, c, r, rect, current);
        });
        connect(list, &GridView::charTyped, this,
                [this, list](QChar key) { guarded([&] { picking_.keyPressed(list, key); }); });
    }
    connect(sg1, &GridView::doubleClicked, this,
            [this] { guarded([this] { picking_.pickPlayer(); }); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(Palautavarmuuskopio1, &QAction::triggered, this,
            [this] { guarded([this] { lists_.restoreBackup(); }); });
    connect(Kumoapaivitys1, &QAction::triggered, this,
            [this] { guarded([this] { update_.undoUpdate(); }); });
    connectButtons();
}

void RegisterUi::connectButtons() {
    const std::pair<XiButton*, std::function<void()>> buttons[] = {
        {XiButton1, [this] { panel_.openForNewPlayer(); }},
        {XiButton3, [this] { panel_.openForSelected(); }},
        {XiButton10, [this] { panel_.cancel(); }},
        {Luouusipelaaja, [this] { panel_.accept(); }},
        {XiButton4, [this] { moves_.makePassive(); }},
        {XiButton5, [this] { moves_.makeActive(); }},
        {XiButton6, [this] { moves_.deletePassive(); }},
        {ppelot, [this] { update_.updateRatings(); }},
    };
    // The table is gone when this function returns, so the connection keeps its own copy of the
    // handler.
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, [handler] { guarded(handler); });
}

// Tab 0 holds the active players. Deleting is offered on the other tab only, so an active player
// must first be made passive.
void RegisterUi::PageControl1Change() {
    const bool active = PageControl1->currentIndex() == 0;
    XiButton1->setVisible(active);
    XiButton3->setVisible(active);
    XiButton4->setVisible(active);
    XiButton5->setVisible(!active);
    XiButton6->setVisible(!active);
}

} // namespace tk
