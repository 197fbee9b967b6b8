// A tournament evening in the real window: points typed with the keyboard, the points label,
// the date guard, "Laske pelot" and what it leaves in the table.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "support/WindowFixture.h"
#include "tournament/TournamentDate.h"
#include "tournament/ui/ResultsTableUi.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tk;

namespace {

struct Player {
    const char* name;
    const char* oldPelo;
};

// Writes names and old ratings straight into the table's data, one row per player below the
// heading row, so four players need five rows. Nothing is typed or selected here, so a test that
// needs the points check has to select a cell, leave the table or call tarkista() itself.
void putPlayers(TForm1& w, std::initializer_list<Player> players) {
    int row = 1;
    w.state().sg2Data.setRowCount(static_cast<int>(players.size()) + 1);
    for (const Player& p : players) {
        w.state().sg2Data.setCell(w.state().cols.colPlayer, row, p.name);
        w.state().sg2Data.setCell(w.state().cols.colOldPelo, row, p.oldPelo);
        ++row;
    }
    w.sg2->refresh();
}

// Types into the current cell: the first key opens the cell editor, which takes the rest.
void typeHere(TForm1& w, const QString& text) {
    QTest::keyClicks(w.sg2, text.left(1));
    // A text of one character, such as "4", is complete with the key that opened the editor; for
    // ",5" the comma goes to the grid and the 5 to the editor.
    if (text.size() > 1)
        QTest::keyClicks(w.sg2->editor(), text.mid(1));
}

// Clicks a points cell and types into it, as the director does.
void typePoints(TForm1& w, int row, const QString& text) {
    // cellRect() is used in viewport coordinates, so the click goes to the viewport and not to the
    // grid widget. The click also makes the cell current, which typeHere() relies on.
    const QRect r = w.sg2->cellRect(w.state().cols.colPoints, row);
    QTest::mouseClick(w.sg2->viewport(), Qt::LeftButton, {}, r.center());
    typeHere(w, text);
}

// Makes a std::string of the cell because QCOMPARE wants the same type on both sides.
std::string cell(TForm1& w, int col, int row) {
    return std::string(w.state().sg2Data.cell(col, row));
}

// Reads the colour from the palette, so no pixels have to be compared.
QColor labelColour(QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}

} // namespace

// Every test opens its own window on its own data directory, so rows, flags and scripted answers
// do not carry over. The directory is declared before the window and therefore outlives it.
class TournamentTest : public QObject {
    Q_OBJECT
  private slots:
    void pointsTypedAreCleanedWhenTheCellIsLeft();
    void labelAndButtonFollowThePoints();
    void partialRoundsShowTheirOwnTotal();
    void invalidDateStopsTheCalculation();
    void calculationWritesRatingsPlacesGroupsAndOrder();
    void aBadOldRatingStopsAtItsRow();
    void sevenPlayerPicture();
};

void TournamentTest::pointsTypedAreCleanedWhenTheCellIsLeft() {
    TempDataDir data;
    auto w = openMainWindow(data);
    putPlayers(*w, {{"Aapo", "1600"}, {"Bertta", "1500"}, {"Cecilia", "1700"}, {"Daniel", "1550"}});
    typePoints(*w, 1, "1,5");
    QTest::keyClick(w->sg2->editor(), Qt::Key_Down); // leaves the cell, the check cleans it
    QCOMPARE(cell(*w, w->state().cols.colPoints, 1), std::string("1.5"));
    // Down has also moved the cursor to the next row, so the following typeHere() calls need no
    // click.
    QCOMPARE(w->state().sg2Data.row(), 2);
    typeHere(*w, QString::fromUtf8("2\xC2\xBD")); // 2½
    QTest::keyClick(w->sg2->editor(), Qt::Key_Down);
    QCOMPARE(cell(*w, w->state().cols.colPoints, 2), std::string("2.5"));
    typeHere(*w, "2.0");
    QTest::keyClick(w->sg2->editor(), Qt::Key_Down);
    QCOMPARE(cell(*w, w->state().cols.colPoints, 3), std::string()); // not whole and no ".5"
    typeHere(*w, ",5");
    // Leaving the table parks the cursor, which runs the check as well.
    w->otsikko->setFocus();
    // Polled, so the test does not depend on the cell being cleaned before setFocus() returns.
    QTRY_COMPARE(cell(*w, w->state().cols.colPoints, 4), std::string("0.5"));
    QCOMPARE(w->state().sg2Data.col(), w->state().cols.colParking);
}

