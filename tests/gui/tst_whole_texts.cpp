// Texts that come from a file are shown and written back whole: the edits' limits (name 50,
// club 20, rating 4, date 10) hold only for what is typed.
#include "app/Unit1.h"
#include "common/Text.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "support/PageUiHelpers.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

using namespace tk;
using namespace tk::pageui;

namespace {

// Searches the whole widget tree under w, not just its direct children, and matches both the type
// T and the object name. A missing control ends the program through qFatal, so callers use the
// result without a null check.
template <class T> T* control(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(name);
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// 55 characters: longer than the name edit's 50.
const std::string kLongName = "Aleksanteri Bernhard von Sch\xF6nberg-Virtanen-Kallioniemi";
// 25 characters: longer than the club edit's 20.
const std::string kLongClub = "Kaupungin Shakkiseura ry.";

} // namespace

class WholeTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void editingAPlayerKeepsALongNameAndClubWhole();
    void typingStillStopsAtTheLimits();
    void aLongDateFromAPageIsShownAndSavedWhole();
    void longNamesInTheListAndTableShowWhole();
};

void WholeTextsTest::editingAPlayerKeepsALongNameAndClubWhole() {
    // Guards the premise of the tests: with shorter constants the limits of 50 and 20 would never
    // be exceeded and the checks below would prove nothing. size() counts bytes, and \xF6 is one
    // byte, so here bytes and characters agree.
    QCOMPARE(int(kLongName.size()), 55);
    QCOMPARE(int(kLongClub.size()), 25);
    TempDataDir data;
    const std::string line = kLongName + "," + kLongClub + ",1525";
    data.write("pikapeli.dat", registerFile({line.c_str(), "Bertta Esimerkki,QSK,1600"}));
    auto w = openMainWindow(data);
    GridView* sg1 = control<GridView>(*w, "sg1");
    // Cells are addressed column first: (0, 1), (1, 1) and (2, 1) are the name, club and rating of
    // the first player.
    QCOMPARE(sg1->grid().cell(0, 1), kLongName);
    // The row has to be clicked before the button, because the button fills the edits from the
    // chosen player. The click goes to the viewport, whose coordinates cellRect uses.
    QTest::mouseClick(sg1->viewport(), Qt::LeftButton, {}, sg1->cellRect(0, 1).center());
    QTest::mouseClick(control<XiButton>(*w, "XiButton3"), Qt::LeftButton); // "Muokkaa"
    QCOMPARE(fromQ(control<QLineEdit>(*w, "Uudenpelaajannimi")->text()), kLongName);
    QCOMPARE(fromQ(control<QLineEdit>(*w, "Uudenpelaajanseura")->text()), kLongClub);
    // A new rating typed, the rest left as it was.
    auto* rating = control<QLineEdit>(*w, "Uudenpelaajanpelo");
    rating->setFocus();
    // Selecting the old rating lets the typed digits replace it. Without this, 1525 would already
    // fill the four places and 1540 would find no room.
    rating->selectAll();
    QTest::keyClicks(rating, "1540");
    QTest::mouseClick(control<XiButton>(*w, "Luouusipelaaja"), Qt::LeftButton);
    QCOMPARE(sg1->grid().cell(0, 1), kLongName);
    QCOMPARE(sg1->grid().cell(1, 1), kLongClub);
    QCOMPARE(sg1->grid().cell(2, 1), std::string("1540"));
    // Saved at closing: the file holds the whole texts.
    ScriptedDialogs dialogs;
    // The answer must be queued before close(), since the question about saving is asked inside
    // that call.
    dialogs.answer(mrYes);
    QVERIFY(w->close());
    // The whole file is compared, so this also shows that the second player came through the edit
    // and the save unchanged.
    QCOMPARE(data.read("pikapeli.dat"),
             registerFile(
                 {(kLongName + "," + kLongClub + ",1540").c_str(), "Bertta Esimerkki,QSK,1600"}));
}

