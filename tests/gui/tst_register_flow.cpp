// A club evening on the main window, from the register file to the updated register and
// history log on disk, and what "Päivitä pelot" does when the date or a file lets it down.
#include "app/Unit1.h"
#include "common/FileIO.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/ErrorReport.h"
#include "register/ui/RegisterUi.h"
#include "support/RegisterDriver.h"
#include "support/WindowFixture.h"
#include "tournament/TournamentDate.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace tk;

namespace {

QByteArray fixture(const std::string& name) {
    return QByteArray::fromStdString(
        readFileWhole(std::string(TK_FIXTURES) + "/register_ui/" + name));
}

QByteArray onDisk(const TempDataDir& data, const std::string& name) {
    return QByteArray::fromStdString(data.read(name));
}

const char* const kQuestion = "P\xE4ivitet\xE4\xE4n pelot ja tallennetaan?";
const char* const kLoadedActive =
    "Aino Esimerkki|Bertil Testinen|Cecilia Malli|Daniel Koe|Eero Muuttumaton";

std::string ratings(const TForm1& w) {
    std::string all;
    for (int r = 1; r < w.state().sg1Data.rowCount(); ++r)
        all += std::string(w.state().sg1Data.cell(2, r)) + " ";
    return all;
}
const char* const kLoadedRatings = "1600 1500 1700 1525 1800 ";
const char* const kUpdatedRatings = "1618 1519 1695 1494 1800 ";

struct Evening {
    TempDataDir data;
    std::unique_ptr<TForm1> w;
};

// The register and its log in the data folder, the window started on them.
std::unique_ptr<Evening> startEvening(bool withLog = true) {
    auto e = std::make_unique<Evening>();
    e->data.write("pikapeli.dat", fixture("club.dat").toStdString());
    if (withLog)
        e->data.write("pikapeli.log", fixture("club.log").toStdString());
    e->w = openMainWindow(e->data);
    return e;
}

// Aino and Cecilia by double click, Bertil by Enter on the selected row, Daniel by typing
// the start of his name and Enter; then the points, the date and "Laske pelot".
void playTournament(TForm1& w, const char* date = "15.01.2010") {
    doubleClickListRow(w.sg1, 1);
    clickListRow(w.sg1, 2);
    QTest::keyClick(w.sg1, Qt::Key_Return);
    doubleClickListRow(w.sg1, 3);
    QTest::keyClicks(w.sg1, "da");
    QTest::keyClick(w.sg1, Qt::Key_Return);
    const int points = w.state().cols.colPoints;
    typeIntoCell(w.sg2, points, 1, "2");
    typeIntoCell(w.sg2, points, 2, "1,5");
    typeIntoCell(w.sg2, points, 3, "2");
    typeIntoCell(w.sg2, points, 4, "0.5");
    w.paivays->setFocus();
    QTest::keyClicks(w.paivays, date);
    QTRY_VERIFY(w.laske->isEnabled());
    QTest::mouseClick(w.laske, Qt::LeftButton);
    QVERIFY(w.ppelot->isEnabled());
}

} // namespace

class RegisterFlowTest : public QObject {
    Q_OBJECT
  private slots:
    void fullEveningWritesRegisterAndLog();
    void noOrCancelChangesNothing();
    void invalidDateOnlyShowsTheDateMessage();
    void dayNotInTheCalendarChangesNothing();
    void logThatCannotBeWrittenChangesNothing();
    void registerThatCannotBeWrittenLeavesTheFlagFalse();
    void failedSaveKeepsTheFlag();
};

void RegisterFlowTest::fullEveningWritesRegisterAndLog() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    auto e = startEvening();
    TForm1& w = *e->w;
    QCOMPARE(listNames(w, true), toQ(kLoadedActive));
    QCOMPARE(listNames(w, false), toQ("Fanni Passiivinen"));
    QVERIFY(w.state().PlayerListSaved);
    QVERIFY(w.state().TableSaved);

    playTournament(w);
    QVERIFY(!w.state().TableSaved);
    // "Laske pelot" ordered the table by points: Aino and Cecilia share the top.
    const char* const order[] = {"Aino Esimerkki", "Cecilia Malli", "Bertil Testinen",
                                 "Daniel Koe"};
    const char* const newRatings[] = {"1618", "1695", "1519", "1494"};
    for (int r = 1; r <= 4; ++r) {
        QCOMPARE(w.state().sg2Data.cell(w.state().cols.colPlayer, r), std::string(order[r - 1]));
        QCOMPARE(w.state().sg2Data.cell(w.state().cols.colNewPelo, r),
                 std::string(newRatings[r - 1]));
    }

    dialogs.answer(mrYes);
    QTest::mouseClick(w.ppelot, Qt::LeftButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().text, std::string(kQuestion));
    QCOMPARE(dialogs.last().dlgType, mtConfirmation);
    QCOMPARE(dialogs.last().buttons, mbYesNoCancel);
    QVERIFY(dialogs.unexpected().empty());

    QCOMPARE(onDisk(e->data, "pikapeli.dat"), fixture("club_updated.dat"));
    QCOMPARE(onDisk(e->data, "pikapeli.log"), fixture("club_updated.log"));
    QCOMPARE(ratings(w), std::string(kUpdatedRatings));
    QCOMPARE(listNames(w, false), toQ("Fanni Passiivinen"));
    QVERIFY(w.state().PlayerListSaved);
    QVERIFY(!w.state().TableSaved); // the page is saved on its own
}

