/*
 * Shows one crosstable, state_.crosstable, both as a list of rounds and as a grid, and takes typed
 * results in either view. A result goes through enterScore; resultEntered then writes the two
 * players' points to the results table, runs the points check and fills both views again. In the
 * other direction syncWithTable, run when the window is shown or activated, draws, redraws or
 * keeps the crosstable as the table's players and round mode change. The views find their games
 * through rows_ and cols_, which showRoundList and showGrid rebuild, so a change of the games must
 * be followed by a new showing before the next key.
 */
#include "tournament/ui/RoundsWindow.h"

#include "dialogs/ErrorReport.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/WindowPlace.h"
#include "tournament/ui/MainWindowCalls.h"
#include "tournament/ui/MainWindowState.h"
#include "widgets/GridColours.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/WindowFont.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace tk {

namespace {

// The position in the list is the value: chosenOrder and showControls cast between the box's index
// and DrawOrder, so both must keep the same order.
const char* const kDrawNames[] = {"Taulukon j\xE4rjestys", "Pelon mukaan", "Arvonta"};
// In the order of TieBreak, as tieBreakChosen casts the box's index to it and showControls casts
// back.
const char* const kTieBreakNames[] = {"Keskin\xE4inen ottelu", "Voittojen m\xE4\xE4r\xE4",
                                      "Sonneborn-Berger", "Koya"};
const char* const kHint = "Tulos: 1, \xBD (tai 5 tai ,), 0, + ja - luovutusvoitto ja -tappio. "
                          "Delete poistaa tuloksen. Kierroksissa tulos on valkean, "
                          "ristitaulukossa rivin pelaajan.";
const char* const kRedrawQuestion =
    "Tuloksia on jo sy\xF6tetty. Uudet numerot poistavat ne.\r\rNumeroidaanko silti?";
const char* const kTableChangedQuestion =
    "Tulostaulukon pelaajat tai kierrokset eiv\xE4t ole en\xE4\xE4 ristitaulukon.\r\r"
    "Tehd\xE4\xE4nk\xF6 uusi ristitaulukko? Sen tulokset poistuvat.";

// The bars have no layout, so a label must be given its size here; without adjustSize a long text
// could be cut.
QLabel* label(QWidget* parent, const char* cp1252Text, int x, int y) {
    auto* l = new QLabel(toQ(cp1252Text), parent);
    l->adjustSize();
    l->move(x, y);
    return l;
}

QComboBox* comboBox(QWidget* parent, const char* name, int x, int y, int w) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(x, y, w, 21);
    return c;
}

XiButton* button(QWidget* parent, const char* name, const char* caption, Scheme scheme, int x,
                 int y, int w) {
    auto* b = new XiButton(parent, scheme);
    b->setObjectName(name);
    b->setText(toQ(caption));
    b->setGeometry(x, y, w, 20);
    return b;
}

// The typed key as a score: the typographic minus and the dash count as "-".
std::optional<Score> scoreOfKey(const QString& text) {
    // Keys such as the arrows and Shift carry no text and end here, which leaves them to the view.
    if (text.size() != 1)
        return std::nullopt;
    // Tested on the Unicode text before fromQ converts it: windows-1252 has a code for the dash
    // U+2013 but none for the minus U+2212.
    if (text[0] == QChar(0x2212) || text[0] == QChar(0x2013))
        return Score::ForfeitLoss;
    return typedScore(fromQ(text));
}

bool clearsResult(const QKeyEvent* key) {
    return key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace;
}

} // namespace

RoundsWindow::RoundsWindow(MainWindowState& state, MainWindowCalls& calls, Parts parts,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), calls_(calls), parts_(std::move(parts)) {
    setObjectName("Kierrokset");
    setWindowTitle("Kierrokset");
    // The program ends with its main window, whether this window is shown or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(windowFont());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new XiPanel(this, Scheme::Desert);
    bar->setObjectName("ylapalkki");
    bar->setFixedHeight(66);
    buildTopBar(bar);
    // The bar and the two views must exist before they are added to the layout and the splitter
    // below.
    buildPairBar();
    buildViews();
    column->addWidget(bar);
    column->addWidget(parit);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(kierrokset);
    split->addWidget(risti);
    split->setStretchFactor(1, 1);
    split->setSizes({400, 640});
    split->setChildrenCollapsible(false);
    column->addWidget(split, 1);
    viesti = new QLabel(toQ(kHint), this);
    viesti->setObjectName("viesti");
    viesti->setContentsMargins(8, 4, 8, 4);
    viesti->setWordWrap(true);
    column->addWidget(viesti);
    resize(1040, 600);
    setMinimumSize(910, 360);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    keepWindowPlace(this, "kierrokset");
    // Connected last: the first item added to a combo box moves its index from -1 to 0, and with
    // the signals connected earlier tieBreakChosen would run while the window is still being
    // built.
    connectControls();
}

