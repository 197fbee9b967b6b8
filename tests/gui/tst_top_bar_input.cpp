// The top bar typed into as the director does: the date checked every time its field is left,
// and the four editable drop-downs, whose counts and kinds follow the typed text at once
// without items being added or texts completed.
#include "app/Unit1.h"
#include "common/FileIO.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "support/WindowFixture.h"
#include "tournament/TournamentDate.h"
#include "widgets/GridView.h"
#include "widgets/XiButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tk;

namespace {

constexpr int kColPlayer = 1;
constexpr int kColPoints = 4;
constexpr int kColOldPelo = 5;

template <class T> T* child(QWidget* w, const char* name) {
    T* found = w->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void tap(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
}

int dateMessages(const ScriptedDialogs& dialogs) {
    int n = 0;
    for (const DialogRequest& r : dialogs.requests())
        n += r.text == kDateMessage;
    return n;
}

// Three players with their points, as after typing them.
void threePlayers(QWidget* w) {
    StringGrid& g = child<GridView>(w, "sg2")->grid();
    g.setRowCount(4);
    const char* rows[][3] = {
        {"Aapo", "1600", "1.5"}, {"Bertta", "1500", "1"}, {"Cecilia", "1700", "0.5"}};
    for (int r = 1; r <= 3; ++r) {
        g.setCell(kColPlayer, r, rows[r - 1][0]);
        g.setCell(kColOldPelo, r, rows[r - 1][1]);
        g.setCell(kColPoints, r, rows[r - 1][2]);
    }
}

// Replaces the text of a drop-down's edit field by typing, as a user selects it and types.
void typeIntoBox(QComboBox* box, const QString& text, bool enter) {
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
    if (enter)
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}

} // namespace

class TopBarInputTest : public QObject {
    Q_OBJECT
  private slots:
    void dateIsCheckedOnEveryLeaving_data();
    void dateIsCheckedOnEveryLeaving();
    void leavingABadDateByAButtonShowsOneMessage();
    void countBoxesFollowTheTypedText_data();
    void countBoxesFollowTheTypedText();
    void roundKindTypedIsNoKind();
    void gameTypeTypedIsNoTypeAndNotCompleted();
};

void TopBarInputTest::dateIsCheckedOnEveryLeaving_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enterFirst");
    QTest::addColumn<int>("messagesAfterTwoLeavings");
    QTest::newRow("empty") << "" << false << 2;
    QTest::newRow("short year") << "05.03.10" << false << 2;
    QTest::newRow("bad, Enter, then leaving") << "5.3.2010" << true << 2;
    QTest::newRow("valid") << "05.03.2010" << false << 0;
    QTest::newRow("valid, Enter") << "31.02.2010" << true << 0;
}

void TopBarInputTest::dateIsCheckedOnEveryLeaving() {
    QFETCH(QString, typed);
    QFETCH(bool, enterFirst);
    QFETCH(int, messagesAfterTwoLeavings);
    TempDataDir data;
    auto w = openMainWindow(data);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    auto* paivays = child<QLineEdit>(w.get(), "paivays");
    auto* otsikko = child<QLineEdit>(w.get(), "otsikko");
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    QTest::mouseClick(paivays, Qt::LeftButton);
    QTest::keyClicks(paivays, typed);
    if (enterFirst)
        QTest::keyClick(paivays, Qt::Key_Return);
    QCOMPARE(dateMessages(dialogs), 0); // nothing while the field has the focus
    QTest::mouseClick(otsikko, Qt::LeftButton);
    QTest::mouseClick(paivays, Qt::LeftButton);
    QTest::keyClick(paivays, Qt::Key_Tab); // the same text left again, by keyboard
    QCOMPARE(dateMessages(dialogs), messagesAfterTwoLeavings);
    QCOMPARE(paivays->text(), typed); // the text is never changed
    QCOMPARE(static_cast<int>(dialogs.requests().size()), messagesAfterTwoLeavings);
}

// The click that leaves the field with a bad date is spent on the date message, so the
// guarded button does not show the same message a second time.
void TopBarInputTest::leavingABadDateByAButtonShowsOneMessage() {
    TempDataDir data;
    auto w = openMainWindow(data);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    threePlayers(w.get());
    auto* paivays = child<QLineEdit>(w.get(), "paivays");
    auto* laske = child<XiButton>(w.get(), "laske");
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::mouseClick(paivays, Qt::LeftButton);
    QTest::keyClicks(paivays, "5.3.2010");
    QTest::keyClick(paivays, Qt::Key_Tab); // a selection in the table enables "Laske pelot"
    GridView* sg2 = child<GridView>(w.get(), "sg2");
    QTest::mouseClick(sg2->viewport(), Qt::LeftButton, {}, sg2->cellRect(kColPlayer, 1).center());
    QTest::mouseClick(paivays, Qt::LeftButton);
    const int before = dateMessages(dialogs);
    QVERIFY(laske->isEnabled());
    tap(laske);
    QCOMPARE(dateMessages(dialogs), before + 1);
    QVERIFY(!laske->isDown());
    // With the focus gone from the field, the button's own date guard speaks.
    tap(laske);
    QCOMPARE(dateMessages(dialogs), before + 2);
}

