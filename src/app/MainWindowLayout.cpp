/*
 * Builds the main window's controls at fixed pixel places and moves them when the window changes
 * size. build() makes the background panel first, since nearly all else is its descendant, then
 * the menus, bars, lists, table and the two panels that open over the middle. Each step stores its
 * pointers in the shared controls struct, and later steps use them: the table needs the popup
 * menu, and the two panels need the middle panel. At the end build() notes the designed height of
 * each bottom bar control, and windowResized() works from those notes.
 */
#include "app/MainWindowLayout.h"

#include "app/MainWindowControls.h"
#include "dialogs/SaveNotice.h"
#include "series/ui/LinkPrefixEdit.h"
#include "tournament/ui/MainWindowState.h"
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
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>

namespace tk {

namespace {

// Works on a copy, so the family and style of the base font stay and the base itself is untouched.
QFont sizedFont(const QFont& base, int points) {
    QFont f(base);
    f.setPointSize(points);
    return f;
}

// With points 0 the label keeps the font it inherits from its parent. The text is given in
// windows-1252 bytes, such as \xE4.
QLabel* label(QWidget* parent, const char* cp1252Text, int x, int y, int points = 0) {
    auto* l = new QLabel(toQ(cp1252Text), parent);
    if (points > 0)
        l->setFont(sizedFont(parent->font(), points));
    // No layout manager sizes these labels, so each is fitted to its text here, after the font is
    // set, because the size depends on the font.
    l->adjustSize();
    l->move(x, y);
    return l;
}

// The first item is the one shown at start, so the order of the items in the call also picks the
// default.
QComboBox* comboBox(QWidget* parent, const char* name, std::initializer_list<const char*> items,
                    int x, int y, int w) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    keepTypedText(c);
    for (const char* item : items)
        c->addItem(toQ(item));
    c->setCurrentIndex(0);
    // lineEdit() is null in a box that cannot be edited, so this must come after the box has been
    // given its edit field.
    guardCp1252(c->lineEdit());
    c->setGeometry(x, y, w, 21);
    // setStyle does not take ownership: the style object must outlive the boxes that use it.
    c->setStyle(SlimComboStyle::instance());
    return c;
}

// A null hint leaves the button without a tooltip. The default height of 20 suits the bottom bar's
// two rows: a button at 496 ends at 516, and the next row starts at 520.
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
// Height without the menu bar, which is added wherever the window itself is sized.
constexpr int kClientHeight = 557;
constexpr int kMiddleHeight = 449;
// The middle panel's top plus its height: 40 + 449 = 489. A control placed on the background panel
// at this y or lower counts as part of the bottom bar.
constexpr int kBottomBarTop = 489;
constexpr int kClientMinWidth = 785;
// 40 above the middle, 240 for the middle and 557 - 489 = 68 for the bottom bar make 348. The
// settings panel, 217 high, still fits in those 240.
constexpr int kClientMinHeight = 40 + 240 + (kClientHeight - kBottomBarTop);

} // namespace

// Call once, before the other methods have work to do. The order of the steps matters: buildMiddle
// hands the popup menu from buildMenus to the table, and both panels take the middle panel as
// their parent.
void MainWindowLayout::build(MainWindowState& state) {
    c_.XiPanel1 = new XiPanel(&window_);
    c_.XiPanel1->setObjectName("XiPanel1");
    c_.XiPanel1->setColorScheme(Scheme::Desert);
    window_.setCentralWidget(c_.XiPanel1);
    buildMenus();
    buildTopBar();
    buildMiddle(state);
    buildBottom();
    buildSettingsPanel();
    buildPlayerPanel();
    // The window's size includes the menu bar, while the constants describe the area below it.
    window_.resize(kClientWidth, kClientHeight + window_.menuBar()->sizeHint().height());
    // The smallest window shows every control whole: the top bar ends at 777, and the
    // middle keeps room for the panels that open over it.
    window_.setMinimumSize(kClientMinWidth,
                           kClientMinHeight + window_.menuBar()->sizeHint().height());
    // Just the direct children are looked at, so controls inside the middle panel, whose y counts
    // from another corner, are not mistaken for the bottom bar. Hidden buttons are found too and
    // so move along with the rest. The list is still empty during the resize above, so the heights
    // noted here are the designed ones.
    for (QWidget* c : c_.XiPanel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->y() >= kBottomBarTop)
            bottomBar_.push_back({c, c->y()});
}