void RegisterFlowTest::noOrCancelChangesNothing() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    auto e = startEvening();
    TForm1& w = *e->w;
    playTournament(w);
    for (int answer : {mrNo, mrCancel}) {
        dialogs.answer(answer);
        QTest::mouseClick(w.ppelot, Qt::LeftButton);
        QCOMPARE(dialogs.last().text, std::string(kQuestion));
        QCOMPARE(ratings(w), std::string(kLoadedRatings));
        QCOMPARE(onDisk(e->data, "pikapeli.dat"), fixture("club.dat"));
        QCOMPARE(onDisk(e->data, "pikapeli.log"), fixture("club.log"));
        QVERIFY(w.state().PlayerListSaved);
    }
    QVERIFY(dialogs.unexpected().empty());
}

void RegisterFlowTest::invalidDateOnlyShowsTheDateMessage() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    auto e = startEvening();
    TForm1& w = *e->w;
    playTournament(w);
    // The field is changed without leaving it, so only the button meets the bad date.
    w.paivays->setText("15.01.10");
    dialogs.answer(mrOk);
    QTest::mouseClick(w.ppelot, Qt::LeftButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().text, std::string(kDateMessage));
    QCOMPARE(dialogs.last().dlgType, mtInformation);
    QVERIFY(dialogs.unexpected().empty());
    QCOMPARE(ratings(w), std::string(kLoadedRatings));
    QCOMPARE(onDisk(e->data, "pikapeli.log"), fixture("club.log"));
}

void RegisterFlowTest::dayNotInTheCalendarChangesNothing() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    auto e = startEvening();
    TForm1& w = *e->w;
    playTournament(w, "31.02.2010"); // passes the date check
    dialogs.answer(mrYes).answer(mrOk);
    QTest::mouseClick(w.ppelot, Qt::LeftButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(dialogs.last().dlgType, mtError);
    QVERIFY(dialogs.last().text.find("31.02.2010") != std::string::npos);
    QVERIFY(dialogs.unexpected().empty());
    QCOMPARE(ratings(w), std::string(kLoadedRatings));
    QCOMPARE(onDisk(e->data, "pikapeli.dat"), fixture("club.dat"));
    QCOMPARE(onDisk(e->data, "pikapeli.log"), fixture("club.log"));
    QVERIFY(w.state().PlayerListSaved);
}

void RegisterFlowTest::logThatCannotBeWrittenChangesNothing() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    auto e = startEvening(false);
    TForm1& w = *e->w;
    QVERIFY(QDir(QString::fromStdString(e->data.path())).mkdir("pikapeli.log"));
    playTournament(w);
    dialogs.answer(mrYes).answer(mrOk);
    QTest::mouseClick(w.ppelot, Qt::LeftButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(dialogs.last().dlgType, mtError);
    QVERIFY(dialogs.last().text.find("pikapeli.log") != std::string::npos);
    QCOMPARE(ratings(w), std::string(kLoadedRatings));
    QCOMPARE(onDisk(e->data, "pikapeli.dat"), fixture("club.dat"));
    QVERIFY(w.state().PlayerListSaved);
}

// The register cannot be replaced: the log is not touched either, and the lists keep the
// ratings the files hold, so a second press cannot add the tournament to the log twice.
void RegisterFlowTest::registerThatCannotBeWrittenLeavesTheFlagFalse() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    auto e = startEvening(false);
    TForm1& w = *e->w;
    QVERIFY(QDir(QString::fromStdString(e->data.path())).mkdir("kirjaamo.dat"));
    w.state().playerListPath = e->data.file("kirjaamo.dat");
    playTournament(w);
    const bool savedBefore = w.state().PlayerListSaved;
    dialogs.answer(mrYes).answer(mrOk);
    QTest::mouseClick(w.ppelot, Qt::LeftButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(dialogs.last().dlgType, mtError);
    QVERIFY(dialogs.last().text.find("kirjaamo.dat") != std::string::npos);
    QCOMPARE(ratings(w), std::string(kLoadedRatings));
    QCOMPARE(w.state().PlayerListSaved, savedBefore);
    QVERIFY(!e->data.exists("kirjaamo.log"));
    QVERIFY(QFileInfo(QString::fromStdString(e->data.file("kirjaamo.dat"))).isDir());
}

void RegisterFlowTest::failedSaveKeepsTheFlag() {
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record); // outlives the window
    auto e = startEvening();
    TForm1& w = *e->w;
    QVERIFY(QDir(QString::fromStdString(e->data.path())).mkdir("kirjaamo.dat"));
    w.state().playerListPath = e->data.file("kirjaamo.dat");

    // Saved before: the failure does not make it unsaved.
    dialogs.answer(mrOk);
    QVERIFY(!guarded([&] { w.registerUi().savePlayerList(); }));
    QCOMPARE(dialogs.last().dlgType, mtError);
    QVERIFY(w.state().PlayerListSaved);

    // Unsaved before (a player moved): closing asks, the save fails and says why, and the
    // register still counts as unsaved.
    clickListRow(w.sg1, 5);
    QTest::mouseClick(w.XiButton4, Qt::LeftButton);
    QVERIFY(!w.state().PlayerListSaved);
    dialogs.answer(mrYes).answer(mrOk);
    w.close();
    QCOMPARE(dialogs.requests().size(), std::size_t(3));
    QCOMPARE(dialogs.requests()[1].dlgType, mtConfirmation);
    QCOMPARE(dialogs.last().dlgType, mtError);
    QVERIFY(dialogs.last().text.find("kirjaamo.dat") != std::string::npos);
    QVERIFY(!w.state().PlayerListSaved);
    QVERIFY(QFileInfo(QString::fromStdString(e->data.file("kirjaamo.dat"))).isDir());
    QCOMPARE(onDisk(e->data, "pikapeli.dat"), fixture("club.dat"));
}

QTEST_MAIN(RegisterFlowTest)
#include "tst_register_flow.moc"
