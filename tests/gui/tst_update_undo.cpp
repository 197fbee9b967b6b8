// "Päivitä pelot" writes an evening once: the button waits for the next "Laske pelot", the same
// tournament updated again is asked about and replaces the earlier update, and "Tiedosto" >
// "Kumoa päivitys" takes the last update back after a question.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/TMessageForm.h"
#include "register/PlayerList.h"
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

// Both the starting file and the text expected after an undo, so the undo has to restore it byte
// for byte. The third player has an empty middle field.
const std::string kRegister =
    registerFile({"Aapo Esimerkki,ABC,1700", "Bertta Esimerkki,QSK,1600", "Cecilia Malli,,1500"});

// The date, title and number of players here and in kUndo repeat what Evening's constructor
// enters; change them together.
const QString kReplace = QString::fromLatin1(
    "T\xE4m\xE4 kilpailu on jo p\xE4ivitetty: 02.01.2027 \"Tammikuun pikapeli\" (3 pelaajaa)."
    "\r\rKorvataanko aiempi p\xE4ivitys t\xE4ll\xE4? Aiempi p\xE4ivitys kumotaan ja t\xE4m\xE4 "
    "tehd\xE4\xE4n sen tilalle.");
const QString kUndo = QString::fromLatin1(
    "Kumotaanko p\xE4ivitys 02.01.2027 \"Tammikuun pikapeli\" (3 pelaajaa)?\r\rRekisteri ja "
    "pelohistoria palautetaan sellaisiksi kuin ne olivat ennen p\xE4ivityst\xE4. Nykyiset "
    "tiedostot otetaan ensin talteen varmuuskopioiksi.");

// Three players picked, title, date and points typed, the table calculated.
struct Evening {
    // Declared before the window, so the directory exists when the window opens and is removed
    // only after the window is gone.
    TempDataDir data;
    std::unique_ptr<TForm1> w;

    Evening() {
        // Written before the window opens, so that the list has rows to double-click.
        data.write("pikapeli.dat", kRegister);
        w = openMainWindow(data);
        for (int row = 1; row <= 3; ++row)
            doubleClickListRow(w->sg1, row);
        retype(w->otsikko, "Tammikuun pikapeli");
        retype(w->paivays, "02.01.2027");
        // The points make the 3 that three players share in one round. They fall in list order, so
        // sorting by points leaves each player in the same row for a later typePoints().
        typePoints({"2", "1", "0"});
        calculate();
    }

    // Takes a pointer to a ColumnMap member, so the column is looked up in the window's current
    // map at each call.
    int col(int ColumnMap::*c) const { return w->state().cols.*c; }
    void typePoints(const QStringList& all) {
        for (int r = 0; r < all.size(); ++r)
            typeIntoCell(w->sg2, col(&ColumnMap::colPoints), r + 1, all[r]);
        // Leaves the last points cell, so its text is taken over and checked before "Laske pelot"
        // is clicked.
        QTest::mouseClick(w->paivays, Qt::LeftButton);
    }
    void calculate() {
        // No answer is queued, as a calculation with a valid date and ratings has nothing to ask.
        ScriptedDialogs none;
        QTest::mouseClick(w->laske, Qt::LeftButton);
        // QVERIFY contains a plain return, so this helper has to stay void; a failure ends only
        // the helper, not the test that called it.
        QVERIFY(w->ppelot->isEnabled());
    }
    // "Päivitä pelot" clicked, the question answered; the dialogs seen.
    std::vector<DialogRequest> update(int answer) {
        // Record keeps dialogs nobody queued an answer for, so a test that compares the size with
        // 1 also notices an extra one.
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        dialogs.answer(answer);
        QTest::mouseClick(w->ppelot, Qt::LeftButton);
        return dialogs.requests();
    }
    std::vector<DialogRequest> undo(int answer) {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        dialogs.answer(answer);
        // trigger() has no effect on a disabled action, so each dialog seen this way also shows
        // that the menu item was enabled.
        w->findChild<QAction*>("Kumoapaivitys1")->trigger();
        return dialogs.requests();
    }
    // A missing log and an empty one both give "", so comparisons with an empty string accept
    // either.
    std::string log() const { return data.exists("pikapeli.log") ? data.read("pikapeli.log") : ""; }
    std::string rating(int row) const {
        return std::string(w->state().sg1Data.cell(kListRating, row));
    }
    // How many point lines of the evening's day the log holds.
    int daysInLog() const {
        // The evening's date, 02.01.2027, as midnight UTC in milliseconds since 1970: 20820 days *
        // 86400000. It has to follow the date typed in the constructor.
        const std::string stamp = ",[1798848000000, ";
        int n = 0;
        // The file is read again for each search; the position stays valid because nothing writes
        // the log meanwhile.
        for (auto at = log().find(stamp); at != std::string::npos; at = log().find(stamp, at + 1))
            ++n;
        return n;
    }
};

} // namespace

