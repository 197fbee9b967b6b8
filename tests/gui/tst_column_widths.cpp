// Widths the user gives the columns come back at the next start: the lists, the results table
// and the series table, by a drag or a double click on a header border, through a restart of
// the windows. Columns never touched keep their designed widths, hidden ones stay hidden, and
// a settings file with nonsense in it changes nothing.
#include "support/OffscreenScreen.h"
#include "support/SeriesWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tk;

namespace {

constexpr int kColPlayer = 1;
constexpr int kColClub = 2;
constexpr int kColPoints = 4;
constexpr int kColNewPelo = 6;
constexpr int kColParking = 10;

template <class T> T* child(QWidget* w, const char* name) {
    T* found = w->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Drags the right border of a header cell by dx pixels, as a hand does.
void dragHeaderBorder(GridView* grid, int col, int dx) {
    const QRect header = grid->cellRect(col, 0);
    const QPoint border(header.right() + 1, header.center().y());
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, border);
    QTest::mouseMove(grid->viewport(), border + QPoint(dx / 2, 0));
    QTest::mouseMove(grid->viewport(), border + QPoint(dx, 0));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, border + QPoint(dx, 0));
}

void doubleClickHeaderBorder(GridView* grid, int col) {
    const QRect header = grid->cellRect(col, 0);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                       QPoint(header.right() + 1, header.center().y()));
}

void clickBox(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

int width(TForm1& w, const char* grid, int col) {
    return child<GridView>(&w, grid)->grid().colWidth(col);
}

// The series column of leg `leg` (leg i stands in column i + 8).
int legCol(int leg) {
    return leg + 8;
}

} // namespace

class ColumnWidthsTest : public QObject {
    Q_OBJECT
  private slots:
    void resultsAndListWidthsComeBack();
    void optionalColumnsComeBackAtTheUsersWidth();
    void listClubColumnStaysHiddenAndShowsAtTheUsersWidth();
    void seriesWidthsFollowWhatTheColumnHolds();
    void nonsenseInTheSettingsKeepsTheDesignedWidths_data();
    void nonsenseInTheSettingsKeepsTheDesignedWidths();
};

void ColumnWidthsTest::resultsAndListWidthsComeBack() {
    TempDataDir data;
    int fitted = 0;
    {
        auto w = openMainWindow(data);
        dragHeaderBorder(w->sg2, kColPlayer, 60);
        dragHeaderBorder(w->sg1, 0, 40);
        QCOMPARE(width(*w, "sg2", kColPlayer), 170);
        QCOMPARE(width(*w, "sg1", 0), 140);
        // The passive list by a double click: its "Pelo" fits its header.
        child<QTabWidget>(w.get(), "PageControl1")->setCurrentIndex(1);
        QTRY_VERIFY(w->sg3->isVisible());
        doubleClickHeaderBorder(w->sg3, 2);
        fitted = width(*w, "sg3", 2);
        QCOMPARE(fitted, w->sg3->fittingWidth(2));
        QVERIFY(fitted != 37);
    }
    auto again = openMainWindow(data);
    QCOMPARE(width(*again, "sg2", kColPlayer), 170);
    QCOMPARE(width(*again, "sg1", 0), 140);
    QCOMPARE(width(*again, "sg3", 2), fitted);
    // What the user left alone stands as designed; the parking column stays hidden.
    QCOMPARE(width(*again, "sg2", kColPoints), 40);
    QCOMPARE(width(*again, "sg2", 0), 20);
    QCOMPARE(width(*again, "sg2", kColParking), -1);
    QCOMPARE(width(*again, "sg1", 2), 37);
    QCOMPARE(width(*again, "sg3", 0), 100);
    // A new settings file knows nothing of them.
    TempDataDir fresh;
    auto other = openMainWindow(fresh);
    QCOMPARE(width(*other, "sg2", kColPlayer), 110);
    QCOMPARE(width(*other, "sg1", 0), 100);
}

// "Uusi pelo" widened, then hidden by the display settings: the next start hides it as the
// game type says, and showing it brings the user's width back.
void ColumnWidthsTest::optionalColumnsComeBackAtTheUsersWidth() {
    TempDataDir data;
    {
        auto w = openMainWindow(data);
        dragHeaderBorder(w->sg2, kColNewPelo, 30);
        QCOMPARE(width(*w, "sg2", kColNewPelo), 90);
        child<QAction>(w.get(), "Yleisetasetukset1")->trigger();
        clickBox(child<QCheckBox>(w.get(), "cbuusipelo"));
        QCOMPARE(width(*w, "sg2", kColNewPelo), -1);
    }
    auto again = openMainWindow(data);
    QCOMPARE(width(*again, "sg2", kColNewPelo), 90); // "Pikapeli" shows it
    child<QAction>(again.get(), "Yleisetasetukset1")->trigger();
    auto* uusipelo = child<QCheckBox>(again.get(), "cbuusipelo");
    clickBox(uusipelo);
    QCOMPARE(width(*again, "sg2", kColNewPelo), -1);
    clickBox(uusipelo);
    QCOMPARE(width(*again, "sg2", kColNewPelo), 90);
    clickBox(child<QCheckBox>(again.get(), "cbseura"));
    QCOMPARE(width(*again, "sg2", kColClub), 50);
}