void TournamentTest::labelAndButtonFollowThePoints() {
    TempDataDir data;
    auto w = openMainWindow(data);
    putPlayers(*w, {{"Aapo", "1600"},
                    {"Bertta", "1500"},
                    {"Cecilia", "1700"},
                    {"Daniel", "1550"},
                    {"Eetu", "1650"}});
    // Five players meeting once share 5 * 4 / 2 = 10 points. These add up to 9.5, and the empty
    // last entry is skipped below, so row 5 stays without points.
    const char* points[] = {"4", "3", "1.5", "1", ""};
    for (int r = 0; r < 5; ++r)
        if (*points[r])
            typePoints(*w, r + 1, points[r]);
    // The same value is typed again, so the total stays 9.5; what matters is the click that leaves
    // row 4.
    typePoints(*w, 1, "4"); // a selection runs the check over the table
    QCOMPARE(w->psumma->text(), QString("9.5(10)"));
    QCOMPARE(labelColour(w->psumma), QColor(Qt::red));
    QVERIFY(!w->laske->isEnabled());
    typePoints(*w, 5, "0.5");
    w->otsikko->setFocus();
    QTRY_COMPARE(w->psumma->text(), QString("10(10)"));
    QCOMPARE(labelColour(w->psumma), QColor(Qt::black));
    QVERIFY(w->laske->isEnabled());
    // Two full rounds: the same points no longer add up.
    w->taysikierroksia->setCurrentIndex(1);
    // Two rounds double the expected total, 2 * 10 = 20. The label is read without waiting, so the
    // change of the box has to run the check directly.
    QCOMPARE(w->psumma->text(), QString("10(20)"));
    QCOMPARE(labelColour(w->psumma), QColor(Qt::red));
}

void TournamentTest::partialRoundsShowTheirOwnTotal() {
    TempDataDir data;
    auto w = openMainWindow(data);
    putPlayers(*w, {{"Aapo", "1600"},
                    {"Bertta", "1500"},
                    {"Cecilia", "1700"},
                    {"Daniel", "1550"},
                    {"Eetu", "1650"}});
    const char* points[] = {"4", "3", "1.5", "1", "0.5"};
    for (int r = 0; r < 5; ++r)
        w->state().sg2Data.setCell(w->state().cols.colPoints, r + 1, points[r]);
    w->ComboBox2->setEnabled(true);
    w->ComboBox2->setCurrentIndex(1);
    // isVisible() is true only when the window itself is shown as well, so this pair needs a
    // window that is really open.
    QVERIFY(!w->taysikierroksia->isVisible());
    QVERIFY(w->vajaakierroksia->isVisible());
    w->vajaakierroksia->setCurrentIndex(2); // 7 rounds: no check runs on this change
    // The points make 10, and 15 is five rounds of 3 points for five players: the label still
    // shows the round count from before the change.
    QCOMPARE(w->psumma->text(), QString("10(15)"));
    // Calling the handler runs the check with the new count, 7 * 3 = 21.
    w->resultsTable().ComboBox2Change();
    QCOMPARE(w->psumma->text(), QString("10(21)"));
    QCOMPARE(labelColour(w->psumma), QColor(Qt::black)); // the colour still compares with 10
    w->ComboBox2->setCurrentIndex(0);
    QVERIFY(w->taysikierroksia->isVisible());
    QVERIFY(!w->vajaakierroksia->isVisible());
}