// The grids of texts are this window's members and go before the views that show them.
RoundsWindow::~RoundsWindow() {
    // The views are child widgets and are deleted by QWidget's destructor, after the members of
    // this class are gone. The drawing callbacks read rows_, cols_ and the grids through this, so
    // they are taken off while those still exist.
    for (GridView* grid : {kierrokset, risti}) {
        grid->setDrawCell({});
        grid->setSelectCell({});
        grid->releaseGrid();
    }
}

void RoundsWindow::buildTopBar(XiPanel* bar) {
    label(bar, "Numerointi:", 8, 10);
    numerointi = comboBox(bar, "numerointi", 88, 7, 140);
    for (const char* name : kDrawNames)
        numerointi->addItem(toQ(name));
    label(bar, "Siemen:", 240, 10);
    siemen = new QLineEdit(bar);
    siemen->setObjectName("siemen");
    siemen->setGeometry(296, 7, 150, 21);
    // Nineteen digits fit in 64 unsigned bits whatever they are: 9999999999999999999 is below
    // 18446744073709551615. The validator holds for typing, not for setText, which can show a seed
    // of twenty digits. An empty field is accepted and read as 0 by chosenSeed.
    siemen->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,19}"), siemen));
    siemen->setToolTip(toQ("Sama siemen antaa saman arvonnan."));
    numeroi = button(bar, "numeroi", "Numeroi", Scheme::Sky, 456, 7, 80);
    tapa = label(bar, "", 552, 10);
    tapa->setObjectName("tapa");
    tapa->setMinimumWidth(300);
    label(bar, "Ratkaisut:", 8, 40);
    // Boxes 140 wide at steps of 148 leave gaps of 8, so the second starts at 236. A fourth would
    // end at 672, just before "Tulosta" at 684; more than four need a new arrangement of the bar.
    for (std::size_t i = 0; i < ratkaisut.size(); ++i) {
        QComboBox* box = comboBox(bar, ("ratkaisu" + std::to_string(i + 1)).c_str(),
                                  88 + static_cast<int>(i) * 148, 37, 140);
        for (const char* name : kTieBreakNames)
            box->addItem(toQ(name));
        ratkaisut[i] = box;
    }
    tulosta = button(bar, "tulosta", "Tulosta\x85", Scheme::Rose, 684, 38, 100);
    tallennaPdf = button(bar, "tallennaPdf", "Tallenna PDF\x85", Scheme::Sky, 792, 38, 110);
    const std::pair<EveningPaper, const char*> papers[] = {
        {EveningPaper::EmptyCrosstable, "Tyhj\xE4 ristitaulukko"},
        {EveningPaper::RoundPairings, "Kierroksen parit"},
        {EveningPaper::AllPairings, "Kaikkien kierrosten parit"},
        {EveningPaper::Crosstable, "Ristitaulukko tuloksineen"}};
    tulostaMenu = new QMenu(this);
    tulostaMenu->setObjectName("tulostaMenu");
    pdfMenu = new QMenu(this);
    pdfMenu->setObjectName("pdfMenu");
    for (const auto& [paper, name] : papers) {
        // A plain copy for the lambdas: C++17 does not let a lambda capture a structured binding,
        // and the actions are triggered long after the loop has ended.
        const EveningPaper which = paper;
        QAction* print = tulostaMenu->addAction(toQ(name));
        connect(print, &QAction::triggered, this,
                [this, which] { guarded([this, which] { printPaper(which); }); });
        QAction* pdf = pdfMenu->addAction(toQ(name));
        connect(pdf, &QAction::triggered, this,
                [this, which] { guarded([this, which] { savePaperPdf(which); }); });
    }
    tulosta->setMenu(tulostaMenu);
    tallennaPdf->setMenu(pdfMenu);
}

