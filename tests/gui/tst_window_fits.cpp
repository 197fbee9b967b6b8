// The windows on a small laptop screen: 1366 x 768 at 150 %, that is 910 x 512 of the program's
// own pixels. No window opens larger than the free area or with its title bar off it, every
// button of the main and the series window stays inside its window, and each window comes back
// at the size, place and maximised state the user left it in.
#include "dialogs/WindowPlace.h"
#include "register/ui/RatingHistoryWindow.h"
#include "support/OffscreenScreen.h"
#include "support/SeriesWindow.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace tk;

namespace {

// The two values go to useOffscreenScreen in main, and theScreenIsTheLaptops checks that they took
// effect.
const QSize kLaptopPixels(1366, 768);
constexpr double kScale = 1.5;

// Asked anew on each call: there is no primary screen to ask before main has built the
// QApplication.
QRect freeArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window with the room its frame takes lies inside the free area.
void expectFits(QWidget* w) {
    // geometry() leaves the frame out, so its room is added by hand; without it a title bar above
    // the screen's edge would pass. A failed check returns from this helper only, and the calling
    // test goes on.
    const QRect framed = w->geometry().marginsAdded(frameAllowance());
    QVERIFY2(freeArea().contains(framed), qPrintable(QString("%1 at %2,%3 %4x%5 on %6x%7")
                                                         .arg(w->objectName())
                                                         .arg(w->x())
                                                         .arg(w->y())
                                                         .arg(w->width())
                                                         .arg(w->height())
                                                         .arg(freeArea().width())
                                                         .arg(freeArea().height())));
}

// Every shown button of the window lies whole inside the window.
void expectButtonsReachable(QWidget* w) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        // Left out are buttons hidden inside the window, those in a window of their own, whose
        // place says nothing about this one, and those a tab bar owns itself.
        if (!b->isVisibleTo(w) || b->window() != w || qobject_cast<QTabBar*>(b->parentWidget()))
            continue;
        // A button's own position is relative to its parent, which may be a nested panel, so it is
        // mapped to the window before comparing.
        const QRect inWindow(b->mapTo(w, QPoint(0, 0)), b->size());
        QVERIFY2(w->rect().contains(inWindow), qPrintable(QString("%1 '%2' at %3,%4 in %5x%6")
                                                              .arg(b->objectName(), b->text())
                                                              .arg(inWindow.x())
                                                              .arg(inWindow.y())
                                                              .arg(w->width())
                                                              .arg(w->height())));
    }
}

} // namespace

class WindowFitsTest : public QObject {
    Q_OBJECT
  private slots:
    void theScreenIsTheLaptops();
    void fittedGeometryKeepsTheTitleBarOnScreen_data();
    void fittedGeometryKeepsTheTitleBarOnScreen();
    void mainAndSeriesWindowFit();
    void historyWindowFits();
    void sizeAndPlaceComeBack();
    void maximisedComesBack();
};

// The ground for the tests of real windows: on a larger or unscaled screen they could pass without
// showing anything about the laptop.
void WindowFitsTest::theScreenIsTheLaptops() {
    const QScreen* s = QGuiApplication::primaryScreen();
    QCOMPARE(s->devicePixelRatio(), kScale);
    QCOMPARE(s->geometry().size(), QSize(911, 512)); // 1366 / 1.5 rounded
}