void MainWindowLayout::buildMenus() {
    QMenu* tiedosto = window_.menuBar()->addMenu("Tiedosto");
    tiedosto->setObjectName("Tiedosto1");
    c_.Kierrokset1 = tiedosto->addAction(toQ("Kierrokset\x85"));
    c_.Kierrokset1->setObjectName("Kierrokset1");
    tiedosto->addSeparator();
    c_.Kumoapaivitys1 = tiedosto->addAction(toQ("Kumoa p\xE4ivitys"));
    c_.Kumoapaivitys1->setObjectName("Kumoapaivitys1");
    c_.Palautavarmuuskopio1 = tiedosto->addAction(toQ("Palauta varmuuskopio\x85"));
    c_.Palautavarmuuskopio1->setObjectName("Palautavarmuuskopio1");
    tiedosto->addSeparator();
    c_.Tiedosto1 = tiedosto;
    // The five places are made now, hidden and without text, so that a page shown later lands
    // between the separators in a fixed order. Their object names run from viimeisin1 to
    // viimeisin5.
    for (std::size_t i = 0; i < c_.recentPageActions.size(); ++i) {
        QAction* recent = tiedosto->addAction(QString());
        recent->setObjectName(QString("viimeisin%1").arg(i + 1));
        recent->setVisible(false);
        c_.recentPageActions[i] = recent;
    }
    tiedosto->addSeparator()->setObjectName("viimeisimmatErotin");
    c_.lopeta1 = tiedosto->addAction("Lopeta");
    c_.lopeta1->setObjectName("lopeta1");
    QMenu* asetuksetMenu = window_.menuBar()->addMenu("Asetukset");
    asetuksetMenu->setObjectName("Asetukset1");
    c_.Yleisetasetukset1 = asetuksetMenu->addAction("Yleiset asetukset");
    c_.Yleisetasetukset1->setObjectName("Yleisetasetukset1");
    asetuksetMenu->addSeparator();
    c_.Versio1 = asetuksetMenu->addAction("Versio");
    c_.Versio1->setObjectName("Versio1");

    // Belongs to the window rather than the menu bar, and must exist before buildMiddle gives it
    // to the table.
    c_.PopupMenu1 = new QMenu(&window_);
    c_.PopupMenu1->setObjectName("PopupMenu1");
    c_.Poista1 = c_.PopupMenu1->addAction("Poista");
    c_.Poista1->setObjectName("Poista1");
    c_.Kumoapoisto1 = c_.PopupMenu1->addAction("Kumoa poisto");
    c_.Kumoapoisto1->setObjectName("Kumoapoisto1");
    c_.Kumoapoisto1->setShortcut(QKeySequence::Undo);
    // While the action is disabled its undo shortcut does nothing either.
    c_.Kumoapoisto1->setEnabled(false);
}

// Places are relative to the background panel, and the fields are set by hand between labels whose
// width depends on the font. A longer caption can therefore run into the field on its right.
void MainWindowLayout::buildTopBar() {
    QWidget* p = c_.XiPanel1;
    label(p, "Kilpailu:", 8, 6, 12);
    c_.Pelityyppi =
        comboBox(p, "Pelityyppi", {"Pikapeli", "Ketjukilpailu", "Muu kilpailu"}, 72, 6, 113);
    label(p, "Kilpailunnimi:", 200, 6, 12);
    c_.otsikko = new QLineEdit(p);
    c_.otsikko->setObjectName("otsikko");
    c_.otsikko->setGeometry(296, 6, 121, 21);
    guardCp1252(c_.otsikko);
    label(p, "pp.kk.vvvv", 424, 6, 12);
    c_.paivays = new QLineEdit(p);
    c_.paivays->setObjectName("paivays");
    // Just long enough for the form shown beside it: pp.kk.vvvv is 10 characters. The limit does
    // not check that the text is a date.
    c_.paivays->setMaxLength(10);
    c_.paivays->setGeometry(504, 6, 65, 21);
    guardCp1252(c_.paivays);
    c_.ComboBox2 = comboBox(p, "ComboBox2", {"T\xE4ysikierros", "Vajaakierros"}, 576, 6, 81);
    c_.ComboBox2->setEnabled(false);
    label(p, "Kierroksia", 662, 6, 12);
    c_.taysikierroksia = comboBox(p, "taysikierroksia", {"1", "2"}, 744, 6, 33);
    c_.vajaakierroksia =
        comboBox(p, "vajaakierroksia", {"5", "6", "7", "8", "9", "10", "11", "12"}, 736, 6, 41);
    // Both count boxes stand in the same place and end at the same edge, 744 + 33 = 736 + 41 =
    // 777. The hidden one matches the round kind shown at start, the first item of ComboBox2.
    c_.vajaakierroksia->hide();
    // The counts and the round kind follow typed text at once; the game type keeps its own
    // rule for typed text (the switch runs when the box is left).
    for (QComboBox* box : {c_.ComboBox2, c_.taysikierroksia, c_.vajaakierroksia})
        selectByTypedText(box);
}

