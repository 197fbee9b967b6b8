// The main window's controls built and laid out as designed, and kept so when the window is
// resized: the lists and the table take the room, the bottom bar stays at the bottom.
#pragma once

#include <utility>
#include <vector>

class QMainWindow;
class QWidget;

namespace tk {

struct MainWindowControls;
struct MainWindowState;

class MainWindowLayout {
  public:
    // `window` and `controls` outlive this object.
    MainWindowLayout(QMainWindow& window, MainWindowControls& controls)
        : window_(window), c_(controls) {}

    // Builds every control into `controls`; the lists and the table show `state`'s grids.
    void build(MainWindowState& state);
    // The lists keep their width at the left of the middle panel; the table takes the rest.
    void layoutMiddle();
    // After the window's size changed.
    void windowResized();

  private:
    void buildMenus();
    void buildTopBar();
    void buildMiddle(MainWindowState& state);
    void buildBottom();
    void buildSettingsPanel();
    void buildPlayerPanel();

    QMainWindow& window_;
    MainWindowControls& c_;
    std::vector<std::pair<QWidget*, int>> bottomBar_; // each with its designed y
};

} // namespace tk
