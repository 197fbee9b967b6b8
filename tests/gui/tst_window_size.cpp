// The windows resized as a user does: at the designed size every control stands where it was
// designed; smaller, down to the minimum, nothing is cut; larger, the lists and tables take
// the room and the bottom bar stays at the bottom. Columns widen by their header border and
// keep the width through the display settings.
#include "support/OffscreenScreen.h"
#include "support/SeriesWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QMainWindow>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tk;

namespace {

constexpr int kColPlayer = 1;
constexpr int kColNewPelo = 6;

template <class T> T* child(QWidget* w, const char* name) {
    T* found = w->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void resizeTo(QWidget* w, QSize size) {
    w->resize(size);
    QCoreApplication::processEvents();
}

// Every shown control directly on `panel` lies whole inside it.
void expectNothingCut(QWidget* panel) {
    for (QWidget* c : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!c->isVisibleTo(panel) || c->isWindow())
            continue;
        QVERIFY2(panel->rect().contains(c->geometry()),
                 qPrintable(QString("%1 '%2' at %3,%4 %5x%6 in %7x%8")
                                .arg(c->metaObject()->className(), c->objectName())
                                .arg(c->x())
                                .arg(c->y())
                                .arg(c->width())
                                .arg(c->height())
                                .arg(panel->width())
                                .arg(panel->height())));
    }
}

// Drags the right border of a header cell by dx pixels.
void dragHeaderBorder(GridView* grid, int col, int dx) {
    const QRect header = grid->cellRect(col, 0);
    const QPoint border(header.right() + 1, header.center().y());
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, border);
    QTest::mouseMove(grid->viewport(), border + QPoint(dx, 0));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, border + QPoint(dx, 0));
}

} // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT
  private slots:
    void mainWindowAtItsDesignedSize();
    void mainWindowAtItsMinimumCutsNothing();
    void mainWindowMaximisedGivesTheRoomToListsAndTable();
    void resultsColumnsWidenAndKeepTheirWidth();
    void seriesWindowResizes();
};

void WindowSizeTest::mainWindowAtItsDesignedSize() {
    TempDataDir data;
    auto w = openMainWindow(data);
    QWidget* client = child<QWidget>(w.get(), "XiPanel1");
    QCOMPARE(client->size(), QSize(797, 557));
    QCOMPARE(child<QWidget>(w.get(), "XiPanel2")->geometry(), QRect(8, 40, 767, 449));
    const std::pair<const char*, QPoint> places[] = {
        {"XiButton1", {16, 496}},  {"XiButton3", {96, 496}},  {"XiButton4", {16, 520}},
        {"XiButton9", {432, 496}}, {"XiButton8", {432, 520}}, {"laske", {520, 496}},
        {"ppelot", {520, 520}},    {"XiButton2", {616, 504}}, {"psumma", {336, 512}},
        {"Pelityyppi", {72, 6}},   {"paivays", {504, 6}},     {"taysikierroksia", {744, 6}}};
    for (const auto& [name, at] : places)
        QVERIFY2(child<QWidget>(w.get(), name)->pos() == at, name);
    QCOMPARE(child<QWidget>(w.get(), "XiButton2")->size(), QSize(137, 25));
    expectNothingCut(client);
    saveShot(w.get(), "main-designed-size");
}

void WindowSizeTest::mainWindowAtItsMinimumCutsNothing() {
    TempDataDir data;
    auto w = openMainWindow(data);
    resizeTo(w.get(), QSize(1, 1)); // the window stops at its minimum
    QCOMPARE(w->size(), w->minimumSize());
    QWidget* client = child<QWidget>(w.get(), "XiPanel1");
    QWidget* middle = child<QWidget>(w.get(), "XiPanel2");
    expectNothingCut(client);
    expectNothingCut(middle);
    // The panels that open over the middle fit in it whole.
    for (const char* name : {"asetukset", "uusipelaaja"}) {
        QWidget* panel = child<QWidget>(w.get(), name);
        QVERIFY2(panel->width() <= middle->width() && panel->height() <= middle->height(), name);
    }
    // The other tab's buttons are no more cut than these.
    child<QTabWidget>(w.get(), "PageControl1")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    expectNothingCut(client);
    saveShot(w.get(), "main-minimum-size");
}

