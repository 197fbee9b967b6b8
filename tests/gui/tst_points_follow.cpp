// The points check follows every change of the table at once: a removed row and its undo, the
// cell being typed, Enter or Down on the last row; and "Laske pelot" asks about a sum that
// the rounds cannot give.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/TMessageForm.h"
#include "support/PageUiHelpers.h"
#include "support/RegisterDriver.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/XiButton.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tk;
using namespace tk::pageui;

namespace {

const char* const kRemoved = "Rivi poistettu. Ctrl+Z palauttaa sen.";

// Three players picked by double clicks, the date typed.
struct Evening {
    // Declared before the window, so that the window is destroyed first and its folder after it.
    TempDataDir data;
    std::unique_ptr<TForm1> w;

    Evening() {
        // Written before openMainWindow, because the rows double-clicked below are read from this
        // register. The third player has no club.
        data.write("pikapeli.dat",
                   registerFile({"Aapo Esimerkki,ABC,1700", "Bertta Esimerkki,QSK,1600",
                                 "Cecilia Malli,,1500"}));
        w = openMainWindow(data);
        for (int row = 1; row <= 3; ++row)
            doubleClickListRow(w->sg1, row);
        retype(w->paivays, "02.01.2027");
    }

    int points() const { return w->state().cols.colPoints; }
    QString label() const { return w->psumma->text(); }
    QString status() const { return w->findChild<QLabel*>("tilarivi")->text(); }
    std::string cell(int col, int row) const {
        return std::string(w->state().sg2Data.cell(col, row));
    }

    // Points typed cell by cell, the table left for the date field.
    void typePoints(const QStringList& all) {
        // Row 0 is the title row, so the first value goes to row 1. The last value may still be in
        // its editor after the loop; the click on the date field ends that edit.
        for (int r = 0; r < all.size(); ++r)
            typeIntoCell(w->sg2, points(), r + 1, all[r]);
        QTest::mouseClick(w->paivays, Qt::LeftButton);
    }
};

} // namespace

class PointsFollowTest : public QObject {
    Q_OBJECT
  private slots:
    void removingARowRunsTheCheckAndSaysHowToUndo_data();
    void removingARowRunsTheCheckAndSaysHowToUndo();
    void theSumCountsTheCellBeingTyped();
    void enterOrDownOnTheLastRowRunsTheCheck_data();
    void enterOrDownOnTheLastRowRunsTheCheck();
    void aSumTheRoundsCannotGiveIsAskedAbout_data();
    void aSumTheRoundsCannotGiveIsAskedAbout();
};

void PointsFollowTest::removingARowRunsTheCheckAndSaysHowToUndo_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Delete") << false;
    QTest::newRow("Poista") << true;
}

void PointsFollowTest::removingARowRunsTheCheckAndSaysHowToUndo() {
    QFETCH(bool, byMenu);
    Evening e;
    // Three players in one round play 3 * 2 / 2 = 3 games, and 1.5 + 1 + 0.5 gives the same 3, so
    // the label reads 3(3).
    e.typePoints({"1.5", "1", "0.5"});
    QCOMPARE(e.label(), QString("3(3)"));
    {
        // No answer is queued, because a right sum must not raise a question. The block ends the
        // script before the row is removed.
        ScriptedDialogs none;
        QTest::mouseClick(e.w->laske, Qt::LeftButton);
    }
    QVERIFY(e.w->ppelot->isEnabled());
    clickListRow(e.w->sg2, 3);
    if (byMenu)
        e.w->findChild<QAction*>("Poista1")->trigger();
    else
        QTest::keyClick(e.w->sg2, Qt::Key_Delete);
    // Two players left: 2.5 points where one game hands out 1.
    QCOMPARE(e.label(), QString("2.5(1)"));
    // With the row gone the calculated results no longer fit the table: it can be calculated
    // again, but the button that depends on the results is off.
    QVERIFY(e.w->laske->isEnabled());
    QVERIFY(!e.w->ppelot->isEnabled());
    QCOMPARE(e.status(), QString(kRemoved));
    saveShot(e.w.get(), "row-removed");
    // Undo must bring back the sum as well as the row, and take away the hint about undoing.
    QTest::keyClick(e.w->sg2, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.label(), QString("3(3)"));
    QCOMPARE(e.status(), QString());
}

