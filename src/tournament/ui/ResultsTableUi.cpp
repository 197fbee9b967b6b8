// The results table on the main window: its drawing, cell cursor and editing rules, row
// removal, and the display settings that show and hide the optional columns.
#include "tournament/ui/ResultsTableUi.h"

#include "dialogs/ErrorReport.h"
#include "dialogs/MessDlgs.h"
#include "register/SaveQuestions.h"
#include "tournament/ResultsTable.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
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
#include <QPointer>
#include <QTabWidget>
#include <algorithm>

namespace tk {

namespace {

// A total typed by hand that the crosstable's games do not give.
const QColor kDisagreeingBackground(255, 205, 205);

} // namespace

ResultsTableUi::ResultsTableUi(const ResultsTableControls& controls,
                               std::unique_ptr<ResultsTable> table, MainWindowState& state,
                               MainWindowCalls& calls)
    : ResultsTableControls(controls), table_(std::move(table)), state_(state), calls_(calls),
      points_(*this, state, calls) {
    connectControls();
}

ResultsTableUi::~ResultsTableUi() = default;

bool ResultsTableUi::tableMayBeDropped(SaveFailure onFailure) {
    if (table_->saved())
        return true;
    const int answer = MsgDialog(kTableQuestion, mtConfirmation, mbYesNoCancel, 0);
    if (answer == mrNo)
        return true;
    if (answer != mrYes)
        return false;
    bool written = false;
    guarded([&] { written = calls_.XiButton8Click(); });
    return written || onFailure == SaveFailure::GoesOn;
}

void ResultsTableUi::connectControls() {
    table_->setHeaderSource([this] {
        return TableHeader{fromQ(otsikko->text()),          fromQ(paivays->text()),
                           ComboBox2->currentIndex(),       taysikierroksia->currentIndex(),
                           vajaakierroksia->currentIndex(), state_.gameTypeApplied};
    });
    sg2->setDrawCell([this](QPainter& p, int c, int r, const QRect& rect, bool current) {
        sg2DrawCell(p, c, r, rect, current);
    });
    sg2->setSelectCell([this](int c, int r) { return sg2SelectCell(c, r); });
    // Column 0 shows the running number the drawing puts there.
    sg2->setShownText([this](int c, int r) {
        const std::string text(state_.sg2Data.cell(c, r));
        return c == 0 && r > 0 && text.empty() ? std::to_string(r) + "." : text;
    });
    connect(sg2, &GridView::exited, this, [this] { guarded([this] { sg2Exit(); }); });
    connect(sg2, &GridView::tabbedInto, this, [this] { guarded([this] { sg2TabbedInto(); }); });
    // Enter, or Down on the last row, closes the editor without moving: the check runs then.
    connect(sg2, &GridView::editFinished, this, [this] { guarded([this] { tarkista(); }); });
    connect(sg2->editor(), &QLineEdit::textEdited, this, [this] { points_.previewPoints(); });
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
            [this] { guarded([this] { points_.taysikierroksiaChange(); }); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { ComboBox2Change(); }); });
    // Every time the date field is left, changed or not; Enter is no leaving.
    // The watch lives as long as the field, which can lose the focus after this object is gone.
    onFocusLoss(paivays, [self = QPointer<ResultsTableUi>(this)] {
        if (!self)
            return false;
        const bool invalid = !self->points_.dateIsValid();
        guarded([&self] { self->points_.paivaysExit(); });
        return invalid;
    });
    // A user's width for an optional column is the width it comes back at when shown again.
    connect(sg2, &GridView::colResized, this, [this](int col, int width) {
        if (const int k = shownWidthIndex(col); k >= 0)
            state_.shownWidths[static_cast<std::size_t>(k)] = width;
    });
    connect(laske, &QPushButton::clicked, this, [this] { guarded([this] { laskeClick(); }); });
}

void ResultsTableUi::sg2DrawCell(QPainter& p, int col, int row, const QRect& rect, bool current) {
    const bool disagrees = col == state_.cols.colPoints && row > 0 && points_.pointsDisagree(row);
    const QColor background =
        disagrees && !current ? kDisagreeingBackground : rowBackground(row, current);
    p.fillRect(rect, background);
    p.setPen(disagrees ? Qt::darkRed : Qt::black);
    const QRect textRect = rect.adjusted(2, 0, 0, 0);
    const auto flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    if (col == 0 && row > 0)
        p.drawText(textRect, flags, QString::number(row) + ".");
    p.drawText(textRect, flags, toQ(state_.sg2Data.cell(col, row)));
}

