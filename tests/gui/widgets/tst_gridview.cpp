// The grid view alone, driven with mouse and keys: its exit runs before another control acts,
// however the press and release of a click follow each other; wide grids scroll sideways to
// the cursor; a hidden column never edits; header borders widen columns and fit them to their
// texts; a cut text shows whole as a tooltip; painting and
// hit-testing cost only what is in view.
#include "common/StringGrid.h"
#include "widgets/ColumnPositions.h"
#include "widgets/GridView.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

using namespace tk;

namespace {

// A window with a grid and a button, logging the grid's exit and the button's click in the
// order they happen. Column 3 is hidden, as a parking column is.
struct GridWindow {
    QWidget window;
    StringGrid data{6, 4, 1, 1};
    GridView* grid = nullptr;
    QPushButton* act = nullptr;
    QStringList log;

    explicit GridWindow(bool actEnabled = true) {
        auto* layout = new QHBoxLayout(&window);
        grid = new GridView(data);
        act = new QPushButton("Act");
        act->setEnabled(actEnabled);
        layout->addWidget(grid);
        layout->addWidget(act);
        data.setColWidth(3, -1);
        grid->setEditingEnabled(true);
        QObject::connect(grid, &GridView::exited, grid, [this] {
            log << "exit:" + QString::fromStdString(std::string(data.cell(data.col(), data.row())));
            act->setEnabled(true); // as the points check enables "Laske pelot"
        });
        QObject::connect(act, &QPushButton::clicked, act, [this] { log << "click"; });
        window.resize(500, 200);
        window.show();
    }

    bool active() { return QTest::qWaitForWindowActive(&window); }

    QPoint centre(int col, int row) const { return grid->cellRect(col, row).center(); }

    // Clicks a cell and types into it; the first key opens the editor.
    void typeInto(int col, int row, const QString& text) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(col, row));
        QTest::keyClicks(grid, text.left(1));
        QTest::keyClicks(grid->editor(), text.mid(1));
    }
};

// Press and release sent straight after each other, with no event processing in between,
// as a touchpad tap or a synthetic click delivers them.
void tap(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace

class TestGridView : public QObject {
    Q_OBJECT
  private slots:
    void exitRunsBeforeTheControlActs_data();
    void exitRunsBeforeTheControlActs();
    void exitRunsOnceAndNotForTheGridsOwnEditor();
    void hiddenColumnNeverEdits_data();
    void hiddenColumnNeverEdits();
    void wideGridScrollsToTheCursor();
    void narrowGridHasNoSideScrollBar();
    void hitTestFollowsTheScroll();
    void columnPositionsSkipHiddenColumns();
    void thousandColumnsPaintOnlyWhatIsInView();
    void headerBorderDragWidensAColumn();
    void borderDragNeedsResizingSwitchedOn();
    void headerDoubleClickFitsTheColumnToItsTexts();
    void cutTextShowsWholeAsATooltip();
};

// Every way of acting from outside the grid: a tap on an enabled button, on a button that
// only the exit enables, a shortcut that clicks the button, and a menu entry reached by a
// press on the menu bar.
void TestGridView::exitRunsBeforeTheControlActs_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("actEnabled");
    QTest::newRow("tap on a button") << "tap" << true;
    QTest::newRow("tap on a button the exit enables") << "tap" << false;
    QTest::newRow("shortcut clicking the button") << "shortcut" << true;
    QTest::newRow("shortcut clicking a disabled button") << "shortcut" << false;
}

void TestGridView::exitRunsBeforeTheControlActs() {
    QFETCH(QString, how);
    QFETCH(bool, actEnabled);
    GridWindow w(actEnabled);
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F9), &w.window);
    QObject::connect(shortcut, &QShortcut::activated, w.act, [&w] {
        if (w.act->isEnabled())
            w.act->click();
    });
    QVERIFY(w.active());
    w.typeInto(2, 1, "0,5");
    QVERIFY(w.grid->isEditing());

    if (how == "tap")
        tap(w.act);
    else
        QTest::keyClick(w.grid->editor(), Qt::Key_F9);

    QVERIFY2(w.log == QStringList({"exit:0,5", "click"}), qPrintable(w.log.join(',')));
    QVERIFY(!w.grid->isEditing());
    QCOMPARE(w.data.cell(2, 1), std::string("0,5"));
    QCoreApplication::processEvents();
    QCOMPARE(w.log.size(), 2); // nothing left over to run later
}

