// A register that something else changed while the window had it open is asked about before
// it is overwritten, and a window opened read-only refuses every save with its reason.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/TMessageForm.h"
#include "register/ui/RegisterUi.h"
#include "support/PageUiHelpers.h"
#include "support/RegisterDriver.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/XiButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

using namespace tk;
using namespace tk::pageui;

namespace {

// The register as the window first reads it. Aapo is in the first row, so he is the one the tests
// make passive.
const std::string kOurs = registerFile({"Aapo Esimerkki,ABC,1700", "Bertta Esimerkki,QSK,1600"});
// The file as another program saved it meanwhile: a newcomer added.
const std::string kTheirs =
    registerFile({"Aapo Esimerkki,ABC,1700", "Bertta Esimerkki,QSK,1600", "Uusi Tulokas,,1400"});

// The window's ordinary question about unsaved lists. On closing it comes before the question
// about the changed file.
const char* const kListQuestion = "Pelaajalistaa ei ole tallennettu!\r\rTallennetaanko?";

// The whole expected message, in windows-1252 and with the file's full path, which differs from
// run to run; hence a function and not a constant. Its three explanations belong to the Yes, No
// and Cancel buttons, in that order.
std::string changedQuestion(const TempDataDir& data) {
    return "Tiedostoa " + data.file("pikapeli.dat") +
           " on muutettu sen j\xE4lkeen, kun t\xE4m\xE4 ikkuna luki tai tallensi sen (ehk\xE4 "
           "toinen ohjelma tai tietokone).\r\rLataa uudelleen: tiedosto luetaan, ja t\xE4m\xE4n "
           "ikkunan tallentamattomat muutokset j\xE4tet\xE4\xE4n.\rKorvaa: t\xE4m\xE4n ikkunan "
           "listat tallennetaan sen p\xE4\xE4lle.\rPeruuta: mit\xE4\xE4n ei tallenneta.";
}

// The window on the register; its first player made passive (an unsaved change); then the
// file changed under it, an hour later.
struct Changed {
    // Declared before the window so that it is destroyed after it: the folder outlasts the window
    // that uses it.
    TempDataDir data;
    std::unique_ptr<TForm1> w;

    // The order matters: the window must read kOurs and get its unsaved change before kTheirs
    // replaces the file, otherwise there would be no conflict to ask about.
    Changed() {
        data.write("pikapeli.dat", kOurs);
        w = openMainWindow(data);
        clickListRow(w->sg1, 1);
        QTest::mouseClick(w->XiButton4, Qt::LeftButton);
        data.write("pikapeli.dat", kTheirs);
        const std::string p = data.file("pikapeli.dat");
        // Two writes in quick succession could carry the same time on a coarse file system clock;
        // an hour's step makes the change visible by time as well.
        std::filesystem::last_write_time(p, std::filesystem::last_write_time(p) +
                                                std::chrono::hours(1));
    }
};

} // namespace

class RegisterChangedTest : public QObject {
    Q_OBJECT
  private slots:
    void closingAsksBeforeOverwriting_data();
    void closingAsksBeforeOverwriting();
    void theRatingUpdateAsksFirstToo();
    void aSaveOfItsOwnIsNoChange();
    void aReadOnlyWindowRefusesEverySave();
};

// After a reload the window has the three active players of kTheirs. In the other two cases it
// keeps its own list, where only Bertta is still active; only "Korvaa" writes that list to the
// file.
void RegisterChangedTest::closingAsksBeforeOverwriting_data() {
    QTest::addColumn<int>("answer"); // the changed-file question
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("file"); // "ours": the window's lists were written
    QTest::addColumn<int>("activeAfter");
    QTest::newRow("Lataa uudelleen") << int(mrYes) << true << "theirs" << 3;
    QTest::newRow("Korvaa") << int(mrNo) << true << "ours" << 1;
    QTest::newRow("Peruuta") << int(mrCancel) << false << "theirs" << 1;
}

