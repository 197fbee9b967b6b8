// The new/edit player panel on the main window: its four refusals, an accepted new player,
// an edit written into the row selected when "OK" is pressed, and "Peruuta".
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
#include <QTest>

using namespace tk;

namespace {

// The active names of lists.dat in display order. Tests compare with it after a refusal or a
// cancel to show that nothing was added, renamed or moved.
const char* const kActive =
    "Aapo Alku|Matti Meik\xE4l\xE4inen|mauri Pieni|Mikko Muu|\xD6hman \xD6rjan";

// The fixture is copied into the test's own folder as the register, and this must happen before
// the window opens and reads it.
std::unique_ptr<TForm1> openWithLists(TempDataDir& data) {
    data.write("pikapeli.dat", readFileWhole(std::string(TK_FIXTURES) + "/register_ui/lists.dat"));
    return openMainWindow(data);
}

// Mind the order: name, rating, club here, but name, club, rating in row() and in the register.
// The edits may hold starting values or text from an earlier opening, so all three are typed anew.
void fillPanel(TForm1& w, const std::string& name, const std::string& rating,
               const std::string& club) {
    retype(w.Uudenpelaajannimi, toQ(name));
    retype(w.Uudenpelaajanpelo, toQ(rating));
    retype(w.Uudenpelaajanseura, toQ(club));
}

// Joins name, club and rating in column order, as in "mauri Pieni,ABC,1550". An empty club leaves
// two commas together: "Zorro Zeta,,3500".
std::string row(const TForm1& w, int r) {
    return std::string(w.state().sg1Data.cell(0, r)) + "," +
           std::string(w.state().sg1Data.cell(1, r)) + "," +
           std::string(w.state().sg1Data.cell(2, r));
}

} // namespace

// The tests tell the panel's state by its mode: 0 before it has been opened, 1 for a new player
// and 2 for an edit. "OK" acts by that mode, and only the new player is checked for duplicates.
class RegisterPanelTest : public QObject {
    Q_OBJECT
  private slots:
    void newPlayerOpensCentredWithTheEditsAsTheyWere();
    void refusalsShowTheirMessageAndKeepThePanel_data();
    void refusalsShowTheirMessageAndKeepThePanel();
    void acceptedPlayersLandSortedAndMarkTheListUnsaved();
    void editWritesIntoTheRowSelectedAtOk();
    void cancelledEditThenNewPlayerIsADuplicate();
    void editWithoutASelectedPlayerDoesNothing();
};

void RegisterPanelTest::newPlayerOpensCentredWithTheEditsAsTheyWere() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWithLists(data);
    QVERIFY(!w->uusipelaaja->isVisible());
    // Moved away first, so that the position checked below must have been set by the click.
    w->uusipelaaja->move(3, 4);
    QTest::mouseClick(w->XiButton1, Qt::LeftButton);
    QVERIFY(w->uusipelaaja->isVisible());
    // Integer division drops the half pixel: a parent 801 wide gives 400 - 124 = 276. The expected
    // value has to be worked out in the same way as the panel's own.
    QCOMPARE(w->uusipelaaja->pos(),
             QPoint(w->XiPanel2->width() / 2 - 124, w->XiPanel2->height() / 2 - 84));
    QCOMPARE(w->uusipelaajaotsikko->text(), QString("Luo uusi pelaaja"));
    QCOMPARE(w->registerUi().playerPanelMode(), 1);
    // On the first opening the edits show the values they started with. Opening the panel for a
    // new player does not clear them, which cancelledEditThenNewPlayerIsADuplicate builds on.
    QCOMPARE(w->Uudenpelaajannimi->text(), QString());
    QCOMPARE(w->Uudenpelaajanpelo->text(), QString("1525"));
    QCOMPARE(w->Uudenpelaajanseura->text(), QString("QSK"));
    // Not modal: the lists still take clicks while the panel is open.
    clickListRow(w->sg1, 3);
    QCOMPARE(w->state().sg1Data.row(), 3);
    QVERIFY(w->uusipelaaja->isVisible());
}

