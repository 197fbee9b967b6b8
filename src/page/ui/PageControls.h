// The main window's controls that the page commands read and fill, built by the main window.
#pragma once

#include <array>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;

namespace tk {

class GridView;
class XiButton;

struct PageControls {
    XiButton* XiButton8 = nullptr; // "Tallenna html"
    XiButton* XiButton9 = nullptr; // "Avaa html"
    GridView* sg2 = nullptr;
    QLineEdit* otsikko = nullptr;
    QLineEdit* paivays = nullptr;
    QComboBox* Pelityyppi = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* taysikierroksia = nullptr;
    QComboBox* vajaakierroksia = nullptr;
    QAction* Kumoapoisto1 = nullptr; // off once a page replaces the table
    // "Tiedosto" and its entries of the recent pages, hidden while unused.
    QMenu* Tiedosto1 = nullptr;
    std::array<QAction*, 5> recentPageActions{};
};

} // namespace tk
