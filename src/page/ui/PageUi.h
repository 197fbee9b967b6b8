// The main window's tournament pages: "Avaa html" reads a saved page back into the results
// table, the top bar and the game type; "Tallenna html" writes the table as a page; the last
// five pages opened or saved stand in "Tiedosto" to be opened again. Each command is a unit of
// its own; this object holds them and wires the controls to them.
#pragma once

#include "page/ui/OpenPage.h"
#include "page/ui/PageControls.h"
#include "page/ui/RecentPagesUi.h"
#include "page/ui/SavePage.h"

#include <QObject>

namespace tk {

class MainWindowCalls;
struct MainWindowState;

class PageUi : public QObject, private PageControls {
  public:
    // Connects the buttons and the recent pages; `state` and `calls` outlive this object.
    PageUi(const PageControls& controls, MainWindowState& state, MainWindowCalls& calls);

    // "Tallenna html": true when the page was written.
    bool XiButton8Click() { return saving_.saveTournamentPage(); }
    // "Avaa html".
    void XiButton9Click() { opening_.openChosenPage(); }

  private:
    void connectControls();

    RecentPagesUi recent_;
    OpenPage opening_;
    SavePage saving_;
};

} // namespace tk
