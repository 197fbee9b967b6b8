// The results table's entries of the "Tiedosto" menu: "Tulosta...", "Tallenna PDF..." and
// "Vie CSV" > "Tulostaulukko...". Given the controls and state it works on; the main window
// composes it and places its actions in the menus.
#pragma once

#include "tournament/ui/ResultsExport.h"

#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace tk {

class ResultsOutputUi : public QObject {
    Q_OBJECT
  public:
    struct Parts {
        QWidget* window = nullptr;
        const StringGrid* sg2Data = nullptr;
        std::function<TournamentHeading()> heading; // title, date and game type as shown
        std::function<std::string()> dataDir;
        // Runs before the table is read, so that an edit in progress is in it.
        std::function<void()> settleTable;
    };

    explicit ResultsOutputUi(Parts parts);

    QAction* Tulosta1 = nullptr;     // "Tulosta..."
    QAction* TallennaPdf1 = nullptr; // "Tallenna PDF..."
    QAction* VieTulokset1 = nullptr; // "Vie CSV" > "Tulostaulukko..."

  private:
    Parts p_;
};

} // namespace tk
