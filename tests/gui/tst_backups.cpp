// Backups seen from the windows: the restore dialog lists the register copies and puts the
// chosen one back after a question; a copy that cannot be made stops the save with a clear
// message and leaves the register file and the window as they were.
#include "app/Unit1.h"
#include "common/FileIO.h"
#include "dialogs/DialogResponder.h"
#include "register/Backups.h"
#include "register/PlayerList.h"
#include "register/RatingUpdate.h"
#include "register/ui/RestoreBackupDialog.h"
#include "support/PageUiHelpers.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/MenuKeys.h"
#include "widgets/XiButton.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>

using namespace tk;
using namespace tk::pageui;

namespace {

const char* const kListQuestion = "Pelaajalistaa ei ole tallennettu!\r\rTallennetaanko?";

constexpr BackupTime kEvening{2020, 12, 16, 18, 5, 0};

// Adds to the minute field without carrying into the hour, so the sum has to stay below 60: from
// 18:05, steps of 15 and 30 give 18:20 and 18:35.
BackupTime later(BackupTime t, int minutes) {
    t.minute += minutes;
    return t;
}

// A data folder with copies: pikapeli.dat as it was at 18:05 (two players) and 18:35 (three),
// muukilpailu.dat at 18:20 (one); pikapeli.dat now holds one player only.
struct Evening {
    TempDataDir data;
    std::string two = registerFile({"Aino Esimerkki,QSK,1525", "Bertta Esimerkki,QSK,1600"});
    std::string three = registerFile(
        {"Aino Esimerkki,QSK,1541", "Bertta Esimerkki,QSK,1590", "Cecilia Malli,ABC,1700"});
    std::string now = registerFile({"Aino Esimerkki,QSK,1999"});

    // Each file is written before its backup call, because the copy takes what the file holds at
    // that moment. The last write gets no copy, so `now` exists only in the live file and a test
    // can tell a restored register from an untouched one.
    Evening() {
        data.write("pikapeli.dat", two);
        backupBeforeWrite(data.file("pikapeli.dat"), kEvening);
        data.write("muukilpailu.dat", registerFile({"Daavid Ketju,,1200"}));
        backupBeforeWrite(data.file("muukilpailu.dat"), later(kEvening, 15));
        data.write("pikapeli.dat", three);
        backupBeforeWrite(data.file("pikapeli.dat"), later(kEvening, 30));
        data.write("pikapeli.dat", now);
    }
};

// Row 0 is the heading and is included, so three copies give four rows. Only the first three
// columns are read; a fourth, about the rating log, is checked by the update test.
std::vector<std::string> shownRows(const RestoreBackupDialog& d) {
    std::vector<std::string> rows;
    const StringGrid& g = d.copies->grid();
    for (int r = 0; r < g.rowCount(); ++r)
        rows.emplace_back(std::string(g.cell(0, r)) + " | " + std::string(g.cell(1, r)) + " | " +
                          std::string(g.cell(2, r)));
    return rows;
}

// The click goes to the viewport, the child widget that receives a scroll area's mouse events. Row
// 0 is the heading, so the newest copy is row 1.
void clickRow(GridView* grid, int row) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, row).center());
}

// Asks the folder and not the dialog, so a test can compare the copies before and after an action.
// Names and times are compared, not contents.
std::vector<std::string> copiesOnDisk(const TempDataDir& data) {
    std::vector<std::string> out;
    for (const BackupCopy& c : listBackups(data.path()))
        out.push_back(c.fileName + " " + backupTimeText(c.time));
    return out;
}

using Texts = std::vector<std::string>;

} // namespace

// Qt Test runs each private slot as a test function. Each one makes its own data folder, so none
// depends on files left by another.
class BackupsTest : public QObject {
    Q_OBJECT
  private slots:
    void dialogListsTheRegisterCopiesNewestFirst();
    void chosenCopyIsPutBackAfterYes();
    void noKeepsEverythingAndTheDialogOpen();
    void unsavedListsAreNamedInTheQuestion();
    void anotherTypesCopyIsPutInItsOwnFile();
    void withoutCopiesTheDialogSaysWhereTheyWillBe();
    void closingWithABackupFolderThatIsAFileKeepsTheWindowAndTheFile();
    void fileMenuRestoresACopyIntoTheLists();
    void aCopyOfAnUpdateIsRestoredWithItsLog();
};

