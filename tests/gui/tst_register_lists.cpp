// The player lists on the main window: the tabs and their buttons, moving and deleting
// players, the type-ahead search, picking into the results table and the drawing.
#include "app/Unit1.h"
#include "common/FileIO.h"
#include "dialogs/DialogResponder.h"
#include "register/ui/RegisterUi.h"
#include "support/RegisterDriver.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <map>

using namespace tk;

namespace {

// Names as Latin-1 bytes, in the order the active list shows them: case is ignored, so "Matti",
// "mauri", "Mikko" follow one another, and Ö comes last. A hex escape takes in all hex digits
// after it, so the next letter must not be a to f; "\xE4l" and "\xD6h" are fine.
const char* const kActive =
    "Aapo Alku|Matti Meik\xE4l\xE4inen|mauri Pieni|Mikko Muu|\xD6hman \xD6rjan";
// The passive list is shown in the order of the file, which is not alphabetical. A move into the
// list sorts it, so tests that move a player expect another order.
const char* const kPassive = "Pekka Passiivi|Kalle Kevyt";

// The register has to be on disk before the window opens, because the lists are filled from it at
// start. The caller owns the folder and passes it in by reference.
std::unique_ptr<TForm1> openWith(TempDataDir& data, const std::string& registerBytes) {
    data.write("pikapeli.dat", registerBytes);
    return openMainWindow(data);
}

// Dark pixels of the grid's viewport below its rows, where the hint stands.
int darkPixelsBelowTheRows(GridView* g) {
    // The grid is brought up to date and waiting events are run before the grab, so that the
    // picture shows the present rows and hint and not an earlier state.
    g->refresh();
    QCoreApplication::processEvents();
    const QImage image = g->viewport()->grab().toImage();
    // Counting starts two pixels under the bottom of the last row, so text and edges of the rows
    // stay out of it: with a bottom of 39 the first line read is 41. If the rows reach the end of
    // the viewport the loop does not run and the result is 0.
    const int top = g->cellRect(0, g->grid().rowCount() - 1).bottom() + 2;
    int dark = 0;
    for (int y = top; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 160;
    return dark;
}

std::unique_ptr<TForm1> openWithLists(TempDataDir& data) {
    return openWith(data, readFileWhole(std::string(TK_FIXTURES) + "/register_ui/lists.dat"));
}

// The click goes to the middle of the tab, the way a user changes pages, instead of setting the
// index. A failed QCOMPARE returns from this helper only; the calling test goes on.
void showTab(TForm1& w, int index) {
    QTabBar* bar = w.PageControl1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(w.PageControl1->currentIndex(), index);
}

// The colour that fills most of a cell as drawn on screen (the text covers less).
QColor cellColour(GridView* view, int col, int row) {
    view->refresh();
    const QImage img = view->viewport()->grab().toImage();
    const QRect r = view->cellRect(col, row);
    // Counts how often each colour occurs in the cell. The rectangle must cover at least one pixel
    // of the picture, since the search below starts from the first entry of the map.
    std::map<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[img.pixel(x, y)];
    // Only a strictly larger count replaces the best one, so of two equally frequent colours the
    // one with the lower QRgb value is returned.
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > best->second)
            best = it;
    // QColor built from a QRgb ignores alpha and is opaque, so it can be compared directly with
    // the plain RGB colours in listColours.
    return QColor(best->first);
}

// Row 0 holds the titles and is skipped. Each further row ends in "|", blank ones too: an empty
// table gives "|", and two players give "Aapo Alku|Mikko Muu|". The row count can thus be read
// from the text.
std::string tablePlayers(const TForm1& w) {
    std::string names;
    for (int r = 1; r < w.state().sg2Data.rowCount(); ++r)
        names += std::string(w.state().sg2Data.cell(w.state().cols.colPlayer, r)) + "|";
    return names;
}

} // namespace

// Each test opens its window on its own temporary folder, so selections, flags and moved players
// do not pass from one test to the next.
class RegisterListsTest : public QObject {
    Q_OBJECT
  private slots:
    void tabsShowTheirOwnButtons();
    void emptyListAndTableSayHowToBegin();
    void makePassiveAndActiveAgain();
    void lastActivePlayerLeavesABlankRow();
    void movesWithoutASelectedPlayerDoNothing();
    void deleteAsksAndOnlyYesDeletes_data();
    void deleteAsksAndOnlyYesDeletes();
    void typeAheadSelectsByPrefixUntilThePause();
    void typeAheadInThePassiveList();
    void enterInThePassiveListMakesActive();
    void pickingIntoTheResultsTable();
    void aNameInOtherCaseIsAnotherPlayer();
    void listColours();
    void pictureWithThePanelOpen();
};