// The grids shown here belong to `state`, which the views are built on, so `state` has to outlive
// them.
void MainWindowLayout::buildMiddle(MainWindowState& state) {
    c_.XiPanel2 = new XiPanel(c_.XiPanel1);
    c_.XiPanel2->setObjectName("XiPanel2");
    c_.XiPanel2->setColorScheme(Scheme::Desert);
    c_.XiPanel2->setGeometry(8, 40, 767, 449);
    c_.PageControl1 = new QTabWidget(c_.XiPanel2);
    c_.PageControl1->setObjectName("PageControl1");
    c_.PageControl1->setDocumentMode(false);
    c_.PageControl1->setGeometry(0, 0, 209, 449);
    // Made without a parent: addTab below gives the list to the tab widget, which then owns it.
    c_.sg1 = new GridView(state.sg1Data);
    c_.sg1->setObjectName("sg1");
    c_.sg3 = new GridView(state.sg3Data);
    c_.sg3->setObjectName("sg3");
    for (GridView* g : {c_.sg1, c_.sg3}) {
        g->setRowSelect(true);
        // The three columns take 100 + 41 + 37 = 178 of the tab widget's 209 pixels.
        g->grid().setColWidth(0, 100);
        g->grid().setColWidth(1, 41);
        g->grid().setColWidth(2, 37);
        g->grid().setCurrent(0, 1);
    }
    c_.PageControl1->addTab(c_.sg1, "Aktiiviset");
    c_.PageControl1->addTab(c_.sg3, "Passiiviset");
    c_.sg2 = new GridView(state.sg2Data, c_.XiPanel2);
    c_.sg2->setObjectName("sg2");
    c_.sg2->setRowMoving(true);
    for (GridView* g : {c_.sg1, c_.sg2, c_.sg3})
        g->setColResizing(true);
    // Needs the menu from buildMenus; before that step the pointer is still null.
    c_.sg2->setPopupMenu(c_.PopupMenu1);
    // The first start shows empty lists; they say how to begin.
    c_.sg1->setEmptyHint(toQ("Ei pelaajia viel\xE4. Aloita napista \"Uusi pelaaja\" tai tuo "
                             "pelaajat valikosta \"Tiedosto\" > \"Tuo pelaajia\x85\"."));
    c_.sg2->setEmptyHint(toQ("Turnauksessa ei ole pelaajia. Kaksoisnapsauta nime\xE4 listassa "
                             "vasemmalla, niin pelaaja tulee turnaukseen."));
    // Ends the lists' type-ahead search (PickingUi).
    c_.taydennys = new QTimer(&window_);
    // Neither interval nor handler is set here, and the timer is not started.
    c_.taydennys->setObjectName("taydennys");
    // The table has had no geometry until now. At the designed size it gets x 211 and width 767 -
    // 209 - 2 = 556.
    layoutMiddle();
}