// The lists' club column shows only by "Näytä pelaajan seura". Its width the user set comes
// back when it is shown, and the lists' tab keeps its designed width either way.
void ColumnWidthsTest::listClubColumnStaysHiddenAndShowsAtTheUsersWidth() {
    TempDataDir data;
    int tabWidth = 0;
    {
        auto w = openMainWindow(data);
        tabWidth = child<QTabWidget>(w.get(), "PageControl1")->width();
        child<QAction>(w.get(), "Yleisetasetukset1")->trigger();
        clickBox(child<QCheckBox>(w.get(), "cbnaytaseura"));
        QCOMPARE(width(*w, "sg1", 1), 41);
        dragHeaderBorder(w->sg1, 1, 25);
        QCOMPARE(width(*w, "sg1", 1), 66);
    }
    auto again = openMainWindow(data);
    auto* tab = child<QTabWidget>(again.get(), "PageControl1");
    QCOMPARE(width(*again, "sg1", 1), -1);
    QCOMPARE(tab->width(), tabWidth);
    child<QAction>(again.get(), "Yleisetasetukset1")->trigger();
    auto* naytaseura = child<QCheckBox>(again.get(), "cbnaytaseura");
    clickBox(naytaseura);
    QCOMPARE(width(*again, "sg1", 1), 66);
    QCOMPARE(width(*again, "sg3", 1), 41); // the passive list's was never touched
    QCOMPARE(tab->width(), tabWidth + 41);
    clickBox(naytaseura);
    QCOMPARE(width(*again, "sg1", 1), -1);
    QCOMPARE(tab->width(), tabWidth);
}

// The series table's columns move with N: the player's column and leg 2's keep their widths
// in a series of another size, and "Parasta" moves along with its width.
void ColumnWidthsTest::seriesWidthsFollowWhatTheColumnHolds() {
    TempDataDir data;
    {
        auto w1 = openMainWindow(data);
        auto w5 = openSeriesWindow(*w1);
        createInPanel(*w5, "6", "3");
        const int best = w5->series.seriesColBest;
        QCOMPARE(w5->series.sg5.colWidth(best), 60);
        dragHeaderBorder(w5->sg5, 1, 50);
        dragHeaderBorder(w5->sg5, legCol(2), 20);
        dragHeaderBorder(w5->sg5, best, 15);
        QCOMPARE(w5->series.sg5.colWidth(1), 160);
        QCOMPARE(w5->series.sg5.colWidth(legCol(2)), 60);
        QCOMPARE(w5->series.sg5.colWidth(best), 75);
        // A new series in the same run keeps them too.
        createInPanel(*w5, "5", "3");
        QCOMPARE(w5->series.sg5.colWidth(1), 160);
        QCOMPARE(w5->series.sg5.colWidth(w5->series.seriesColBest), 75);
    }
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    createInPanel(*w5, "8", "4");
    const StringGrid& g = w5->series.sg5;
    QCOMPARE(w5->series.legCount, 8);
    QCOMPARE(g.colWidth(1), 160);
    QCOMPARE(g.colWidth(legCol(2)), 60);
    QCOMPARE(g.colWidth(w5->series.seriesColBest), 75);
    QCOMPARE(g.colWidth(legCol(1)), 40);
    QCOMPARE(g.colWidth(legCol(8)), 40);
    QCOMPARE(g.colWidth(w5->series.seriesColPlace), 30);
    QCOMPARE(g.colWidth(w5->series.seriesColParking), -1);
    QCOMPARE(g.colWidth(w5->series.seriesColClub), -1); // "Pikashakkiliiga" hides it
}

void ColumnWidthsTest::nonsenseInTheSettingsKeepsTheDesignedWidths_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("a width") << QByteArray("150") << 150;
    QTest::newRow("text") << QByteArray("leveä") << 110;
    QTest::newRow("empty") << QByteArray("") << 110;
    QTest::newRow("zero") << QByteArray("0") << 110;
    QTest::newRow("negative") << QByteArray("-1") << 110;
    QTest::newRow("too wide") << QByteArray("1000000") << 110;
}

void ColumnWidthsTest::nonsenseInTheSettingsKeepsTheDesignedWidths() {
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    TempDataDir data;
    data.writeSettings("[Sarakkeet]\ntulokset\\1=" + value + "\ntulokset\\10=80\n");
    auto w = openMainWindow(data);
    QCOMPARE(width(*w, "sg2", kColPlayer), expected);
    QCOMPARE(width(*w, "sg2", kColParking), -1); // a hidden column is no width to restore
}

int main(int argc, char** argv) {
    QTemporaryDir dir(screenFolderTemplate());
    if (!useOffscreenScreen(dir, QSize(1600, 1200)))
        return 2;
    QApplication app(argc, argv);
    ColumnWidthsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_column_widths.moc"