// On the first start the empty list and table say how to begin; the word goes with the first
// player in them.
void RegisterListsTest::emptyListAndTableSayHowToBegin() {
    TempDataDir data;
    auto w = openMainWindow(data);
    GridView* sg1 = w->sg1;
    GridView* sg2 = w->sg2;
    // An empty list keeps its titles and one blank row, and a list with one player has two rows as
    // well. The row count cannot tell them apart, which is why holdsNoData is asked.
    QVERIFY(sg1->holdsNoData());
    QVERIFY(sg2->holdsNoData());
    QVERIFY(sg1->emptyHint().contains("\"Uusi pelaaja\""));
    QVERIFY(sg1->emptyHint().contains(QString::fromUtf8("\"Tiedosto\" > \"Tuo pelaajia…\"")));
    QVERIFY(sg2->emptyHint().contains("Kaksoisnapsauta"));
    // The limit of 50 only has to separate a drawn text from bare background; where the hint is
    // gone the tests below expect exactly 0.
    QVERIFY(darkPixelsBelowTheRows(sg1) > 50);
    QVERIFY(darkPixelsBelowTheRows(sg2) > 50);
    saveShot(w.get(), "first-start");
    // The passive list says how players come there, and back.
    GridView* sg3 = w->sg3;
    // The passive grid is brought to the front first, because its pixels are counted as they stand
    // on screen.
    showTab(*w, 1);
    QVERIFY(sg3->holdsNoData());
    QVERIFY(sg3->emptyHint().contains("\"Passiiviseksi\""));
    QVERIFY(sg3->emptyHint().contains("\"Aktiiviseksi\""));
    QVERIFY(darkPixelsBelowTheRows(sg3) > 50);
    saveShot(w.get(), "first-start-passive");

    // The register is written into the same folder only now, so the first window stays empty and
    // this second one starts with players. The results table is still empty, which shows that each
    // grid decides on its own hint.
    auto listed = openWithLists(data);
    QVERIFY(!listed->sg1->holdsNoData());
    QCOMPARE(darkPixelsBelowTheRows(listed->sg1), 0);
    QVERIFY(listed->sg2->holdsNoData());
    QTest::mouseDClick(listed->sg1->viewport(), Qt::LeftButton, {},
                       listed->sg1->cellRect(0, 1).center());
    QVERIFY(!listed->sg2->holdsNoData());
    QCOMPARE(darkPixelsBelowTheRows(listed->sg2), 0);
    // A player moved to the passive list ends its word there.
    TempDataDir one;
    // "A:" puts the player in the active list, and the fields are name, club and rating. With a
    // single player, one move empties the active list and fills the passive one.
    one.write("pikapeli.dat", "A:Aapo,ABC,1700\r\n");
    auto moving = openMainWindow(one);
    showTab(*moving, 1);
    QVERIFY(darkPixelsBelowTheRows(moving->sg3) > 50);
    // XiButton4 is visible only on the first page, so the test returns there before clicking. No
    // row needs a click: the first player's row is selected from the start.
    showTab(*moving, 0);
    QTest::mouseClick(moving->XiButton4, Qt::LeftButton);
    QVERIFY(moving->sg1->holdsNoData());
    showTab(*moving, 1);
    QVERIFY(!moving->sg3->holdsNoData());
    QCOMPARE(darkPixelsBelowTheRows(moving->sg3), 0);
}

void RegisterListsTest::tabsShowTheirOwnButtons() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWithLists(data);
    // One digit for each button in the order of the list: "11100" means XiButton1, XiButton3 and
    // XiButton4 are shown and the last two are hidden. isVisible is also false when a parent is
    // hidden, so the window must be on screen.
    auto shown = [&w] {
        std::string s;
        for (XiButton* b : {w->XiButton1, w->XiButton3, w->XiButton4, w->XiButton5, w->XiButton6})
            s += b->isVisible() ? "1" : "0";
        return s;
    };
    QCOMPARE(shown(), std::string("11100"));
    showTab(*w, 1);
    QCOMPARE(shown(), std::string("00011"));
    QCOMPARE(w->XiButton5->toolTip(), toQ("Siirt\xE4\xE4 pelaajan aktiivi listalle"));
    QCOMPARE(w->XiButton6->toolTip(), QString("Poistaa pelaajan kokonaan"));
    showTab(*w, 0);
    QCOMPARE(shown(), std::string("11100"));
}