void RegisterChangedTest::closingAsksBeforeOverwriting() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(QString, file);
    QFETCH(int, activeAfter);
    Changed c;
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // Answers are used in the order of the questions: first Yes to saving the lists, then the
    // row's answer to the changed file. Reloading needs one more Yes, because it discards the
    // window's own change.
    dialogs.answer(mrYes).answer(answer);
    if (answer == mrYes)
        dialogs.answer(mrYes); // the unsaved changes go
    // close() returns whether the window accepted closing; after "Peruuta" it must stay open with
    // its changes.
    QCOMPARE(c.w->close(), closes);
    // Checked before indexing, as a missing question would leave requests()[1] out of range.
    QVERIFY(dialogs.requests().size() >= 2);
    QCOMPARE(dialogs.requests()[0].text, std::string(kListQuestion));
    const DialogRequest& asked = dialogs.requests()[1];
    QCOMPARE(asked.text, changedQuestion(c.data));
    QCOMPARE(asked.buttons, mbYesNoCancel);
    QCOMPARE(asked.buttonCaptions,
             (MsgCaptions{{mbYes, "Lataa uudelleen"}, {mbNo, "Korvaa"}, {mbCancel, "Peruuta"}}));
    if (answer == mrYes) {
        QCOMPARE(dialogs.requests().size(), std::size_t(3));
        QCOMPARE(dialogs.requests()[2].text,
                 std::string("T\xE4m\xE4n ikkunan tallentamattomat muutokset pelaajalistoihin "
                             "menetet\xE4\xE4n. Ladataanko tiedosto silti uudelleen?"));
    }
    // "Ours" is the register with Aapo moved from the active players, the first list, to the
    // passive ones, the second. A cancelled or reloaded register must leave the other program's
    // file byte for byte as it was.
    if (file == "theirs")
        QCOMPARE(c.data.read("pikapeli.dat"), kTheirs);
    else
        QCOMPARE(c.data.read("pikapeli.dat"),
                 registerFile({"Bertta Esimerkki,QSK,1600"}, {"Aapo Esimerkki,ABC,1700"}));
    QCOMPARE(static_cast<int>(listNames(c.w->state().sg1Data).size()), activeAfter);
}

// Saving the new ratings also writes the register, so it must ask the same question. Two players
// get 1 and 0 points, the results are calculated, and only then does the file change.
void RegisterChangedTest::theRatingUpdateAsksFirstToo() {
    TempDataDir data;
    data.write("pikapeli.dat", kOurs);
    auto w = openMainWindow(data);
    doubleClickListRow(w->sg1, 1);
    doubleClickListRow(w->sg1, 2);
    retype(w->paivays, "02.01.2027");
    typeIntoCell(w->sg2, w->state().cols.colPoints, 1, "1");
    typeIntoCell(w->sg2, w->state().cols.colPoints, 2, "0");
    QTest::mouseClick(w->paivays, Qt::LeftButton);
    {
        // Its own block ends this responder before the next one is made; calculating is not
        // expected to ask anything.
        ScriptedDialogs none;
        QTest::mouseClick(w->laske, Qt::LeftButton);
    }
    data.write("pikapeli.dat", kTheirs);
    const std::string p = data.file("pikapeli.dat");
    std::filesystem::last_write_time(p,
                                     std::filesystem::last_write_time(p) + std::chrono::hours(1));
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    dialogs.answer(mrCancel);
    QTest::mouseClick(w->ppelot, Qt::LeftButton);
    // Just the one question: this path doesn't ask about unsaved lists first, so a single Cancel
    // is enough.
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().text, changedQuestion(data));
    QCOMPARE(data.read("pikapeli.dat"), kTheirs);
    // Cancelling must stop the whole update: neither the register nor a log entry may be written.
    QVERIFY(!data.exists("pikapeli.log"));
}

// The second round is the real test: the file now differs from what the window first read, but by
// its own save. If the window did not take note of that save, it would ask here. Round one makes
// Aapo passive, round two Bertta, who has moved up to row 1, so both rounds have something to
// save.
void RegisterChangedTest::aSaveOfItsOwnIsNoChange() {
    TempDataDir data;
    data.write("pikapeli.dat", kOurs);
    auto w = openMainWindow(data);
    for (int round = 0; round < 2; ++round) {
        clickListRow(w->sg1, 1);
        QTest::mouseClick(w->XiButton4, Qt::LeftButton);
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        QVERIFY(w->registerUi().savePlayerList());
        QVERIFY(dialogs.requests().empty());
    }
}

void RegisterChangedTest::aReadOnlyWindowRefusesEverySave() {
    TempDataDir data;
    data.write("pikapeli.dat", kOurs);
    auto w = openMainWindow(data);
    // Given without a final full stop; the status line and the error message are both expected to
    // add it.
    const std::string reason =
        "Rekisteri on avattu vain luettavaksi, koska sit\xE4 k\xE4ytt\xE4\xE4 "
        "toinen Tasokirjuri (tietokone kone, prosessi 7, 02.01.2027 "
        "18:00:00 alkaen)";
    w->openReadOnly(reason);
    QCOMPARE(w->windowTitle(), QString("Tasokirjuri (vain luku)"));
    QCOMPARE(w->findChild<QLabel*>("tilarivi")->text().toLatin1().toStdString(), reason + ".");
    clickListRow(w->sg1, 1);
    // Lists can still be edited in a read-only window. This unsaved change is what makes closing
    // ask about saving.
    QTest::mouseClick(w->XiButton4, Qt::LeftButton);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // Yes to saving the lists, then OK to the error that refuses it. As the save fails, close()
    // returns false and the file stays as it was.
    dialogs.answer(mrYes).answer(mrOk);
    QVERIFY(!w->close());
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(dialogs.last().dlgType, mtError);
    QCOMPARE(dialogs.last().text, reason + ".");
    QCOMPARE(data.read("pikapeli.dat"), kOurs);
}

QTEST_MAIN(RegisterChangedTest)
#include "tst_register_changed.moc"
