// The series table in the window: how its cells are drawn, which cells take typing, the
// leg dates asked by a press on a leg header, the places filled on request, and the kind box that
// picks the columns.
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
void TForm5::sg5DrawCell(QPainter& p, int col, int row, const QRect& rect, bool) {
    const SeriesCellLook look = seriesCellLook(series.sg5, col, row);
    const QColor background(look.background.r, look.background.g, look.background.b);
    GridView::drawCellText(p, rect, background, look.text);
}

bool TForm5::sg5SelectCell(int col, int row) {
    sg5->setEditingEnabled(isEditableCell(series, col, row));
    return true;
}

void TForm5::sg5MouseDown(int col, int row, Qt::MouseButton) {
    if (row != 0 || !isLegHeaderColumn(series, col))
        return;
    std::string date;
    if (MsgInputQuery(kLegDateCaption, legDatePrompt(col - kLegCol0),
                      offeredLegDate(series, col - kLegCol0), date))
        series.sg5.setCell(col, 0, date);
}

void TForm5::fillPlaces() {
    if (!series.laidOut())
        return;
    fillSeriesPlaces(series);
    tilarivi->setText(toQ("Sijat t\xE4ytetty kokonaispisteist\xE4. Sijoja voi yh\xE4 muokata."));
}

void TForm5::ComboBox1Change() {
    series.kind = ComboBox1->currentIndex();
    applyKindWidths(series);
}

} // namespace tk