void RoundsWindow::buildPairBar() {
    parit = new XiPanel(this, Scheme::Sky);
    parit->setObjectName("parit");
    parit->setFixedHeight(34);
    label(parit, "Kierros:", 8, 9);
    pariKierros = comboBox(parit, "pariKierros", 64, 6, 50);
    label(parit, "Valkea:", 128, 9);
    pariValkea = comboBox(parit, "pariValkea", 176, 6, 170);
    label(parit, "Musta:", 360, 9);
    pariMusta = comboBox(parit, "pariMusta", 404, 6, 170);
    lisaaPari = button(parit, "lisaaPari", "Lis\xE4\xE4 pari", Scheme::Grass, 588, 7, 90);
    poistaPari = button(parit, "poistaPari", "Poista pari", Scheme::Silver, 688, 7, 90);
    // Hidden until showControls finds a crosstable with cycles 0, the kind whose pairs are picked
    // by hand.
    parit->hide();
}

void RoundsWindow::buildViews() {
    kierrokset = new GridView(roundsData_, this);
    kierrokset->setObjectName("kierroslista");
    roundsData_.setCell(0, 0, "P\xF6yt\xE4");
    roundsData_.setCell(1, 0, "Valkea");
    roundsData_.setCell(2, 0, "Tulos");
    roundsData_.setCell(3, 0, "Musta");
    const int widths[] = {40, 150, 44, 150};
    for (int c = 0; c < 4; ++c)
        roundsData_.setColWidth(c, widths[c]);
    // The cursor starts in "Tulos". Entering a result looks at the cursor's row alone and keeps
    // its column when it moves on.
    roundsData_.setCurrent(2, 1);
    risti = new GridView(gridData_, this);
    risti->setObjectName("ristitaulukko");
    gridData_.setCurrent(1, 1);
    kierrokset->setDrawCell([this](QPainter& p, int c, int r, const QRect& rect, bool cur) {
        drawRoundCell(p, c, r, rect, cur);
    });
    risti->setDrawCell([this](QPainter& p, int c, int r, const QRect& rect, bool cur) {
        drawGridCell(p, c, r, rect, cur);
    });
}

void RoundsWindow::connectControls() {
    connect(kierrokset, &GridView::keyPressed, this,
            [this](QKeyEvent* k, bool* handled) { guarded([&] { roundsKey(k, handled); }); });
    connect(risti, &GridView::keyPressed, this,
            [this](QKeyEvent* k, bool* handled) { guarded([&] { gridKey(k, handled); }); });
    connect(numeroi, &QPushButton::clicked, this, [this] { guarded([this] { numeroiClick(); }); });
    connect(numerointi, &QComboBox::currentIndexChanged, this, [this] {
        // A lot needs a seed: a new one is offered, and shown so that it can be drawn again.
        if (chosenOrder() == DrawOrder::Lot && siemen->text().isEmpty())
            siemen->setText(QString::number(QRandomGenerator::global()->generate64()));
    });
    for (std::size_t i = 0; i < ratkaisut.size(); ++i)
        connect(ratkaisut[i], &QComboBox::currentIndexChanged, this,
                [this, i] { guarded([this, i] { tieBreakChosen(i); }); });
    connect(lisaaPari, &QPushButton::clicked, this,
            [this] { guarded([this] { lisaaPariClick(); }); });
    connect(poistaPari, &QPushButton::clicked, this,
            [this] { guarded([this] { poistaPariClick(); }); });
}

// Showing the window usually activates it too, so syncWithTable can run twice in a row. The second
// run finds the state the first one left, and keptFor_ and keptMode_ stop a question just answered
// with "Ei" from coming again.
void RoundsWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    guarded([this] { syncWithTable(); });
}

// Back from the main window, the table may have new players or round controls.
void RoundsWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // The event comes both when the window gains the activation and when it loses it; the test
    // lets just the gain through.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        guarded([this] { syncWithTable(); });
}

