/*
 * Builds the menu actions and list popups for import, export and rating history, and connects them
 * to their handlers. Paths are fetched through the callbacks in `p_` at each use, so a switch to
 * another register is followed without reconnecting. Import reports a changed list back through
 * `listChanged`, while the history window is made on first use and kept.
 */
#include "register/ui/PlayerFilesUi.h"

#include "common/StringGrid.h"
#include "dialogs/ErrorReport.h"
#include "register/History.h"
#include "register/PlayerList.h"
#include "register/ui/PlayerCsvUi.h"
#include "register/ui/RatingHistoryWindow.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

namespace tk {

namespace {

QAction* newAction(QObject* parent, const char* caption, const char* name) {
    auto* a = new QAction(toQ(caption), parent);
    a->setObjectName(name);
    return a;
}

// The list's selected player, or "" when it has none.
std::string selectedName(GridView* list) {
    // Row 0 is the header, so a name is taken only from row 1 up to the last row; with 5 rows that
    // is 1 to 4.
    const StringGrid& g = list->grid();
    const int row = g.row();
    return std::string(row >= 1 && row < g.rowCount() ? g.cell(kListName, row) : "");
}

} // namespace

// The QObject base is initialised before `p_`, so `parts.window` is read before `parts` is moved
// from.
PlayerFilesUi::PlayerFilesUi(Parts parts) : QObject(parts.window), p_(std::move(parts)) {
    setObjectName("PlayerFilesUi");
    TuoPelaajia1 = newAction(p_.window, "Tuo pelaajia\x85", "TuoPelaajia1");
    Pelohistoria1 = newAction(p_.window, "Pelohistoria\x85", "Pelohistoria1");
    VieAktiiviset1 = newAction(p_.window, "Aktiiviset pelaajat\x85", "VieAktiiviset1");
    ViePassiiviset1 = newAction(p_.window, "Passiiviset pelaajat\x85", "ViePassiiviset1");

    PopupMenu2 = new QMenu(p_.window);
    PopupMenu2->setObjectName("PopupMenu2");
    PopupMenu2->addAction(toQ("Pelohistoria"))->setObjectName("Pelohistoria2");
    PopupMenu3 = new QMenu(p_.window);
    PopupMenu3->setObjectName("PopupMenu3");
    PopupMenu3->addAction(toQ("Pelohistoria"))->setObjectName("Pelohistoria3");
    p_.sg1->setPopupMenu(PopupMenu2);
    p_.sg3->setPopupMenu(PopupMenu3);

    connect(TuoPelaajia1, &QAction::triggered, this, [this] { TuoPelaajia1Click(); });
    // The tab is looked up at the click, not here; index 1 means the passive list and any other
    // index the active one.
    connect(Pelohistoria1, &QAction::triggered, this,
            [this] { PelohistoriaClick(p_.tabs->currentIndex() == 1 ? p_.sg3 : p_.sg1); });
    // Each popup has exactly one action by now, so front() is its history entry.
    connect(PopupMenu2->actions().front(), &QAction::triggered, this,
            [this] { PelohistoriaClick(p_.sg1); });
    connect(PopupMenu3->actions().front(), &QAction::triggered, this,
            [this] { PelohistoriaClick(p_.sg3); });
    connect(VieAktiiviset1, &QAction::triggered, this,
            [this] { exportPlayerList(p_.dataDir(), *p_.sg1Data, true); });
    connect(ViePassiiviset1, &QAction::triggered, this,
            [this] { exportPlayerList(p_.dataDir(), *p_.sg3Data, false); });
}

void PlayerFilesUi::TuoPelaajia1Click() {
    if (importPlayers(p_.window, p_.dataDir(), *p_.sg1Data, *p_.sg3Data))
        p_.listChanged();
}

void PlayerFilesUi::PelohistoriaClick(GridView* list) {
    if (!history_) {
        history_ = new RatingHistoryWindow(p_.window);
        // Closing then merely hides the window, and the next request reuses it.
        history_->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    const std::string name = selectedName(list);
    bool opened = false;
    // `opened` stays false when openFor throws, so the window is brought up only after it has
    // succeeded.
    if (!guarded([&] { opened = history_->openFor(historyLogPath(p_.playerListPath()), name); }) ||
        !opened)
        return;
    history_->show();
    history_->raise();
    history_->activateWindow();
}

} // namespace tk
