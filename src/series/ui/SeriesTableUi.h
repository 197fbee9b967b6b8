// The series table in the window: how its cells are drawn, which cells take typing, the leg
// dates asked by a press on a leg header, the places filled on request, and the kind box that
// picks the columns.
#pragma once

#include <Qt>

class QPainter;
class QRect;

namespace tk {

class TForm5;

class SeriesTableUi {
  public:
    // `window` outlives this object; its series and controls are the ones worked on.
    explicit SeriesTableUi(TForm5& window) : window_(window) {}

    void drawCell(QPainter& p, int col, int row, const QRect& rect, bool current);
    // Only the cells a director may type in open the editor.
    bool selectCell(int col, int row);
    // A press on a leg header asks for that leg's date.
    void pressed(int col, int row, Qt::MouseButton button);
    // "Täytä sijat" of the table's popup: the places from the totals, said in the status line.
    void fillPlaces();
    // The kind box's choice: its columns' widths.
    void kindChanged();

  private:
    TForm5& window_;
};

} // namespace tk
