// The results table of the main window and what works on it: drawing, the cell cursor and its
// editing rules, row removal and "Kumoa poisto", the display settings that show and hide the
// optional columns, the round controls, the points check, the date check and "Laske pelot".
#pragma once

#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/PointsUi.h"
#include "tournament/ui/ResultsTableControls.h"

#include <QObject>
#include <memory>

class QKeyEvent;
class QPainter;
class QRect;

namespace tk {

class ResultsTable;
struct MainWindowState;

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
    // The rounds, the points, the date and the calculation (PointsUi.h).
    void tarkista() { points_.tarkista(); }
    void ComboBox2Change() { points_.ComboBox2Change(); }
    void laskeClick() { points_.laskeClick(); }

  private:
    void connectControls();
    int shownWidthIndex(int col) const;

    std::unique_ptr<ResultsTable> table_;
    MainWindowState& state_;
    MainWindowCalls& calls_;
    PointsUi points_;
};

} // namespace tk
