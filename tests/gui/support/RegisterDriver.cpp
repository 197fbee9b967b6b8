/*
 * Drives the widgets with synthetic Qt mouse and key events, so the tests go through the same
 * handlers as a user's input. Clicks on a grid take their point from centreOf, which ends the run
 * when the cell cannot be seen. Typing goes through typeText, whether the target is a grid, its
 * open cell editor or a plain edit.
 */
#include "support/RegisterDriver.h"

#include "app/Unit1.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"

#include <QLineEdit>
#include <QTest>

namespace tk {

namespace {

// The scroll comes first, because the cell's rectangle depends on which rows are in view.
QPoint centreOf(GridView* grid, int col, int row) {
    grid->scrollToRow(row);
    const QRect r = grid->cellRect(col, row);
    if (r.isEmpty())
        qFatal("cell %d,%d is not on screen", col, row);
    return r.center();
}

} // namespace

void typeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(widget, ch.toLatin1());
            continue;
        }
        // Letters beyond ASCII come as the key of their capital with the typed text.
        const auto key = static_cast<Qt::Key>(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(ch), Qt::NoModifier);
    }
}

void clickListRow(GridView* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, 0, row));
}

void doubleClickListRow(GridView* list, int row) {
    const QPoint at = centreOf(list, 0, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void typeIntoCell(GridView* grid, int col, int row, const QString& text) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(grid, col, row));
    if (text.isEmpty())
        return;
    // The editor exists only after the first key: for "15.5" the grid gets "1" and the editor gets
    // "5.5".
    typeText(grid, text.left(1));
    if (!grid->isEditing())
        qFatal("cell %d,%d did not open its editor", col, row);
    typeText(grid->editor(), text.mid(1));
}

void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

QString listNames(const TForm1& w, bool active) {
    const StringGrid& list = active ? w.state().sg1Data : w.state().sg3Data;
    std::string names;
    for (int r = 1; r < list.rowCount(); ++r) {
        // The separator goes before every row but the first, so an empty row still shows, as in
        // "A||B".
        if (r > 1)
            names += "|";
        names += list.cell(0, r);
    }
    return toQ(names);
}

} // namespace tk