DrawOrder RoundsWindow::chosenOrder() const {
    // A box without a selection has index -1, which becomes 0, the table's order. The upper bound
    // 2 is the last place in kDrawNames and must grow with that list.
    return static_cast<DrawOrder>(std::clamp(numerointi->currentIndex(), 0, 2));
}

std::uint64_t RoundsWindow::chosenSeed() const {
    // An empty field, or a number too large for 64 bits, fails the conversion and gives seed 0.
    bool ok = false;
    const qulonglong seed = siemen->text().toULongLong(&ok);
    return ok ? seed : 0;
}

void RoundsWindow::drawEvening(DrawOrder order, std::uint64_t seed) {
    // Replaces the whole crosstable with its results, so callers ask first when there are any. The
    // tk:: is needed because the member of the same name hides the free function. An earlier
    // refusal concerned the old crosstable and is forgotten with it.
    state_.crosstable =
        tk::drawEvening(state_.sg2Data, state_.cols, parts_.roundMode(), order, seed);
    keptFor_.clear();
    keptMode_.reset();
}

// The cases are tried in order. A name that is in the table twice stops everything, as players are
// matched by name. With no crosstable, two players are enough to draw one at once. An existing
// crosstable is kept if the table has fewer than two players, or if players and round mode still
// agree; otherwise it is redrawn silently when it has no results and after a question when it has.
void RoundsWindow::syncWithTable() {
    // A question's dialog gives the activation back when it closes: no second question then.
    if (syncing_)
        return;
    syncing_ = true;
    // Clears the flag on every way out, an exception included; if it stayed set, each later call
    // would return at once and the window would stop following the table.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{syncing_};
    std::vector<std::string> names = tablePlayers(state_.sg2Data, state_.cols);
    const std::optional<std::string> twice = repeatedName(names);
    std::string note = kHint;
    if (twice) {
        note = "Nimi " + *twice +
               " on tulostaulukossa kahdesti. Ristitaulukko tuntee pelaajat nimest\xE4, joten "
               "nimet on erotettava ennen kuin ristitaulukko tehd\xE4\xE4n.";
    } else if (names.size() < 2 && !state_.crosstable) {
        note = "Ristitaulukkoon tarvitaan tulostaulukkoon v\xE4hint\xE4\xE4n kaksi pelaajaa.";
    } else if (!state_.crosstable) {
        drawEvening(chosenOrder(), chosenSeed());
    } else if (const RoundMode mode = parts_.roundMode();
               names.size() >= 2 && (!comparePlayers(*state_.crosstable, names).empty() ||
                                     !playsAs(*state_.crosstable, mode))) {
        // Sorted for the comparison with keptFor_, so that the same players in another row order
        // do not bring the question back. The draw is not affected, as it reads the names from the
        // table again.
        std::sort(names.begin(), names.end());
        if (!anyResult(*state_.crosstable)) {
            // The crosstable's own order and seed are used, not those in the controls: a choice
            // made there counts when "Numeroi" is pressed.
            drawEvening(state_.crosstable->drawOrder, state_.crosstable->seed);
        } else if (keptFor_ != names || keptMode_ != mode) {
            if (MsgDialog(kTableChangedQuestion, mtConfirmation, mbYesNo, 0) == mrYes) {
                drawEvening(state_.crosstable->drawOrder, state_.crosstable->seed);
            } else {
                // The refusal is remembered for exactly these players and this mode; a further
                // change of either asks again.
                keptFor_ = names;
                keptMode_ = mode;
            }
        }
        // drawEvening resets keptMode_, so here it is set just when the old crosstable was kept,
        // by this answer or by an earlier one.
        if (keptMode_)
            note = "Ristitaulukko on tehty toisille pelaajille tai kierroksille kuin "
                   "tulostaulukossa nyt on.";
    }
    viesti->setText(toQ(note));
    showEvening();
}

void RoundsWindow::showEvening() {
    showControls();
    showRoundList();
    showGrid();
}

