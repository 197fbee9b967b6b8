// "Päivitä pelot": the new ratings of the calculated table into the register, the history
// log and the register file; the same tournament updated again replacing the earlier update;
// "Kumoa päivitys" taking the last one back.
#pragma once

namespace tk {

class MainWindowCalls;
class PlayerListUi;
struct MainWindowState;
struct RegisterControls;

class RatingUpdateUi {
  public:
    // `controls`, `state`, `calls` and `lists` outlive this object.
    RatingUpdateUi(const RegisterControls& controls, MainWindowState& state, MainWindowCalls& calls,
                   PlayerListUi& lists)
        : controls_(controls), state_(state), calls_(calls), lists_(lists) {}

    void updateRatings(); // "Päivitä pelot"
    void undoUpdate();    // "Kumoa päivitys"

  private:
    const RegisterControls& controls_;
    MainWindowState& state_;
    MainWindowCalls& calls_;
    PlayerListUi& lists_;
};

} // namespace tk
