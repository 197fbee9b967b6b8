// The new/edit player panel `uusipelaaja`: opening it for a new or the selected player,
// cancelling, and "OK", which checks the entry and writes it into the active list.
#pragma once

namespace tk {

class MainWindowCalls;
struct MainWindowState;
struct RegisterControls;

class PlayerPanelUi {
  public:
    // `controls`, `state` and `calls` outlive this object.
    PlayerPanelUi(const RegisterControls& controls, MainWindowState& state, MainWindowCalls& calls);

    void openForNewPlayer(); // "Uusi pelaaja"
    void openForSelected();  // "Muokkaa"
    void cancel();           // "Peruuta"
    void accept();           // "OK"

    // What the panel was opened for: kPanelNewPlayer or kPanelEditPlayer, 0 before.
    int mode() const { return mode_; }

  private:
    const RegisterControls& controls_;
    MainWindowState& state_;
    MainWindowCalls& calls_;
    int mode_ = 0;
};

} // namespace tk