void RoundsWindow::showControls() {
    const Crosstable* ct = state_.crosstable ? &*state_.crosstable : nullptr;
    // "Numeroi" stays enabled without a crosstable, since pressing it can make the first one;
    // printing and saving need one that exists.
    for (QWidget* w : std::initializer_list<QWidget*>{tulosta, tallennaPdf, numeroi})
        w->setEnabled(ct != nullptr || w == numeroi);
    if (ct) {
        // Unblocked, a change to the lot with an empty seed field would put a new random seed
        // there. The field must show the seed this crosstable was drawn with, so that the draw can
        // be repeated.
        const QSignalBlocker quiet(numerointi);
        numerointi->setCurrentIndex(static_cast<int>(ct->drawOrder));
        if (ct->drawOrder == DrawOrder::Lot)
            siemen->setText(QString::number(ct->seed));
        // cycles 0 means pairs made by hand and 2 a double round robin; other values read as a
        // single one. With cycles 1 and 5 rounds the text is "Yksinkertainen kierroskilpailu
        // Bergerin taulukoin: 5 kierrosta".
        const std::string how =
            ct->cycles == 0
                ? "Vajaakierros: " + std::to_string(ct->roundCount) + " kierrosta, parit itse"
                : std::string(ct->cycles == 2 ? "Kaksinkertainen" : "Yksinkertainen") +
                      " kierroskilpailu Bergerin taulukoin: " + std::to_string(ct->roundCount) +
                      " kierrosta";
        tapa->setText(toQ(how));
    } else {
        tapa->setText(QString());
    }
    for (std::size_t i = 0; i < ratkaisut.size() && i < state_.tieBreakOrder.size(); ++i) {
        // Without the blocker, setting the index would run tieBreakChosen, which swaps places in
        // the very order being shown and calls showControls again.
        const QSignalBlocker quiet(ratkaisut[i]);
        ratkaisut[i]->setCurrentIndex(static_cast<int>(state_.tieBreakOrder[i]));
    }
    parit->setVisible(ct && ct->cycles == 0);
    if (ct && ct->cycles == 0)
        fillPairChoices();
}

void RoundsWindow::fillPairChoices() {
    const Crosstable& ct = *state_.crosstable;
    // Clearing the box loses its selection, so the old index is put back, held to the new length:
    // index 2 stays 2, while index 7 becomes 4 when five items are left. Thus the round stays
    // chosen while its pairs are added one after another.
    auto refill = [](QComboBox* box, const QStringList& items) {
        const QSignalBlocker quiet(box);
        const int was = box->currentIndex();
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(std::clamp(was, 0, static_cast<int>(items.size()) - 1));
    };
    QStringList rounds, players;
    for (int r = 1; r <= ct.roundCount; ++r)
        rounds << QString::number(r);
    // Players are numbered from 1 and added in that order, so an item's index is the player's
    // number less one; lisaaPariClick relies on this.
    for (int p = 1; p <= static_cast<int>(ct.players.size()); ++p)
        players << toQ(numberedName(ct, p));
    refill(pariKierros, rounds);
    refill(pariValkea, players);
    refill(pariMusta, players);
}

void RoundsWindow::showRoundList() {
    // rows_[i] is shown on grid row i + 1, below the titles. The key handlers, the drawing and
    // currentRound all count on that shift.
    rows_ = state_.crosstable ? roundListRows(*state_.crosstable) : std::vector<RoundListRow>{};
    roundsData_.setRowCount(std::max<int>(2, static_cast<int>(rows_.size()) + 1));
    // Headings and byes fill a single cell, so without the clearing the texts of a board that
    // stood on the row before would remain beside them.
    for (int r = 1; r < roundsData_.rowCount(); ++r)
        roundsData_.clearRow(r);
    const Crosstable* ct = state_.crosstable ? &*state_.crosstable : nullptr;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const RoundListRow& row = rows_[i];
        const int r = static_cast<int>(i) + 1;
        switch (row.kind) {
        case RoundListRow::Kind::Round:
            roundsData_.setCell(1, r, std::to_string(row.round) + ". kierros");
            break;
        case RoundListRow::Kind::Board: {
            // ct is not null here, as rows_ is empty when there is no crosstable.
            const Game& g = ct->games[row.game];
            roundsData_.setCell(0, r, std::to_string(row.board));
            roundsData_.setCell(1, r, numberedName(*ct, g.white));
            roundsData_.setCell(2, r, resultText(g.result));
            roundsData_.setCell(3, r, numberedName(*ct, g.black));
            break;
        }
        case RoundListRow::Kind::Bye:
            roundsData_.setCell(1, r, "Vapaa: " + numberedName(*ct, row.player));
            break;
        }
    }
    // The list may have become shorter: with the cursor on row 7 and 7 rows left, numbered 0 to 6,
    // it moves to row 6.
    if (roundsData_.row() >= roundsData_.rowCount())
        roundsData_.setCurrent(roundsData_.col(), roundsData_.rowCount() - 1);
    kierrokset->refresh();
}

