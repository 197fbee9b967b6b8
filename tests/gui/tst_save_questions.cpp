// The questions that keep the main window's work: "Avaa html" over an unsaved table, "Peruuta"
// in the game-type switch, and a page that is not saved over an existing file unasked.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/TMessageForm.h"
#include "support/PageUiHelpers.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/XiButton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace tk;
using namespace tk::pageui;

namespace {

// The tests compare the questions whole, so a changed "\r\r" between statement and
// "Tallennetaanko?" fails them just as a changed word does.
const char* const kListQuestion = "Pelaajalistaa ei ole tallennettu!\r\rTallennetaanko?";
const char* const kTableQuestion = "Taulukkoa ei ole tallennettu!\r\rTallennetaanko?";
// The letters outside ASCII are single Latin-1 bytes. A \x escape swallows every hex digit after
// it, so a letter from a to f straight after one would need the literal split in two.
const char* const kDateMessage =
    "Aseta p\xE4iv\xE4m\xE4\xE4r\xE4 oikein (p\xE4iv\xE4.kuukausi.vuosi)";

using Texts = std::vector<std::string>;

// Keeps the order in which the dialogs came, so one comparison checks the wording, the order and
// that nothing more was asked. An empty result means that no dialog was recorded.
Texts texts(const ScriptedDialogs& dialogs) {
    Texts out;
    for (const DialogRequest& r : dialogs.requests())
        out.push_back(r.text);
    return out;
}

// qFatal ends the whole run, so callers may use the result without a null check. The type counts
// as well as the name: a child called name that is not a T is treated as absent.
template <class T> T* control(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(name);
    if (!c)
        qFatal("no control %s", name);
    return c;
}

GridView* grid(QWidget& w, const char* name) {
    return control<GridView>(w, name);
}

// Row 0 holds the headings, so row 1 is the first player; column 1 holds the name.
std::string tablePlayer(QWidget& w, int row) {
    return std::string(grid(w, "sg2")->grid().cell(1, row));
}

// The main window on a register of two players, with the first picked into the table by a
// double click: the table is unsaved.
struct Evening {
    // Declared before the window, so it is destroyed after it: the folder object outlives the
    // window that works in it.
    TempDataDir data;
    std::unique_ptr<TForm1> w;

    // The two registers share no name, so the names in "sg1" alone tell which one is loaded: two
    // players at the start, the single one of muukilpailu.dat after the switch to the next game
    // type.
    Evening() {
        data.write("pikapeli.dat",
                   registerFile({"Aapo Esimerkki,ABC,1700", "Bertta Esimerkki,QSK,1600"}));
        data.write("muukilpailu.dat", registerFile({"Ketjun Kalle,OSY,1500"}));
        w = openMainWindow(data);
    }