// XiButton5 stands exactly on XiButton1, and XiButton6 on XiButton3, so whoever shows one of a
// pair must hide the other. At start the second of each pair is hidden, which fits the first tab
// being in front.
void MainWindowLayout::buildBottom() {
    QWidget* p = c_.XiPanel1;
    c_.XiButton1 =
        button(p, "XiButton1", "Uusi pelaaja", "Luo uuden pelaajan", Scheme::Rose, 16, 496);
    c_.XiButton3 = button(p, "XiButton3", "Muokkaa", "Muokaa pelaajaa", Scheme::Sky, 96, 496);
    c_.XiButton4 = button(p, "XiButton4", "Passiiviseksi",
                          "Siirt\xE4\xE4 pelaajan passiivi listalle", Scheme::Grass, 16, 520);
    c_.XiButton5 = button(p, "XiButton5", "Aktiiviseksi", "Siirt\xE4\xE4 pelaajan aktiivi listalle",
                          Scheme::Grass, 16, 496);
    c_.XiButton6 =
        button(p, "XiButton6", "Poista", "Poistaa pelaajan kokonaan", Scheme::Silver, 96, 496);
    c_.XiButton5->hide();
    c_.XiButton6->hide();
    label(p, "Pisteiden summa", 224, 512, 10);
    c_.psumma = label(p, "0(0)", 336, 512, 10);
    c_.psumma->setObjectName("psumma");
    // The label was fitted to "0(0)", so a longer sum would be cut without this. It then ends at
    // 336 + 90 = 426, just before the buttons at 432.
    c_.psumma->setMinimumWidth(90);
    // In the room between the table and the points sum: the evening's rounds and crosstable.
    c_.XiButton12 = button(p, "XiButton12", "Kierrokset", "Kierrokset ja ristitaulukko",
                           Scheme::Grass, 224, 491, 90, 19);
    // Below the lowest buttons, in the room the bottom edge leaves.
    c_.tilarivi = new QLabel(p);
    c_.tilarivi->setObjectName("tilarivi");
    // The lower button row ends at 540 and this line at 556, one pixel inside the designed height
    // of 557.
    c_.tilarivi->setGeometry(16, 542, 760, 14);
    setStatusLine(c_.tilarivi);
    c_.XiButton9 = button(p, "XiButton9", "Avaa html", nullptr, Scheme::Rose, 432, 496);
    c_.XiButton8 = button(p, "XiButton8", "Tallenna html", nullptr, Scheme::Sky, 432, 520);
    c_.laske = button(p, "laske", "Laske pelot", nullptr, Scheme::Desert, 520, 496);
    c_.ppelot = button(p, "ppelot", "P\xE4ivit\xE4 pelot", nullptr, Scheme::Silver, 520, 520);
    c_.laske->setEnabled(false);
    c_.ppelot->setEnabled(false);
    c_.XiButton2 = button(p, "XiButton2", "Siirry kokonaiskilpailuun", nullptr, Scheme::Desert, 616,
                          504, 137, 25);
}

// Made after the lists and the table, so it lies above them when shown: among siblings, Qt draws
// the later one on top. The place 0, 0 is temporary, as windowResized centres the panel while it
// is visible.
void MainWindowLayout::buildSettingsPanel() {
    c_.asetukset = new XiPanel(c_.XiPanel2);
    c_.asetukset->setObjectName("asetukset");
    c_.asetukset->setColorScheme(Scheme::Sky);
    c_.asetukset->setGeometry(0, 0, 248, 217);
    // Reads the panel from the controls when called, so the panel must be stored there first.
    auto box = [this](const char* name, const char* text, bool checked, int x, int y) {
        auto* c = new QCheckBox(toQ(text), c_.asetukset);
        c->setObjectName(name);
        c->setChecked(checked);
        c->setGeometry(x, y, 110, 19);
        return c;
    };
    c_.cbnaytaseura = box("cbnaytaseura", "N\xE4yt\xE4 pelaajan seura", false, 16, 12);
    // Replaces the common width of 110, which is meant for the two columns of short captions
    // below.
    c_.cbnaytaseura->setGeometry(16, 12, 216, 19);
    label(c_.asetukset, "Pelojenpolku:", 16, 42);
    // The starting text goes in through the constructor, before the two guards are attached to the
    // field.
    c_.pelopolku = new QLineEdit(toQ("../pelot/pelo.php?nimi="), c_.asetukset);
    c_.pelopolku->setObjectName("pelopolku");
    c_.pelopolku->setGeometry(96, 39, 136, 21);
    guardCp1252(c_.pelopolku);
    guardLinkPrefix(c_.pelopolku);
    c_.cbryhma = box("cbryhma", "Ryhm\xE4", true, 16, 76);
    c_.cbvanhapelo = box("cbvanhapelo", "Vanhapelo", true, 16, 100);
    c_.cbmuutos = box("cbmuutos", "Muutos", true, 16, 124);
    c_.cbsija = box("cbsija", "Sija", true, 16, 148);
    c_.cbseura = box("cbseura", "Seura", false, 128, 76);
    c_.cbuusipelo = box("cbuusipelo", "Uusipelo", true, 128, 100);
    c_.cbvertailu = box("cbvertailu", "Vertailu", false, 128, 124);
    c_.XiButton11 = button(c_.asetukset, "XiButton11", "OK", nullptr, Scheme::Sky, 87, 182);
    c_.asetukset->hide();
}