void RoundsWindow::showGrid() {
    if (!state_.crosstable) {
        gridData_.setColCount(2);
        gridData_.setRowCount(2);
        gridData_.clearRow(0);
        gridData_.clearRow(1);
        risti->refresh();
        return;
    }
    const Crosstable& ct = *state_.crosstable;
    const std::vector<TieBreak>& order = state_.tieBreakOrder;
    cols_ = gridColumns(ct, order.size());
    // Computed once for the whole grid, since the cells of the totals columns draw on all the
    // players' results and the ratings in the results table.
    const std::vector<PlayerStanding> standings =
        computeStandings(ct, order, crosstableRatings(ct, state_.sg2Data, state_.cols));
    gridData_.setColCount(cols_.count());
    gridData_.setRowCount(std::max(2, cols_.players + 1));
    for (int c = 0; c < cols_.count(); ++c) {
        gridData_.setCell(c, 0, gridTitle(cols_, order, c));
        // opponentAt gives 0 for a column that is not a game against some player, such as the
        // names and the totals.
        const bool game = cols_.opponentAt(c) != 0;
        gridData_.setColWidth(c, c == 0 ? 150 : game ? 26 : c == cols_.performanceCol() ? 60 : 50);
        for (int p = 1; p <= cols_.players; ++p)
            gridData_.setCell(c, p, gridCellText(ct, cols_, standings, order, p, c));
    }
    // A new crosstable may have fewer players or columns; a cursor left outside returns to the
    // first player's first cell after the name.
    if (gridData_.row() >= gridData_.rowCount() || gridData_.col() >= gridData_.colCount())
        gridData_.setCurrent(1, 1);
    risti->refresh();
}

