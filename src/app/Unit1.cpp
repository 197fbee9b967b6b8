#include "app/Unit1.h"

#include "app/AppSettings.h"
#include "app/SaveQuestions.h"
#include "common/ProgramInfo.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/ProgramSettings.h"
#include "register/ui/PlayerFilesUi.h"
#include "series/ui/Unit5.h"
#include "tournament/ui/ResultsOutputUi.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/TypedComboBox.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace tk {

namespace {

QFont sizedFont(const QFont& base, int points) {
    QFont f(base);
    f.setPointSize(points);
    return f;
}

QLabel* label(QWidget* parent, const char* cp1252Text, int x, int y, int points = 0) {
    auto* l = new QLabel(toQ(cp1252Text), parent);
    if (points > 0)
        l->setFont(sizedFont(parent->font(), points));
    l->adjustSize();
    l->move(x, y);
    return l;
}

QComboBox* comboBox(QWidget* parent, const char* name, std::initializer_list<const char*> items,
                    int x, int y, int w) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    keepTypedText(c);
    for (const char* item : items)
        c->addItem(toQ(item));
    c->setCurrentIndex(0);
    guardCp1252(c->lineEdit());
    c->setGeometry(x, y, w, 21);
    // The old drop-downs were narrow: a slim arrow button leaves room for "Täysikierros".
    c->setStyleSheet("QComboBox { padding: 0px 0px 0px 1px; } "
                     "QComboBox::drop-down { width: 13px; }");
    return c;
}

XiButton* button(QWidget* parent, const char* name, const char* caption, const char* hint,
                 Scheme scheme, int x, int y, int w = 73, int h = 20) {
    auto* b = new XiButton(parent);
    b->setObjectName(name);
    b->setText(toQ(caption));
    if (hint)
        b->setToolTip(toQ(hint));
    b->setColorScheme(scheme);
    b->setGeometry(x, y, w, h);
    return b;
}

} // namespace

TForm1::TForm1(const std::string& dataDir, QWidget* parent)
    : QMainWindow(parent), dataDir_(dataDir) {
    setObjectName("Form1");
    setWindowTitle("Tasokirjuri");
    setFont(windowFont());
    XiPanel1 = new XiPanel(this);
    XiPanel1->setObjectName("XiPanel1");
    XiPanel1->setColorScheme(Scheme::Desert);
    setCentralWidget(XiPanel1);
    buildMenus();
    buildTopBar();
    buildMiddle();
    buildBottom();
    buildSettingsPanel();
    buildPlayerPanel();
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    // The smallest window shows every control whole: the top bar ends at 777, and the
    // middle keeps room for the panels that open over it.
    setMinimumSize(kClientMinWidth, kClientMinHeight + menuBar()->sizeHint().height());
    for (QWidget* c : XiPanel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->y() >= kBottomBarTop)
            bottomBar_.push_back({c, c->y()});
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    connectTournamentUi();
    connectRegisterUi();
    connectPageUi();
    connectGameTypeUi();
    connectOutputUi();
    setUpKeyboard();
    showRecentPages();
    FormCreate();
}

