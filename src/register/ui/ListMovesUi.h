// "Passiiviseksi", "Aktiiviseksi" and "Poista": moving a player between the lists and
// deleting a passive player for good.
#pragma once

namespace tk {

struct MainWindowState;
struct RegisterControls;

class ListMovesUi {
  public:
    // `controls` and `state` outlive this object.
    ListMovesUi(const RegisterControls& controls, MainWindowState& state)
        : controls_(controls), state_(state) {}

    void makePassive();   // the selected active player
    void makeActive();    // the selected passive player
    void deletePassive(); // after a question

  private:
    const RegisterControls& controls_;
    MainWindowState& state_;
};

} // namespace tk