class UpdateUndoTest : public QObject {
    Q_OBJECT
  private slots:
    void theButtonWaitsForTheNextCalculation();
    void theSameTournamentAgainIsAskedAbout_data();
    void theSameTournamentAgainIsAskedAbout();
    void undoPutsTheRegisterAndTheLogBack();
    void undoRefusesWhenTheRegisterChangedSince();
};

void UpdateUndoTest::theButtonWaitsForTheNextCalculation() {
    Evening e;
    const auto seen = e.update(mrYes);
    QCOMPARE(seen.size(), std::size_t(1));
    QVERIFY(!e.w->ppelot->isEnabled());
    QCOMPARE(e.daysInLog(), 3);
    QCOMPARE(e.w->findChild<QLabel*>("tilarivi")->text(),
             QString::fromLatin1("Pelot p\xE4ivitetty: ") +
                 QString::fromStdString(e.data.file("pikapeli.dat")));
    // Ctrl+U does nothing more either.
    QTest::keyClick(e.w.get(), Qt::Key_U, Qt::ControlModifier);
    // Still 3, one line per player; a second update through the shortcut would have changed the
    // log or asked a question.
    QCOMPARE(e.daysInLog(), 3);
    e.calculate();
    QVERIFY(e.w->ppelot->isEnabled());
}

void UpdateUndoTest::theSameTournamentAgainIsAskedAbout_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(mrYes);
    QTest::newRow("No") << int(mrNo);
}

void UpdateUndoTest::theSameTournamentAgainIsAskedAbout() {
    QFETCH(int, answer);
    Evening e;
    e.update(mrYes);
    const std::string firstLog = e.log();
    const std::string firstRegister = e.data.read("pikapeli.dat");
    // A score corrected after the update, calculated again, updated again.
    e.typePoints({"1.5", "1.5", "0"});
    e.calculate();
    // Read after the new calculation and before the update, to be looked for in the log
    // afterwards.
    const std::string newTop =
        std::string(e.w->state().sg2Data.cell(e.col(&ColumnMap::colNewPelo), 1));
    const auto seen = e.update(answer);
    // One dialog only: the question about replacing stands in place of the usual one and does not
    // follow it.
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(QString::fromLatin1(seen[0].text.c_str()), kReplace);
    QCOMPARE(seen[0].buttons, mbYesNo);
    // After "No" both files are as the first update left them, and the button stays enabled so the
    // director can still change his mind.
    if (answer == mrNo) {
        QCOMPARE(e.log(), firstLog);
        QCOMPARE(e.data.read("pikapeli.dat"), firstRegister);
        QVERIFY(e.w->ppelot->isEnabled());
        return;
    }
    // The evening stands in the history once, with the corrected ratings.
    QCOMPARE(e.daysInLog(), 3);
    // Three lines would also be there if the second update had done nothing, so the log must
    // differ and hold the corrected rating as well.
    QVERIFY(e.log() != firstLog);
    QVERIFY(e.log().find(",[1798848000000, " + newTop + "]") != std::string::npos);
    QVERIFY(!e.w->ppelot->isEnabled());
}

void UpdateUndoTest::undoPutsTheRegisterAndTheLogBack() {
    Evening e;
    e.update(mrYes);
    // Makes sure the update changed the list; otherwise finding 1700 after the undo would prove
    // nothing.
    QVERIFY(e.rating(1) != "1700");
    const auto seen = e.undo(mrYes);
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(QString::fromLatin1(seen[0].text.c_str()), kUndo);
    QCOMPARE(e.data.read("pikapeli.dat"), kRegister);
    QCOMPARE(e.log(), std::string());
    // The lists show the register as it was.
    QCOMPARE(e.rating(1), std::string("1700"));
    QVERIFY(e.w->state().PlayerListSaved);
    // Nothing more to take back: said so, nothing asked.
    const auto again = e.undo(mrYes);
    QCOMPARE(again.size(), std::size_t(1));
    QCOMPARE(again[0].text, std::string("Kumottavaa p\xE4ivityst\xE4 ei ole."));
}

void UpdateUndoTest::undoRefusesWhenTheRegisterChangedSince() {
    Evening e;
    e.update(mrYes);
    // Another program saved the register after the update.
    const std::string changed = e.data.read("pikapeli.dat") + "A:Uusi Pelaaja,,1400\r\n";
    // The file no longer matches what the update wrote, which is what the undo has to notice.
    e.data.write("pikapeli.dat", changed);
    const std::string log = e.log();
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // Used in this order: Yes to the undo question, then OK to the refusal, which comes only after
    // the question.
    dialogs.answer(mrYes).answer(mrOk);
    e.w->findChild<QAction*>("Kumoapaivitys1")->trigger();
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(dialogs.last().text,
             std::string("P\xE4ivityst\xE4 ei voi kumota: pikapeli.dat on muuttunut "
                         "p\xE4ivityksen j\xE4lkeen."));
    // The refusal leaves both files alone, so the player added from outside is kept.
    QCOMPARE(e.data.read("pikapeli.dat"), changed);
    QCOMPARE(e.log(), log);
}

QTEST_MAIN(UpdateUndoTest)
#include "tst_update_undo.moc"
