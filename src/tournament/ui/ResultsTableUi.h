// The results table of the main window and what works on it: drawing, the cell cursor and its
// editing rules, row removal and "Kumoa poisto", the display settings that show and hide the
// optional columns, the round controls, the points check, the date check and "Laske pelot".
#pragma once

#include "tournament/ui/MainWindowCalls.h"

#include <QObject>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPainter;
class QRect;
class QTabWidget;

namespace tk {

class GridView;
class XiButton;
class XiPanel;
class ResultsTable;
struct PointsCheck;
struct RoundSettings;
struct MainWindowState;

// The controls the results table works with, built by the main window.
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
    GridView* sg1 = nullptr; // the lists, whose club column the panel shows and hides
    GridView* sg3 = nullptr;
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

class ResultsTableUi : public QObject, private ResultsTableControls {
  public:
    // Connects the controls and takes the table the window's state names; `state` and `calls`
    // outlive this object.
    ResultsTableUi(const ResultsTableControls& controls, std::unique_ptr<ResultsTable> table,
                   MainWindowState& state, MainWindowCalls& calls);
    ~ResultsTableUi() override;

    ResultsTable& table() { return *table_; }
    // Asks about a table that has changed since it was saved or opened: "Kyllä" saves it as
    // "Tallenna html" does, "Ei" lets it go, "Peruuta" keeps it. True when the caller may go on.
    bool tableMayBeDropped(SaveFailure onFailure = SaveFailure::Stops);

    // The table.
    void sg2DrawCell(QPainter& p, int col, int row, const QRect& rect, bool current);
    bool sg2SelectCell(int col, int row);
    void sg2Exit();
    void sg2TabbedInto();
    void sg2KeyDown(QKeyEvent* key, bool* handled);
    void Poista1Click();
    // "Kumoa poisto" and Ctrl+Z: the most recently removed row back at its old place.
    void Kumoapoisto1Click();
    // Moves the table's cursor column as a user would (the select routine runs).
    void setTableCursorColumn(int col);
    // The display settings.
    void Yleisetasetukset1Click();
    void cbuusipeloClick();
    void cbnaytaseuraClick();
    void XiButton11Click();
    // The rounds, the points, the date and the calculation (tournament/ui/PointsUi.cpp).
    void tarkista();
    void previewPoints();
    void taysikierroksiaChange();
    void ComboBox2Change();
    bool dateIsValid() const;
    void paivaysExit();
    void laskeClick();

  private:
    void connectControls();
    RoundSettings roundSettings() const;
    void showPointsSum(const PointsCheck& check);
    int shownWidthIndex(int col) const;
    // The rows whose typed points disagree with their games in the crosstable, found by the
    // points check; their "Pisteet" is marked.
    void findDisagreements();
    bool laskeAsked(const PointsCheck& check);

    std::unique_ptr<ResultsTable> table_;
    MainWindowState& state_;
    MainWindowCalls& calls_;
    std::vector<int> disagreeingRows_; // ascending
};

} // namespace tk