void PointsFollowTest::theSumCountsTheCellBeingTyped() {
    Evening e;
    e.typePoints({"1.5", "1", ""});
    QCOMPARE(e.label(), QString("2.5(3)"));
    // The cell is still open and written with a decimal comma, yet the label already counts it:
    // 2.5 + 0.5 = 3.
    typeIntoCell(e.w->sg2, e.points(), 3, "0,5");
    QVERIFY(e.w->sg2->isEditing());
    QCOMPARE(e.label(), QString("3(3)"));
    // What the check would blank counts as nothing while it is typed.
    QTest::keyClicks(e.w->sg2->editor(), "-");
    QCOMPARE(e.label(), QString("2.5(3)"));
    // While the editor is open the cell holds the raw text, comma and all. Rewriting or blanking
    // it is left to the check that runs when the cell is left.
    QCOMPARE(e.cell(e.points(), 3), std::string("0,5-"));
}

void PointsFollowTest::enterOrDownOnTheLastRowRunsTheCheck_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Down") << int(Qt::Key_Down);
}

void PointsFollowTest::enterOrDownOnTheLastRowRunsTheCheck() {
    QFETCH(int, key);
    Evening e;
    e.typePoints({"1.5", "1", ""});
    // An empty points cell keeps the calculation off, so finding the button on at the end shows
    // that the key press ran the check.
    QVERIFY(!e.w->laske->isEnabled());
    typeIntoCell(e.w->sg2, e.points(), 3, "0,5");
    // There is no row below to move to, but the key must still end the edit. The check then
    // rewrites "0,5" as "0.5".
    QTest::keyClick(e.w->sg2->editor(), Qt::Key(key));
    QVERIFY(!e.w->sg2->isEditing());
    QCOMPARE(e.cell(e.points(), 3), std::string("0.5"));
    QVERIFY(e.w->laske->isEnabled());
    QCOMPARE(e.label(), QString("3(3)"));
}

// The rounds give 3 points. 2 + 1 + 0.5 = 3.5 is too many and 1 + 0.5 + 0 = 1.5 too few, and both
// raise the question. The answer 0 in the first row is a filler, as nothing is asked there.
void PointsFollowTest::aSumTheRoundsCannotGiveIsAskedAbout_data() {
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QString>("question"); // empty: none
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("calculated");
    const QString tooMany = QString::fromLatin1(
        "Pisteiden summa on 3.5, mutta kierrokset jakavat 3 pistett\xE4.\r\rLasketaanko silti?");
    QTest::newRow("sum right") << QStringList{"2", "1", "0"} << QString() << 0 << true;
    QTest::newRow("too many, Yes") << QStringList{"2", "1", "0.5"} << tooMany << int(mrYes) << true;
    QTest::newRow("too many, No") << QStringList{"2", "1", "0.5"} << tooMany << int(mrNo) << false;
    QTest::newRow("too few, No")
        << QStringList{"1", "0.5", "0"}
        << QString::fromLatin1("Pisteiden summa on 1.5, mutta kierrokset jakavat 3 pistett\xE4."
                               "\r\rLasketaanko silti?")
        << int(mrNo) << false;
}

void PointsFollowTest::aSumTheRoundsCannotGiveIsAskedAbout() {
    QFETCH(QStringList, points);
    QFETCH(QString, question);
    QFETCH(int, answer);
    QFETCH(bool, calculated);
    Evening e;
    e.typePoints(points);
    // A wrong sum does not turn the button off; the question comes after the click.
    QVERIFY(e.w->laske->isEnabled());
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // Queued only when a question is due, so that the case with the right sum runs without an
    // answer waiting.
    if (!question.isEmpty())
        dialogs.answer(answer);
    QTest::mouseClick(e.w->laske, Qt::LeftButton);
    if (question.isEmpty()) {
        QVERIFY(dialogs.requests().empty());
    } else {
        QCOMPARE(dialogs.requests().size(), std::size_t(1));
        QCOMPARE(dialogs.last().text, question.toLatin1().toStdString());
        QCOMPARE(dialogs.last().dlgType, mtConfirmation);
        QCOMPARE(dialogs.last().buttons, mbYesNo);
    }
    // The new rating is empty until the calculation has run, so a filled cell in row 1 tells
    // whether it went ahead.
    QCOMPARE(!e.cell(e.w->state().cols.colNewPelo, 1).empty(), calculated);
    QCOMPARE(e.w->ppelot->isEnabled(), calculated);
}

QTEST_MAIN(PointsFollowTest)
#include "tst_points_follow.moc"
