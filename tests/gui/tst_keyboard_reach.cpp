// Keys that reach what a mouse reaches: Tab into the results table lands on a cell to type
// into, the menus open by Alt+letter and by F10, Esc closes the history window.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "register/ui/RatingHistoryWindow.h"
#include "support/RegisterDriver.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/MenuKeys.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>

using namespace tk;

namespace {

std::unique_ptr<TForm1> activeWindow(const TempDataDir& data) {
    auto w = openMainWindow(data);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("main window not active");
    return w;
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : QApplication::activeWindow(), Qt::Key(key), modifiers);
}

// The open menu's title as the bar shows it, without its underline mark.
QString openMenuTitle() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu ? withoutUnderline(menu->title()) : QString("(none)");
}

void closeMenus() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace

class KeyboardReachTest : public QObject {
    Q_OBJECT
  private slots:
    void tabIntoTableTypesIntoFirstPoints();
    void tabIntoEmptyTableLandsOnAVisibleCell();
    void everyMenuCommandHasItsOwnLetter();
    void altLetterAndF10OpenTheMenus();
    void escapeClosesTheHistoryWindow();
};

void KeyboardReachTest::tabIntoTableTypesIntoFirstPoints() {
    TempDataDir data;
    data.write("pikapeli.dat", "A:Aapo,ABC,1700\r\nA:Bertta,QSK,1600\r\n");
    auto w = activeWindow(data);
    doubleClickListRow(w->sg1, 1);
    doubleClickListRow(w->sg1, 2);
    const ColumnMap& cols = w->state().cols;
    StringGrid& g = w->state().sg2Data;
    QCOMPARE(toQ(g.cell(cols.colPlayer, 2)), QString("Bertta"));
    w->sg1->setFocus(Qt::OtherFocusReason);
    QCOMPARE(g.col(), cols.colParking); // the cursor waits out of sight while the table is left

    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->sg2));
    QCOMPARE(g.col(), cols.colPoints);
    QCOMPARE(g.row(), 1);
    QVERIFY(w->sg2->grid().colWidth(g.col()) > 0);
    // The first key is the first character of the points, not lost on the way in.
    press(Qt::Key_3);
    press(Qt::Key_Period);
    press(Qt::Key_5);
    press(Qt::Key_Return);
    QCOMPARE(toQ(g.cell(cols.colPoints, 1)), QString("3.5"));
    saveShot(w.get(), "tab-into-table");

    // Shift+Tab back from the first bottom button comes in the same way.
    w->XiButton1->setFocus(Qt::OtherFocusReason);
    QCOMPARE(g.col(), cols.colParking);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->sg2));
    QCOMPARE(g.col(), cols.colPoints);
}

void KeyboardReachTest::tabIntoEmptyTableLandsOnAVisibleCell() {
    TempDataDir data;
    auto w = activeWindow(data);
    const ColumnMap& cols = w->state().cols;
    StringGrid& g = w->state().sg2Data;
    w->sg1->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->sg2));
    QCOMPARE(g.col(), cols.colPlayer);
    QVERIFY(g.colWidth(g.col()) > 0);
    // Nothing to type into there: a key changes nothing.
    press(Qt::Key_7);
    QCOMPARE(toQ(g.cell(cols.colPoints, 1)), QString());
    QCOMPARE(toQ(g.cell(cols.colPlayer, 1)), QString());
}

void KeyboardReachTest::everyMenuCommandHasItsOwnLetter() {
    TempDataDir data;
    auto w = openMainWindow(data);
    auto letterOf = [](const QString& text) {
        const qsizetype at = text.indexOf('&');
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
    };
    QList<QList<QAction*>> groups{w->menuBar()->actions()};
    for (QAction* title : w->menuBar()->actions())
        groups << title->menu()->actions();
    for (QAction* a : w->Tiedosto1->actions())
        if (a->menu())
            groups << a->menu()->actions();
    for (const QList<QAction*>& group : groups) {
        QSet<QChar> seen;
        for (QAction* a : group) {
            if (a->isSeparator() || a->text().isEmpty())
                continue;
            const QChar letter = letterOf(a->text());
            QVERIFY2(!letter.isNull(), qPrintable(a->text()));
            QVERIFY2(!seen.contains(letter), qPrintable(a->text()));
            seen.insert(letter);
        }
    }
    QCOMPARE(withoutUnderline(w->lopeta1->text()), QString("Lopeta"));
    // A title's own first letter where no sibling before it took it.
    QCOMPARE(w->menuBar()->actions()[0]->text(), QString("&Tiedosto"));
}

void KeyboardReachTest::altLetterAndF10OpenTheMenus() {
    TempDataDir data;
    data.write("pikapeli.dat", "A:Aapo,ABC,1700\r\n");
    auto w = activeWindow(data);
    w->sg1->setFocus();
    const QList<QAction*> titles = w->menuBar()->actions();
    QVERIFY(titles.size() >= 2);
    for (QAction* title : titles) {
        const QString text = title->text();
        const QChar letter = text[text.indexOf('&') + 1].toUpper();
        press(Qt::Key_A + (letter.unicode() - 'A'), Qt::AltModifier);
        QTRY_COMPARE(openMenuTitle(), withoutUnderline(text));
        closeMenus();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    press(Qt::Key_F10);
    QTRY_COMPARE(openMenuTitle(), QString("Tiedosto"));
    // Inside the open menu a command's letter runs it: "Lopeta" asks nothing on a saved
    // register and closes the window.
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    const QString quit = w->lopeta1->text();
    const QChar letter = quit[quit.indexOf('&') + 1].toUpper();
    QTest::keyClick(QApplication::activePopupWidget(),
                    Qt::Key(Qt::Key_A + (letter.unicode() - 'A')));
    QTRY_VERIFY(!w->isVisible());
    QCOMPARE(dialogs.unexpected().size(), std::size_t(0));
}

void KeyboardReachTest::escapeClosesTheHistoryWindow() {
    TempDataDir data;
    data.write("pikapeli.log", "");
    RatingHistoryWindow history;
    QVERIFY(history.openFor(data.file("pikapeli.log"), ""));
    history.show();
    history.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&history));
    QWidget* inside = QApplication::focusWidget();
    QVERIFY(inside && history.isAncestorOf(inside));
    QTest::keyClick(inside, Qt::Key_Escape);
    QTRY_VERIFY(!history.isVisible());
}

QTEST_MAIN(KeyboardReachTest)
#include "tst_keyboard_reach.moc"