// "message" is the text of the dialog, "nameShown" what the name edit holds after the refusal, and
// "why" the longer reason in the status line.
void RegisterPanelTest::refusalsShowTheirMessageAndKeepThePanel_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("nameShown");
    QTest::addColumn<QString>("why"); // in the line under the window
    const QString badName = "Virheellinen pelaajan nimi!";
    const QString badRating = "Virheellinen peloluku!";
    // Begins with a colon because it is added to the cause: "Nimi puuttuu" or the quoted name
    // comes first. The literal is UTF-8, unlike the Latin-1 names that go through toQ.
    const QString shortName =
        QString::fromUtf8(": nimessä on oltava vähintään 5 merkkiä, esim. Virtanen Matti");
    const QString ratingForm = QString::fromUtf8(": anna kokonaisluku 1000–3500, esim. 1525");
    QTest::newRow("four characters") << "Abcd"
                                     << "1500" << badName << "Abcd"
                                     << "\"Abcd\" on liian lyhyt" + shortName;
    QTest::newRow("no name") << ""
                             << "1500" << badName << ""
                             << "Nimi puuttuu" + shortName;
    // "Ab,cd" has five characters and passes the name check, so the refusal comes from the rating,
    // one below the lowest allowed. The name edit already shows the stop by then.
    QTest::newRow("comma made a stop") << "Ab,cd"
                                       << "999" << badRating << "Ab.cd"
                                       << "Pelo 999 ei kelpaa" + ratingForm;
    // Commas are replaced one for one, so the name remains four characters long and is refused.
    // The status line quotes it with the stops already in place.
    QTest::newRow("commas in a short name") << "A,b,"
                                            << "1500" << badName << "A.b."
                                            << "\"A.b.\" on liian lyhyt" + shortName;
    // One above the upper limit; 3500 itself is accepted in
    // acceptedPlayersLandSortedAndMarkTheListUnsaved, as is 1000 at the lower end.
    QTest::newRow("above 3500") << "Uusi Pelaaja"
                                << "3501" << badRating << "Uusi Pelaaja"
                                << "Pelo 3501 ei kelpaa" + ratingForm;
    QTest::newRow("not a number") << "Uusi Pelaaja"
                                  << "15a" << badRating << "Uusi Pelaaja"
                                  << "Pelo 15a ei kelpaa" + ratingForm;
    QTest::newRow("empty rating") << "Uusi Pelaaja"
                                  << "" << badRating << "Uusi Pelaaja"
                                  << "Pelo puuttuu" + ratingForm;
    // The duplicate check ignores case for letters beyond ASCII too: \xC4 typed here has to match
    // \xE4 in the list.
    QTest::newRow("active, other case")
        << toQ("MATTI MEIK\xC4L\xC4INEN") << "1500"
        << "Pelaaja on jo aktiivisten listassa!" << toQ("MATTI MEIK\xC4L\xC4INEN")
        << QString::fromUtf8(
               "MATTI MEIKÄLÄINEN on jo aktiivisten listassa: muokkaa sitä tai anna toinen nimi");
    QTest::newRow("passive, other case")
        << "kalle kevyt"
        << "1500"
        << "Pelaaja on jo passiivisten listassa!"
        << "kalle kevyt"
        << QString::fromUtf8(
               "kalle kevyt on jo passiivisten listassa: siirrä se aktiiviseksi tai anna "
               "toinen nimi");
}