// The controls outlive the window's own fields while the base class tears them down; a
// control that loses the focus then must not reach a handler of the half-gone window.
TForm1::~TForm1() {
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void TForm1::buildMenus() {
    QMenu* tiedosto = menuBar()->addMenu("Tiedosto");
    tiedosto->setObjectName("Tiedosto1");
    Palautavarmuuskopio1 = tiedosto->addAction(toQ("Palauta varmuuskopio\x85"));
    Palautavarmuuskopio1->setObjectName("Palautavarmuuskopio1");
    tiedosto->addSeparator();
    Tiedosto1 = tiedosto;
    for (std::size_t i = 0; i < recentPageActions.size(); ++i) {
        QAction* recent = tiedosto->addAction(QString());
        recent->setObjectName(QString("viimeisin%1").arg(i + 1));
        recent->setVisible(false);
        connect(recent, &QAction::triggered, this,
                [this, i] { guarded([this, i] { openRecentPage(i); }); });
        recentPageActions[i] = recent;
    }
    tiedosto->addSeparator()->setObjectName("viimeisimmatErotin");
    lopeta1 = tiedosto->addAction("Lopeta");
    lopeta1->setObjectName("lopeta1");
    QMenu* asetuksetMenu = menuBar()->addMenu("Asetukset");
    asetuksetMenu->setObjectName("Asetukset1");
    Yleisetasetukset1 = asetuksetMenu->addAction("Yleiset asetukset");
    Yleisetasetukset1->setObjectName("Yleisetasetukset1");
    asetuksetMenu->addSeparator();
    Versio1 = asetuksetMenu->addAction("Versio");
    Versio1->setObjectName("Versio1");
    connect(lopeta1, &QAction::triggered, this, [this] { lopeta1Click(); });
    connect(Versio1, &QAction::triggered, this, [this] { guarded([this] { Versio1Click(); }); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Poista1 = PopupMenu1->addAction("Poista");
    Poista1->setObjectName("Poista1");
    Kumoapoisto1 = PopupMenu1->addAction("Kumoa poisto");
    Kumoapoisto1->setObjectName("Kumoapoisto1");
    Kumoapoisto1->setShortcut(QKeySequence::Undo);
    Kumoapoisto1->setEnabled(false);
}

void TForm1::buildTopBar() {
    QWidget* p = XiPanel1;
    label(p, "Kilpailu:", 8, 6, 12);
    Pelityyppi =
        comboBox(p, "Pelityyppi", {"Pikapeli", "Ketjukilpailu", "Muu kilpailu"}, 72, 6, 113);
    label(p, "Kilpailunnimi:", 200, 6, 12);
    otsikko = new QLineEdit(p);
    otsikko->setObjectName("otsikko");
    otsikko->setGeometry(296, 6, 121, 21);
    guardCp1252(otsikko);
    label(p, "pp.kk.vvvv", 424, 6, 12);
    paivays = new QLineEdit(p);
    paivays->setObjectName("paivays");
    paivays->setMaxLength(10);
    paivays->setGeometry(504, 6, 65, 21);
    guardCp1252(paivays);
    ComboBox2 = comboBox(p, "ComboBox2", {"T\xE4ysikierros", "Vajaakierros"}, 576, 6, 81);
    ComboBox2->setEnabled(false);
    label(p, "Kierroksia", 662, 6, 12);
    taysikierroksia = comboBox(p, "taysikierroksia", {"1", "2"}, 744, 6, 33);
    vajaakierroksia =
        comboBox(p, "vajaakierroksia", {"5", "6", "7", "8", "9", "10", "11", "12"}, 736, 6, 41);
    vajaakierroksia->hide();
    // The counts and the round kind follow typed text at once; the game type keeps its own
    // rule for typed text (the switch runs when the box is left).
    for (QComboBox* box : {ComboBox2, taysikierroksia, vajaakierroksia})
        selectByTypedText(box);
}

void TForm1::buildMiddle() {
    XiPanel2 = new XiPanel(XiPanel1);
    XiPanel2->setObjectName("XiPanel2");
    XiPanel2->setColorScheme(Scheme::Desert);
    XiPanel2->setGeometry(8, 40, 767, 449);
    PageControl1 = new QTabWidget(XiPanel2);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setDocumentMode(false);
    PageControl1->setGeometry(0, 0, 209, 449);
    sg1 = new GridView(sg1Data);
    sg1->setObjectName("sg1");
    sg3 = new GridView(sg3Data);
    sg3->setObjectName("sg3");
    for (GridView* g : {sg1, sg3}) {
        g->setRowSelect(true);
        g->grid().setColWidth(0, 100);
        g->grid().setColWidth(1, 41);
        g->grid().setColWidth(2, 37);
        g->grid().setCurrent(0, 1);
    }
    PageControl1->addTab(sg1, "Aktiiviset");
    PageControl1->addTab(sg3, "Passiiviset");
    sg2 = new GridView(sg2Data, XiPanel2);
    sg2->setObjectName("sg2");
    sg2->setRowMoving(true);
    for (GridView* g : {sg1, sg2, sg3})
        g->setColResizing(true);
    sg2->setPopupMenu(PopupMenu1);
    layoutMiddle();
}

void TForm1::buildBottom() {
    QWidget* p = XiPanel1;
    XiButton1 = button(p, "XiButton1", "Uusi pelaaja", "Luo uuden pelaajan", Scheme::Rose, 16, 496);
    XiButton3 = button(p, "XiButton3", "Muokkaa", "Muokaa pelaajaa", Scheme::Sky, 96, 496);
    XiButton4 = button(p, "XiButton4", "Passiiviseksi", "Siirt\xE4\xE4 pelaajan passiivi listalle",
                       Scheme::Grass, 16, 520);
    XiButton5 = button(p, "XiButton5", "Aktiiviseksi", "Siirt\xE4\xE4 pelaajan aktiivi listalle",
                       Scheme::Grass, 16, 496);
    XiButton6 =
        button(p, "XiButton6", "Poista", "Poistaa pelaajan kokonaan", Scheme::Silver, 96, 496);
    XiButton5->hide();
    XiButton6->hide();
    label(p, "Pisteiden summa", 224, 512, 10);
    psumma = label(p, "0(0)", 336, 512, 10);
    psumma->setObjectName("psumma");
    psumma->setMinimumWidth(90);
    XiButton9 = button(p, "XiButton9", "Avaa html", nullptr, Scheme::Rose, 432, 496);
    XiButton8 = button(p, "XiButton8", "Tallenna html", nullptr, Scheme::Sky, 432, 520);
    laske = button(p, "laske", "Laske pelot", nullptr, Scheme::Desert, 520, 496);
    ppelot = button(p, "ppelot", "P\xE4ivit\xE4 pelot", nullptr, Scheme::Silver, 520, 520);
    laske->setEnabled(false);
    ppelot->setEnabled(false);
    XiButton2 = button(p, "XiButton2", "Siirry kokonaiskilpailuun", nullptr, Scheme::Desert, 616,
                       504, 137, 25);
    connect(XiButton2, &QPushButton::clicked, this, [this] { XiButton2Click(); });
}

void TForm1::buildSettingsPanel() {
    asetukset = new XiPanel(XiPanel2);
    asetukset->setObjectName("asetukset");
    asetukset->setColorScheme(Scheme::Sky);
    asetukset->setGeometry(0, 0, 248, 217);
    auto box = [this](const char* name, const char* text, bool checked, int x, int y) {
        auto* c = new QCheckBox(toQ(text), asetukset);
        c->setObjectName(name);
        c->setChecked(checked);
        c->setGeometry(x, y, 110, 19);
        return c;
    };
    cbnaytaseura = box("cbnaytaseura", "N\xE4yt\xE4 pelaajan seura", false, 16, 12);
    cbnaytaseura->setGeometry(16, 12, 216, 19);
    label(asetukset, "Pelojenpolku:", 16, 42);
    pelopolku = new QLineEdit(toQ("../pelot/pelo.php?nimi="), asetukset);
    pelopolku->setObjectName("pelopolku");
    pelopolku->setGeometry(96, 39, 136, 21);
    guardCp1252(pelopolku);
    cbryhma = box("cbryhma", "Ryhm\xE4", true, 16, 76);
    cbvanhapelo = box("cbvanhapelo", "Vanhapelo", true, 16, 100);
    cbmuutos = box("cbmuutos", "Muutos", true, 16, 124);
    cbsija = box("cbsija", "Sija", true, 16, 148);
    cbseura = box("cbseura", "Seura", false, 128, 76);
    cbuusipelo = box("cbuusipelo", "Uusipelo", true, 128, 100);
    cbvertailu = box("cbvertailu", "Vertailu", false, 128, 124);
    XiButton11 = button(asetukset, "XiButton11", "OK", nullptr, Scheme::Sky, 87, 182);
    asetukset->hide();
}

void TForm1::buildPlayerPanel() {
    uusipelaaja = new XiPanel(XiPanel2);
    uusipelaaja->setObjectName("uusipelaaja");
    uusipelaaja->setColorScheme(Scheme::Sky);
    uusipelaaja->setGeometry(0, 0, 248, 169);
    QFont big = uusipelaaja->font();
    big.setPixelSize(16);
    uusipelaajaotsikko = new QLabel(uusipelaaja);
    uusipelaajaotsikko->setObjectName("uusipelaajaotsikko");
    uusipelaajaotsikko->setFont(big);
    uusipelaajaotsikko->setGeometry(48, 8, 190, 22);
    auto bigLabel = [&](const char* text, int x, int y) {
        QLabel* l = label(uusipelaaja, text, x, y);
        l->setFont(big);
        l->adjustSize();
    };
    auto edit = [&](const char* name, const char* text, int x, int y, int w, int maxLen) {
        auto* e = new QLineEdit(toQ(text), uusipelaaja);
        e->setObjectName(name);
        e->setMaxLength(maxLen);
        e->setGeometry(x, y, w, 21);
        guardCp1252(e);
        return e;
    };
    bigLabel("Nimi:", 8, 40);
    Uudenpelaajannimi = edit("Uudenpelaajannimi", "", 48, 40, 169, 50);
    bigLabel("Pelo:", 8, 80);
    Uudenpelaajanpelo = edit("Uudenpelaajanpelo", "1525", 48, 80, 41, 4);
    bigLabel("Seura:", 96, 80);
    Uudenpelaajanseura = edit("Uudenpelaajanseura", "QSK", 152, 80, 65, 20);
    Luouusipelaaja =
        button(uusipelaaja, "Luouusipelaaja", "OK", nullptr, Scheme::Sky, 32, 120, 81, 25);
    XiButton10 =
        button(uusipelaaja, "XiButton10", "Peruuta", nullptr, Scheme::Sky, 136, 120, 81, 25);
    uusipelaaja->hide();
}

// The lists keep their width at the left of the middle panel; the results table takes the rest.
void TForm1::layoutMiddle() {
    if (!XiPanel2)
        return;
    const int h = XiPanel2->height();
    PageControl1->setGeometry(0, 0, PageControl1->width(), h);
    sg2->setGeometry(PageControl1->width() + 2, 0, XiPanel2->width() - PageControl1->width() - 2,
                     h);
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (!XiPanel2)
        return;
    // The middle panel takes the room the window gains or loses; the bottom bar keeps its
    // distance from the bottom edge, so at the designed size all stands where designed.
    const int grow = XiPanel1->height() - kClientHeight;
    XiPanel2->setGeometry(8, 40, std::max(100, XiPanel1->width() - 30), kMiddleHeight + grow);
    for (const auto& [control, designedY] : bottomBar_)
        control->move(control->x(), designedY + grow);
    layoutMiddle();
    // A panel open over the middle stays in its middle.
    for (QWidget* panel : {asetukset, uusipelaaja})
        if (panel && panel->isVisible())
            panel->move(XiPanel2->width() / 2 - panel->width() / 2,
                        XiPanel2->height() / 2 - panel->height() / 2);
}

void TForm1::FormCreate() {
    for (StringGrid* g : {&sg1Data, &sg3Data}) {
        g->setCell(0, 0, "Pelaaja");
        g->setCell(1, 0, "Seura");
        g->setCell(2, 0, "Pelo");
    }
    const std::pair<int, const char*> headers[] = {
        {0, "Nr"},
        {cols.colPlayer, "Pelaaja"},
        {cols.colClub, "Seura"},
        {cols.colGroup, "Ryhm\xE4"},
        {cols.colPoints, "Pisteet"},
        {cols.colOldPelo, "Vanha pelo"},
        {cols.colNewPelo, "Uusi pelo"},
        {cols.colChange, "Muutos"},
        {cols.colComparison, "Vertailu"},
        {cols.colPlace, "Sija"},
    };
    for (const auto& [col, text] : headers)
        sg2Data.setCell(col, 0, text);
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
        sg2Data.setColWidth(col, w);
    // Parking the cursor is a cell selection: the points check runs once on the empty table.
    sg2Data.setCurrent(0, 1);
    setTableCursorColumn(cols.colParking);
    otsikko->setText("Pikapeli");
    playerListPath = dataDir_ + "pikapeli.dat";
    guarded([this] { lataa_pelaajalista(playerListPath); });
    TableSaved = true;
}

void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    FormShow();
}

void TForm1::FormShow() {
    listClubWidth = sg1Data.colWidth(1);
    listsFullWidth = PageControl1->width();
    PageControl1->resize(PageControl1->width() - listClubWidth, PageControl1->height());
    sg1Data.setColWidth(1, -1);
    sg3Data.setColWidth(1, -1);
    layoutMiddle();
    shownWidths = {sg2Data.colWidth(cols.colNewPelo),    sg2Data.colWidth(cols.colClub),
                   sg2Data.colWidth(cols.colOldPelo),    sg2Data.colWidth(cols.colChange),
                   sg2Data.colWidth(cols.colComparison), sg2Data.colWidth(cols.colGroup),
                   sg2Data.colWidth(cols.colPlace)};
    cbuusipeloClick();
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
    // The series window goes with the main window.
    if (form5_)
        form5_->hide();
}

void TForm1::lopeta1Click() {
    close();
}

void TForm1::Versio1Click() {
    // The folder's name as the file system spells it, shown as the program's own text.
    const std::string folder = fromQ(QFile::decodeName(dataDir_.c_str()));
    MsgDialog(versionBoxText(contactAddress(), folder), mtCustom, mbOKOnly, 0);
}

} // namespace tk

namespace tk {

void TForm1::XiButton2Click() {
    if (!form5_)
        return;
    form5_->show();
    form5_->raise();
    form5_->activateWindow();
}

// Closing never loses work: when the user wants a save and it does not happen (the date
// message, a cancelled file dialog, an I/O error), the window stays open with its work.
bool TForm1::FormCloseQuery() {
    if (!PlayerListSaved) {
        const int answer = MsgDialog(kListQuestion, mtConfirmation, mbYesNoCancel, 0);
        if (answer == mrCancel)
            return false;
        if (answer == mrYes) {
            bool saved = false;
            guarded([&] {
                savePlayerList();
                saved = true;
            });
            if (!saved)
                return false;
        }
    }
    if (!TableSaved) {
        const int answer = MsgDialog(kTableQuestion, mtConfirmation, mbYesNoCancel, 0);
        if (answer == mrCancel)
            return false;
        if (answer == mrYes) {
            bool saved = false;
            guarded([&] { saved = XiButton8Click(); });
            if (!saved)
                return false;
        }
    }
    // The series window's series is asked about last; a window that never had one asks nothing.
    return !form5_ || form5_->seriesMayBeDropped();
}

// The entries of "Tiedosto" beside the register's backups: spreadsheet files, printing and
// PDF, the rating history. Each subsystem's class makes its actions; their order is set here.
void TForm1::connectOutputUi() {
    PlayerFilesUi::Parts files;
    files.window = this;
    files.tabs = PageControl1;
    files.sg1 = sg1;
    files.sg3 = sg3;
    files.sg1Data = &sg1Data;
    files.sg3Data = &sg3Data;
    files.playerListPath = [this] { return playerListPath; };
    files.dataDir = [this] { return dataDir_; };
    files.listChanged = [this] {
        PlayerListSaved = false;
        sg1->update();
    };
    playerFiles = new PlayerFilesUi(files);

    ResultsOutputUi::Parts results;
    results.window = this;
    results.sg2Data = &sg2Data;
    results.heading = [this] {
        return TournamentHeading{fromQ(otsikko->text()), fromQ(paivays->text()),
                                 fromQ(Pelityyppi->currentText())};
    };
    results.dataDir = [this] { return dataDir_; };
    resultsOutput = new ResultsOutputUi(results);

    VieCsv1 = new QMenu(toQ("Vie CSV"), this);
    VieCsv1->setObjectName("VieCsv1");
    VieCsv1->addAction(resultsOutput->VieTulokset1);
    VieCsv1->addAction(playerFiles->VieAktiiviset1);
    VieCsv1->addAction(playerFiles->ViePassiiviset1);
    // The register's own entries end with "Palauta varmuuskopio…"; the recent pages and
    // "Lopeta" stay last.
    QAction* const before = Palautavarmuuskopio1;
    Tiedosto1->insertAction(before, playerFiles->TuoPelaajia1);
    Tiedosto1->insertMenu(before, VieCsv1);
    Tiedosto1->insertSeparator(before);
    Tiedosto1->insertAction(before, resultsOutput->Tulosta1);
    Tiedosto1->insertAction(before, resultsOutput->TallennaPdf1);
    Tiedosto1->insertSeparator(before);
    Tiedosto1->insertAction(before, playerFiles->Pelohistoria1);
}

} // namespace tk