void WindowSizeTest::mainWindowMaximisedGivesTheRoomToListsAndTable() {
    TempDataDir data;
    auto w = openMainWindow(data);
    GridView* sg2 = child<GridView>(w.get(), "sg2");
    QWidget* lists = child<QWidget>(w.get(), "PageControl1");
    const QSize tableBefore = sg2->size();
    const int listsHeightBefore = lists->height();
    resizeTo(w.get(), QSize(1400, 1000));
    QWidget* client = child<QWidget>(w.get(), "XiPanel1");
    QCOMPARE(sg2->width(), tableBefore.width() + 1400 - 797);
    QVERIFY(sg2->height() > tableBefore.height() + 300);
    QCOMPARE(lists->height(), sg2->height());
    QVERIFY(lists->height() > listsHeightBefore + 300);
    // The bottom bar keeps its distance from the bottom and its places across.
    const std::pair<const char*, QPoint> fromBottom[] = {{"XiButton1", {16, 557 - 496}},
                                                         {"laske", {520, 557 - 496}},
                                                         {"ppelot", {520, 557 - 520}},
                                                         {"XiButton2", {616, 557 - 504}},
                                                         {"psumma", {336, 557 - 512}}};
    for (const auto& [name, at] : fromBottom) {
        QWidget* c = child<QWidget>(w.get(), name);
        QVERIFY2(c->x() == at.x() && client->height() - c->y() == at.y(), name);
    }
    const QWidget* middle = child<QWidget>(w.get(), "XiPanel2");
    QCOMPARE(client->height() - middle->geometry().bottom() - 1, 557 - 489);
    expectNothingCut(client);
    saveShot(w.get(), "main-maximised");
    // Back at the designed size everything is where it was designed.
    resizeTo(w.get(), QSize(797, 557 + w->menuWidget()->height()));
    QCOMPARE(client->size(), QSize(797, 557));
    QCOMPARE(child<QWidget>(w.get(), "laske")->pos(), QPoint(520, 496));
    QCOMPARE(sg2->size(), tableBefore);
}

// A user widens "Pelaaja" for a long double name and "Uusi pelo" to taste; the display
// settings still hide and show columns, and a shown column comes back at the user's width.
void WindowSizeTest::resultsColumnsWidenAndKeepTheirWidth() {
    TempDataDir data;
    auto w = openMainWindow(data);
    GridView* sg2 = child<GridView>(w.get(), "sg2");
    StringGrid& g = sg2->grid();
    QCOMPARE(g.colWidth(kColPlayer), 110);
    dragHeaderBorder(sg2, kColPlayer, 60);
    QCOMPARE(g.colWidth(kColPlayer), 170);
    dragHeaderBorder(sg2, kColNewPelo, 30);
    QCOMPARE(g.colWidth(kColNewPelo), 90);

    child<QAction>(w.get(), "Yleisetasetukset1")->trigger(); // the display settings panel
    auto* uusipelo = child<QCheckBox>(w.get(), "cbuusipelo");
    QVERIFY(uusipelo->isVisible());
    QTest::mouseClick(uusipelo, Qt::LeftButton, {},
                      QPoint(6, uusipelo->height() / 2)); // hide "Uusi pelo"
    QCOMPARE(g.colWidth(kColNewPelo), -1);
    QCOMPARE(g.colWidth(kColPlayer), 170);
    QTest::mouseClick(uusipelo, Qt::LeftButton, {},
                      QPoint(6, uusipelo->height() / 2)); // show it again
    QCOMPARE(g.colWidth(kColNewPelo), 90);
    auto* seura = child<QCheckBox>(w.get(), "cbseura");
    QTest::mouseClick(seura, Qt::LeftButton, {}, QPoint(6, seura->height() / 2)); // on its box
    QCOMPARE(g.colWidth(2), 50); // the club column shows at its starting width
    QCOMPARE(g.colWidth(kColNewPelo), 90);
    QCOMPARE(g.colWidth(kColPlayer), 170);
}

void WindowSizeTest::seriesWindowResizes() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    // The bottom bar: the footer, then the status line under it.
    constexpr int kBottom = 94 + 12;
    QWidget* top = child<QWidget>(w5.get(), "XiPanel1");
    QWidget* bottom = child<QWidget>(w5.get(), "XiPanel2");
    GridView* sg5 = w5->sg5;
    QCOMPARE(w5->size(), QSize(738, 550));
    QCOMPARE(top->geometry(), QRect(0, 0, 738, 65));
    QCOMPARE(bottom->geometry(), QRect(0, 550 - kBottom, 738, kBottom));
    QCOMPARE(child<QWidget>(w5.get(), "footer")->geometry(), QRect(16, 8, 673, 73));
    QCOMPARE(sg5->geometry(), QRect(0, 65, 738, 550 - 65 - kBottom));

    resizeTo(w5.get(), QSize(1, 1));
    QCOMPARE(w5->size(), w5->minimumSize());
    expectNothingCut(top);
    expectNothingCut(bottom);
    QVERIFY(sg5->height() >= 5 * 17);
    QWidget* create = child<QWidget>(w5.get(), "luouusi");
    QVERIFY(create->width() <= w5->width() && create->height() <= w5->height());

    resizeTo(w5.get(), QSize(1300, 900));
    QCOMPARE(sg5->geometry(), QRect(0, 65, 1300, 900 - 65 - kBottom));
    QCOMPARE(bottom->geometry(), QRect(0, 900 - kBottom, 1300, kBottom));
    expectNothingCut(bottom);
    saveShot(w5.get(), "series-maximised");
}

// A screen with room for the designed sizes and their frames.
int main(int argc, char** argv) {
    QTemporaryDir dir(screenFolderTemplate());
    if (!useOffscreenScreen(dir, QSize(1600, 1200)))
        return 2;
    QApplication app(argc, argv);
    WindowSizeTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window_size.moc"