void RegisterPanelTest::refusalsShowTheirMessageAndKeepThePanel() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    QFETCH(QString, name);
    QFETCH(QString, rating);
    QFETCH(QString, message);
    QFETCH(QString, nameShown);
    QFETCH(QString, why);
    TempDataDir data;
    auto w = openWithLists(data);
    QTest::mouseClick(w->XiButton1, Qt::LeftButton);
    // The club has a comma in all rows, which shows that it is replaced even when the name or
    // rating is refused. Commas separate the fields of a register line, so one left in a name or
    // club would shift the fields after it.
    fillPanel(*w, fromQ(name), fromQ(rating), "A,B");
    dialogs.answer(mrOk);
    QTest::mouseClick(w->Luouusipelaaja, Qt::LeftButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(toQ(dialogs.last().text), message);
    QCOMPARE(dialogs.last().dlgType, mtInformation);
    QCOMPARE(dialogs.last().buttons, mbOKOnly);
    QVERIFY(dialogs.unexpected().empty());
    QVERIFY(w->uusipelaaja->isVisible());
    QCOMPARE(w->Uudenpelaajannimi->text(), nameShown);
    QCOMPARE(w->Uudenpelaajanseura->text(), QString("A.B"));
    // The rating stays as typed, so that the user can correct it.
    QCOMPARE(w->Uudenpelaajanpelo->text(), rating);
    QCOMPARE(w->tilarivi->text(), why);
    QCOMPARE(listNames(*w, true), toQ(kActive));
    QCOMPARE(listNames(*w, false), toQ("Pekka Passiivi|Kalle Kevyt"));
    QVERIFY(w->state().PlayerListSaved);
}

void RegisterPanelTest::acceptedPlayersLandSortedAndMarkTheListUnsaved() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWithLists(data);
    struct Entry {
        const char* name;
        const char* rating;
        const char* club;
        const char* stored;
    };
    // Covers the limits: "Bella" has just the five characters required, and 1000 and 3500 are the
    // lowest and highest ratings. The stored text has the club before the rating, with "X,Y"
    // turned into "X.Y".
    const Entry entries[] = {
        {"Bella", "1000", "X,Y", "Bella,X.Y,1000"},
        {"Zorro Zeta", "3500", "", "Zorro Zeta,,3500"},
        {"Mikko Muu ", "1525", "QSK", "Mikko Muu ,QSK,1525"}, // a trailing space is another name
    };
    for (const Entry& e : entries) {
        // Set to true in each round, so that each accepted player has to clear the flag himself.
        w->state().PlayerListSaved = true;
        QTest::mouseClick(w->XiButton1, Qt::LeftButton);
        fillPanel(*w, e.name, e.rating, e.club);
        QTest::mouseClick(w->Luouusipelaaja, Qt::LeftButton);
        QVERIFY(!w->uusipelaaja->isVisible());
        QVERIFY(!w->state().PlayerListSaved);
        // The row depends on the sorting, so all rows are searched. The count must be exactly 1:
        // neither a lost player nor one entered twice gets through.
        int found = 0;
        for (int r = 1; r < w->state().sg1Data.rowCount(); ++r)
            found += row(*w, r) == e.stored;
        QCOMPARE(found, 1);
    }
    QVERIFY(dialogs.requests().empty());
    // Ö sorts after Z, so Öhman stays last, and the name with the trailing space comes right after
    // the same name without it.
    QCOMPARE(listNames(*w, true), toQ("Aapo Alku|Bella|Matti Meik\xE4l\xE4inen|"
                                      "mauri Pieni|Mikko Muu|Mikko Muu |Zorro Zeta|"
                                      "\xD6hman \xD6rjan"));
}

