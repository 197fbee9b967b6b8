// The main window put together: the controls, the shared state and the feature classes, and
// what the window does itself: start, show, close, its menus and the way to the series window.
#include "app/Unit1.h"

#include "app/MainKeyboard.h"
#include "app/MainWindowParts.h"

#include "common/Errors.h"
#include "common/ProgramInfo.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/ProgramSettings.h"
#include "dialogs/WindowPlace.h"
#include "page/ui/PageUi.h"
#include "register/PlayerPanel.h"
#include "register/SaveQuestions.h"
#include "register/ui/GameTypeUi.h"
#include "register/ui/RegisterUi.h"
#include "series/LinkPrefix.h"
#include "series/ui/Unit5.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/ResultsTableUi.h"
#include "tournament/ui/RoundsWindow.h"
#include "widgets/GridView.h"
#include "widgets/PathText.h"
#include "widgets/QtText.h"
#include "widgets/WindowFont.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>

namespace tk {

// Each call across features goes to the feature class that holds it.
class TForm1::Calls final : public MainWindowCalls {
  public:
    explicit Calls(TForm1& w) : w_(w) {}
    void tarkista() override { w_.resultsTable_->tarkista(); }
    void ComboBox2Change() override { w_.resultsTable_->ComboBox2Change(); }
    void PelityyppiChange() override { w_.gameType_->PelityyppiChange(); }
    void switchGameTypeAsked() override { w_.gameType_->switchGameTypeAsked(); }
    bool tableMayBeDropped(SaveFailure onFailure) override {
        return w_.resultsTable_->tableMayBeDropped(onFailure);
    }
    bool registerMayBeDropped() override { return w_.register_->registerMayBeDropped(); }
    bool XiButton8Click() override { return w_.page_->XiButton8Click(); }
    void layoutMiddle() override { w_.layout_.layoutMiddle(); }
    void crosstableReplaced() override {
        if (w_.rounds_ && w_.rounds_->isVisible())
            w_.rounds_->showEvening();
    }
    void showStatus(const std::string& text) override { w_.tilarivi->setText(toQ(text)); }
    const std::string& dataDir() const override { return w_.state_.dataDir; }
    // A prefix the edit would refuse (set some other way) is refused where it is used too.
    std::string linkPrefix() const override {
        const std::string prefix = fromQ(w_.pelopolku->text());
        if (const auto why = linkPrefixRefusal(prefix))
            throw Error(*why);
        return prefix;
    }

  private:
    TForm1& w_;
};

TForm1::TForm1(const std::string& dataDir, QWidget* parent)
    : QMainWindow(parent), calls_(std::make_unique<Calls>(*this)) {
    state_.dataDir = dataDir;
    setObjectName("Form1");
    setWindowTitle("Tasokirjuri");
    setFont(windowFont());
    layout_.build(state_);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    keepWindowPlace(this, "paaikkuna");
    composeFeatures();
    setUpMainKeyboard(*this, *this);
    FormCreate();
}

// The controls outlive the window's own fields and its feature classes while the base class
// tears them down; a control that loses the focus or paints then must not reach a handler of
// the half-gone window.
TForm1::~TForm1() {
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    // The lists and the table are owned by the feature classes, which go before the views
    // that the base class tears down.
    for (GridView* grid : {sg1, sg2, sg3}) {
        grid->setDrawCell({});
        grid->setSelectCell({});
        grid->releaseGrid(); // the state that holds the grids goes before the views
    }
}

void TForm1::composeFeatures() {
    MainWindowCalls& calls = this->calls();
    resultsTable_ = std::make_unique<ResultsTableUi>(resultsTableControls(*this), std::move(table_),
                                                     state_, calls);
    register_ = std::make_unique<RegisterUi>(registerControls(*this), std::move(players_), state_,
                                             calls, this);
    page_ = std::make_unique<PageUi>(pageControls(*this), state_, calls);
    gameType_ = std::make_unique<GameTypeUi>(gameTypeControls(*this), state_, *register_, calls);
    // The window's own: closing, the version box, the way to the series window.
    connect(lopeta1, &QAction::triggered, this, [this] { lopeta1Click(); });
    connect(Versio1, &QAction::triggered, this, [this] { guarded([this] { Versio1Click(); }); });
    connect(XiButton2, &QPushButton::clicked, this, [this] { XiButton2Click(); });
    connect(XiButton12, &QPushButton::clicked, this,
            [this] { guarded([this] { XiButton12Click(); }); });
    connect(Kierrokset1, &QAction::triggered, this,
            [this] { guarded([this] { XiButton12Click(); }); });

    const OutputMenus menus = composeOutputMenus(
        *this, *this, state_, [this] { return register_->playerPanelMode() == kPanelNewPlayer; });
    playerFiles_ = menus.playerFiles;
    resultsOutput_ = menus.resultsOutput;
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    layout_.windowResized();
}

void TForm1::openReadOnly(const std::string& reason) {
    register_->players().readOnlyReason = reason;
    setWindowTitle(toQ("Tasokirjuri (vain luku)"));
    calls_->showStatus(reason + ".");
}

MainWindowCalls& TForm1::calls() {
    return *calls_;
}

void TForm1::FormCreate() {
    const ColumnMap& cols = state_.cols;
    for (StringGrid* g : {&state_.sg1Data, &state_.sg3Data}) {
        g->setCell(0, 0, "Pelaaja");
        g->setCell(1, 0, "Seura");
        g->setCell(2, 0, "Pelo");
    }
    for (const auto& [col, text] : columnTitles(cols))
        state_.sg2Data.setCell(col, 0, text);
    const std::pair<int, int> widths[] = {
        {0, 20},
        {cols.colPlayer, 110},
        {cols.colClub, 50},
        {cols.colGroup, 40},
        {cols.colOldPelo, 60},
        {cols.colPoints, 40},
        {cols.colNewPelo, 60},
        {cols.colChange, 45},
        {cols.colComparison, 45},
        {cols.colPlace, 35},
        {cols.colParking, -1},
    };
    for (const auto& [col, w] : widths)
        state_.sg2Data.setColWidth(col, w);
    // Parking the cursor is a cell selection: the points check runs once on the empty table.
    state_.sg2Data.setCurrent(0, 1);
    resultsTable_->setTableCursorColumn(cols.colParking);
    otsikko->setText("Pikapeli");
    state_.playerListPath = state_.dataDir + "pikapeli.dat";
    guarded([this] {
        startCancelled_ = !register_->lataa_pelaajalista(state_.playerListPath, Cancel::Offered);
    });
    resultsTable_->table().markSaved();
}

void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    FormShow();
}

