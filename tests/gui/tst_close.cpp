// Closing the real main window: which questions come, and that a wanted save that does not
// happen keeps the window open with its work.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "support/PageUiHelpers.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/XiButton.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace tk;
using namespace tk::pageui;

namespace {

const char* const kListQuestion = "Pelaajalistaa ei ole tallennettu!\r\rTallennetaanko?";
const char* const kTableQuestion = "Taulukkoa ei ole tallennettu!\r\rTallennetaanko?";
const char* const kDateMessage =
    "Aseta p\xE4iv\xE4m\xE4\xE4r\xE4 oikein (p\xE4iv\xE4.kuukausi.vuosi)";

const char* const kRegister = "Aapo Esimerkki,ABC,1700";

// Picks the first active player into the results table with a double click.
void pickFirstPlayer(TForm1& w) {
    const QRect cell = w.sg1->cellRect(0, 1);
    QTest::mouseDClick(w.sg1->viewport(), Qt::LeftButton, {}, cell.center());
}

// Gives the messages in the order they came, so a single comparison checks their number, order and
// wording.
std::vector<std::string> texts(const ScriptedDialogs& dialogs) {
    std::vector<std::string> out;
    for (const DialogRequest& r : dialogs.requests())
        out.push_back(r.text);
    return out;
}

using Texts = std::vector<std::string>;

} // namespace

class CloseTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanStartWithTheFileAsksNothing();
    void startWithoutTheFileAsksOnlyAboutTheList();
    void afterAPickOnlyTheTableIsAskedAndCancelKeepsRunning();
    void listQuestionComesFirstAndCancelStopsAtOnce();
    void yesWithAnInvalidDateKeepsTheWindowOpen();
    void yesWithACancelledDialogKeepsTheWindowOpen();
    void yesThatSavesBothClosesTheWindow();
    void yesToAListThatCannotBeWrittenKeepsTheWindowOpen();
};

void CloseTest::cleanStartWithTheFileAsksNothing() {
    TempDataDir data;
    data.write("pikapeli.dat", registerFile({kRegister}));
    auto w = openMainWindow(data);
    // With Record, a question that has no queued answer ends up in requests(), where the check for
    // an empty list finds it.
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    w->lopeta1->trigger();
    QVERIFY(dialogs.requests().empty());
    QVERIFY(!w->isVisible());
}

void CloseTest::startWithoutTheFileAsksOnlyAboutTheList() {
    // Each answer gets a fresh folder and window, since a yes creates the file and would spoil the
    // start without one.
    for (int answer : {mrNo, mrYes}) {
        TempDataDir data;
        auto w = openMainWindow(data);
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        dialogs.answer(answer);
        QVERIFY(w->close());
        // A list that has no file counts as unsaved from the start, while the untouched table does
        // not, so one question comes.
        QCOMPARE(texts(dialogs), Texts{kListQuestion});
        QCOMPARE(dialogs.last().dlgType, mtConfirmation);
        QCOMPARE(dialogs.last().buttons, mbYesNoCancel);
        QVERIFY(!w->isVisible());
        // Yes creates the register file.
        QCOMPARE(data.exists("pikapeli.dat"), answer == mrYes);
    }
}

void CloseTest::afterAPickOnlyTheTableIsAskedAndCancelKeepsRunning() {
    TempDataDir data;
    data.write("pikapeli.dat", registerFile({kRegister}));
    auto w = openMainWindow(data);
    pickFirstPlayer(*w);
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colPlayer, 1), std::string("Aapo Esimerkki"));
    QVERIFY(!w->state().TableSaved);
    {
        // This script lives only in the inner block, so the next one starts with an empty record
        // of its own.
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        dialogs.answer(mrCancel);
        QVERIFY(!w->close());
        QCOMPARE(texts(dialogs), Texts{kTableQuestion});
        QCOMPARE(dialogs.last().buttons, mbYesNoCancel);
    }
    QVERIFY(w->isVisible());
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colPlayer, 1), std::string("Aapo Esimerkki"));
    // No closes without saving.
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // The cancel left the table unsaved, so the same question comes a second time.
    dialogs.answer(mrNo);
    QVERIFY(w->close());
    QCOMPARE(texts(dialogs), Texts{kTableQuestion});
}

