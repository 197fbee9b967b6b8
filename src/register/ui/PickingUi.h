// Picking an active player into the results table (double click or Enter) and the
// type-ahead search of both lists, ended by the timer `taydennys`.
#pragma once

#include "register/TypeAhead.h"

class QChar;

namespace tk {

class GridView;
class ListMovesUi;
class MainWindowCalls;
struct MainWindowState;
struct RegisterControls;

class PickingUi {
  public:
    // `controls`, `state`, `calls` and `moves` outlive this object.
    PickingUi(const RegisterControls& controls, MainWindowState& state, MainWindowCalls& calls,
              ListMovesUi& moves)
        : controls_(controls), state_(state), calls_(calls), moves_(moves) {}

    // The selected active player into the results table.
    void pickPlayer();
    // A character typed in one of the lists.
    void keyPressed(GridView* sender, QChar key);
    // The timer ran out: the search starts anew.
    void endTypeAhead();

    const TypeAhead& typeAhead() const { return typeAhead_; }

  private:
    const RegisterControls& controls_;
    MainWindowState& state_;
    MainWindowCalls& calls_;
    ListMovesUi& moves_;
    TypeAhead typeAhead_;
};

} // namespace tk
