// The main window's controls by their names in the form; MainWindowLayout builds them
// and docs/controls.md gives each one's caption and the file that handles it.
#pragma once

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTimer;

namespace tk {

class GridView;
class XiButton;
class XiPanel;

struct MainWindowControls {
    // Panels: the background, the middle one, and the two that open over the middle one.
    XiPanel *XiPanel1{}, *XiPanel2{}, *asetukset{}, *uusipelaaja{};
    // Top bar.
    QComboBox *Pelityyppi{}, *ComboBox2{}, *taysikierroksia{}, *vajaakierroksia{};
    QLineEdit *otsikko{}, *paivays{};
    // The lists' tabs, the lists and the results table.
    QTabWidget* PageControl1{};
    GridView *sg1{}, *sg2{}, *sg3{};
    // Bottom bar.
    XiButton *XiButton1{}, *XiButton3{}, *XiButton4{}, *XiButton5{}, *XiButton6{};
    XiButton *XiButton9{}, *XiButton8{}, *laske{}, *ppelot{}, *XiButton2{};
    XiButton* XiButton12{}; // "Kierrokset": the window of the round-robin evening
    QLabel* psumma{};
    QLabel* tilarivi{}; // the line at the bottom that says what was just done
    // The display settings panel `asetukset`.
    QCheckBox *cbnaytaseura{}, *cbryhma{}, *cbseura{}, *cbvanhapelo{}, *cbuusipelo{};
    QCheckBox *cbmuutos{}, *cbvertailu{}, *cbsija{};
    QLineEdit* pelopolku{};
    XiButton* XiButton11{};
    // The new/edit player panel `uusipelaaja`.
    QLabel* uusipelaajaotsikko{};
    QLineEdit *Uudenpelaajannimi{}, *Uudenpelaajanpelo{}, *Uudenpelaajanseura{};
    XiButton *Luouusipelaaja{}, *XiButton10{};
    // "Tiedosto" with the register's backups, the last five pages (hidden while unused) and
    // "Lopeta"; "Asetukset"; the results table's popup menu.
    QMenu* Tiedosto1{};
    QAction* Palautavarmuuskopio1{};
    QAction* Kumoapaivitys1{}; // "Kumoa p\xE4ivitys"
    std::array<QAction*, 5> recentPageActions{};
    QAction *lopeta1{}, *Yleisetasetukset1{}, *Versio1{};
    QAction* Kierrokset1{}; // "Kierrokset…" of "Tiedosto", as XiButton12
    QMenu* PopupMenu1{};
    QAction *Poista1{}, *Kumoapoisto1{};
    // "Vie CSV" of "Tiedosto", filled by the spreadsheet classes.
    QMenu* VieCsv1{};
    // Ends the lists' type-ahead search.
    QTimer* taydennys{};
};

} // namespace tk
