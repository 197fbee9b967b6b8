// The player register on the main window: the two lists (loading, saving, restoring a backup,
// drawing, the tab switch and its buttons), moving and deleting players, the new/edit player
// panel, picking a player into the results table, the type-ahead search and "Päivitä pelot".
#pragma once

#include "dialogs/BackgroundWork.h"
#include "register/ui/ListMovesUi.h"
#include "register/ui/PickingUi.h"
#include "register/ui/PlayerListUi.h"
#include "register/ui/PlayerPanelUi.h"
#include "register/ui/RatingUpdateUi.h"
#include "register/ui/RegisterControls.h"

#include <QObject>
#include <memory>
#include <string>

namespace tk {

class MainWindowCalls;
struct MainWindowState;
struct PlayerRegister;

// The register's window code: the lists' file, the moves between them, picking and the
// type-ahead search, the player panel and "Päivitä pelot", each a unit of its own that this
// object holds and wires to the controls.
class RegisterUi : public QObject, private RegisterControls {
  public:
    // Connects the controls; `state` and `calls` outlive this object. `window` parents the
    // restore dialog.
    RegisterUi(const RegisterControls& controls, std::unique_ptr<PlayerRegister> players,
               MainWindowState& state, MainWindowCalls& calls, QWidget* window);
    ~RegisterUi() override;

    PlayerRegister& players() { return lists_.players(); }

    // The lists and the register file (PlayerListUi.h).
    bool lataa_pelaajalista(const std::string& path, Cancel cancel = Cancel::NotOffered) {
        return lists_.lataa_pelaajalista(path, cancel);
    }
    void switchRegister(const std::string& from, const std::string& to) {
        lists_.switchRegister(from, to);
    }
    bool savePlayerList() { return lists_.savePlayerList(); }
    bool registerMayBeDropped() { return lists_.registerMayBeDropped(); }
    // The tab switch shows the buttons of the list it shows.
    void PageControl1Change();

    // The type-ahead search of the lists; typedPrefix() is what was typed.
    const TypeAhead& typeAhead() const { return picking_.typeAhead(); }
    // What the player panel was opened for: kPanelNewPlayer or kPanelEditPlayer, 0 before.
    int playerPanelMode() const { return panel_.mode(); }

  private:
    void connectControls();
    void connectButtons();

    PlayerListUi lists_;
    ListMovesUi moves_;
    PickingUi picking_;
    PlayerPanelUi panel_;
    RatingUpdateUi update_;
};

} // namespace tk
