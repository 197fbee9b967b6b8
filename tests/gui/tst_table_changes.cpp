// The table counts as unsaved whenever it differs from what was last saved or opened, and an
// opening asks every question it will ask before anything of the window changes.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/TMessageForm.h"
#include "support/PageUiHelpers.h"
#include "support/RegisterDriver.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/XiButton.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace tk;
using namespace tk::pageui;

namespace {

// Compared character by character with what the dialogs were asked to show, the two carriage
// returns included.
const char* const kListQuestion = "Pelaajalistaa ei ole tallennettu!\r\rTallennetaanko?";
const char* const kTableQuestion = "Taulukkoa ei ole tallennettu!\r\rTallennetaanko?";

using Texts = std::vector<std::string>;

// Keeps the order of asking, so a comparison with a Texts list checks the number and the order of
// the questions as well as their wording.
Texts texts(const ScriptedDialogs& dialogs) {
    Texts out;
    for (const DialogRequest& r : dialogs.requests())
        out.push_back(r.text);
    return out;
}

// Everything an opening may change: the table's cells, the top bar, the round controls, the
// game type and both lists.
struct WindowContent {
    std::vector<std::string> cells;
    QString title, date;
    int type = 0, roundMode = 0, fullRounds = 0, partialRounds = 0;
    std::string active, passive, registerPath;
    // A field added to the struct is compared without further work, but contentOf must fill it, or
    // it stays equal on both sides and proves nothing.
    bool operator==(const WindowContent&) const = default;
};

// The bar after each cell keeps neighbours apart: "ab" and "" give "ab||", while "a" and "b" give
// "a|b|".
std::string gridText(const StringGrid& g) {
    std::string all;
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.colCount(); ++c)
            all += std::string(g.cell(c, r)) + "|";
    return all;
}

// Copies everything out of the window, so the result stays as it was when the window changes
// later. A row added or removed changes the number of cells and so also counts as a difference.
WindowContent contentOf(TForm1& w) {
    WindowContent c;
    const StringGrid& g = w.state().sg2Data;
    for (int r = 0; r < g.rowCount(); ++r)
        for (int col = 0; col < g.colCount(); ++col)
            c.cells.emplace_back(g.cell(col, r));
    c.title = w.otsikko->text();
    c.date = w.paivays->text();
    c.type = w.Pelityyppi->currentIndex();
    c.roundMode = w.ComboBox2->currentIndex();
    c.fullRounds = w.taysikierroksia->currentIndex();
    c.partialRounds = w.vajaakierroksia->currentIndex();
    c.active = gridText(w.state().sg1Data);
    c.passive = gridText(w.state().sg3Data);
    c.registerPath = w.state().playerListPath;
    return c;
}

// The window is declared after the folder it works in, so it is destroyed first. The constructor
// writes both registers before it opens the window.
struct Evening {
    TempDataDir data;
    std::unique_ptr<TForm1> w;

    Evening() {
        data.write("pikapeli.dat",
                   registerFile({"Aapo Esimerkki,ABC,1700", "Bertta Esimerkki,QSK,1600"}));
        data.write("muukilpailu.dat", registerFile({"Ketjun Kalle,OSY,1500"}));
        w = openMainWindow(data);
    }

    int points() const { return w->state().cols.colPoints; }

    // "Avaa html" with the file chosen in its dialog.
    void openPage(const std::string& path) {
        // Only the file dialog is answered here, and only for this click. Questions about unsaved
        // work are left to the ScriptedDialogs that the caller has in place.
        ScriptedFileDialogs files;
        files.choose(path);
        QTest::mouseClick(w->XiButton9, Qt::LeftButton);
    }

    // "Tallenna html" into the data folder.
    void savePage(const std::string& name) {
        ScriptedFileDialogs files;
        files.choose(data.file(name));
        QTest::mouseClick(w->XiButton8, Qt::LeftButton);
        QVERIFY(data.exists(name));
    }

    // The window's close box: the questions asked, "Peruuta" to the first of them.
    Texts closeQuestions() {
        // Questions beyond the queued answer are recorded too, so the result shows them all. An
        // empty result means that the window closed without asking.
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        dialogs.answer(mrCancel);
        const bool closed = w->close();
        // A close that went through hides the window, so it is shown again and the test can go on
        // with it.
        if (closed)
            w->show();
        return texts(dialogs);
    }
};

} // namespace

