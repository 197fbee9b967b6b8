// The results table on the main window: its drawing, cell cursor and editing rules, row
// removal, and the display settings that show and hide the optional columns.
#include "app/Unit1.h"
#include "dialogs/ErrorReport.h"
#include "widgets/FocusLoss.h"
#include "widgets/GridColours.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>

namespace tk {

void TForm1::connectTournamentUi() {
    sg2->setDrawCell([this](QPainter& p, int c, int r, const QRect& rect, bool current) {
        sg2DrawCell(p, c, r, rect, current);
    });
    sg2->setSelectCell([this](int c, int r) { return sg2SelectCell(c, r); });
    connect(sg2, &GridView::exited, this, [this] { guarded([this] { sg2Exit(); }); });
    connect(sg2, &GridView::keyPressed, this,
            [this](QKeyEvent* k, bool* handled) { sg2KeyDown(k, handled); });
    connect(Poista1, &QAction::triggered, this, [this] { Poista1Click(); });
    connect(Kumoapoisto1, &QAction::triggered, this, [this] { Kumoapoisto1Click(); });
    connect(Yleisetasetukset1, &QAction::triggered, this, [this] { Yleisetasetukset1Click(); });
    for (QCheckBox* box : {cbuusipelo, cbseura, cbvanhapelo, cbvertailu, cbmuutos, cbryhma, cbsija})
        connect(box, &QCheckBox::toggled, this, [this] { cbuusipeloClick(); });
    connect(cbnaytaseura, &QCheckBox::toggled, this, [this] { cbnaytaseuraClick(); });
    connect(XiButton11, &QPushButton::clicked, this, [this] { XiButton11Click(); });
    connect(taysikierroksia, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { taysikierroksiaChange(); }); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { ComboBox2Change(); }); });
    // Every time the date field is left, changed or not; Enter is no leaving.
    onFocusLoss(paivays, [this] {
        const bool invalid = !dateIsValid();
        guarded([this] { paivaysExit(); });
        return invalid;
    });
    // A user's width for an optional column is the width it comes back at when shown again.
    connect(sg2, &GridView::colResized, this, [this](int col, int width) {
        if (const int k = shownWidthIndex(col); k >= 0)
            shownWidths[static_cast<std::size_t>(k)] = width;
    });
    connect(laske, &QPushButton::clicked, this, [this] { guarded([this] { laskeClick(); }); });
}

void TForm1::sg2DrawCell(QPainter& p, int col, int row, const QRect& rect, bool current) {
    const QColor background = rowBackground(row, current);
    p.fillRect(rect, background);
    p.setPen(Qt::black);
    const QRect textRect = rect.adjusted(2, 0, 0, 0);
    const auto flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    if (col == 0 && row > 0)
        p.drawText(textRect, flags, QString::number(row) + ".");
    p.drawText(textRect, flags, toQ(sg2Data.cell(col, row)));
}

bool TForm1::sg2SelectCell(int col, int row) {
    guarded([this] { tarkista(); });
    sg2->setEditingEnabled(col == cols.colPoints || col == cols.colOldPelo ||
                           col == cols.colPlace || col == cols.colComparison);
    return true;
}

void TForm1::setTableCursorColumn(int col) {
    if (col == sg2Data.col())
        return;
    if (sg2SelectCell(col, sg2Data.row()))
        sg2Data.setCurrent(col, sg2Data.row());
}

// Leaving the table parks the cursor in the hidden column, so no visible cell is lit.
void TForm1::sg2Exit() {
    setTableCursorColumn(cols.colParking);
}

void TForm1::sg2KeyDown(QKeyEvent* key, bool* handled) {
    if (sg2->isEditing())
        return;
    if (key->key() == Qt::Key_Delete) {
        Poista1Click();
        *handled = true;
    } else if (key->matches(QKeySequence::Undo)) {
        Kumoapoisto1Click();
        *handled = true;
    }
}

// Removing a row runs no points check and leaves TableSaved alone; the label follows at the
// next cell selection. The row is kept so that "Kumoa poisto" can bring it back.
void TForm1::Poista1Click() {
    const int row = sg2Data.row();
    if (row < 1)
        return;
    removedRows.remove(sg2Data, row);
    Kumoapoisto1->setEnabled(!removedRows.empty());
    sg2->refresh();
}

// Like a removal, bringing a row back leaves TableSaved alone; the points check runs, as the
// row's points count again.
void TForm1::Kumoapoisto1Click() {
    const int row = removedRows.restore(sg2Data);
    Kumoapoisto1->setEnabled(!removedRows.empty());
    if (row == 0)
        return;
    sg2->refresh();
    tarkista();
}

void TForm1::Yleisetasetukset1Click() {
    asetukset->move(XiPanel2->width() / 2 - asetukset->width() / 2,
                    XiPanel2->height() / 2 - asetukset->height() / 2);
    asetukset->show();
    asetukset->raise();
}

void TForm1::cbuusipeloClick() {
    const std::pair<QCheckBox*, int> boxes[] = {
        {cbuusipelo, cols.colNewPelo},  {cbseura, cols.colClub},
        {cbvanhapelo, cols.colOldPelo}, {cbvertailu, cols.colComparison},
        {cbmuutos, cols.colChange},     {cbryhma, cols.colGroup},
        {cbsija, cols.colPlace}};
    for (const auto& [box, col] : boxes)
        sg2Data.setColWidth(col, box->isChecked() ? shownWidths[shownWidthIndex(col)] : -1);
}

// shownWidths is kept in the order colNewPelo, colClub, colOldPelo, colChange,
// colComparison, colGroup, colPlace; -1 for a column that is not optional.
int TForm1::shownWidthIndex(int col) const {
    const int order[] = {cols.colNewPelo,    cols.colClub,  cols.colOldPelo, cols.colChange,
                         cols.colComparison, cols.colGroup, cols.colPlace};
    for (int k = 0; k < 7; ++k)
        if (order[k] == col)
            return k;
    return -1;
}

void TForm1::cbnaytaseuraClick() {
    if (cbnaytaseura->isChecked()) {
        PageControl1->resize(listsFullWidth, PageControl1->height());
        sg1Data.setColWidth(1, listClubWidth);
        sg3Data.setColWidth(1, listClubWidth);
    } else {
        PageControl1->resize(PageControl1->width() - listClubWidth, PageControl1->height());
        sg1Data.setColWidth(1, -1);
        sg3Data.setColWidth(1, -1);
    }
    layoutMiddle();
}

void TForm1::XiButton11Click() {
    cbuusipeloClick();
    asetukset->hide();
}

} // namespace tk