void CloseTest::listQuestionComesFirstAndCancelStopsAtOnce() {
    TempDataDir data;
    data.write("pikapeli.dat", registerFile({kRegister, "Bertta Esimerkki,QSK,1600"}));
    auto w = openMainWindow(data);
    pickFirstPlayer(*w);
    // Moving a player to the passive list changes the register.
    w->sg1->selectCell(0, 2);
    QTest::mouseClick(w->XiButton4, Qt::LeftButton);
    QVERIFY(!w->state().PlayerListSaved);
    QVERIFY(!w->state().TableSaved);
    const std::string before = data.read("pikapeli.dat");
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // One answer is enough: both the list and the table are unsaved, but a cancel at the first
    // question keeps the second from being asked.
    dialogs.answer(mrCancel);
    w->lopeta1->trigger();
    QCOMPARE(texts(dialogs), Texts{kListQuestion});
    QVERIFY(w->isVisible());
    QCOMPARE(data.read("pikapeli.dat"), before);
}

void CloseTest::yesWithAnInvalidDateKeepsTheWindowOpen() {
    TempDataDir data;
    data.write("pikapeli.dat", registerFile({kRegister}));
    auto w = openMainWindow(data);
    pickFirstPlayer(*w);
    // Day and month without leading zeros are refused; the tests that get as far as the file
    // dialog write 01.01.2026.
    w->paivays->setText("1.1.2026");
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    dialogs.answer(mrYes).answer(mrOk);
    ScriptedFileDialogs files;
    // Queued but expected to stay unused: the date is checked before a file name is asked for, so
    // no file dialog may open.
    files.cancel();
    QVERIFY(!w->close());
    QCOMPARE(texts(dialogs), (Texts{kTableQuestion, kDateMessage}));
    QVERIFY(files.requests().empty());
    QVERIFY(w->isVisible());
    QVERIFY(!w->state().TableSaved);
}

void CloseTest::yesWithACancelledDialogKeepsTheWindowOpen() {
    TempDataDir data;
    data.write("pikapeli.dat", registerFile({kRegister}));
    auto w = openMainWindow(data);
    pickFirstPlayer(*w);
    // A valid date lets the save reach the file dialog, so this time the cancel there is what
    // stops it.
    w->paivays->setText("01.01.2026");
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    dialogs.answer(mrYes);
    ScriptedFileDialogs files;
    files.cancel();
    // A cancelled file dialog counts as a save that did not happen, so close() is refused without
    // a further message.
    QVERIFY(!w->close());
    QCOMPARE(texts(dialogs), Texts{kTableQuestion});
    QCOMPARE(files.requests().size(), std::size_t(1));
    QVERIFY(w->isVisible());
}

void CloseTest::yesThatSavesBothClosesTheWindow() {
    TempDataDir data;
    data.write("pikapeli.dat", registerFile({kRegister, "Bertta Esimerkki,QSK,1600"}));
    auto w = openMainWindow(data);
    pickFirstPlayer(*w);
    w->sg1->selectCell(0, 2);
    QTest::mouseClick(w->XiButton4, Qt::LeftButton);
    w->paivays->setText("01.01.2026");
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // The first yes saves the list and the second the table, in the order in which the questions
    // come.
    dialogs.answer(mrYes).answer(mrYes);
    ScriptedFileDialogs files;
    files.choose(data.file("ilta.html"));
    QVERIFY(w->close());
    QCOMPARE(texts(dialogs), (Texts{kListQuestion, kTableQuestion}));
    // The second list given to registerFile holds the passive players, where Bertta now belongs.
    QCOMPARE(data.read("pikapeli.dat"), registerFile({kRegister}, {"Bertta Esimerkki,QSK,1600"}));
    QVERIFY(data.read("ilta.html").find("Aapo Esimerkki") != std::string::npos);
    QVERIFY(!w->isVisible());
}

void CloseTest::yesToAListThatCannotBeWrittenKeepsTheWindowOpen() {
    TempDataDir data;
    // A folder where the register should be: the list can be neither read nor replaced.
    QVERIFY(QDir(QString::fromStdString(data.path())).mkdir("pikapeli.dat"));
    // The start's own error message is answered inside this call, so the script below records only
    // what closing brings.
    auto w = openRefusingRegister(data, "pikapeli.dat");
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // The yes asks for the save and the OK closes the error that follows, because a folder cannot
    // be replaced by the register file.
    dialogs.answer(mrYes).answer(mrOk);
    QVERIFY(!w->close());
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(dialogs.requests()[0].text, std::string(kListQuestion));
    QCOMPARE(dialogs.last().dlgType, mtError);
    QVERIFY(w->isVisible());
    // The list still counts as unsaved after the failed write, so another attempt to close would
    // ask again.
    QVERIFY(!w->state().PlayerListSaved);
}

QTEST_MAIN(CloseTest)
#include "tst_close.moc"