// The panel is not modal, so the row that takes the edit is the one selected at "OK".
void RegisterPanelTest::editWritesIntoTheRowSelectedAtOk() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWithLists(data);
    // Opening for an edit leaves the panel where it is, unlike opening for a new player, which
    // centres it; hence the move beforehand.
    w->uusipelaaja->move(5, 6);
    clickListRow(w->sg1, 2);
    QTest::mouseClick(w->XiButton3, Qt::LeftButton);
    QVERIFY(w->uusipelaaja->isVisible());
    QCOMPARE(w->uusipelaaja->pos(), QPoint(5, 6)); // where it last stood
    QCOMPARE(w->uusipelaajaotsikko->text(), QString("Muokkaa pelaajaa"));
    QCOMPARE(w->registerUi().playerPanelMode(), 2);
    QCOMPARE(w->Uudenpelaajannimi->text(), toQ("Matti Meik\xE4l\xE4inen"));
    QCOMPARE(w->Uudenpelaajanseura->text(), QString("QSK"));
    QCOMPARE(w->Uudenpelaajanpelo->text(), QString("1600"));
    retype(w->Uudenpelaajanpelo, "1655");
    // Selecting another row does not reload the edits: they keep Matti's name and club and the new
    // rating 1655.
    clickListRow(w->sg1, 4); // Mikko Muu
    QTest::mouseClick(w->Luouusipelaaja, Qt::LeftButton);
    QVERIFY(dialogs.requests().empty()); // no duplicate check when editing
    QVERIFY(!w->uusipelaaja->isVisible());
    QVERIFY(!w->state().PlayerListSaved);
    // Mikko's row was overwritten, so his name is gone and Matti is listed twice. No player was
    // added; the count is still five.
    QCOMPARE(listNames(*w, true), toQ("Aapo Alku|Matti Meik\xE4l\xE4inen|"
                                      "Matti Meik\xE4l\xE4inen|mauri Pieni|"
                                      "\xD6hman \xD6rjan"));
    // The row first opened keeps 1600. The overwritten row 4 is sorted up to row 3, ahead of mauri
    // and behind the equal name that already stood above it.
    QCOMPARE(row(*w, 2), std::string("Matti Meik\xE4l\xE4inen,QSK,1600"));
    QCOMPARE(row(*w, 3), std::string("Matti Meik\xE4l\xE4inen,QSK,1655"));
}

void RegisterPanelTest::cancelledEditThenNewPlayerIsADuplicate() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data;
    auto w = openWithLists(data);
    clickListRow(w->sg1, 3);
    QTest::mouseClick(w->XiButton3, Qt::LeftButton);
    retype(w->Uudenpelaajanseura, "XYZ");
    QTest::mouseClick(w->XiButton10, Qt::LeftButton);
    QVERIFY(!w->uusipelaaja->isVisible());
    QVERIFY(w->state().PlayerListSaved);
    // The list row is written at "OK" only, so the club typed before the cancel has not reached
    // it.
    QCOMPARE(row(*w, 3), std::string("mauri Pieni,ABC,1550"));

    QTest::mouseClick(w->XiButton1, Qt::LeftButton);
    // The cancel closed the panel but left its texts, so the new player starts out with the name
    // of the one being edited.
    QCOMPARE(w->Uudenpelaajannimi->text(), QString("mauri Pieni"));
    QCOMPARE(w->Uudenpelaajanseura->text(), QString("XYZ"));
    dialogs.answer(mrOk);
    // The same texts under "OK" are now a new player and not an edit, so the duplicate check runs
    // and finds mauri Pieni in the active list.
    QTest::mouseClick(w->Luouusipelaaja, Qt::LeftButton);
    QCOMPARE(dialogs.last().text, std::string("Pelaaja on jo aktiivisten listassa!"));
    QVERIFY(w->uusipelaaja->isVisible());
    QCOMPARE(listNames(*w, true), toQ(kActive));
    QVERIFY(w->state().PlayerListSaved);
}

void RegisterPanelTest::editWithoutASelectedPlayerDoesNothing() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    TempDataDir data; // no register file: the lists are empty
    auto w = openMainWindow(data);
    QTest::mouseClick(w->XiButton3, Qt::LeftButton);
    QVERIFY(!w->uusipelaaja->isVisible());
    // With the blank row selected the edit button returns before it sets a mode or shows the
    // panel.
    QCOMPARE(w->registerUi().playerPanelMode(), 0);
    QCOMPARE(w->state().sg1Data.rowCount(), 2);
    // A first player goes into the blank row of the empty list.
    QTest::mouseClick(w->XiButton1, Qt::LeftButton);
    fillPanel(*w, "Ensimm\xE4inen Pelaaja", "1525", "QSK");
    QTest::mouseClick(w->Luouusipelaaja, Qt::LeftButton);
    // Still the title and one row: the blank row was filled, not pushed down by an added one.
    QCOMPARE(w->state().sg1Data.rowCount(), 2);
    QCOMPARE(row(*w, 1), std::string("Ensimm\xE4inen Pelaaja,QSK,1525"));
}

// Makes the main function with the application object that widgets need. The class is declared in
// a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(RegisterPanelTest)
#include "tst_register_panel.moc"