    // Row 1 of "sg1" is the first player below the heading. A failing QCOMPARE returns from this
    // helper only, so the calling test would still run on.
    void pickFirst() {
        GridView* sg1 = grid(*w, "sg1");
        const QPoint at = sg1->cellRect(0, 1).center();
        QTest::mouseClick(sg1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(sg1->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(tablePlayer(*w, 1), std::string("Aapo Esimerkki"));
    }

    void typeDate(const char* date) {
        auto* paivays = control<QLineEdit>(*w, "paivays");
        paivays->setFocus();
        // Typing then replaces whatever date the field already holds instead of being added to it.
        paivays->selectAll();
        QTest::keyClicks(paivays, date);
    }

    void clickButton(const char* name) {
        QTest::mouseClick(control<XiButton>(*w, name), Qt::LeftButton);
    }

    // Closing asks the table question only when the table is still unsaved.
    bool tableStillUnsaved() {
        // A script of its own keeps the question asked here apart from the requests a test has
        // collected in its own script, which may still be in scope.
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        // Cancel keeps the window open, so the probe leaves the table as unsaved as it found it
        // and the test can go on.
        dialogs.answer(mrCancel);
        const bool closed = w->close();
        // A window that did close is shown again, so later steps still have one to click in.
        if (closed)
            w->show();
        // Both parts are needed: the close was refused, and the table question was the one thing
        // asked.
        return !closed && texts(dialogs) == Texts{kTableQuestion};
    }
};

} // namespace

// Qt Test runs the private slots one by one, and the tests of the main window each build their own
// Evening, so no register, table or date passes from one to the next. The slot ending in _data is
// no test itself but feeds rows to the slot of the same name.
class SaveQuestionsTest : public QObject {
    Q_OBJECT
  private slots:
    void openPageAsksAboutAnUnsavedTableCancelDoesNothing();
    void openPageNoOpensWithoutSaving();
    void openPageYesSavesFirstAndNothingSavedOpensNothing();
    void unreadablePageLeavesTheTableUnsaved();
    void gameTypeCancelInTheListQuestionKeepsEverything();
    void gameTypeCancelInTheTableQuestionKeepsEverything();
    void savingOverAnExistingPageAsksFirst();
    void newQuestionsLookFinished_data();
    void newQuestionsLookFinished();
};

void SaveQuestionsTest::openPageAsksAboutAnUnsavedTableCancelDoesNothing() {
    Evening e;
    e.pickFirst();
    // Answers and file choices are queued before the click, because the dialogs come up and are
    // answered while the click is being handled.
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    dialogs.answer(mrCancel);
    e.clickButton("XiButton9");
    QCOMPARE(texts(dialogs), Texts{kTableQuestion});
    QCOMPARE(dialogs.last().dlgType, mtConfirmation);
    QCOMPARE(dialogs.last().buttons, mbYesNoCancel);
    // Cancel stops the opening before the user is even asked for a file.
    QVERIFY(files.requests().empty());
    QCOMPARE(tablePlayer(*e.w, 1), std::string("Aapo Esimerkki"));
    QVERIFY(e.tableStillUnsaved());
}

void SaveQuestionsTest::openPageNoOpensWithoutSaving() {
    Evening e;
    e.pickFirst();
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    dialogs.answer(mrNo);
    files.choose(pageFixture("muu_full2.html"));
    e.clickButton("XiButton9");
    QCOMPARE(texts(dialogs), Texts{kTableQuestion});
    QCOMPARE(files.requests().size(), std::size_t(1));
    // The single file dialog was the one for opening, which shows that "Ei" skipped the saving
    // altogether.
    QVERIFY(!files.requests()[0].save);
    QVERIFY(tablePlayer(*e.w, 1) != "Aapo Esimerkki");
    // No answer is queued here. A freshly opened page counts as saved, so closing must go through
    // without a question.
    ScriptedDialogs closing(ScriptedDialogs::OnUnexpected::Record);
    QVERIFY(e.w->close());
    QCOMPARE(texts(closing), Texts{});
}

// Three rounds with the same button, each getting one step further: no date, then a cancelled save
// dialog, then a finished save. The table has to stay unsaved through the first two, or the last
// would not meet the question again.
void SaveQuestionsTest::openPageYesSavesFirstAndNothingSavedOpensNothing() {
    Evening e;
    e.pickFirst();
    {
        // No valid date: the page writer only shows the date message; nothing is opened.
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        ScriptedFileDialogs files;
        dialogs.answer(mrYes).answer(mrOk);
        e.clickButton("XiButton9");
        // The second text shows that "Kyllä" did reach the page writer, which stopped at the date
        // before any file dialog.
        QCOMPARE(texts(dialogs), (Texts{kTableQuestion, kDateMessage}));
        QVERIFY(files.requests().empty());
        QCOMPARE(tablePlayer(*e.w, 1), std::string("Aapo Esimerkki"));
    }
    // With a valid date the next two rounds get past the date message and reach the save dialog.
    e.typeDate("14.12.2026");
    {
        // The save dialog cancelled: nothing saved, nothing opened.
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        ScriptedFileDialogs files;
        dialogs.answer(mrYes);
        files.cancel();
        e.clickButton("XiButton9");
        QCOMPARE(files.requests().size(), std::size_t(1));
        QVERIFY(files.requests()[0].save);
        QCOMPARE(tablePlayer(*e.w, 1), std::string("Aapo Esimerkki"));
    }
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    dialogs.answer(mrYes);
    // The choices are used up in this order: the first goes to the save dialog, the second to the
    // open dialog. Were the page opened before the saving, ilta.html would not end up holding the
    // old player.
    files.choose(e.data.file("ilta.html")).choose(pageFixture("muu_full2.html"));
    e.clickButton("XiButton9");
    QCOMPARE(texts(dialogs), Texts{kTableQuestion});
    QCOMPARE(files.requests().size(), std::size_t(2));
    QVERIFY(e.data.read("ilta.html").find("Aapo Esimerkki") != std::string::npos);
    QVERIFY(tablePlayer(*e.w, 1) != "Aapo Esimerkki");
}

void SaveQuestionsTest::unreadablePageLeavesTheTableUnsaved() {
    Evening e;
    e.pickFirst();
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    // A regular file whose reading fails: the process's memory at address 0.
    dialogs.answer(mrNo).answer(mrOk);
    // The path is part of Linux's /proc, so this test depends on that system.
    files.choose("/proc/self/mem");
    e.clickButton("XiButton9");
    // The save question comes first, then the error about the reading.
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(dialogs.last().dlgType, mtError);
    QCOMPARE(tablePlayer(*e.w, 1), std::string("Aapo Esimerkki"));
    // "Ei" gave leave to drop the table, but as no page took its place the table must still count
    // as unsaved.
    QVERIFY(e.tableStillUnsaved());
}

void SaveQuestionsTest::gameTypeCancelInTheListQuestionKeepsEverything() {
    Evening e;
    // A new player: the register is unsaved.
    e.clickButton("XiButton1");
    auto* name = control<QLineEdit>(*e.w, "Uudenpelaajannimi");
    name->setFocus();
    QTest::keyClicks(name, "Cecilia Malli");
    e.clickButton("Luouusipelaaja");
    QCOMPARE(listNames(grid(*e.w, "sg1")->grid()),
             (Texts{"Aapo Esimerkki", "Bertta Esimerkki", "Cecilia Malli"}));
    auto* type = control<QComboBox>(*e.w, "Pelityyppi");
    auto* title = control<QLineEdit>(*e.w, "otsikko");
    {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        dialogs.answer(mrCancel);
        type->setFocus();
        // Down on the closed combo box moves the choice from entry 0 to entry 1, so Cancel has to
        // bring back both the index and the shown text.
        QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(texts(dialogs), Texts{kListQuestion});
    }
    QCOMPARE(type->currentIndex(), 0);
    QCOMPARE(type->currentText(), QString("Pikapeli"));
    QCOMPARE(title->text(), QString("Pikapeli"));
    // isVisibleTo asks whether the button would show inside the main window, whatever the state of
    // the window itself. A switch undone only in part could leave it hidden.
    QVERIFY(control<XiButton>(*e.w, "laske")->isVisibleTo(e.w.get()));
    QCOMPARE(listNames(grid(*e.w, "sg1")->grid()),
             (Texts{"Aapo Esimerkki", "Bertta Esimerkki", "Cecilia Malli"}));
    // The register is still unsaved, and "Ei" still switches without saving.
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    dialogs.answer(mrNo);
    type->setFocus();
    QTest::keyClick(type, Qt::Key_Down);
    QCOMPARE(texts(dialogs), Texts{kListQuestion});
    QCOMPARE(type->currentIndex(), 1);
    // The other register's only player is listed, so the switch really took place this time.
    QCOMPARE(listNames(grid(*e.w, "sg1")->grid()), Texts{"Ketjun Kalle"});
}

// The register is unchanged here and only the table is unsaved, so the table question must come
// alone, without the list question.
void SaveQuestionsTest::gameTypeCancelInTheTableQuestionKeepsEverything() {
    Evening e;
    e.pickFirst();
    auto* type = control<QComboBox>(*e.w, "Pelityyppi");
    {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        dialogs.answer(mrCancel);
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(texts(dialogs), Texts{kTableQuestion});
    }
    QCOMPARE(type->currentIndex(), 0);
    QCOMPARE(type->currentText(), QString("Pikapeli"));
    QCOMPARE(listNames(grid(*e.w, "sg1")->grid()), (Texts{"Aapo Esimerkki", "Bertta Esimerkki"}));
    QCOMPARE(tablePlayer(*e.w, 1), std::string("Aapo Esimerkki"));
    QVERIFY(e.tableStillUnsaved());
}

void SaveQuestionsTest::savingOverAnExistingPageAsksFirst() {
    Evening e;
    e.pickFirst();
    e.typeDate("14.12.2026");
    e.data.write("Pikapeli14_12_2026.html", "toisen ryhm\xE4n sivu");
    // The question gives the bare file name without its folder, though the dialog hands over a
    // full path.
    const std::string question = "Pikapeli14_12_2026.html on jo olemassa.\r\rKorvataanko?";
    {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        ScriptedFileDialogs files;
        dialogs.answer(mrNo);
        files.choose(e.data.file("Pikapeli14_12_2026.html"));
        e.clickButton("XiButton8");
        QCOMPARE(texts(dialogs), Texts{question});
        QCOMPARE(dialogs.last().dlgType, mtConfirmation);
        QCOMPARE(dialogs.last().buttons, mbYesNo);
        // After "Ei" the other group's page must be there byte for byte.
        QCOMPARE(e.data.read("Pikapeli14_12_2026.html"), std::string("toisen ryhm\xE4n sivu"));
    }
    // A refused overwrite has saved nothing, so the table may not be marked as saved.
    QVERIFY(e.tableStillUnsaved());
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    dialogs.answer(mrYes);
    files.choose(e.data.file("Pikapeli14_12_2026.html"));
    e.clickButton("XiButton8");
    QCOMPARE(texts(dialogs), Texts{question});
    QVERIFY(e.data.read("Pikapeli14_12_2026.html").find("Aapo Esimerkki") != std::string::npos);
    // A new name asks nothing.
    ScriptedDialogs fresh(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs other;
    other.choose(e.data.file("uusi.html"));
    e.clickButton("XiButton8");
    QCOMPARE(texts(fresh), Texts{});
    QVERIFY(e.data.exists("uusi.html"));
}

// The column names and types must match the QFETCH lines below, and each row gives its values in
// the same order. The text is a QByteArray because it holds Latin-1 bytes, which a QString built
// from a char literal would read as UTF-8.
void SaveQuestionsTest::newQuestionsLookFinished_data() {
    QTest::addColumn<QString>("shot");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("buttons");
    QTest::newRow("series") << "question_series"
                            << QByteArray(
                                   "Kokonaiskilpailua ei ole tallennettu!\r\rTallennetaanko?")
                            << 3;
    // A long file name joined by underscores offers no spaces to wrap at, which puts the width of
    // the dialog to the test.
    QTest::newRow("overwrite")
        << "question_overwrite"
        << QByteArray("Syksyn_pikashakkiturnaus_A-ryhm\xE4_14_12_2026.html on jo olemassa.\r\r"
                      "Korvataanko?")
        << 2;
    QTest::newRow("same leg") << "question_same_leg"
                              << QByteArray(
                                     "Sama sivu on jo osakilpailu 3.\r\rLis\xE4t\xE4\xE4nk\xF6 "
                                     "silti?")
                              << 2;
    QTest::newRow("restore")
        << "question_restore"
        << QByteArray("Palautetaanko varmuuskopio 16.12.2026 18:35:00 (Ketjukilpailu / Muu "
                      "kilpailu, 124 pelaajaa)?\r\rNykyinen muukilpailu.dat otetaan ensin talteen "
                      "varmuuskopioksi.\r\rListojen tallentamattomat muutokset menetet\xE4\xE4n.")
        << 2;
}

// The questions as the user sees them: the whole text inside the dialog, every button there.
void SaveQuestionsTest::newQuestionsLookFinished() {
    QFETCH(QString, shot);
    QFETCH(QByteArray, text);
    QFETCH(int, buttons);
    {
        // The program's dialog style, as the program sets it at start.
        TempDataDir data;
        // The returned window is dropped at the end of the statement; just the style it leaves set
        // in the application is wanted.
        openMainWindow(data, false);
    }
    // Three buttons stand for yes, no and cancel, two for yes and no. The unique_ptr deletes the
    // form even when a check below returns early.
    std::unique_ptr<TMessageForm> form(MsgBuildDialog(
        text.toStdString(), mtConfirmation, buttons == 3 ? mbYesNoCancel : mbYesNo, MsgLanguage));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    saveShot(form.get(), shot.toStdString());
    auto* label = form->findChild<MessageLabel*>();
    QVERIFY(label);
    // The text as drawn, with its word breaks, ends above the buttons.
    const QRect drawn = QFontMetrics(label->font())
                            .boundingRect(QRect(0, 0, label->width(), 0),
                                          Qt::AlignLeft | Qt::TextWordWrap, label->text());
    const QList<QAbstractButton*> all = form->findChildren<QAbstractButton*>();
    // Counted before the loop, because with no buttons found the loop would pass without checking
    // anything.
    QCOMPARE(all.size(), buttons);
    for (QAbstractButton* b : all) {
        // geometry() is given in the parent's coordinates, so this comparison relies on the
        // buttons being direct children of the form.
        QVERIFY(form->rect().contains(b->geometry()));
        // Both heights are taken in the form's coordinates. With the label at y 20 and a drawn
        // text 60 high, the text ends at 80, and no button may begin above that.
        QVERIFY2(label->mapTo(form.get(), QPoint(0, drawn.height())).y() <=
                     b->mapTo(form.get(), QPoint(0, 0)).y(),
                 qPrintable(label->text()));
    }
}

// The test class is declared in a .cpp file, so its moc output has to be included after it for
// Q_OBJECT to link.
QTEST_MAIN(SaveQuestionsTest)
#include "tst_save_questions.moc"
