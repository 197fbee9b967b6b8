// The main window's controls that the results table works with, built by the main window.
#pragma once

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace tk {

class GridView;
class XiButton;
class XiPanel;

struct ResultsTableControls {
    GridView* sg2 = nullptr;
    QLabel* psumma = nullptr;   // the points sum
    XiButton* laske = nullptr;  // "Laske pelot"
    XiButton* ppelot = nullptr; // "Päivitä pelot", off until a calculation
    QLineEdit* otsikko = nullptr;
    QLineEdit* paivays = nullptr;
    QComboBox* ComboBox2 = nullptr; // "Täysikierros" or "Vajaakierros"
    QComboBox* taysikierroksia = nullptr;
    QComboBox* vajaakierroksia = nullptr;
    QAction* Poista1 = nullptr;      // "Poista" of the table's popup
    QAction* Kumoapoisto1 = nullptr; // "Kumoa poisto" of the table's popup
    QAction* Yleisetasetukset1 = nullptr;
    // The display settings panel over the middle panel, and the lists' tabs it resizes.
    XiPanel* XiPanel2 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    XiPanel* asetukset = nullptr;
    QCheckBox* cbnaytaseura = nullptr;
    QCheckBox* cbryhma = nullptr;
    QCheckBox* cbseura = nullptr;
    QCheckBox* cbvanhapelo = nullptr;
    QCheckBox* cbuusipelo = nullptr;
    QCheckBox* cbmuutos = nullptr;
    QCheckBox* cbvertailu = nullptr;
    QCheckBox* cbsija = nullptr;
    XiButton* XiButton11 = nullptr; // the panel's "OK"
};

} // namespace tk
