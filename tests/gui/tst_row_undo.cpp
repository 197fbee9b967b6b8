// A removed row of the results table comes back: Ctrl+Z and the popup entry "Kumoa poisto"
// restore the most recently removed row with all its cells at its old place, one at a time.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "support/PageUiHelpers.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/MenuKeys.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace tk;
using namespace tk::pageui;

namespace {

using Rows = std::vector<std::string>;

GridView* table(QWidget& w) {
    auto* g = w.findChild<GridView*>("sg2");
    if (!g)
        qFatal("no sg2");
    return g;
}

// Every cell of every data row, so that a restored row is seen whole.
Rows rows(QWidget& w) {
    const StringGrid& g = table(w)->grid();
    Rows out;
    for (int r = 1; r < g.rowCount(); ++r) {
        std::string row;
        for (int c = 0; c < g.colCount(); ++c)
            row += std::string(g.cell(c, r)) + "|";
        out.push_back(row);
    }
    return out;
}

// Clicks a cell of "Pelaaja" (not editable) so the cursor stands in that row.
void clickRow(QWidget& w, int row) {
    GridView* g = table(w);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, row).center());
}

// A table of four players read from a page, so every column holds something.
std::unique_ptr<TForm1> fourPlayers(const TempDataDir& data) {
    auto w = openMainWindow(data);
    putResults(*w, {{"Aapo", "ABC", "A", "3", "1700", "1710", "+10", "", "1."},
                    {"Bertta", "QSK", "A", "2", "1600", "1605", "+5", "", "2."},
                    {"Cecilia", "", "B", "1", "1500", "1495", "-5", "", "3."},
                    {"Daavid", "OSY", "B", "0", "1400", "1390", "-10", "", "4."}});
    table(*w)->refresh();
    return w;
}

QAction* popupEntry(QWidget& w, const char* name) {
    auto* a = w.findChild<QAction*>(name);
    if (!a)
        qFatal("no action %s", name);
    return a;
}

} // namespace

class RowUndoTest : public QObject {
    Q_OBJECT
  private slots:
    void ctrlZBringsRowsBackNewestFirst();
    void popupEntryFollowsPoistaAndUndoesTheSame();
    void theOnlyRowComesBackIntoItsBlankRow();
    void ctrlZWhileEditingIsTheEditorsOwn();
};

void RowUndoTest::ctrlZBringsRowsBackNewestFirst() {
    TempDataDir data;
    auto w = fourPlayers(data);
    const Rows before = rows(*w);
    GridView* g = table(*w);
    clickRow(*w, 2);
    QTest::keyClick(g, Qt::Key_Delete); // Bertta
    clickRow(*w, 3);
    QTest::keyClick(g, Qt::Key_Delete); // Daavid
    QCOMPARE(rows(*w), (Rows{before[0], before[2]}));

    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rows(*w), (Rows{before[0], before[2], before[3]}));
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rows(*w), before);
    // Nothing more to bring back.
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rows(*w), before);
}

void RowUndoTest::popupEntryFollowsPoistaAndUndoesTheSame() {
    TempDataDir data;
    auto w = fourPlayers(data);
    const Rows before = rows(*w);
    QAction* poista = popupEntry(*w, "Poista1");
    QAction* kumoa = popupEntry(*w, "Kumoapoisto1");
    QCOMPARE(withoutUnderline(kumoa->text()), QString("Kumoa poisto"));
    auto* popup = w->findChild<QMenu*>("PopupMenu1");
    QVERIFY(popup);
    const QList<QAction*> entries = popup->actions();
    QCOMPARE(entries.indexOf(kumoa), entries.indexOf(poista) + 1);
    QVERIFY(!kumoa->isEnabled());
    clickRow(*w, 1);
    poista->trigger();
    QVERIFY(kumoa->isEnabled());
    QCOMPARE(rows(*w), (Rows{before[1], before[2], before[3]}));
    kumoa->trigger();
    QCOMPARE(rows(*w), before);
    QVERIFY(!kumoa->isEnabled());
}

void RowUndoTest::theOnlyRowComesBackIntoItsBlankRow() {
    TempDataDir data;
    auto w = openMainWindow(data);
    putResults(*w, {{"Aapo", "ABC", "A", "3", "1700", "1710", "+10", "", "1."}});
    const Rows before = rows(*w);
    GridView* g = table(*w);
    clickRow(*w, 1);
    QTest::keyClick(g, Qt::Key_Delete);
    QCOMPARE(g->grid().rowCount(), 2);
    QCOMPARE(g->grid().cell(1, 1), std::string());
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rows(*w), before);
}

void RowUndoTest::ctrlZWhileEditingIsTheEditorsOwn() {
    TempDataDir data;
    auto w = fourPlayers(data);
    GridView* g = table(*w);
    clickRow(*w, 4);
    QTest::keyClick(g, Qt::Key_Delete); // Daavid
    const Rows after = rows(*w);
    // Typing into "Pisteet" of row 1, then Ctrl+Z in the editor: no row comes back.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(4, 1).center());
    QTest::keyClicks(g, "5");
    QVERIFY(g->isEditing());
    QTest::keyClick(g->editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(int(g->grid().rowCount()), 4);
    QTest::keyClick(g->editor(), Qt::Key_Escape);
    QCOMPARE(rows(*w), after);
}

QTEST_MAIN(RowUndoTest)
#include "tst_row_undo.moc"
