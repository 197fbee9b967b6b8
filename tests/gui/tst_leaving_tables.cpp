// Leaving the results table or the series table with the hand's own timing: a click whose
// press and release arrive together still finds the table's exit done (the editor committed,
// the points checked), the parking column never takes typing, and a series of twenty legs
// can be walked through from the keyboard to its last column.
#include "support/SeriesWindow.h"

#include <QScrollBar>
#include <QTest>

using namespace tk;

namespace {

// Column indices of the results table that every page and test relies on.
constexpr int kColPlayer = 1;
constexpr int kColPoints = 4;
constexpr int kColOldPelo = 5;
constexpr int kColNewPelo = 6;

template <class T> T* child(QWidget* w, const char* name) {
    T* found = w->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Press and release straight after each other, with no event processing between them.
void tap(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
}

void clickCell(GridView* grid, int col, int row) {
    grid->scrollToCell(col, row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(col, row).center());
}

// Types into the current cell: the first key opens the editor, which takes the rest.
void typeHere(GridView* grid, const QString& text) {
    typeText(grid, text.left(1));
    typeText(grid->editor(), text.mid(1));
}

void putPlayers(GridView* sg2, const std::vector<std::pair<const char*, const char*>>& players) {
    StringGrid& g = sg2->grid();
    g.setRowCount(static_cast<int>(players.size()) + 1);
    for (int r = 1; r < g.rowCount(); ++r) {
        g.setCell(kColPlayer, r, players[r - 1].first);
        g.setCell(kColOldPelo, r, players[r - 1].second);
    }
    sg2->refresh();
}

bool fullyInView(GridView* grid, int col, int row) {
    const QRect r = grid->cellRect(col, row);
    return !r.isEmpty() && r.left() >= 0 && r.right() < grid->viewport()->width() &&
           r.bottom() < grid->viewport()->height();
}

} // namespace

class LeavingTablesTest : public QObject {
    Q_OBJECT
  private slots:
    void updateIsEnabledAfterEveryCalculation_data();
    void updateIsEnabledAfterEveryCalculation();
    void seriesParkingColumnTakesNoTyping_data();
    void seriesParkingColumnTakesNoTyping();
    void twentyLegsReachTheirLastColumnByKeyboard();
};

// The last points are still in the open editor when "Laske pelot" is tapped. Either the
// button is enabled only by the check that leaving the table runs (a cell that was empty),
// or the editor holds a text that only the check turns into a number.
void LeavingTablesTest::updateIsEnabledAfterEveryCalculation_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("retyped"); // the cell held points before
    QTest::addColumn<QString>("stored");
    QTest::newRow("last empty cell, 0.5") << "0.5" << false << "0.5";
    QTest::newRow("last empty cell, 0,5") << "0,5" << false << "0.5";
    QTest::newRow("retyped, 0,5") << "0,5" << true << "0.5";
    QTest::newRow("retyped, one half sign") << QString::fromUtf8("\xC2\xBD") << true << "0.5";
}

void LeavingTablesTest::updateIsEnabledAfterEveryCalculation() {
    QFETCH(QString, typed);
    QFETCH(bool, retyped);
    QFETCH(QString, stored);
    TempDataDir data;
    auto w = openMainWindow(data);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    auto* sg2 = child<GridView>(w.get(), "sg2");
    auto* laske = child<XiButton>(w.get(), "laske");
    auto* ppelot = child<XiButton>(w.get(), "ppelot");
    auto* paivays = child<QLineEdit>(w.get(), "paivays");
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    QTest::mouseClick(paivays, Qt::LeftButton);
    QTest::keyClicks(paivays, "05.03.2010");
    putPlayers(sg2, {{"Aapo", "1600"}, {"Bertta", "1500"}, {"Cecilia", "1700"}});
    clickCell(sg2, kColPoints, 1);
    typeHere(sg2, "1.5");
    clickCell(sg2, kColPoints, 2);
    typeHere(sg2, "1");
    if (retyped) {
        clickCell(sg2, kColPoints, 3);
        typeHere(sg2, "0.5");
        QTest::mouseClick(paivays, Qt::LeftButton); // leaves the table: all points checked
        QVERIFY(laske->isEnabled());
    }
    clickCell(sg2, kColPoints, 3);
    typeHere(sg2, typed);
    QVERIFY(sg2->isEditing());
    QCOMPARE(laske->isEnabled(), retyped);

    tap(laske);

    QVERIFY2(dialogs.requests().empty(),
             dialogs.requests().empty() ? "" : describe(dialogs.requests()[0]).c_str());
    QVERIFY(ppelot->isEnabled());
    QVERIFY(!sg2->isEditing());
    const StringGrid& g = sg2->grid();
    int found = 0;
    for (int r = 1; r < g.rowCount(); ++r) {
        QVERIFY(!g.cell(kColNewPelo, r).empty());
        if (g.cell(kColPlayer, r) == "Cecilia") {
            QCOMPARE(QString::fromStdString(std::string(g.cell(kColPoints, r))), stored);
            ++found;
        }
    }
    QCOMPARE(found, 1);
    QCoreApplication::processEvents(); // nothing left to run later takes the button away
    QVERIFY(ppelot->isEnabled());
}

