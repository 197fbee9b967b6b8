// The main window's controls that the register works with, built by the main window.
#pragma once

class QAction;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTimer;

namespace tk {

class GridView;
class XiButton;
class XiPanel;

struct RegisterControls {
    QTabWidget* PageControl1 = nullptr; // "Aktiiviset" and "Passiiviset"
    GridView* sg1 = nullptr;            // the active players
    GridView* sg3 = nullptr;            // the passive players
    GridView* sg2 = nullptr;            // the results table, where a pick lands
    XiButton* XiButton1 = nullptr;      // "Uusi pelaaja"
    XiButton* XiButton3 = nullptr;      // "Muokkaa"
    XiButton* XiButton4 = nullptr;      // "Passiiviseksi"
    XiButton* XiButton5 = nullptr;      // "Aktiiviseksi"
    XiButton* XiButton6 = nullptr;      // "Poista"
    XiButton* ppelot = nullptr;         // "Päivitä pelot"
    QLineEdit* paivays = nullptr;
    QAction* Palautavarmuuskopio1 = nullptr; // "Palauta varmuuskopio…"
    QAction* Kumoapaivitys1 = nullptr;       // "Kumoa päivitys"
    QLineEdit* otsikko = nullptr;            // the tournament's title, kept in the journal
    QTimer* taydennys = nullptr;             // ends the type-ahead search
    // The new/edit player panel over the middle panel.
    XiPanel* XiPanel2 = nullptr;
    XiPanel* uusipelaaja = nullptr;
    QLabel* uusipelaajaotsikko = nullptr;
    QLineEdit* Uudenpelaajannimi = nullptr;
    QLineEdit* Uudenpelaajanpelo = nullptr;
    QLineEdit* Uudenpelaajanseura = nullptr;
    XiButton* Luouusipelaaja = nullptr; // "OK"
    XiButton* XiButton10 = nullptr;     // "Peruuta"
};

} // namespace tk