bool ResultsTableUi::sg2SelectCell(int col, int row) {
    guarded([this] { tarkista(); });
    sg2->setEditingEnabled(col == state_.cols.colPoints || col == state_.cols.colOldPelo ||
                           col == state_.cols.colPlace || col == state_.cols.colComparison);
    return true;
}

void ResultsTableUi::setTableCursorColumn(int col) {
    if (col == state_.sg2Data.col())
        return;
    if (sg2SelectCell(col, state_.sg2Data.row()))
        state_.sg2Data.setCurrent(col, state_.sg2Data.row());
}

// The cursor waits in the hidden column while the table is left; Tab into the table brings it
// to a cell the user sees and can type into at once: the first player's points, or the first
// name cell of an empty table.
void ResultsTableUi::sg2TabbedInto() {
    const StringGrid& g = state_.sg2Data;
    const int row = g.fixedRows();
    if (g.colWidth(g.col()) > 0 || row >= g.rowCount())
        return;
    const bool players = !g.cell(state_.cols.colPlayer, row).empty();
    sg2->selectCell(players ? state_.cols.colPoints : state_.cols.colPlayer, row);
}

// Leaving the table parks the cursor in the hidden column, so no visible cell is lit.
void ResultsTableUi::sg2Exit() {
    setTableCursorColumn(state_.cols.colParking);
}

void ResultsTableUi::sg2KeyDown(QKeyEvent* key, bool* handled) {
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

// The row is kept so that "Kumoa poisto" can bring it back; the points check runs at once, so
// the label and the buttons follow the rows that are left.
void ResultsTableUi::Poista1Click() {
    const int row = state_.sg2Data.row();
    if (row < 1)
        return;
    state_.removedRows.remove(state_.sg2Data, row);
    Kumoapoisto1->setEnabled(!state_.removedRows.empty());
    sg2->refresh();
    tarkista();
    calls_.showStatus("Rivi poistettu. Ctrl+Z palauttaa sen.");
}

// The points check runs, as the row's points count again.
void ResultsTableUi::Kumoapoisto1Click() {
    const int row = state_.removedRows.restore(state_.sg2Data);
    Kumoapoisto1->setEnabled(!state_.removedRows.empty());
    if (row == 0)
        return;
    sg2->refresh();
    tarkista();
    calls_.showStatus("");
}

void ResultsTableUi::Yleisetasetukset1Click() {
    asetukset->move(XiPanel2->width() / 2 - asetukset->width() / 2,
                    XiPanel2->height() / 2 - asetukset->height() / 2);
    asetukset->show();
    asetukset->raise();
}

void ResultsTableUi::cbuusipeloClick() {
    const std::pair<QCheckBox*, int> boxes[] = {
        {cbuusipelo, state_.cols.colNewPelo},  {cbseura, state_.cols.colClub},
        {cbvanhapelo, state_.cols.colOldPelo}, {cbvertailu, state_.cols.colComparison},
        {cbmuutos, state_.cols.colChange},     {cbryhma, state_.cols.colGroup},
        {cbsija, state_.cols.colPlace}};
    for (const auto& [box, col] : boxes)
        state_.sg2Data.setColWidth(col, box->isChecked() ? state_.shownWidths[shownWidthIndex(col)]
                                                         : -1);
}

// state_.shownWidths is kept in the order colNewPelo, colClub, colOldPelo, colChange,
// colComparison, colGroup, colPlace; -1 for a column that is not optional.
int ResultsTableUi::shownWidthIndex(int col) const {
    const int order[] = {state_.cols.colNewPelo, state_.cols.colClub,       state_.cols.colOldPelo,
                         state_.cols.colChange,  state_.cols.colComparison, state_.cols.colGroup,
                         state_.cols.colPlace};
    for (int k = 0; k < 7; ++k)
        if (order[k] == col)
            return k;
    return -1;
}

void ResultsTableUi::cbnaytaseuraClick() {
    if (cbnaytaseura->isChecked()) {
        PageControl1->resize(state_.listsFullWidth, PageControl1->height());
        state_.sg1Data.setColWidth(1, state_.listClubWidth);
        state_.sg3Data.setColWidth(1, state_.listClubWidth);
    } else {
        PageControl1->resize(PageControl1->width() - state_.listClubWidth, PageControl1->height());
        state_.sg1Data.setColWidth(1, -1);
        state_.sg3Data.setColWidth(1, -1);
    }
    calls_.layoutMiddle();
}

void ResultsTableUi::XiButton11Click() {
    cbuusipeloClick();
    asetukset->hide();
}

} // namespace tk
