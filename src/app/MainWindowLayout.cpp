// The main window's controls laid out as designed, and kept so when the window is resized:
// the lists and the table take the room, the bottom bar stays at the bottom.
#include "app/Unit1.h"
#include "dialogs/SaveNotice.h"
#include "series/ui/LinkPrefixEdit.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/SlimComboStyle.h"
#include "widgets/TypedComboBox.h"
#include "widgets/WindowFont.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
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
    c->setStyle(SlimComboStyle::instance());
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

// Designed client area, the middle panel's designed height, where the bottom bar starts,
// and the smallest client area that cuts no control.
constexpr int kClientWidth = 797;
constexpr int kClientHeight = 557;
constexpr int kMiddleHeight = 449;
constexpr int kBottomBarTop = 489;
constexpr int kClientMinWidth = 785;
constexpr int kClientMinHeight = 40 + 240 + (kClientHeight - kBottomBarTop);

} // namespace

void TForm1::buildLayout() {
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
}

void TForm1::buildMenus() {
    QMenu* tiedosto = menuBar()->addMenu("Tiedosto");
    tiedosto->setObjectName("Tiedosto1");
    Kierrokset1 = tiedosto->addAction(toQ("Kierrokset\x85"));
    Kierrokset1->setObjectName("Kierrokset1");
    tiedosto->addSeparator();
    Kumoapaivitys1 = tiedosto->addAction(toQ("Kumoa p\xE4ivitys"));
    Kumoapaivitys1->setObjectName("Kumoapaivitys1");
    Palautavarmuuskopio1 = tiedosto->addAction(toQ("Palauta varmuuskopio\x85"));
    Palautavarmuuskopio1->setObjectName("Palautavarmuuskopio1");
    tiedosto->addSeparator();
    Tiedosto1 = tiedosto;
    for (std::size_t i = 0; i < recentPageActions.size(); ++i) {
        QAction* recent = tiedosto->addAction(QString());
        recent->setObjectName(QString("viimeisin%1").arg(i + 1));
        recent->setVisible(false);
        recentPageActions[i] = recent;
    }
    tiedosto->addSeparator()->setObjectName("viimeisimmatErotin");
    lopeta1 = tiedosto->addAction("Lopeta");
    lopeta1->setObjectName("lopeta1");
    QMenu* asetuksetMenu = menuBar()->addMenu("Asetukset");
    asetuksetMenu->setObjectName("Asetukset1");
    Yleisetasetukset1 = asetuksetMenu->addAction("Yleiset asetukset");
    Yleisetasetukset1->setObjectName("Yleisetasetukset1");
    QMenu* ohje = menuBar()->addMenu("Ohje");
    ohje->setObjectName("Ohje1");
    Kayttoohje1 = ohje->addAction(toQ("K\xE4ytt\xF6ohje"));
    Kayttoohje1->setObjectName("Kayttoohje1");
    ohje->addSeparator();
    Versio1 = ohje->addAction("Versio");
    Versio1->setObjectName("Versio1");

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
    sg1 = new GridView(state_.sg1Data);
    sg1->setObjectName("sg1");
    sg3 = new GridView(state_.sg3Data);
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
    sg2 = new GridView(state_.sg2Data, XiPanel2);
    sg2->setObjectName("sg2");
    sg2->setRowMoving(true);
    for (GridView* g : {sg1, sg2, sg3})
        g->setColResizing(true);
    sg2->setPopupMenu(PopupMenu1);
    // The first start shows empty lists; they say how to begin.
    sg1->setEmptyHint(toQ("Ei pelaajia viel\xE4. Aloita napista \"Uusi pelaaja\" tai tuo "
                          "pelaajat valikosta \"Tiedosto\" > \"Tuo pelaajia\x85\"."));
    sg3->setEmptyHint(toQ("Ei passiivisia pelaajia. Nappi \"Passiiviseksi\" siirt\xE4\xE4 "
                          "pelaajan t\xE4nne aktiivisten listalta, ja \"Aktiiviseksi\" "
                          "palauttaa h\xE4net."));
    sg2->setEmptyHint(toQ("Turnauksessa ei ole pelaajia. Kaksoisnapsauta nime\xE4 listassa "
                          "vasemmalla, niin pelaaja tulee turnaukseen."));
    // Ends the lists' type-ahead search (register/ui/PickingUi.cpp).
    taydennys = new QTimer(this);
    taydennys->setObjectName("taydennys");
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
    // In the room between the table and the points sum: the evening's rounds and crosstable.
    XiButton12 = button(p, "XiButton12", "Kierrokset", "Kierrokset ja ristitaulukko", Scheme::Grass,
                        224, 491, 90, 19);
    // Below the lowest buttons, in the room the bottom edge leaves.
    tilarivi = new QLabel(p);
    tilarivi->setObjectName("tilarivi");
    tilarivi->setGeometry(16, 542, 760, 14);
    setStatusLine(tilarivi);
    XiButton9 = button(p, "XiButton9", "Avaa html", "Avaa tallennetun kilpailusivun", Scheme::Rose,
                       432, 496);
    XiButton8 = button(p, "XiButton8", "Tallenna html", "Tallentaa kilpailun html-sivuksi",
                       Scheme::Sky, 432, 520);
    laske = button(p, "laske", "Laske pelot", "Laskee uudet pelot, sijat ja ryhm\xE4t",
                   Scheme::Desert, 520, 496);
    ppelot = button(p, "ppelot", "P\xE4ivit\xE4 pelot",
                    "Vie uudet pelot rekisteriin ja pelohistoriaan", Scheme::Silver, 520, 520);
    laske->setEnabled(false);
    ppelot->setEnabled(false);
    XiButton2 = button(p, "XiButton2", "Siirry kokonaiskilpailuun",
                       "Avaa kokonaiskilpailun ikkunan", Scheme::Desert, 616, 504, 137, 25);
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
    guardLinkPrefix(pelopolku);
    cbryhma = box("cbryhma", "Ryhm\xE4", true, 16, 76);
    cbvanhapelo = box("cbvanhapelo", "Vanhapelo", true, 16, 100);
    cbmuutos = box("cbmuutos", "Muutos", true, 16, 124);
    cbsija = box("cbsija", "Sija", true, 16, 148);
    cbseura = box("cbseura", "Seura", false, 128, 76);
    cbuusipelo = box("cbuusipelo", "Uusipelo", true, 128, 100);
    cbvertailu = box("cbvertailu", "Vertailu", false, 128, 124);
    XiButton11 =
        button(asetukset, "XiButton11", "OK",
               "Ottaa asetukset k\xE4ytt\xF6\xF6n ja sulkee paneelin", Scheme::Sky, 87, 182);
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
    Luouusipelaaja = button(uusipelaaja, "Luouusipelaaja", "OK", "Tallentaa pelaajan (Enter)",
                            Scheme::Sky, 32, 120, 81, 25);
    XiButton10 = button(uusipelaaja, "XiButton10", "Peruuta", "Sulkee paneelin tallentamatta (Esc)",
                        Scheme::Sky, 136, 120, 81, 25);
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

} // namespace tk