// The list and the results table keep their designed widths; a cut name shows whole as a
// tooltip, and a double click on the header border widens the column to it.
void WholeTextsTest::longNamesInTheListAndTableShowWhole() {
    TempDataDir data;
    const std::string line = kLongName + "," + kLongClub + ",1525";
    data.write("pikapeli.dat", registerFile({line.c_str(), "Bertta Esimerkki,QSK,1600"}));
    auto w = openMainWindow(data);
    GridView* sg1 = control<GridView>(*w, "sg1");
    GridView* sg2 = control<GridView>(*w, "sg2");
    QCOMPARE(sg1->grid().colWidth(0), 100);
    QVERIFY(sg1->isTextCut(0, 1));
    // Into the tournament by a double click on the name.
    QTest::mouseDClick(sg1->viewport(), Qt::LeftButton, {}, sg1->cellRect(0, 1).center());
    const int player = w->state().cols.colPlayer;
    QCOMPARE(sg2->grid().cell(player, 1), kLongName);
    const int designed = sg2->grid().colWidth(player);
    QVERIFY(sg2->isTextCut(player, 1));
    // Column 0 is measured by the running number it shows.
    QCOMPARE(sg2->shownText(0, 1), std::string("1."));

    const QPoint at = sg2->cellRect(player, 1).center();
    QHelpEvent help(QEvent::ToolTip, at, sg2->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(sg2->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(fromQ(QToolTip::text()), kLongName);
    QToolTip::hideText();

    for (GridView* g : {sg1, sg2}) {
        const int col = g == sg1 ? 0 : player;
        const QRect header = g->cellRect(col, 0);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {},
                           QPoint(header.right() + 1, header.center().y()));
        QVERIFY(!g->isTextCut(col, 1));
    }
    QVERIFY(sg2->grid().colWidth(player) > designed);
    saveShot(w.get(), "long-names-fitted");
}

void WholeTextsTest::typingStillStopsAtTheLimits() {
    TempDataDir data;
    const std::string line = kLongName + ",QSK,1525";
    data.write("pikapeli.dat", registerFile({line.c_str()}));
    auto w = openMainWindow(data);
    GridView* sg1 = control<GridView>(*w, "sg1");
    QTest::mouseClick(sg1->viewport(), Qt::LeftButton, {}, sg1->cellRect(0, 1).center());
    QTest::mouseClick(control<XiButton>(*w, "XiButton3"), Qt::LeftButton);
    auto* name = control<QLineEdit>(*w, "Uudenpelaajannimi");
    name->setFocus();
    // Moves the cursor to the end without selecting, so the keys that follow would append to the
    // name and not replace part of it.
    name->end(false);
    // The stored name cannot be made longer by typing.
    QTest::keyClicks(name, "xyz");
    QCOMPARE(fromQ(name->text()), kLongName);
    // Once typing has made it fit the limit, the limit holds again.
    name->selectAll();
    // Replacing the selection leaves 49 characters, one below the limit of 50. Of "bcd" only the b
    // then fits, which gives 49 + 1 = 50.
    QTest::keyClicks(name, QString(49, 'a'));
    QTest::keyClicks(name, "bcd");
    QCOMPARE(name->text(), QString(49, 'a') + "b");
    auto* club = control<QLineEdit>(*w, "Uudenpelaajanseura");
    club->setFocus();
    club->selectAll();
    // Here the stored club, QSK, is short, so the limit applies from the start: 25 typed
    // characters leave 20.
    QTest::keyClicks(club, QString(25, 'c'));
    QCOMPARE(club->text().size(), 20);
}

void WholeTextsTest::aLongDateFromAPageIsShownAndSavedWhole() {
    TempDataDir data;
    data.write("pikapeli.dat", registerFile({"Aapo Esimerkki,ABC,1700"}));
    // 17 characters, seven more than the date edit takes from the keyboard.
    const std::string longDate = "14.12.2026 klo 18";
    data.write("ilta.html", replaceAll(readPageFixture("saved_three_players.html"),
                                       "<!--Date-->14.12.2026<", "<!--Date-->" + longDate + "<"));
    auto w = openMainWindow(data);
    {
        // The block ends this script before the one for saving is made below, so opening and
        // saving each have their own file choice.
        ScriptedFileDialogs files;
        files.choose(data.file("ilta.html"));
        QTest::mouseClick(control<XiButton>(*w, "XiButton9"), Qt::LeftButton);
    }
    auto* paivays = control<QLineEdit>(*w, "paivays");
    QCOMPARE(fromQ(paivays->text()), longDate);
    // In Record mode an unforeseen message is noted and answered with cancel instead of throwing
    // out of the click handler. The check that requests() is empty then shows that saving raised
    // no message.
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    files.choose(data.file("takaisin.html"));
    QTest::mouseClick(control<XiButton>(*w, "XiButton8"), Qt::LeftButton);
    QVERIFY(dialogs.requests().empty());
    // The closing tag is part of the searched text, so a date cut short or followed by anything
    // extra would not match.
    QVERIFY(data.read("takaisin.html").find("<!--Date-->" + longDate + "</B>") !=
            std::string::npos);
    // Typed, the date keeps its 10 characters.
    paivays->setFocus();
    paivays->selectAll();
    // 15 characters are typed over the selected date, and the first ten stay.
    QTest::keyClicks(paivays, "01.02.2027 ilta");
    QCOMPARE(paivays->text(), QString("01.02.2027"));
}

QTEST_MAIN(WholeTextsTest)
#include "tst_whole_texts.moc"