// Shares its parent and starting corner with the settings panel. The title label gets no text
// here, so it has to be set before the panel is shown.
void MainWindowLayout::buildPlayerPanel() {
    c_.uusipelaaja = new XiPanel(c_.XiPanel2);
    c_.uusipelaaja->setObjectName("uusipelaaja");
    c_.uusipelaaja->setColorScheme(Scheme::Sky);
    c_.uusipelaaja->setGeometry(0, 0, 248, 169);
    QFont big = c_.uusipelaaja->font();
    // A size in pixels, not points, keeps the text in step with the fixed pixel places whatever
    // the screen's resolution setting.
    big.setPixelSize(16);
    c_.uusipelaajaotsikko = new QLabel(c_.uusipelaaja);
    c_.uusipelaajaotsikko->setObjectName("uusipelaajaotsikko");
    c_.uusipelaajaotsikko->setFont(big);
    c_.uusipelaajaotsikko->setGeometry(48, 8, 190, 22);
    // label() has already fitted the label to the panel's ordinary font, so it must be fitted
    // again once the larger font is in.
    auto bigLabel = [&](const char* text, int x, int y) {
        QLabel* l = label(c_.uusipelaaja, text, x, y);
        l->setFont(big);
        l->adjustSize();
    };
    // maxLen counts characters and says nothing of what they are: the rating field takes four
    // characters, and whether they form a number is not checked here.
    auto edit = [&](const char* name, const char* text, int x, int y, int w, int maxLen) {
        auto* e = new QLineEdit(toQ(text), c_.uusipelaaja);
        e->setObjectName(name);
        e->setMaxLength(maxLen);
        e->setGeometry(x, y, w, 21);
        guardCp1252(e);
        return e;
    };
    bigLabel("Nimi:", 8, 40);
    c_.Uudenpelaajannimi = edit("Uudenpelaajannimi", "", 48, 40, 169, 50);
    bigLabel("Pelo:", 8, 80);
    c_.Uudenpelaajanpelo = edit("Uudenpelaajanpelo", "1525", 48, 80, 41, 4);
    bigLabel("Seura:", 96, 80);
    c_.Uudenpelaajanseura = edit("Uudenpelaajanseura", "QSK", 152, 80, 65, 20);
    c_.Luouusipelaaja =
        button(c_.uusipelaaja, "Luouusipelaaja", "OK", nullptr, Scheme::Sky, 32, 120, 81, 25);
    c_.XiButton10 =
        button(c_.uusipelaaja, "XiButton10", "Peruuta", nullptr, Scheme::Sky, 136, 120, 81, 25);
    c_.uusipelaaja->hide();
}

// Reads the middle panel's present size, so set that first. The tab widget keeps its width and
// takes the full height; the table starts 2 pixels to its right and fills the rest. Before the
// middle panel exists there is nothing to do.
void MainWindowLayout::layoutMiddle() {
    if (!c_.XiPanel2)
        return;
    const int h = c_.XiPanel2->height();
    c_.PageControl1->setGeometry(0, 0, c_.PageControl1->width(), h);
    c_.sg2->setGeometry(c_.PageControl1->width() + 2, 0,
                        c_.XiPanel2->width() - c_.PageControl1->width() - 2, h);
}

// Safe to call before build() has made the middle panel, when a resize can already arrive.
// Afterwards it reckons every place from the designed size, not from the last one, so repeated
// resizing adds up no drift.
void MainWindowLayout::windowResized() {
    if (!c_.XiPanel2)
        return;
    // The middle panel takes the room the window gains or loses; the bottom bar keeps its
    // distance from the bottom edge, so at the designed size all stands where designed.
    const int grow = c_.XiPanel1->height() - kClientHeight;
    // At the designed width 797 - 30 gives back 767. If the background panel is 657 high, grow is
    // 100 and the middle becomes 549; at the smallest height, 348, grow is -209 and the middle is
    // 240.
    c_.XiPanel2->setGeometry(8, 40, std::max(100, c_.XiPanel1->width() - 30), kMiddleHeight + grow);
    // Adds to the designed y, never to the present one: with grow 100 a button designed at 496
    // goes to 596, however often this runs.
    for (const auto& [control, designedY] : bottomBar_)
        control->move(control->x(), designedY + grow);
    // Must follow the change of the middle panel above, whose new size it divides between the
    // lists and the table.
    layoutMiddle();
    // A panel open over the middle stays in its middle.
    for (QWidget* panel : {c_.asetukset, c_.uusipelaaja})
        if (panel && panel->isVisible())
            panel->move(c_.XiPanel2->width() / 2 - panel->width() / 2,
                        c_.XiPanel2->height() / 2 - panel->height() / 2);
}

} // namespace tk