// Each test builds an Evening of its own, so nothing carries over from one to the next. The usual
// course is to reach a saved state, make a change, and read from closeQuestions or a new opening
// whether the table counts as unsaved.
class TableChangesTest : public QObject {
    Q_OBJECT
  private slots:
    void aCorrectionAfterSavingIsAskedAboutAtClosing();
    void everyKindOfChangeCounts_data();
    void everyKindOfChangeCounts();
    void anEditUndoneByHandIsNoChange();
    void aCorrectionAfterOpeningIsAskedAboutAtTheNextOpening();
    void aRecentPageAsksAboutAnUnsavedTable();
    void cancelAtTheRegisterQuestionOfAnOpeningChangesNothing_data();
    void cancelAtTheRegisterQuestionOfAnOpeningChangesNothing();
};

// The director saves the page, notices a wrong score, fixes it and closes.
void TableChangesTest::aCorrectionAfterSavingIsAskedAboutAtClosing() {
    Evening e;
    doubleClickListRow(e.w->sg1, 1);
    doubleClickListRow(e.w->sg1, 2);
    typeIntoCell(e.w->sg2, e.points(), 1, "1");
    typeIntoCell(e.w->sg2, e.points(), 2, "0");
    retype(e.w->paivays, "02.01.2027");
    {
        // The block ends this script before closeQuestions sets up its own.
        ScriptedDialogs none;
        e.savePage("ilta.html");
    }
    // Saving alone has made the table count as saved, so the question further down can only come
    // from the correction.
    QCOMPARE(e.closeQuestions(), Texts{});
    // From 1 and 0 to 0.5 and 0.5: the sum stays 1, so the change shows only in the cells
    // themselves.
    typeIntoCell(e.w->sg2, e.points(), 1, "0.5");
    typeIntoCell(e.w->sg2, e.points(), 2, "0.5");
    QCOMPARE(e.closeQuestions(), Texts{kTableQuestion});
    // "Peruuta" has kept the window open.
    QVERIFY(e.w->isVisible());
}

// Each value names a branch in the test below. A row without its branch would change nothing and
// fail at the last comparison.
void TableChangesTest::everyKindOfChangeCounts_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("points") << "points";
    QTest::newRow("title") << "title";
    QTest::newRow("date") << "date";
    QTest::newRow("rounds") << "rounds";
    QTest::newRow("row removed") << "remove";
    QTest::newRow("game type") << "type";
}

void TableChangesTest::everyKindOfChangeCounts() {
    QFETCH(QString, change);
    Evening e;
    {
        ScriptedDialogs none;
        e.openPage(pageFixture("saved_three_players.html"));
    }
    // The opened page must count as saved before the change is made, or the last comparison would
    // prove nothing about it.
    QCOMPARE(e.closeQuestions(), Texts{});
    if (change == "points") {
        typeIntoCell(e.w->sg2, e.points(), 2, "1");
    } else if (change == "title") {
        e.w->otsikko->setFocus();
        QTest::keyClick(e.w->otsikko, Qt::Key_End);
        QTest::keyClicks(e.w->otsikko, "x");
    } else if (change == "date") {
        retype(e.w->paivays, "15.12.2026");
    } else if (change == "rounds") {
        // The index must differ from the page's own: setting a combo box to the index it already
        // has is no change. The same holds for the game type below.
        e.w->taysikierroksia->setCurrentIndex(0);
    } else if (change == "remove") {
        // The click picks the third player's row, which the Delete key then removes.
        clickListRow(e.w->sg2, 3);
        QTest::keyClick(e.w->sg2, Qt::Key_Delete);
    } else if (change == "type") {
        ScriptedDialogs none;
        e.w->Pelityyppi->setCurrentIndex(2);
    }
    // Exactly one question: none of these changes makes the register unsaved.
    QCOMPARE(e.closeQuestions(), Texts{kTableQuestion});
}

// Being unsaved is a matter of comparison, not a mark that an edit leaves behind. Two edits are
// made and seen to count, then both are taken back: the points from 1 to the page's 1.5, and the
// "x" from the end of the title.
void TableChangesTest::anEditUndoneByHandIsNoChange() {
    Evening e;
    {
        ScriptedDialogs none;
        e.openPage(pageFixture("saved_three_players.html"));
    }
    typeIntoCell(e.w->sg2, e.points(), 2, "1");
    QTest::keyClick(e.w->sg2->editor(), Qt::Key_Return);
    e.w->otsikko->setFocus();
    QTest::keyClick(e.w->otsikko, Qt::Key_End);
    QTest::keyClicks(e.w->otsikko, "x");
    QCOMPARE(e.closeQuestions(), Texts{kTableQuestion});
    // The cursor still stands after the "x", so one Backspace restores the title.
    QTest::keyClick(e.w->otsikko, Qt::Key_Backspace);
    typeIntoCell(e.w->sg2, e.points(), 2, "1.5");
    QTest::keyClick(e.w->sg2->editor(), Qt::Key_Return);
    QCOMPARE(e.closeQuestions(), Texts{});
}