void RegisterListsTest::makePassiveAndActiveAgain() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWithLists(data);
    QCOMPARE(listNames(*w, true), toQ(kActive));
    QCOMPARE(listNames(*w, false), toQ(kPassive)); // the file's order
    // Row 0 is the title, so row 4 is the fourth name, Mikko Muu.
    clickListRow(w->sg1, 4);
    QTest::mouseClick(w->XiButton4, Qt::LeftButton);
    QVERIFY(!w->state().PlayerListSaved);
    QCOMPARE(listNames(*w, true),
             toQ("Aapo Alku|Matti Meik\xE4l\xE4inen|mauri Pieni|\xD6hman \xD6rjan"));
    // The move sorts the whole passive list: Pekka, Kalle from the file plus Mikko becomes Kalle,
    // Mikko, Pekka. Mikko is therefore looked up in row 2 below, where his empty club and his
    // rating 1700 must have come along.
    QCOMPARE(listNames(*w, false), toQ("Kalle Kevyt|Mikko Muu|Pekka Passiivi"));
    QCOMPARE(w->state().sg3Data.cell(1, 2), std::string());
    QCOMPARE(w->state().sg3Data.cell(2, 2), std::string("1700"));

    // Set back by hand, so that the false expected further down can only come from the second
    // move.
    w->state().PlayerListSaved = true;
    showTab(*w, 1);
    clickListRow(w->sg3, 1);
    QTest::mouseClick(w->XiButton5, Qt::LeftButton);
    QVERIFY(!w->state().PlayerListSaved);
    QCOMPARE(listNames(*w, false), toQ("Mikko Muu|Pekka Passiivi"));
    QCOMPARE(listNames(*w, true), toQ("Aapo Alku|Kalle Kevyt|Matti Meik\xE4l\xE4inen|"
                                      "mauri Pieni|\xD6hman \xD6rjan"));
    // Kalle Kevyt was sorted in between Aapo and Matti, hence row 2; club and rating must survive
    // the way back too.
    QCOMPARE(w->state().sg1Data.cell(1, 2), std::string("ABC"));
    QCOMPARE(w->state().sg1Data.cell(2, 2), std::string("1520"));
}

void RegisterListsTest::lastActivePlayerLeavesABlankRow() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWith(data, "A:Yksin\xE4inen Pelaaja,QSK,1500\r\nP:Toinen Pelaaja,,1400\r\n");
    clickListRow(w->sg1, 1);
    QTest::mouseClick(w->XiButton4, Qt::LeftButton);
    // Title row plus one blank row: taking out the last player clears his row and does not remove
    // it. Later picks and new players rely on that row being there.
    QCOMPARE(w->state().sg1Data.rowCount(), 2);
    QCOMPARE(w->state().sg1Data.cell(0, 1), std::string());
    QCOMPARE(w->state().sg1Data.cell(2, 1), std::string());
    QCOMPARE(listNames(*w, false), toQ("Toinen Pelaaja|Yksin\xE4inen Pelaaja"));
}

void RegisterListsTest::movesWithoutASelectedPlayerDoNothing() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWith(data, "A:Aktiivi Pelaaja,QSK,1500\r\n");
    showTab(*w, 1); // the passive list is empty: its only row is blank
    // With the blank row selected, both buttons and Enter must stop before doing anything. The
    // delete button does not even ask, so no dialog is requested and the saved flag stays true.
    QTest::mouseClick(w->XiButton5, Qt::LeftButton);
    QTest::mouseClick(w->XiButton6, Qt::LeftButton);
    QTest::keyClick(w->sg3, Qt::Key_Return);
    QVERIFY(dialogs.requests().empty());
    QVERIFY(w->state().PlayerListSaved);
    QCOMPARE(listNames(*w, true), toQ("Aktiivi Pelaaja"));
    QCOMPARE(w->state().sg3Data.rowCount(), 2);
}

// Qt Test pairs this slot with the test of the same name and runs that test once for each row.
// QString(kPassive) is enough here since the names are plain ASCII; kActive holds Latin-1 bytes
// and has to go through toQ.
void RegisterListsTest::deleteAsksAndOnlyYesDeletes_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("passiveAfter");
    QTest::addColumn<bool>("savedAfter");
    QTest::newRow("No") << int(mrNo) << QString(kPassive) << true;
    QTest::newRow("Cancel") << int(mrCancel) << QString(kPassive) << true;
    QTest::newRow("Yes") << int(mrYes) << QString("Pekka Passiivi") << false;
}