void TournamentTest::invalidDateStopsTheCalculation() {
    TempDataDir data;
    auto w = openMainWindow(data);
    // The points below add up to 3, the full total for three players, so the button is enabled and
    // only the date can stop the calculation. The rows stand in rising order of points, so sorting
    // would be noticed.
    putPlayers(*w, {{"Cecilia", "1700"}, {"Bertta", "1500"}, {"Aapo", "1600"}});
    w->state().sg2Data.setCell(w->state().cols.colPoints, 1, "0.5");
    w->state().sg2Data.setCell(w->state().cols.colPoints, 2, "1");
    w->state().sg2Data.setCell(w->state().cols.colPoints, 3, "1.5");
    // The points were written into the data without the keyboard, so the check that enables the
    // button is run by hand.
    w->resultsTable().tarkista();
    QVERIFY(w->laske->isEnabled());
    w->paivays->setText("5.3.2010");
    w->state().TableSaved = true; // as if the table had been opened
    ScriptedDialogs dialogs;
    // Queued before the click, because the message is shown and answered while the click is
    // handled.
    dialogs.answer(mrOk);
    QTest::mouseClick(w->laske, Qt::LeftButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().text, std::string(kDateMessage));
    QCOMPARE(dialogs.last().dlgType, mtInformation);
    QCOMPARE(cell(*w, w->state().cols.colNewPelo, 1), std::string());
    // With 0.5 points Cecilia would drop to the last row if the calculation had gone on to sort
    // the table.
    QCOMPARE(cell(*w, w->state().cols.colPlayer, 1), std::string("Cecilia"));
    QVERIFY(w->state().TableSaved);
    QVERIFY(!w->ppelot->isEnabled());
    // Leaving the date field with a bad date shows the same message.
    dialogs.answer(mrOk);
    // The field has to gain the focus first; only then does moving on to the title count as
    // leaving it.
    w->paivays->setFocus();
    w->otsikko->setFocus();
    QTRY_COMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(w->paivays->text(), QString("5.3.2010"));
}

void TournamentTest::calculationWritesRatingsPlacesGroupsAndOrder() {
    TempDataDir data;
    auto w = openMainWindow(data);
    putPlayers(*w, {{"Cecilia", "1700"}, {"Bertta", "1500"}, {"Aapo", "1600"}});
    typePoints(*w, 1, "0,5");
    typePoints(*w, 2, "1");
    typePoints(*w, 3, "1.5");
    w->paivays->setText("05.03.2010");
    w->otsikko->setFocus();
    // The last points cell is cleaned when the table loses the focus, and only then do 0.5 + 1 +
    // 1.5 make the 3 points that enable the button.
    QTRY_VERIFY(w->laske->isEnabled());
    QTest::mouseClick(w->laske, Qt::LeftButton);
    struct Row {
        const char *name, *points, *newPelo, *change, *place, *group;
    };
    // Listed by falling points, the reverse of the order typed. Each new rating is the old one
    // plus the change, as 1600 + 23 = 1623 and 1700 - 36 = 1664. The changes add up to +5, so a
    // zero sum is not a rule to test for.
    const Row expected[] = {{"Aapo", "1.5", "1623", "+23", "1.", "A"},
                            {"Bertta", "1", "1518", "+18", "2.", "A"},
                            {"Cecilia", "0.5", "1664", "-36", "3.", "A"}};
    for (int r = 1; r <= 3; ++r) {
        const Row& e = expected[r - 1];
        QCOMPARE(cell(*w, w->state().cols.colPlayer, r), std::string(e.name));
        QCOMPARE(cell(*w, w->state().cols.colPoints, r), std::string(e.points));
        QCOMPARE(cell(*w, w->state().cols.colNewPelo, r), std::string(e.newPelo));
        QCOMPARE(cell(*w, w->state().cols.colChange, r), std::string(e.change));
        QCOMPARE(cell(*w, w->state().cols.colPlace, r), std::string(e.place));
        QCOMPARE(cell(*w, w->state().cols.colGroup, r), std::string(e.group));
    }
    // The opposite of the two tests where the calculation is refused: there the flag stays true
    // and "Päivitä pelot" stays disabled.
    QVERIFY(!w->state().TableSaved);
    QVERIFY(w->ppelot->isEnabled());
    // The next cell selection takes "Päivitä pelot" away again.
    QTest::mouseClick(w->sg2->viewport(), Qt::LeftButton, {},
                      w->sg2->cellRect(w->state().cols.colPlayer, 2).center());
    QVERIFY(!w->ppelot->isEnabled());
}

