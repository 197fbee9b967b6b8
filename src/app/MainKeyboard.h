// The main window from the keyboard: Tab in reading order (top bar, lists, table, bottom
// buttons, then the panels while they are open), the shortcuts of the buttons and menus, the
// menus' underlined letters and F10, and the player panel's Enter and Esc.
#pragma once

class QMainWindow;

namespace tk {

struct MainWindowControls;

// Once the controls, the menus and the popup menu are complete: the shortcuts are children of
// `window` and live as long as it.
void setUpMainKeyboard(QMainWindow& window, const MainWindowControls& controls);

} // namespace tk