void RegisterListsTest::deleteAsksAndOnlyYesDeletes() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    QFETCH(int, answer);
    QFETCH(QString, passiveAfter);
    QFETCH(bool, savedAfter);
    TempDataDir data;
    auto w = openWithLists(data);
    showTab(*w, 1);
    clickListRow(w->sg3, 2);
    // The answer is queued before the click, because the question is put and answered while the
    // click is still being handled.
    dialogs.answer(answer);
    QTest::mouseClick(w->XiButton6, Qt::LeftButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().text, std::string("Poista pelaaja Kalle Kevyt?"));
    QCOMPARE(dialogs.last().dlgType, mtConfirmation);
    QCOMPARE(dialogs.last().buttons, mbYesNoCancel);
    QCOMPARE(listNames(*w, false), passiveAfter);
    QCOMPARE(w->state().PlayerListSaved, savedAfter);
    QCOMPARE(listNames(*w, true), toQ(kActive));
}

void RegisterListsTest::typeAheadSelectsByPrefixUntilThePause() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWithLists(data);
    QCOMPARE(w->taydennys->interval(), 3000);
    QVERIFY(!w->taydennys->isActive());
    // The normal pause of three seconds is checked first and then cut to 60 ms, so that the waits
    // for the timer below stay short.
    w->taydennys->setInterval(60);
    w->sg1->setFocus();

    QTest::keyClicks(w->sg1, "ma"); // matches "Matti" before "mauri", case ignored
    QCOMPARE(w->state().sg1Data.row(), 2);
    QCOMPARE(w->registerUi().typeAhead().typedPrefix(), std::string("ma"));
    QVERIFY(w->taydennys->isActive());
    // The prefix is now "mau", which "Matti" no longer fits, so the selection goes on from row 2
    // to row 3.
    QTest::keyClicks(w->sg1, "U");
    QCOMPARE(w->state().sg1Data.row(), 3);
    QTest::keyClicks(w->sg1, "x"); // no name begins with "maux": the selection stays
    QCOMPARE(w->state().sg1Data.row(), 3);

    QTRY_VERIFY(!w->taydennys->isActive());
    QCOMPARE(w->registerUi().typeAhead().typedPrefix(), std::string());
    QTest::keyClicks(w->sg1, "a"); // after the pause a new search begins
    // If the old prefix had been kept, the search would be for "mauxa", nothing would match and
    // row 3 would stay selected. Row 1, Aapo, shows that it began afresh.
    QCOMPARE(w->state().sg1Data.row(), 1);
    QTRY_VERIFY(w->registerUi().typeAhead().typedPrefix().empty());
    // A small ö has to find "Öhman", so ignoring case must work for Latin-1 letters beyond ASCII
    // as well.
    typeText(w->sg1, toQ("\xF6"));
    QCOMPARE(w->state().sg1Data.row(), 5);
}

void RegisterListsTest::typeAheadInThePassiveList() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWithLists(data);
    w->taydennys->setInterval(60);
    showTab(*w, 1);
    QTest::keyClicks(w->sg3, "kal");
    // Kalle stands second because the passive list still has the order of the file.
    QCOMPARE(w->state().sg3Data.row(), 2);
    QCOMPARE(w->state().sg1Data.row(), 1); // the other list is not searched
}

void RegisterListsTest::enterInThePassiveListMakesActive() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWithLists(data);
    showTab(*w, 1);
    QTest::keyClicks(w->sg3, "ka");
    QTest::keyClick(w->sg3, Qt::Key_Return);
    QCOMPARE(listNames(*w, false), toQ("Pekka Passiivi"));
    QCOMPARE(listNames(*w, true), toQ("Aapo Alku|Kalle Kevyt|Matti Meik\xE4l\xE4inen|"
                                      "mauri Pieni|Mikko Muu|\xD6hman \xD6rjan"));
    QVERIFY(!w->state().PlayerListSaved);
    QCOMPARE(w->registerUi().typeAhead().typedPrefix(), std::string()); // Enter ended the search
    // The interval was left at three seconds here, so a stopped timer comes from Enter and not
    // from the pause running out.
    QVERIFY(!w->taydennys->isActive());
    // Enter in the passive list moves the player and does not pick him: the results table still
    // has just its blank row.
    QCOMPARE(tablePlayers(*w), std::string("|"));
}

