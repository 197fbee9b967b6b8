// The points check, the round controls, the date check and "Laske pelot" on the main window.
#pragma once

#include <vector>

namespace tk {

class MainWindowCalls;
struct MainWindowState;
struct PointsCheck;
struct ResultsTableControls;
struct RoundSettings;

class PointsUi {
  public:
    // `controls`, `state` and `calls` outlive this object.
    PointsUi(const ResultsTableControls& controls, MainWindowState& state, MainWindowCalls& calls)
        : controls_(controls), state_(state), calls_(calls) {}

    // The points check: the sum, its colour, "Laske pelot", and the cells it had to blank.
    void tarkista();
    // The sum while a points cell is being typed.
    void previewPoints();
    void taysikierroksiaChange();
    void ComboBox2Change();
    bool dateIsValid() const;
    // The date field left: a date that is no date is said at once.
    void paivaysExit();
    void laskeClick();

    // True when the row's typed points disagree with its games in the crosstable; its
    // "Pisteet" is marked.
    bool pointsDisagree(int row) const;

  private:
    RoundSettings roundSettings() const;
    void showPointsSum(const PointsCheck& check);
    void findDisagreements();
    bool laskeAsked(const PointsCheck& check);

    const ResultsTableControls& controls_;
    MainWindowState& state_;
    MainWindowCalls& calls_;
    std::vector<int> disagreeingRows_; // ascending, found by the points check
};

} // namespace tk
