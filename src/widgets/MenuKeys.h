// Menus from the keyboard: an underlined letter in every menu title and command, Alt+letter
// to open a menu, F10 to step into the menu bar.
#pragma once

class QMenu;
class QMenuBar;
class QString;
class QWidget;

namespace tk {

// Gives each title of the bar and each command of its menus (submenus too) an underlined
// letter, the first of its letters that no sibling has yet; a text that already has one keeps
// it. Run once the menus are complete.
void underlineMenuLetters(QMenuBar* bar);
void underlineMenuLetters(QMenu* menu);

// F10 anywhere in `window` opens the bar's first menu, as on the desktops the club uses.
void openMenuBarWithF10(QWidget* window, QMenuBar* bar);

// A menu text without its underline marks ("&Tiedosto" is "Tiedosto", "&&" is "&").
QString withoutUnderline(const QString& text);

} // namespace tk