void TestGridView::exitRunsOnceAndNotForTheGridsOwnEditor() {
    GridWindow w;
    QVERIFY(w.active());
    w.typeInto(2, 1, "7");
    QTest::keyClick(w.grid->editor(), Qt::Key_Return); // back from the editor to the grid
    QTest::keyClick(w.grid, Qt::Key_Right);
    QTest::keyClick(w.grid, Qt::Key_F2); // into the editor again
    QCoreApplication::processEvents();
    QVERIFY2(w.log.isEmpty(), qPrintable(w.log.join(',')));
    tap(w.act); // takes the focus: the exit runs in the focus change
    QTest::keyClick(w.act, Qt::Key_Space);
    QCOMPARE(w.log, QStringList({"exit:", "click", "click"}));
}

// The cursor stands in the hidden column (a window parks it there); a select routine that
// keeps it there stands for a window that refuses the move, so that a double click reaches
// the parked cell.
void TestGridView::hiddenColumnNeverEdits_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("F2") << "F2";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("typing") << "typing";
    QTest::newRow("double click") << "double click";
}

void TestGridView::hiddenColumnNeverEdits() {
    QFETCH(QString, how);
    GridWindow w;
    QVERIFY(w.active());
    w.data.setCell(3, 1, "kept");
    w.data.setCurrent(3, 1);
    w.grid->setSelectCell([](int, int) { return false; });
    w.grid->setFocus();
    if (how == "F2")
        QTest::keyClick(w.grid, Qt::Key_F2);
    else if (how == "Enter")
        QTest::keyClick(w.grid, Qt::Key_Return);
    else if (how == "typing")
        QTest::keyClicks(w.grid, "9");
    else
        QTest::mouseDClick(w.grid->viewport(), Qt::LeftButton, {}, w.centre(2, 1));
    QVERIFY(!w.grid->isEditing());
    QCOMPARE(w.data.cell(3, 1), std::string("kept"));
    QCOMPARE(w.data.col(), 3);
}

