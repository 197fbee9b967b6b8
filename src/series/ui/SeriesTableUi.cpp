/*
 * Does the table's work on the window's own series and controls and keeps no state of its own. The
 * grid asks it how to draw a cell and whether typing may start there; presses and the kind box
 * lead to changes in the series, which the window then shows.
 */
#include "series/ui/SeriesTableUi.h"

#include "dialogs/MsgInput.h"
#include "series/SeriesCellLook.h"
#include "series/SeriesPlaces.h"
#include "series/ui/Unit5.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>

namespace tk {

// The current cell is not marked: a cursor parked in a visible cell would look like a mark.
void SeriesTableUi::drawCell(QPainter& p, int col, int row, const QRect& rect, bool) {
    const SeriesCellLook look = seriesCellLook(window_.series.sg5, col, row);
    const QColor background(look.background.r, look.background.g, look.background.b);
    GridView::drawCellText(p, rect, background, look.text);
}

bool SeriesTableUi::selectCell(int col, int row) {
    // The cell is accepted as current either way; only the editor is switched on or off.
    window_.sg5->setEditingEnabled(isEditableCell(window_.series, col, row));
    return true;
}

void SeriesTableUi::pressed(int col, int row, Qt::MouseButton) {
    SeriesState& series = window_.series;
    if (row != 0 || !isLegHeaderColumn(series, col))
        return;
    // Legs count from 0 here: a press on column kLegCol0 + 2 asks for leg index 2. A cancelled
    // query leaves the header as it was.
    std::string date;
    if (MsgInputQuery(kLegDateCaption, legDatePrompt(col - kLegCol0),
                      offeredLegDate(series, col - kLegCol0), date))
        series.sg5.setCell(col, 0, date);
}

void SeriesTableUi::fillPlaces() {
    if (!window_.series.laidOut())
        return;
    fillSeriesPlaces(window_.series);
    window_.tilarivi->setText(
        toQ("Sijat t\xE4ytetty kokonaispisteist\xE4. Sijoja voi yh\xE4 muokata."));
}

void SeriesTableUi::kindChanged() {
    window_.series.kind = window_.ComboBox1->currentIndex();
    applyKindWidths(window_.series);
}

} // namespace tk