void RegisterListsTest::pickingIntoTheResultsTable() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWithLists(data);
    const int player = w->state().cols.colPlayer;
    doubleClickListRow(w->sg1, 1);
    // The first pick fills the blank row of the table; only the next one adds a row.
    QCOMPARE(w->state().sg2Data.rowCount(), 2);
    QCOMPARE(w->state().sg2Data.cell(player, 1), std::string("Aapo Alku"));
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colClub, 1), std::string("QSK"));
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colOldPelo, 1), std::string("1500"));
    QVERIFY(!w->state().TableSaved);
    QCOMPARE(w->psumma->text(), QString("0(0)"));

    // "Päivitä pelot" goes off with the check that follows every pick.
    w->ppelot->setEnabled(true);
    clickListRow(w->sg1, 4);
    QTest::keyClick(w->sg1, Qt::Key_Return);
    QCOMPARE(tablePlayers(*w), std::string("Aapo Alku|Mikko Muu|"));
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colClub, 2), std::string());
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colOldPelo, 2), std::string("1700"));
    QCOMPARE(w->psumma->text(), QString("0(1)"));
    // The button was switched on by hand above, so finding it off shows that the pick itself did
    // it.
    QVERIFY(!w->ppelot->isEnabled());

    // Twice the same player: nothing more.
    w->state().TableSaved = true;
    doubleClickListRow(w->sg1, 1);
    QTest::keyClick(w->sg1, Qt::Key_Return);
    QCOMPARE(tablePlayers(*w), std::string("Aapo Alku|Mikko Muu|"));
    // The flag was set to true just before, so it would show a pick that changed the table even if
    // the names looked the same.
    QVERIFY(w->state().TableSaved);
    // Picking changes no list.
    QCOMPARE(listNames(*w, true), toQ(kActive));
    QVERIFY(w->state().PlayerListSaved);
}

void RegisterListsTest::aNameInOtherCaseIsAnotherPlayer() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWithLists(data);
    // The name is put straight into the table's blank row. The pick compares names exactly and
    // adds "Aapo Alku" as a second row, unlike the duplicate check of the player panel, which
    // ignores case.
    w->state().sg2Data.setCell(w->state().cols.colPlayer, 1, "AAPO ALKU");
    doubleClickListRow(w->sg1, 1);
    QCOMPARE(tablePlayers(*w), std::string("AAPO ALKU|Aapo Alku|"));
}

void RegisterListsTest::listColours() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWithLists(data);
    // Rows take turns by number: 1 and 3 have the odd colour, 2 the even one. The selected row has
    // the current colour in its name cell alone, so column 2 keeps showing the colour of the row.
    const QColor title(162, 179, 203), odd(236, 244, 255), even(254, 254, 254),
        current(166, 202, 240);
    clickListRow(w->sg1, 1);
    QCOMPARE(cellColour(w->sg1, 0, 0), title);
    QCOMPARE(cellColour(w->sg1, 2, 0), title);
    QCOMPARE(cellColour(w->sg1, 0, 1), current); // only the name cell of the selected row
    QCOMPARE(cellColour(w->sg1, 2, 1), odd);
    QCOMPARE(cellColour(w->sg1, 0, 2), even);
    QCOMPARE(cellColour(w->sg1, 2, 2), even);
    QCOMPARE(cellColour(w->sg1, 0, 3), odd);
    clickListRow(w->sg1, 2);
    // When the selection moves on, the cell it left must be drawn in its row colour again.
    QCOMPARE(cellColour(w->sg1, 0, 1), odd);
    QCOMPARE(cellColour(w->sg1, 0, 2), current);
    QCOMPARE(cellColour(w->sg1, 2, 2), even);
    showTab(*w, 1);
    QCOMPARE(cellColour(w->sg3, 0, 0), title);
    // No row was clicked on this page: the first row of the passive list is selected from the
    // start.
    QCOMPARE(cellColour(w->sg3, 0, 1), current);
    QCOMPARE(cellColour(w->sg3, 0, 2), even);
}

void RegisterListsTest::pictureWithThePanelOpen() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWithLists(data);
    // Two players in the table and a third row selected give the picture some content; the only
    // thing checked is that the panel is open.
    doubleClickListRow(w->sg1, 1);
    doubleClickListRow(w->sg1, 2);
    clickListRow(w->sg1, 3);
    QTest::mouseClick(w->XiButton1, Qt::LeftButton);
    QVERIFY(w->uusipelaaja->isVisible());
    saveShot(w.get(), "register-panel");
}

QTEST_MAIN(RegisterListsTest)
#include "tst_register_lists.moc"