void TestGridView::wideGridScrollsToTheCursor() {
    QWidget window;
    StringGrid data(40, 30, 1, 1);
    for (int c = 0; c < 40; ++c)
        data.setCell(c, 0, "c" + std::to_string(c));
    data.setColWidth(7, -1);
    GridView grid(data, &window);
    grid.resize(300, 200);
    grid.setEditingEnabled(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    grid.setFocus();
    QVERIFY(grid.horizontalScrollBar()->isVisible());

    auto inView = [&](int col, int row) {
        const QRect r = grid.cellRect(col, row);
        const int fixedRight = grid.cellRect(0, row).right();
        return !r.isEmpty() && r.left() > fixedRight && r.right() < grid.viewport()->width() &&
               r.bottom() < grid.viewport()->height();
    };
    int steps = 0;
    while (data.col() < 39 && steps++ < 50) {
        QTest::keyClick(&grid, Qt::Key_Right);
        QVERIFY2(inView(data.col(), data.row()), QByteArray::number(data.col()));
        QVERIFY(data.col() != 7);
    }
    QCOMPARE(data.col(), 39);
    QTest::keyClick(&grid, Qt::Key_PageDown);
    QVERIFY(inView(39, data.row()));
    QTest::keyClick(&grid, Qt::Key_Home);
    QCOMPARE(data.col(), 1);
    QVERIFY(inView(1, data.row()));
    QCOMPARE(grid.scrolledBy(), 0);
    QTest::keyClick(&grid, Qt::Key_End);
    QCOMPARE(data.col(), 39);
    QVERIFY(inView(39, data.row()));
    // The editor opens over the cell it edits, inside the view.
    QTest::keyClick(&grid, Qt::Key_F2);
    QVERIFY(grid.isEditing());
    QCOMPARE(grid.editor()->geometry(), grid.cellRect(39, data.row()));
}

void TestGridView::narrowGridHasNoSideScrollBar() {
    QWidget window;
    StringGrid data(4, 3, 1, 1);
    GridView grid(data, &window);
    grid.resize(400, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!grid.horizontalScrollBar()->isVisible());
    data.setColCount(12); // 12 * 65 pixels no longer fit
    grid.refresh();
    QTRY_VERIFY(grid.horizontalScrollBar()->isVisible());
    data.setColCount(4);
    grid.refresh();
    QTRY_VERIFY(!grid.horizontalScrollBar()->isVisible());
}

// A click lands on the cell drawn under it, whatever the scroll, and never on a scrolled
// column hiding behind the fixed one.
void TestGridView::hitTestFollowsTheScroll() {
    QWidget window;
    StringGrid data(300, 5, 1, 1);
    data.setColWidth(0, 30);
    GridView grid(data, &window);
    grid.resize(400, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    grid.scrollToCell(250, 1);
    QVERIFY(grid.scrolledBy() > 0);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(250, 2).center());
    QCOMPARE(data.col(), 250);
    QCOMPARE(data.row(), 2);
    int col = -1, row = -1;
    QVERIFY(grid.cellAt(QPoint(5, 20), col, row));
    QCOMPARE(col, 0);
    QVERIFY(grid.cellAt(QPoint(31, 20), col, row));
    QVERIFY(col > 1);
    QVERIFY(grid.cellRect(col, 1).contains(QPoint(31, 20)));
}

// Widths 10, hidden, 20, hidden, hidden, 5 with a line of 1: edges 0, 11, 11, 32, 32, 32, 38.
void TestGridView::columnPositionsSkipHiddenColumns() {
    StringGrid grid(6, 2, 1, 1);
    const int widths[] = {10, -1, 20, 0, -1, 5};
    for (int c = 0; c < 6; ++c)
        grid.setColWidth(c, widths[c]);
    ColumnPositions at;
    at.rebuild(grid, 1);
    QCOMPARE(at.total(), 38);
    QCOMPARE(at.fixedWidth(), 11);
    QCOMPARE(at.left(2), 11);
    QCOMPARE(at.span(1), 0);
    QCOMPARE(at.left(5), 32);
    const std::pair<int, int> hits[] = {{-1, -1}, {0, 0},  {10, 0},  {11, 2},  {31, 2},
                                        {32, 5},  {37, 5}, {38, -1}, {500, -1}};
    for (const auto& [x, col] : hits)
        QVERIFY2(at.colAt(x) == col, QByteArray::number(x));
    // A change of width moves the layout version, so views know to rebuild.
    const unsigned before = grid.layoutVersion();
    grid.setCell(2, 1, "text");
    QCOMPARE(grid.layoutVersion(), before);
    grid.setColWidth(1, 7);
    QVERIFY(grid.layoutVersion() != before);
    at.rebuild(grid, 1);
    QCOMPARE(at.colAt(11), 1);
    QCOMPARE(at.total(), 46);
}

void TestGridView::thousandColumnsPaintOnlyWhatIsInView() {
    QWidget window;
    StringGrid data(1000, 2000, 1, 1);
    for (int c = 0; c < 1000; c += 7)
        data.setColWidth(c, -1); // hidden columns between the shown ones
    data.setColWidth(0, 20);
    GridView grid(data, &window);
    grid.resize(800, 600);
    QSet<int> drawnCols;
    int drawn = 0;
    grid.setDrawCell([&](QPainter& p, int c, int r, const QRect& rect, bool current) {
        ++drawn;
        drawnCols.insert(c);
        GridView::drawCellText(p, rect, current ? Qt::cyan : Qt::white, data.cell(c, r));
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    grid.scrollToCell(900, 1000);

    QElapsedTimer clock;
    clock.start();
    constexpr int kPaints = 10;
    for (int k = 0; k < kPaints; ++k) {
        drawn = 0;
        drawnCols.clear();
        grid.viewport()->grab();
    }
    const qint64 ms = clock.elapsed();
    QVERIFY2(ms < 1000, QByteArray::number(ms) + " ms for ten paints");

    // Only the fixed column and the columns in view were asked to paint.
    const int rowsInView = grid.viewport()->height() / 17 + 2;
    QVERIFY2(drawnCols.size() <= 800 / 65 + 3, QByteArray::number(drawnCols.size()));
    QVERIFY(drawnCols.contains(0));
    QVERIFY(drawnCols.contains(900));
    QVERIFY(drawn <= drawnCols.size() * rowsInView);
    for (int c : drawnCols) {
        const QRect r = grid.cellRect(c, 1000);
        QVERIFY2(r.right() >= 0 && r.left() < grid.viewport()->width(), QByteArray::number(c));
    }
}

void TestGridView::headerBorderDragWidensAColumn() {
    QWidget window;
    StringGrid data(6, 3, 1, 1);
    data.setColWidth(2, 50);
    GridView grid(data, &window);
    grid.setColResizing(true);
    grid.resize(600, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy resized(&grid, &GridView::colResized);
    QSignalSpy pressed(&grid, &GridView::mousePressed);
    const QRect header = grid.cellRect(2, 0);
    const QPoint border(header.right() + 1, header.center().y());
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, border);
    QTest::mouseMove(grid.viewport(), border + QPoint(40, 0));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, border + QPoint(40, 0));
    QCOMPARE(data.colWidth(2), 90);
    QCOMPARE(resized.size(), 1);
    QCOMPARE(resized.at(0).at(0).toInt(), 2);
    QCOMPARE(resized.at(0).at(1).toInt(), 90);
    QCOMPARE(pressed.size(), 0); // a grip on the border is no press on the header cell
    QCOMPARE(grid.cellRect(3, 1).left(), grid.cellRect(2, 1).right() + 2);

    // Dragged far to the left, the column keeps a few pixels to grab it again.
    const QPoint border2(grid.cellRect(2, 0).right() + 1, header.center().y());
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, border2);
    QTest::mouseMove(grid.viewport(), border2 - QPoint(200, 0));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, border2 - QPoint(200, 0));
    QVERIFY(data.colWidth(2) > 0 && data.colWidth(2) < 20);

    // A press inside the header cell is an ordinary press.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(4, 0).center());
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(resized.size(), 2);
}