void TForm1::FormShow() {
    const ColumnMap& cols = state_.cols;
    const StringGrid& table = state_.sg2Data;
    state_.listClubWidth = state_.sg1Data.colWidth(1);
    state_.listsFullWidth = PageControl1->width();
    PageControl1->resize(PageControl1->width() - state_.listClubWidth, PageControl1->height());
    state_.sg1Data.setColWidth(1, -1);
    state_.sg3Data.setColWidth(1, -1);
    layout_.layoutMiddle();
    state_.shownWidths = {table.colWidth(cols.colNewPelo),    table.colWidth(cols.colClub),
                          table.colWidth(cols.colOldPelo),    table.colWidth(cols.colChange),
                          table.colWidth(cols.colComparison), table.colWidth(cols.colGroup),
                          table.colWidth(cols.colPlace)};
    resultsTable_->cbuusipeloClick();
    sg1->setFocus();
}

void TForm1::closeEvent(QCloseEvent* e) {
    bool canClose = true;
    guarded([&] { canClose = FormCloseQuery(); });
    if (!canClose) {
        e->ignore();
        return;
    }
    e->accept();
    // The series window and the rounds go with the main window.
    if (form5_)
        form5_->hide();
    if (rounds_)
        rounds_->hide();
}

void TForm1::lopeta1Click() {
    close();
}

void TForm1::Versio1Click() {
    // The folder's name as the file system spells it, shown as the program's own text.
    const std::string folder = fromQ(pathText(state_.dataDir));
    MsgDialog(versionBoxText(contactAddress(), folder), mtCustom, mbOKOnly, 0);
}

void TForm1::XiButton2Click() {
    if (!form5_) {
        ownSeries_ = std::make_unique<TForm5>(calls());
        form5_ = ownSeries_.get();
    }
    form5_->show();
    form5_->raise();
    form5_->activateWindow();
}

// Closing never loses work: when the user wants a save and it does not happen (the date
// message, a cancelled file dialog, an I/O error), the window stays open with its work. The
// series window's series is asked about last; a window that never had one asks nothing.
void TForm1::XiButton12Click() {
    if (!rounds_) {
        RoundsWindow::Parts parts;
        parts.roundMode = [this] {
            if (ComboBox2->currentIndex() == 1)
                return RoundMode{0, vajaakierroksia->currentText().toInt()};
            return RoundMode{taysikierroksia->currentIndex() == 1 ? 2 : 1, 0};
        };
        parts.heading = [this] {
            return TournamentHeading{fromQ(otsikko->text()), fromQ(paivays->text()),
                                     fromQ(Pelityyppi->currentText())};
        };
        rounds_ = std::make_unique<RoundsWindow>(state_, calls(), std::move(parts));
    }
    // The table's open cell is in the table before the evening is drawn from it.
    sg2->finishEditing();
    const bool wasShown = rounds_->isVisible();
    rounds_->show();
    rounds_->raise();
    rounds_->activateWindow();
    // Shown already: the table may have changed behind it.
    if (wasShown)
        rounds_->syncWithTable();
}

bool TForm1::FormCloseQuery() {
    return register_->registerMayBeDropped() && resultsTable_->tableMayBeDropped() &&
           (!form5_ || form5_->seriesMayBeDropped());
}

} // namespace tk