void TopBarInputTest::countBoxesFollowTheTypedText_data() {
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<bool>("partial"); // "Vajaakierros" selected first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("pageMarker");
    // Three players: one full round gives 3, two give 6, none 0; partial rounds 2 a round.
    QTest::newRow("full, 7 + Enter") << "taysikierroksia" << false << "7" << true << -1 << "3(0)"
                                     << "<!--TAYSIK--><!--KIERROKSIA7-->";
    QTest::newRow("full, 7 without Enter")
        << "taysikierroksia" << false << "7" << false << -1 << "3(0)"
        << "<!--TAYSIK--><!--KIERROKSIA7-->";
    QTest::newRow("full, 2 typed") << "taysikierroksia" << false << "2" << false << 1 << "3(6)"
                                   << "<!--TAYSIK--><!--KIERROKSIA2-->";
    QTest::newRow("partial, 1 not completed")
        << "vajaakierroksia" << true << "1" << true << -1 << "3(8)"
        << "<!--VAJAAK--><!--KIERROKSIA1-->";
    QTest::newRow("partial, 20") << "vajaakierroksia" << true << "20" << true << -1 << "3(8)"
                                 << "<!--VAJAAK--><!--KIERROKSIA20-->";
    QTest::newRow("partial, 10") << "vajaakierroksia" << true << "10" << false << 5 << "3(20)"
                                 << "<!--VAJAAK--><!--KIERROKSIA10-->";
}

void TopBarInputTest::countBoxesFollowTheTypedText() {
    QFETCH(QString, boxName);
    QFETCH(bool, partial);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(int, index);
    QFETCH(QString, label);
    QFETCH(QString, pageMarker);
    TempDataDir data;
    auto w = openMainWindow(data);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    threePlayers(w.get());
    auto* kind = child<QComboBox>(w.get(), "ComboBox2");
    auto* box = child<QComboBox>(w.get(), qPrintable(boxName));
    auto* psumma = child<QLabel>(w.get(), "psumma");
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    kind->setEnabled(true); // as "Muu kilpailu" leaves it
    kind->setCurrentIndex(partial ? 1 : 0);
    const int items = box->count();

    typeIntoBox(box, typed, enter);
    if (partial) { // this box runs no check of its own; a selection in the table runs one
        GridView* sg2 = child<GridView>(w.get(), "sg2");
        QTest::mouseClick(sg2->viewport(), Qt::LeftButton, {},
                          sg2->cellRect(kColPlayer, 1).center());
    }

    QCOMPARE(box->currentIndex(), index);
    QCOMPARE(box->currentText(), typed);
    QCOMPARE(box->count(), items);
    QTRY_COMPARE(psumma->text(), label);

    QTest::mouseClick(child<QLineEdit>(w.get(), "paivays"), Qt::LeftButton);
    QTest::keyClicks(child<QLineEdit>(w.get(), "paivays"), "05.03.2010");
    files.choose(data.file("sivu.html"));
    QTest::mouseClick(child<XiButton>(w.get(), "XiButton8"), Qt::LeftButton);
    QVERIFY(data.exists("sivu.html"));
    QVERIFY2(data.read("sivu.html").find(pageMarker.toStdString()) != std::string::npos,
             qPrintable(pageMarker));
    QVERIFY(dialogs.unexpected().empty());
}

void TopBarInputTest::roundKindTypedIsNoKind() {
    TempDataDir data;
    auto w = openMainWindow(data);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    threePlayers(w.get());
    auto* kind = child<QComboBox>(w.get(), "ComboBox2");
    auto* psumma = child<QLabel>(w.get(), "psumma");
    kind->setEnabled(true);
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    typeIntoBox(kind, "xyz", true);
    QCOMPARE(kind->currentIndex(), -1);
    QCOMPARE(kind->currentText(), QString("xyz"));
    QCOMPARE(kind->count(), 2);
    QCOMPARE(psumma->text(), QString("3(10)")); // no kind: partial rounds, 5 of them
    QTest::mouseClick(child<QLineEdit>(w.get(), "paivays"), Qt::LeftButton);
    QTest::keyClicks(child<QLineEdit>(w.get(), "paivays"), "05.03.2010");
    files.choose(data.file("sivu.html"));
    QTest::mouseClick(child<XiButton>(w.get(), "XiButton8"), Qt::LeftButton);
    QVERIFY(data.read("sivu.html").find("<!--VAJAAK--><!--KIERROKSIA5-->") != std::string::npos);
}

// "Ket" is no game type: nothing completes it, the presets and the register file stay, the
// current register is loaded again (its file changed on disk; lists that still are their file
// need no read), and the box keeps showing what was typed.
void TopBarInputTest::gameTypeTypedIsNoTypeAndNotCompleted() {
    TempDataDir data;
    data.write("pikapeli.dat", "A:Aapo,ESS,1600\r\n");
    data.write("muukilpailu.dat", "A:Muu Pelaaja,ESS,1500\r\n");
    auto w = openMainWindow(data);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    auto* type = child<QComboBox>(w.get(), "Pelityyppi");
    auto* sg1 = child<GridView>(w.get(), "sg1");
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    data.write("pikapeli.dat", "A:Aapo Uusi,ESS,1600\r\n"); // a reload shows the file again
    typeIntoBox(type, "Ket", true);
    QCOMPARE(type->currentText(), QString("Ket"));
    QCOMPARE(type->count(), 3);
    QTRY_COMPARE(sg1->grid().cell(0, 1), std::string("Aapo Uusi"));
    QVERIFY(child<XiButton>(w.get(), "laske")->isVisibleTo(w.get())); // no preset applied
    QCOMPARE(child<QLineEdit>(w.get(), "otsikko")->text(), QString("Pikapeli"));
    QCOMPARE(type->currentText(), QString("Ket"));
    QVERIFY(dialogs.unexpected().empty());
}

QTEST_MAIN(TopBarInputTest)
#include "tst_top_bar_input.moc"
