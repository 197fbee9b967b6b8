// The game-type box of the main window: a switch offers to save the work, fits the top bar,
// the columns, the link prefix and the rating buttons to the new type and loads its register.
#pragma once

#include <QObject>

class QComboBox;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace tk {

class GridView;
class MainWindowCalls;
class RegisterUi;
class XiButton;
struct GameTypePreset;
struct MainWindowState;

// The controls a game-type switch sets, built by the main window.
struct GameTypeControls {
    QComboBox* Pelityyppi = nullptr;
    QLineEdit* otsikko = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* taysikierroksia = nullptr;
    QComboBox* vajaakierroksia = nullptr;
    QLineEdit* pelopolku = nullptr;
    XiButton* laske = nullptr;
    XiButton* ppelot = nullptr;
    QTabWidget* PageControl1 = nullptr;
    GridView* sg1 = nullptr;
    // The panel whose display check boxes the presets set, found by their names.
    QWidget* asetukset = nullptr;
};

class GameTypeUi : public QObject, private GameTypeControls {
  public:
    // Connects the box; `state`, `lists` and `calls` outlive this object.
    GameTypeUi(const GameTypeControls& controls, MainWindowState& state, RegisterUi& lists,
               MainWindowCalls& calls);

    void PelityyppiChange();
    // The switch itself, once its questions were answered: presets, title, the register.
    void switchGameTypeAsked();

  private:
    void connectControls();
    void applyRoundPreset(const GameTypePreset& preset);
    void applyCheckBoxPresets(const GameTypePreset& preset);
    void applyPreset(const GameTypePreset& preset);
    void showAppliedType();

    MainWindowState& state_;
    RegisterUi& lists_;
    MainWindowCalls& calls_;
};

} // namespace tk
