// The line at the bottom of the main window: a refused points cell and a refused date say what
// was typed and what is taken, and every save says where its file went.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/SaveNotice.h"
#include "support/RegisterDriver.h"
#include "support/WindowFixture.h"
#include "tournament/TournamentDate.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tk;

namespace {

// Both tests' rows depend on the order here: Aapo is taken from row 1 of sg1 and Bertta from row
// 2, so Bertta ends up on row 2 of the table. The caller keeps data declared before the window, so
// the window is destroyed first and the folder after it.
std::unique_ptr<TForm1> withTwoPlayers(const TempDataDir& data) {
    data.write("pikapeli.dat", "A:Aapo,ABC,1700\r\nA:Bertta,QSK,1600\r\n");
    auto w = openMainWindow(data);
    w->activateWindow();
    // A window that does not become active gives a warning only, and the test goes on.
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("main window not active");
    doubleClickListRow(w->sg1, 1);
    doubleClickListRow(w->sg1, 2);
    return w;
}

QString line(const TForm1& w) {
    return w.tilarivi->text();
}

} // namespace

class StatusLineTest : public QObject {
    Q_OBJECT
  private slots:
    void refusedPointsSayWhy_data();
    void refusedPointsSayWhy();
    void refusedDateSaysTheForm();
    void pageSaveIsConfirmed();
    void csvExportIsConfirmed();
};

void StatusLineTest::refusedPointsSayWhy_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const QString why = " ei kelpaa: anna kokonaisluku tai puolikas, esim. 2 tai 2.5";
    // The form is judged, not the value: "2.0" is refused though it equals the whole number 2. The
    // player's name comes first in the text, then what was typed.
    QTest::newRow("a whole number with a decimal") << "2.0"
                                                   << "Bertta: 2.0" + why;
    QTest::newRow("a third") << "1.3"
                             << "Bertta: 1.3" + why;
    QTest::newRow("not a number") << "x"
                                  << "Bertta: x" + why;
    // An empty text stands for an accepted value. A decimal comma is taken here, while the
    // message's own example has a point.
    QTest::newRow("accepted: a half") << "2,5" << QString();
    QTest::newRow("accepted: whole") << "3" << QString();
}

void StatusLineTest::refusedPointsSayWhy() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TempDataDir data;
    auto w = withTwoPlayers(data);
    const int points = w->state().cols.colPoints;
    typeIntoCell(w->sg2, points, 2, typed);
    // Return goes to the cell's editor and ends the edit, which is when the value is judged.
    QTest::keyClick(w->sg2->editor(), Qt::Key_Return);
    QCOMPARE(line(*w), shown);
    if (!shown.isEmpty()) {
        QCOMPARE(toQ(w->state().sg2Data.cell(points, 2)), QString()); // blanked, as always
        saveShot(w.get(), "refused-points");
    }
}

// The day and month lack their leading zeros. The answer has to be queued before Tab, because
// leaving the field brings up the message. The refusal is told twice: in that one dialog and on
// the status line, which also repeats the typed date.
void StatusLineTest::refusedDateSaysTheForm() {
    TempDataDir data;
    auto w = withTwoPlayers(data);
    ScriptedDialogs dialogs;
    dialogs.answer(mrOk);
    w->paivays->setFocus();
    retype(w->paivays, "2.1.2027");
    QTest::keyClick(w->paivays, Qt::Key_Tab);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().text, std::string(kDateMessage));
    QCOMPARE(line(*w), QString::fromUtf8("2.1.2027 ei kelpaa: anna päivämäärä muodossa "
                                         "pp.kk.vvvv, esim. 02.01.2027"));
}

void StatusLineTest::pageSaveIsConfirmed() {
    TempDataDir data;
    auto w = withTwoPlayers(data);
    w->paivays->setText("02.01.2027");
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    // The path must be chosen before the click, as the file dialog is asked for while the click is
    // handled.
    const std::string path = data.file("syys.html");
    files.choose(path);
    QTest::mouseClick(w->XiButton8, Qt::LeftButton);
    QVERIFY(data.exists("syys.html"));
    // The folder as the system writes it: with \ on Windows.
    const QString folder = QDir::toNativeSeparators(QString::fromStdString(data.path()).chopped(1));
    QCOMPARE(line(*w), "Tallennettu: syys.html (" + folder + ")");
    // The text was spelled out in full just above, so this ties savedNotice to it and lets the csv
    // test compare with savedNotice alone.
    QCOMPARE(savedNotice(path), line(*w));

    // A cancelled save says nothing new.
    w->tilarivi->clear();
    // The line was emptied first: otherwise the earlier notice would still stand there, and an
    // unchanged line could not be told from a repeated one.
    files.cancel();
    QTest::mouseClick(w->XiButton8, Qt::LeftButton);
    QCOMPARE(line(*w), QString());
}

void StatusLineTest::csvExportIsConfirmed() {
    TempDataDir data;
    auto w = withTwoPlayers(data);
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    const std::string path = data.file("tulokset.csv");
    files.choose(path);
    w->findChild<QAction*>("VieTulokset1")->trigger();
    QVERIFY(data.exists("tulokset.csv"));
    QCOMPARE(line(*w), savedNotice(path));
    // The literal start is checked besides savedNotice, so that a wrong text in the helper cannot
    // agree with itself.
    QVERIFY(line(*w).startsWith("Tallennettu: tulokset.csv ("));
    // Proposed among the director's files, not in the hidden data folder.
    QCOMPARE(files.requests().back().startFolder, data.userFiles());
}

QTEST_MAIN(StatusLineTest)
#include "tst_status_line.moc"