void TableChangesTest::aCorrectionAfterOpeningIsAskedAboutAtTheNextOpening() {
    Evening e;
    {
        ScriptedDialogs none;
        e.openPage(pageFixture("saved_three_players.html"));
    }
    typeIntoCell(e.w->sg2, e.points(), 1, "3");
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    dialogs.answer(mrCancel);
    ScriptedFileDialogs files;
    QTest::mouseClick(e.w->XiButton9, Qt::LeftButton);
    QCOMPARE(texts(dialogs), Texts{kTableQuestion});
    // The question comes before the file dialog, and "Peruuta" means that no file is asked for at
    // all.
    QVERIFY(files.requests().empty());
    QCOMPARE(std::string(e.w->state().sg2Data.cell(e.points(), 1)), std::string("3"));
}

void TableChangesTest::aRecentPageAsksAboutAnUnsavedTable() {
    Evening e;
    {
        ScriptedDialogs none;
        e.openPage(pageFixture("saved_three_players.html"));
    }
    auto* recent = e.w->findChild<QAction*>("viimeisin1");
    // Opening the page has put it among the recent ones, which the test needs for the trigger
    // below.
    QVERIFY(recent && recent->isVisible());
    typeIntoCell(e.w->sg2, e.points(), 1, "3");
    // Taken after the edit, so the comparison also demands that the unsaved 3 is still there.
    const WindowContent before = contentOf(*e.w);
    {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        dialogs.answer(mrCancel);
        recent->trigger();
        QCOMPARE(texts(dialogs), Texts{kTableQuestion});
    }
    QVERIFY(contentOf(*e.w) == before);
    // "Ei" opens the page again as it was saved.
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    dialogs.answer(mrNo);
    recent->trigger();
    QCOMPARE(texts(dialogs), Texts{kTableQuestion});
    // The typed 3 is gone and the page's 2 is back. The page just opened is also the new point of
    // comparison, so closing asks nothing.
    QCOMPARE(std::string(e.w->state().sg2Data.cell(e.points(), 1)), std::string("2"));
    QCOMPARE(e.closeQuestions(), Texts{});
}

void TableChangesTest::cancelAtTheRegisterQuestionOfAnOpeningChangesNothing_data() {
    QTest::addColumn<bool>("recent");
    QTest::newRow("Avaa html") << false;
    QTest::newRow("recent page") << true;
}

// An unsaved table and an unsaved register: "Ei" to the table, "Peruuta" to the register.
void TableChangesTest::cancelAtTheRegisterQuestionOfAnOpeningChangesNothing() {
    QFETCH(bool, recent);
    Evening e;
    // A recent page exists only after an opening, so this row opens the page once and then changes
    // the game type before the common steps.
    if (recent) {
        ScriptedDialogs none;
        e.openPage(pageFixture("ketju_partial7.html"));
        e.w->Pelityyppi->setCurrentIndex(0);
    }
    doubleClickListRow(e.w->sg1, 1);
    retype(e.w->otsikko, "Oma ilta");
    retype(e.w->paivays, "02.01.2027");
    e.w->taysikierroksia->setCurrentIndex(1);
    // Moving a player to the passive list is what makes the register unsaved, as the check below
    // confirms before the opening is tried.
    clickListRow(e.w->sg1, 1);
    QTest::mouseClick(e.w->XiButton4, Qt::LeftButton); // "Passiiviseksi"
    QVERIFY(!e.w->state().PlayerListSaved);
    const WindowContent before = contentOf(*e.w);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // Used up in the order of asking: the table's question gets "Ei", the register's gets
    // "Peruuta".
    dialogs.answer(mrNo).answer(mrCancel);
    if (recent)
        e.w->findChild<QAction*>("viimeisin1")->trigger();
    else
        e.openPage(pageFixture("ketju_partial7.html"));
    // The extra parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(texts(dialogs), (Texts{kTableQuestion, kListQuestion}));
    // "Ei" has already given the table up when the register's question is cancelled, so the table
    // must not be cleared before the last question is answered.
    QVERIFY(contentOf(*e.w) == before);
    QVERIFY(!e.w->state().PlayerListSaved);
    // closeQuestions cancels at the first question, so this shows only the one that closing begins
    // with.
    QCOMPARE(e.closeQuestions(), Texts{kListQuestion});
}

QTEST_MAIN(TableChangesTest)
#include "tst_table_changes.moc"