void RoundsWindow::drawRoundCell(QPainter& p, int col, int row, const QRect& rect, bool current) {
    // On the title row this wraps round to the largest size_t, so rows_[i] is read only behind the
    // tests of row and size. The size test also covers the blank row shown when the list is empty.
    const std::size_t i = static_cast<std::size_t>(row - 1);
    const bool heading = row > 0 && i < rows_.size() && rows_[i].kind == RoundListRow::Kind::Round;
    const bool bye = row > 0 && i < rows_.size() && rows_[i].kind == RoundListRow::Kind::Bye;
    QColor background = rowBackground(row, current);
    if (heading && !current)
        background = QColor(222, 214, 190);
    p.fillRect(rect, background);
    QFont f = p.font();
    // Bold and italic are both set for every cell, so a heading's or a bye's style cannot carry
    // over if the painter is used for the next cell.
    f.setBold(heading || row == 0);
    f.setItalic(bye);
    p.setFont(f);
    p.setPen(bye ? QColor(90, 90, 90) : QColor(Qt::black));
    const std::string_view text = roundsData_.cell(col, row);
    const int flags = (col == 2 || col == 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter |
                      Qt::TextSingleLine;
    p.drawText(rect.adjusted(2, 0, 0, 0), flags, toQ(text));
}

void RoundsWindow::drawGridCell(QPainter& p, int col, int row, const QRect& rect, bool current) {
    // Marks where a player would meet himself. The row test matters: opponentAt gives 0 for the
    // names and the totals, which would otherwise match the title row 0.
    const bool own = row > 0 && state_.crosstable && cols_.opponentAt(col) == row;
    QColor background = rowBackground(row, current);
    if (own)
        background = current ? kCurrentCellColour.darker(140) : QColor(140, 140, 140);
    p.fillRect(rect, background);
    p.setPen(Qt::black);
    const int flags =
        (col == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter | Qt::TextSingleLine;
    p.drawText(rect.adjusted(2, 0, -1, 0), flags, toQ(gridData_.cell(col, row)));
}

void RoundsWindow::roundsKey(QKeyEvent* key, bool* handled) {
    // Delete and Backspace count as handled only on a board's row. A score key is handled even on
    // a heading, where nothing is entered, so that the view does not act on it itself. Other keys
    // leave the flag as it was.
    if (clearsResult(key)) {
        *handled = enterInRoundList(std::nullopt);
    } else if (const std::optional<Score> score = scoreOfKey(key->text())) {
        enterInRoundList(score);
        *handled = true;
    }
}

void RoundsWindow::gridKey(QKeyEvent* key, bool* handled) {
    if (clearsResult(key)) {
        *handled = enterInGrid(std::nullopt);
    } else if (const std::optional<Score> score = scoreOfKey(key->text())) {
        enterInGrid(score);
        *handled = true;
    }
}

bool RoundsWindow::enterInRoundList(std::optional<Score> score) {
    const int row = roundsData_.row();
    if (!state_.crosstable || row < 1 || row > static_cast<int>(rows_.size()))
        return false;
    // A copy, because resultEntered rebuilds rows_ and a reference into it would dangle.
    const RoundListRow here = rows_[static_cast<std::size_t>(row - 1)];
    if (here.kind != RoundListRow::Kind::Board)
        return false;
    Crosstable& ct = *state_.crosstable;
    // In this list the score is White's: "0" typed here is a loss for White. No score, from Delete
    // or Backspace, is entered as Score::None. The points and views are updated only when
    // enterScore returns true.
    if (enterScore(ct, here.game, ct.games[here.game].white, score.value_or(Score::None)))
        resultEntered(here.game);
    // A result typed goes on to the next board, as the results are read off the sheet.
    if (score)
        for (int next = row + 1; next <= static_cast<int>(rows_.size()); ++next)
            if (rows_[static_cast<std::size_t>(next - 1)].kind == RoundListRow::Kind::Board) {
                // Headings and byes are passed over: from a board on row 3, with a bye on row 4
                // and a heading on row 5, the cursor goes to row 6. On the last board it stays
                // where it is.
                kierrokset->selectCell(roundsData_.col(), next);
                break;
            }
    return true;
}

bool RoundsWindow::enterInGrid(std::optional<Score> score) {
    if (!state_.crosstable)
        return false;
    const int player = gridData_.row();
    const int col = gridData_.col();
    Crosstable& ct = *state_.crosstable;
    // A cell without a game, such as one in the totals columns, takes no result.
    const std::optional<std::size_t> game = gridGame(ct, cols_, player, col);
    if (!game)
        return false;
    // The score belongs to the player of the row whatever his colour: "1" on row 3 is a win for
    // player 3, also when he has Black.
    if (enterScore(ct, *game, player, score.value_or(Score::None)))
        resultEntered(*game);
    // Along the row, as a crosstable on the wall is read.
    if (score)
        for (int next = col + 1; next < cols_.pointsCol(); ++next)
            if (gridGame(ct, cols_, player, next)) {
                // Cells without a game are passed over, the player's own included, and the search
                // ends before the points column, so the cursor does not leave the games.
                risti->selectCell(next, player);
                break;
            }
    return true;
}

// The two players' points flow into "Pisteet", and the points check follows them.
void RoundsWindow::resultEntered(std::size_t game) {
    const Crosstable& ct = *state_.crosstable;
    const Game& g = ct.games[game];
    // Only these two players' points are written; the other rows keep theirs, including totals
    // typed by hand. The points check comes after, as it has to see the new points.
    writePoints(state_.sg2Data, state_.cols, ct, {g.white, g.black});
    calls_.tarkista();
    showRoundList();
    showGrid();
}

void RoundsWindow::numeroiClick() {
    if (state_.crosstable && anyResult(*state_.crosstable) &&
        MsgDialog(kRedrawQuestion, mtConfirmation, mbYesNo, 0) != mrYes) {
        // After a refusal the numbering box, and for a lot the seed, go back to what the
        // crosstable was drawn with.
        showControls();
        return;
    }
    const std::vector<std::string> names = tablePlayers(state_.sg2Data, state_.cols);
    // With too few players or a repeated name nothing can be drawn, and syncWithTable puts the
    // reason in the message line where it applies.
    if (names.size() < 2 || repeatedName(names)) {
        syncWithTable();
        return;
    }
    drawEvening(chosenOrder(), chosenSeed());
    viesti->setText(toQ(kHint));
    showEvening();
}

void RoundsWindow::tieBreakChosen(std::size_t position) {
    std::vector<TieBreak>& order = state_.tieBreakOrder;
    const auto chosen = static_cast<TieBreak>(ratkaisut[position]->currentIndex());
    // The tie-break chosen here changes places with the one that stood here.
    const auto was = std::find(order.begin(), order.end(), chosen);
    // The swap keeps each tie-break in the order once. From the order of kTieBreakNames, choosing
    // "Koya" in the first box puts "Keskinäinen ottelu" in the fourth. A choice that is not in the
    // order changes nothing, and showControls sets the box back.
    if (was != order.end() && position < order.size())
        std::iter_swap(was, order.begin() + static_cast<std::ptrdiff_t>(position));
    showControls();
    showGrid();
}

// The round of the list row under the cursor, or 1 when the cursor is on no listed row, so that a
// paper always gets a round number.
int RoundsWindow::currentRound() const {
    const int row = roundsData_.row();
    if (row < 1 || row > static_cast<int>(rows_.size()))
        return 1;
    return rows_[static_cast<std::size_t>(row - 1)].round;
}

void RoundsWindow::lisaaPariClick() {
    if (!state_.crosstable)
        return;
    Crosstable& ct = *state_.crosstable;
    // The boxes count from 0, rounds and players from 1.
    const int round = pariKierros->currentIndex() + 1;
    const int white = pariValkea->currentIndex() + 1;
    const int black = pariMusta->currentIndex() + 1;
    if (!addPairing(ct, round, white, black)) {
        viesti->setText(toQ(white == black ? std::string("Pelaaja ei voi pelata itse\xE4\xE4n.")
                                           : "Kierroksella " + std::to_string(round) +
                                                 " jompikumpi pelaa jo."));
        return;
    }
    viesti->setText(toQ(kHint));
    // rows_ holds indexes into ct.games, so the list is rebuilt as soon as a pair has been added.
    showEvening();
}

void RoundsWindow::poistaPariClick() {
    const int row = roundsData_.row();
    if (!state_.crosstable || row < 1 || row > static_cast<int>(rows_.size()) ||
        rows_[static_cast<std::size_t>(row - 1)].kind != RoundListRow::Kind::Board)
        return;
    Crosstable& ct = *state_.crosstable;
    const std::size_t game = rows_[static_cast<std::size_t>(row - 1)].game;
    // A copy, since the game is still needed after the erase, when the same place would hold the
    // next game or none.
    const Game g = ct.games[game];
    if (g.result != Result::None &&
        MsgDialog("Parilla on tulos " + resultText(g.result) + ".\r\rPoistetaanko pari?",
                  mtConfirmation, mbYesNo, 0) != mrYes)
        return;
    ct.games.erase(ct.games.begin() + static_cast<std::ptrdiff_t>(game));
    if (g.result != Result::None) {
        // Written after the erase, so that the removed game no longer counts in the two players'
        // points. A pair without a result gave no points, and the table is then left alone.
        writePoints(state_.sg2Data, state_.cols, ct, {g.white, g.black});
        calls_.tarkista();
    }
    showEvening();
}

EveningPrint RoundsWindow::paperOf(EveningPaper paper) const {
    EveningPrint print;
    print.paper = paper;
    print.heading = parts_.heading();
    // A pointer into the window's state, not a copy: the result must be used before the crosstable
    // is drawn again. Callers test that there is a crosstable, as it is dereferenced here without
    // a test.
    print.crosstable = &*state_.crosstable;
    print.order = state_.tieBreakOrder;
    print.ratings = crosstableRatings(*state_.crosstable, state_.sg2Data, state_.cols);
    print.round = currentRound();
    return print;
}

void RoundsWindow::printPaper(EveningPaper paper) {
    if (state_.crosstable)
        printEvening(this, paperOf(paper));
}

void RoundsWindow::savePaperPdf(EveningPaper paper) {
    if (state_.crosstable)
        saveEveningPdf(calls_.dataDir(), paperOf(paper));
}

} // namespace tk