void BackupsTest::dialogListsTheRegisterCopiesNewestFirst() {
    Evening e;
    // The braces hold the data folder, the register file the lists came from, whether those lists
    // have unsaved changes, and a callback run after that register has been put back. Nothing is
    // restored here, so the callback stays empty.
    RestoreBackupDialog d({e.data.path(), e.data.file("pikapeli.dat"), false, {}}, nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The copies are ordered by time across both files and not grouped by file: the 18:20 copy of
    // muukilpailu.dat stands between the two of pikapeli.dat.
    QCOMPARE(shownRows(d),
             (Texts{"Pelityyppi | Aika | Pelaajia", "Pikapeli | 16.12.2020 18:35:00 | 3",
                    "Ketjukilpailu / Muu kilpailu | 16.12.2020 18:20:00 | 1",
                    "Pikapeli | 16.12.2020 18:05:00 | 2"}));
    QVERIFY(d.folderLabel->text().contains(
        QDir::cleanPath(QString::fromStdString(e.data.path() + "varmuuskopiot"))));
    QVERIFY(d.restoreButton->isEnabled());
    saveShot(&d, "restore_backup_dialog");
}

void BackupsTest::chosenCopyIsPutBackAfterYes() {
    Evening e;
    int reloads = 0;
    RestoreBackupDialog d({e.data.path(), e.data.file("pikapeli.dat"), false, [&] { ++reloads; }},
                          nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    clickRow(d.copies, 3); // pikapeli.dat at 18:05, two players
    ScriptedDialogs dialogs;
    // The answer is queued before the click because the question is asked inside it: mouseClick
    // returns only when the question has been answered and the restore is done.
    dialogs.answer(mrYes);
    QTest::mouseClick(d.restoreButton, Qt::LeftButton);

    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().text,
             std::string("Palautetaanko varmuuskopio 16.12.2020 18:05:00 (Pikapeli, 2 pelaajaa)?"
                         "\r\rNykyinen pikapeli.dat otetaan ensin talteen varmuuskopioksi."));
    QCOMPARE(dialogs.last().dlgType, mtConfirmation);
    QCOMPARE(dialogs.last().buttons, mbYesNo);
    // Row 3 is the oldest copy, so the file goes back past `three` to `two`, which matches the two
    // players named in the question.
    QCOMPARE(e.data.read("pikapeli.dat"), e.two);
    // The callback runs because the restored file is the one the lists came from; a copy of
    // another file leaves the count at 0.
    QCOMPARE(reloads, 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
    // What was replaced is the newest copy now.
    const std::vector<BackupCopy> copies = listBackups(e.data.path());
    // The three copies of the setup and the one the restore took of the replaced file make four.
    // Index 0 is the newest.
    QCOMPARE(copies.size(), std::size_t(4));
    QCOMPARE(readFileWhole(copies[0].path), e.now);
}

void BackupsTest::noKeepsEverythingAndTheDialogOpen() {
    Evening e;
    int reloads = 0;
    RestoreBackupDialog d({e.data.path(), e.data.file("pikapeli.dat"), false, [&] { ++reloads; }},
                          nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Taken before the question, so that the later comparison shows whether a refused restore left
    // an extra copy behind.
    const Texts before = copiesOnDisk(e.data);
    clickRow(d.copies, 1);
    ScriptedDialogs dialogs;
    dialogs.answer(mrNo);
    // A double click on a copy asks the same as "Palauta".
    QTest::mouseDClick(d.copies->viewport(), Qt::LeftButton, {}, d.copies->cellRect(1, 1).center());
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QVERIFY(dialogs.last().text.starts_with("Palautetaanko varmuuskopio 16.12.2020 18:35:00"));
    QCOMPARE(e.data.read("pikapeli.dat"), e.now);
    // The safety copy of the current file is made only after a yes, so a no leaves the same copies
    // as before.
    QCOMPARE(copiesOnDisk(e.data), before);
    QCOMPARE(reloads, 0);
    QVERIFY(d.isVisible());
    // A no closes only the question. The dialog itself has to be closed by its own button, which
    // gives Rejected.
    QTest::mouseClick(d.cancelButton, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

void BackupsTest::unsavedListsAreNamedInTheQuestion() {
    Evening e;
    // The third value, true, says that the lists have unsaved changes, which a restore of
    // pikapeli.dat would overwrite.
    RestoreBackupDialog d({e.data.path(), e.data.file("pikapeli.dat"), true, {}}, nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    ScriptedDialogs dialogs;
    // One no for each of the two questions below. As nothing is restored, the rows keep their
    // places and row 2 is still the copy of muukilpailu.dat.
    dialogs.answer(mrNo).answer(mrNo);
    clickRow(d.copies, 1);
    QTest::mouseClick(d.restoreButton, Qt::LeftButton);
    // The text is compared byte by byte, with each a-umlaut as the single byte E4. A hex escape
    // also swallows any hex digits after it, so a literal must be split when a letter from a to f
    // follows.
    QVERIFY(
        dialogs.last().text.ends_with("\r\rListojen tallentamattomat muutokset menetet\xE4\xE4n."));
    // The other game type's file is not what the lists hold: nothing of theirs is lost.
    clickRow(d.copies, 2);
    QTest::mouseClick(d.restoreButton, Qt::LeftButton);
    // The question ends with its usual last sentence, which shows that the warning about unsaved
    // changes was not added.
    QVERIFY(dialogs.last().text.ends_with("varmuuskopioksi."));
}

void BackupsTest::anotherTypesCopyIsPutInItsOwnFile() {
    Evening e;
    // Gives the other type's file a content that differs from its copy, so that the restore has
    // something visible to replace: Eero before, Daavid after.
    e.data.write("muukilpailu.dat", registerFile({"Eero Uusi,,1300"}));
    int reloads = 0;
    RestoreBackupDialog d({e.data.path(), e.data.file("pikapeli.dat"), false, [&] { ++reloads; }},
                          nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    clickRow(d.copies, 2);
    ScriptedDialogs dialogs;
    // The yes is for the question and the OK for the notice that follows, which is shown because
    // the restored file is not the one in the lists.
    dialogs.answer(mrYes).answer(mrOk);
    QTest::mouseClick(d.restoreButton, Qt::LeftButton);
    QCOMPARE(e.data.read("muukilpailu.dat"), registerFile({"Daavid Ketju,,1200"}));
    QCOMPARE(e.data.read("pikapeli.dat"), e.now);
    // The lists hold pikapeli.dat, so reloading them for muukilpailu.dat would be wrong and the
    // callback must not run.
    QCOMPARE(reloads, 0);
    QCOMPARE(dialogs.last().text,
             std::string("Pelaajalista muukilpailu.dat palautettiin. Se ladataan, kun "
                         "Ketjukilpailu / Muu kilpailu valitaan pelityypiksi."));
}

void BackupsTest::withoutCopiesTheDialogSaysWhereTheyWillBe() {
    TempDataDir data;
    RestoreBackupDialog d({data.path(), data.file("pikapeli.dat"), false, {}}, nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QVERIFY(
        d.folderLabel->text().startsWith(QString::fromUtf8("Varmuuskopioita ei viel\u00e4 ole")));
    QVERIFY(!d.restoreButton->isEnabled());
    QVERIFY(!d.copies->isVisible()); // no blank list to choose from
    // No answer is queued, as none should be needed: with no copy to choose, Return must bring up
    // no question, just as the disabled button brings none.
    ScriptedDialogs dialogs;
    QTest::keyClick(&d, Qt::Key_Return);
    QVERIFY(dialogs.requests().empty());
    saveShot(&d, "restore_backup_dialog_empty");
}

void BackupsTest::closingWithABackupFolderThatIsAFileKeepsTheWindowAndTheFile() {
    TempDataDir data;
    const std::string before = registerFile({"Aapo Esimerkki,ABC,1700", "Bertta Esimerkki,,1600"});
    data.write("pikapeli.dat", before);
    // A plain file with the folder's name keeps the folder from being created, so the backup
    // fails.
    data.write("varmuuskopiot", "a file where the folder should be");
    auto w = openMainWindow(data);
    // Row 2 is Bertta. Moving her to the passive list makes the register differ from the file, so
    // closing has something to save.
    w->sg1->selectCell(0, 2);
    QTest::mouseClick(w->XiButton4, Qt::LeftButton); // "Passiiviseksi"
    QVERIFY(!w->state().PlayerListSaved);
    ScriptedDialogs dialogs;
    // The yes asks for the save and the OK closes the error that the failed copy brings.
    dialogs.answer(mrYes).answer(mrOk);
    // close() returns false when the window refuses to close, which it does here because the
    // wanted save did not happen.
    QVERIFY(!w->close());
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(dialogs.requests()[0].text, std::string(kListQuestion));
    const DialogRequest& error = dialogs.requests()[1];
    QCOMPARE(error.dlgType, mtError);
    QVERIFY2(error.text.starts_with("Varmuuskopiota ei voitu tehd\xE4, joten tiedosto "
                                    "pikapeli.dat j\xE4i ennalleen."),
             error.text.c_str());
    QVERIFY(w->isVisible());
    QVERIFY(!w->state().PlayerListSaved);
    // The copy is made before the register is written, so its failure leaves the file byte for
    // byte as it was.
    QCOMPARE(data.read("pikapeli.dat"), before);
}

void BackupsTest::fileMenuRestoresACopyIntoTheLists() {
    Evening e;
    auto w = openMainWindow(e.data);
    QCOMPARE(listNames(w->findChild<GridView*>("sg1")->grid()), Texts{"Aino Esimerkki"});
    // "Tiedosto" holds the entry before "Lopeta".
    auto* menu = w->findChild<QMenu*>("Tiedosto1");
    QVERIFY(menu);
    const QList<QAction*> entries = menu->actions();
    auto* restore = w->findChild<QAction*>("Palautavarmuuskopio1");
    QVERIFY(restore);
    QCOMPARE(withoutUnderline(restore->text()), QString::fromUtf8("Palauta varmuuskopio\u2026"));
    // indexOf gives -1 for an action that is not in the menu. Without this check a missing entry
    // would pass the order test below, since -1 is smaller than any position.
    QVERIFY(entries.indexOf(restore) >= 0);
    QVERIFY(entries.indexOf(restore) < entries.indexOf(w->findChild<QAction*>("lopeta1")));

    restore->trigger();
    RestoreBackupDialog* d = nullptr;
    // trigger() returns while the dialog is still open, so the test can go on to use it. The
    // lookup is repeated with events running until the dialog exists and is visible, and d then
    // points to it.
    QTRY_VERIFY((d = w->findChild<RestoreBackupDialog*>()) && d->isVisible());
    QVERIFY(d->isModal());
    QCOMPARE(shownRows(*d).size(), std::size_t(4));
    ScriptedDialogs dialogs;
    dialogs.answer(mrYes);
    clickRow(d->copies, 1); // pikapeli.dat at 18:35, three players
    QTest::keyClick(d->copies, Qt::Key_Return);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(e.data.read("pikapeli.dat"), e.three);
    // The window was opened on one player; three names show that the restore also reloaded the
    // lists and did not only replace the file.
    QCOMPARE(listNames(w->findChild<GridView*>("sg1")->grid()),
             (Texts{"Aino Esimerkki", "Bertta Esimerkki", "Cecilia Malli"}));
    // findChild also finds hidden dialogs, so this waits until the closed dialog has been deleted.
    QTRY_VERIFY(!w->findChild<RestoreBackupDialog*>());
    // The lists are the file now: closing asks nothing.
    ScriptedDialogs closing(ScriptedDialogs::OnUnexpected::Record);
    QVERIFY(w->close());
    QVERIFY(closing.requests().empty());
}

// The copies an update took are shown as one row, and restored together: the chart and the
// lists then agree again.
void BackupsTest::aCopyOfAnUpdateIsRestoredWithItsLog() {
    TempDataDir data;
    const std::string before = registerFile({"Aino Esimerkki,QSK,1525"});
    const std::string logBefore = "*Aino Esimerkki:[1, 1500]\r\n,[1, 1525]\r\n";
    data.write("pikapeli.dat", before);
    data.write("pikapeli.log", logBefore);
    bool saved = true;
    StringGrid sg1 = makePlayerList();
    // Row 0 is the heading, so two rows make a list of one player. Name, club and rating are the
    // same as in the file written above.
    sg1.setRowCount(2);
    sg1.setCell(kListName, 1, "Aino Esimerkki");
    sg1.setCell(kListClub, 1, "QSK");
    sg1.setCell(kListRating, 1, "1525");
    StringGrid sg2(10, 2);
    const ColumnMap cols;
    sg2.setCell(cols.colPlayer, 1, "Aino Esimerkki");
    sg2.setCell(cols.colOldPelo, 1, "1525");
    sg2.setCell(cols.colNewPelo, 1, "1541");
    // Writes the new rating, 1541 in place of 1525, to the register and adds to the log beside it,
    // taking a copy of each file first.
    paivitaPelot("15.02.2010", data.file("pikapeli.dat"), sg1, makePlayerList(), sg2, cols, saved);
    // Makes sure that the update changed the file; otherwise the comparison after the restore
    // would pass even if nothing had been restored.
    QVERIFY(data.read("pikapeli.dat") != before);

    int reloads = 0;
    RestoreBackupDialog d({data.path(), data.file("pikapeli.dat"), false, [&] { ++reloads; }},
                          nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const StringGrid& g = d.copies->grid();
    // The heading and one row, although two files were copied: the log has no row of its own and
    // is announced in column 3 of the register's row.
    QCOMPARE(g.rowCount(), 2);
    QCOMPARE(std::string(g.cell(3, 0)), std::string("Pelohistoria"));
    QCOMPARE(std::string(g.cell(3, 1)), std::string("palautetaan"));
    saveShot(&d, "restore_pair_dialog");
    clickRow(d.copies, 1);
    ScriptedDialogs dialogs;
    dialogs.answer(mrYes);
    QTest::mouseClick(d.restoreButton, Qt::LeftButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QVERIFY(dialogs.last().text.find("yhdess\xE4 saman hetken pelohistorian kanssa?") !=
            std::string::npos);
    QCOMPARE(data.read("pikapeli.dat"), before);
    QCOMPARE(data.read("pikapeli.log"), logBefore);
    // Two files are put back, but the lists are reloaded only once.
    QCOMPARE(reloads, 1);
}

QTEST_MAIN(BackupsTest)
#include "tst_backups.moc"