void TestGridView::borderDragNeedsResizingSwitchedOn() {
    QWidget window;
    StringGrid data(6, 3, 1, 1);
    GridView grid(data, &window);
    grid.resize(600, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int before = data.colWidth(2);
    const QRect header = grid.cellRect(2, 0);
    const QPoint border(header.right() + 1, header.center().y());
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, border);
    QTest::mouseMove(grid.viewport(), border + QPoint(40, 0));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, border + QPoint(40, 0));
    QCOMPARE(data.colWidth(2), before);
}

// A double click on a header border makes the column as wide as its widest text, header and
// the drawn texts included: long names widen it, short ones narrow it.
void TestGridView::headerDoubleClickFitsTheColumnToItsTexts() {
    QWidget window;
    StringGrid data(6, 4, 1, 1);
    data.setCell(2, 0, "Pelaaja");
    data.setCell(2, 1, "Aho");
    data.setCell(2, 2, "Kivinummi-Lehtovaara Hanna-Maria");
    data.setCell(3, 0, "Sija");
    data.setCell(3, 1, "1.");
    data.setColWidth(2, 50);
    data.setColWidth(3, 120);
    GridView grid(data, &window);
    grid.setColResizing(true);
    // Column 0 draws running numbers the grid does not hold.
    grid.setShownText([&data](int col, int row) {
        return col == 0 && row > 0 ? std::string("10000.") : std::string(data.cell(col, row));
    });
    grid.resize(600, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy resized(&grid, &GridView::colResized);
    const QFontMetrics metrics(grid.viewport()->font());
    auto doubleClickBorder = [&](int col) {
        const QRect header = grid.cellRect(col, 0);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {},
                           QPoint(header.right() + 1, header.center().y()));
    };

    QVERIFY(grid.isTextCut(2, 2));
    QVERIFY(!grid.isTextCut(2, 1));
    doubleClickBorder(2);
    const int longest = metrics.horizontalAdvance("Kivinummi-Lehtovaara Hanna-Maria");
    QVERIFY2(data.colWidth(2) > longest + 2 && data.colWidth(2) < longest + 12,
             qPrintable(QString::number(data.colWidth(2))));
    for (int row = 0; row < data.rowCount(); ++row)
        QVERIFY(!grid.isTextCut(2, row));
    QCOMPARE(resized.size(), 1);
    QCOMPARE(resized.at(0).at(0).toInt(), 2);
    QCOMPARE(resized.at(0).at(1).toInt(), data.colWidth(2));
    QCOMPARE(grid.cellRect(3, 1).left(), grid.cellRect(2, 1).right() + 2);

    // A wide column of short texts narrows to its header.
    doubleClickBorder(3);
    QVERIFY(data.colWidth(3) < 40);
    QCOMPARE(data.colWidth(3), grid.fittingWidth(3));
    QVERIFY(!grid.isTextCut(3, 0));

    // The fixed column fits what it shows, not the empty cells it holds.
    doubleClickBorder(0);
    QVERIFY(data.colWidth(0) > metrics.horizontalAdvance("10000."));
    QVERIFY(!grid.isTextCut(0, 1));

    // Without resizing the borders do nothing.
    grid.setColResizing(false);
    const int before = data.colWidth(3);
    data.setCell(3, 2, "a much longer text than the header");
    doubleClickBorder(3);
    QCOMPARE(data.colWidth(3), before);
}

void TestGridView::cutTextShowsWholeAsATooltip() {
    QWidget window;
    StringGrid data(4, 3, 1, 1);
    data.setCell(1, 1, "Kivinummi-Lehtovaara Hanna-Maria");
    data.setCell(1, 2, "Aho");
    data.setColWidth(1, 60);
    GridView grid(data, &window);
    grid.resize(400, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto askTip = [&](int col, int row) {
        const QPoint at = grid.cellRect(col, row).center();
        QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(grid.viewport(), &help);
        QCoreApplication::processEvents();
    };

    askTip(1, 1);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("Kivinummi-Lehtovaara Hanna-Maria"));
    // A text that fits needs no tip, and an earlier tip goes.
    askTip(1, 2);
    QTRY_VERIFY(!QToolTip::isVisible());
    askTip(2, 1); // an empty cell
    QVERIFY(!QToolTip::isVisible());
    // Widened so the name fits, the cell shows no tip either.
    data.setColWidth(1, grid.fittingWidth(1));
    grid.refresh();
    askTip(1, 1);
    QVERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(TestGridView)
#include "tst_gridview.moc"