void TournamentTest::aBadOldRatingStopsAtItsRow() {
    TempDataDir data;
    auto w = openMainWindow(data);
    // The bad rating is in the middle row, with a good one before and after it.
    putPlayers(*w, {{"Aapo", "1600"}, {"Bertta", "1500.5"}, {"Cecilia", "1700"}});
    w->state().sg2Data.setCell(w->state().cols.colPoints, 1, "1.5");
    w->state().sg2Data.setCell(w->state().cols.colPoints, 2, "1");
    w->state().sg2Data.setCell(w->state().cols.colPoints, 3, "0.5");
    w->paivays->setText("05.03.2010");
    w->state().TableSaved = true; // as if the table had been opened
    // The points make 3 of 3, so the check enables the button in spite of the bad rating, which is
    // met only during the calculation.
    w->resultsTable().tarkista();
    ScriptedDialogs dialogs;
    dialogs.answer(mrOk);
    QTest::mouseClick(w->laske, Qt::LeftButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().dlgType, mtError);
    QCOMPARE(dialogs.last().text, std::string("'1500.5' is not a valid integer value"));
    // Row 1 comes before the bad row and has a good rating, yet it gets no place either.
    QCOMPARE(cell(*w, w->state().cols.colPlace, 1), std::string()); // no places after the error
    QVERIFY(w->state().TableSaved);
    QVERIFY(!w->ppelot->isEnabled());
}

void TournamentTest::sevenPlayerPicture() {
    TempDataDir data;
    auto w = openMainWindow(data);
    // The names are Latin-1 bytes, one byte for each Ä, Ö and ä, as the table's data holds them.
    putPlayers(*w, {{"Aapo Esimerkki", "1500"},
                    {"Bertta Virtanen", "1550"},
                    {"Cecilia \xC4m\xE4l\xE4", "1600"},
                    {"Daniel \xD6hman", "1640"},
                    {"Eetu Laine", "1700"},
                    {"Fanni Korhonen", "1750"},
                    {"Gustav Nieminen", "1800"}});
    // These add up to 21 = 7 * 6 / 2, the total for one full round, so the button is enabled.
    const char* points[] = {"1", "2.5", "3", "3", "4.5", "2", "5"};
    for (int r = 0; r < 7; ++r)
        w->state().sg2Data.setCell(w->state().cols.colPoints, r + 1, points[r]);
    w->paivays->setText("14.12.2026");
    w->resultsTable().tarkista();
    QVERIFY(w->laske->isEnabled());
    w->resultsTable().laskeClick();
    QCOMPARE(cell(*w, w->state().cols.colPlayer, 1), std::string("Gustav Nieminen"));
    // After 5 and 4.5 points, two players with 3 points each share rows 3 and 4, and both get the
    // range as their place. Which of them comes first is not checked.
    QCOMPARE(cell(*w, w->state().cols.colPlace, 3), std::string("3-4."));
    QCOMPARE(cell(*w, w->state().cols.colPlace, 4), std::string("3-4."));
    // Taken after the comparisons, since a failed one leaves the test before this point.
    saveShot(w.get(), "seven-players");
}

// The class with Q_OBJECT is defined in this .cpp file, so the moc output has to be included after
// it.
QTEST_MAIN(TournamentTest)
#include "tst_tournament.moc"