void WindowFitsTest::fittedGeometryKeepsTheTitleBarOnScreen_data() {
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("fitted");
    // Free area 0,0 910x512; the frame allowance takes 8 at the sides and below and 32 above,
    // so the room inside it is 8,32 894x472.
    QTest::newRow("fits as it is")
        << QRect(100, 100, 400, 300) << QSize() << QRect(100, 100, 400, 300);
    // The height is cut from 580 to 472 and the top moves from -34 to 32. Across, 56 + 797 = 853
    // is within the room's right edge at 902, so x and width stay.
    QTest::newRow("too tall, centred above the top")
        << QRect(56, -34, 797, 580) << QSize(785, 389) << QRect(56, 32, 797, 472);
    QTest::newRow("too wide and tall")
        << QRect(0, 0, 1040, 600) << QSize(300, 200) << QRect(8, 32, 894, 472);
    // Moved, not shrunk: the right edge comes to 902, so x is 902 - 300 = 602, and the bottom to
    // 504, so y is 504 - 200 = 304.
    QTest::newRow("off the right and bottom edge")
        << QRect(800, 450, 300, 200) << QSize() << QRect(602, 304, 300, 200);
    QTest::newRow("title bar above the screen")
        << QRect(50, 0, 300, 200) << QSize() << QRect(50, 32, 300, 200);
    // The minimum width 910 wins over the room's 894, so the window runs past the right edge but
    // starts at 8. The minimum height 360 is below 472, so the height is still cut to the room.
    QTest::newRow("minimum larger than the room: top left on screen")
        << QRect(-50, -50, 1040, 600) << QSize(910, 360) << QRect(8, 32, 910, 472);
}

void WindowFitsTest::fittedGeometryKeepsTheTitleBarOnScreen() {
    QFETCH(QRect, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QRect, fitted);
    // The area is given as a fixed rectangle, so the rows don't depend on the real screen, whose
    // width is rounded to 911.
    QCOMPARE(fittedGeometry(wanted, minimum, QRect(0, 0, 910, 512), kFrameAllowance), fitted);
}

void WindowFitsTest::mainAndSeriesWindowFit() {
    TempDataDir data;
    auto main = openMainWindow(data);
    expectFits(main.get());
    expectButtonsReachable(main.get());
    saveShot(main.get(), "main-window-1366x768-150");
    auto series = openSeriesWindow(*main);
    expectFits(series.get());
    expectButtonsReachable(series.get());
    saveShot(series.get(), "series-window-1366x768-150");
}

void WindowFitsTest::historyWindowFits() {
    TempDataDir data;
    // An empty log is enough here: openFor must accept it, and only the window's geometry is
    // looked at.
    data.write("pikapeli.log", "");
    RatingHistoryWindow history;
    QVERIFY(history.openFor(data.file("pikapeli.log"), ""));
    history.show();
    QVERIFY(QTest::qWaitForWindowExposed(&history));
    expectFits(&history);
    expectButtonsReachable(&history);
}

void WindowFitsTest::sizeAndPlaceComeBack() {
    TempDataDir data;
    QRect left;
    {
        // The block ends the first window's life before the second is opened on the same data
        // folder.
        auto w = openMainWindow(data);
        // Well inside the free area even with a frame around it, so fitting to the screen has no
        // reason to change it at the next opening.
        w->setGeometry(40, 60, 800, 420);
        QCoreApplication::processEvents();
        // Read back after the events have run, so the comparison is with the place the window
        // really got.
        left = w->geometry();
        w->hide();
    }
    QVERIFY(QSettings(data.settingsFile(), QSettings::IniFormat).contains("Ikkunat/paaikkuna"));
    auto again = openMainWindow(data);
    QCOMPARE(again->geometry(), left);
    QVERIFY(!again->isMaximized());
}

void WindowFitsTest::maximisedComesBack() {
    TempDataDir data;
    {
        auto w = openMainWindow(data);
        auto series = openSeriesWindow(*w);
        // Both windows are left maximised in one session, so each must keep its own state.
        series->showMaximized();
        // The state may change only after events have run, so the check retries instead of looking
        // once.
        QTRY_VERIFY(series->isMaximized());
        series->hide();
        w->showMaximized();
        QTRY_VERIFY(w->isMaximized());
        w->hide();
    }
    auto again = openMainWindow(data);
    QTRY_VERIFY(again->isMaximized());
    auto series = openSeriesWindow(*again);
    QTRY_VERIFY(series->isMaximized());
}

// Written out instead of QTEST_MAIN because the screen has to be set up before the QApplication is
// constructed. The folder is declared before the application and so outlives it.
int main(int argc, char** argv) {
    QTemporaryDir dir(screenFolderTemplate());
    if (!useOffscreenScreen(dir, kLaptopPixels, kScale))
        return 2;
    QApplication app(argc, argv);
    WindowFitsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_fits.moc"