// After "OK" of the create panel, or after a series page is opened, the focus stays in the
// table where the window leaves it; editing was last switched on in a "Sija" cell.
void LeavingTablesTest::seriesParkingColumnTakesNoTyping_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F2") << int(Qt::Key_F2);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("typing") << int(Qt::Key_7);
}

void LeavingTablesTest::seriesParkingColumnTakesNoTyping() {
    QFETCH(int, key);
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    w5->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w5.get()));
    createInPanel(*w5, "8", "4");
    const int place = w5->series.seriesColPlace;
    clickCell(w5->sg5, place, 1);
    QVERIFY(w5->sg5->editingEnabled());
    createInPanel(*w5, "8", "4");
    w5->sg5->setFocus();
    const int parking = w5->series.seriesColParking;
    QCOMPARE(w5->series.sg5.col(), parking);

    QTest::keyClick(w5->sg5, Qt::Key(key));

    QVERIFY(!w5->sg5->isEditing());
    QCOMPARE(cell(*w5, parking, 1), std::string());
    QVERIFY(dialogs.requests().empty());
}

void LeavingTablesTest::twentyLegsReachTheirLastColumnByKeyboard() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    w5->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w5.get()));
    createInPanel(*w5, "20", "20");
    GridView* sg5 = w5->sg5;
    StringGrid& g = w5->series.sg5;
    QCOMPARE(g.colCount(), 39);
    for (int leg = 1; leg <= 20; ++leg)
        g.setCell(leg + 8, 0, std::to_string(leg) + ".1.");
    g.setCell(1, 1, "Aapo");
    sg5->refresh();
    QTRY_VERIFY(sg5->horizontalScrollBar()->isVisible());

    clickCell(sg5, 1, 1);
    std::vector<int> reached{g.col()};
    for (int k = 0; k < 60 && g.col() != w5->series.seriesColPlace; ++k) {
        QTest::keyClick(sg5, Qt::Key_Right);
        QVERIFY2(fullyInView(sg5, g.col(), 1), QByteArray::number(g.col()));
        reached.push_back(g.col());
    }
    // Every shown column was the cursor's, in order, and nothing hidden ever was.
    std::vector<int> shown;
    for (int c = 1; c < g.colCount(); ++c)
        if (g.colWidth(c) > 0)
            shown.push_back(c);
    QCOMPARE(reached, shown);
    QTest::keyClick(sg5, Qt::Key_Right); // "Sija" is the last: the cursor stays
    QCOMPARE(g.col(), w5->series.seriesColPlace);

    typeHere(sg5, "1.");
    QTest::keyClick(sg5->editor(), Qt::Key_Return);
    QCOMPARE(cell(*w5, w5->series.seriesColPlace, 1), std::string("1."));
    QVERIFY(sg5->horizontalScrollBar()->value() > 0);
    saveShot(w5.get(), "series-20-legs-scrolled-right");

    QTest::keyClick(sg5, Qt::Key_Home);
    QCOMPARE(g.col(), 1);
    QCOMPARE(sg5->horizontalScrollBar()->value(), 0);
    QVERIFY(dialogs.requests().empty());
}

QTEST_MAIN(LeavingTablesTest)
#include "tst_leaving_tables.moc"
