// The register's entries of the menus and popups beyond the list buttons: "Tuo pelaajia...",
// the two lists under "Vie CSV", and "Pelohistoria" from the "Tiedosto" menu and from the
// popups of both lists. Given the controls and state it works on; the main window composes it and
// places its actions in the menus.
#pragma once

#include "register/ui/RatingHistoryWindow.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QTabWidget;
class QWidget;

namespace tk {

class GridView;

class StringGrid;

class PlayerFilesUi : public QObject {
    Q_OBJECT
  public:
    struct Parts {
        QWidget* window = nullptr;
        QTabWidget* tabs = nullptr; // "Aktiiviset" / "Passiiviset"
        GridView* sg1 = nullptr;
        GridView* sg3 = nullptr;
        StringGrid* sg1Data = nullptr;
        StringGrid* sg3Data = nullptr;
        std::function<std::string()> playerListPath;
        std::function<std::string()> dataDir;
        // The active list changed: the window marks the register unsaved.
        std::function<void()> listChanged;
    };

    explicit PlayerFilesUi(Parts parts);

    QAction* TuoPelaajia1 = nullptr;    // "Tuo pelaajia..."
    QAction* VieAktiiviset1 = nullptr;  // "Vie CSV" > "Aktiiviset pelaajat..."
    QAction* ViePassiiviset1 = nullptr; // "Vie CSV" > "Passiiviset pelaajat..."
    QAction* Pelohistoria1 = nullptr;   // "Tiedosto" > "Pelohistoria..."
    QMenu* PopupMenu2 = nullptr;        // popup of the active list
    QMenu* PopupMenu3 = nullptr;        // popup of the passive list

    void TuoPelaajia1Click();
    // The selected player of the given list (the shown tab's for the menu entry).
    void PelohistoriaClick(GridView* list);

    RatingHistoryWindow* historyWindow() const { return history_; }

  private:
    Parts p_;
    QPointer<RatingHistoryWindow> history_;
};

} // namespace tk
