// A changed series is not dropped without a question: closing the program, a new series and
// another series opened ask first; the same page is not taken in as two legs unnoticed; a
// series page is not saved over an existing file without a question. With the main window
// closed the series window goes too.
#include "common/FileIO.h"
#include "series/ui/FooterMemo.h"
#include "support/PageUiHelpers.h"
#include "support/SeriesWindow.h"

#include <QComboBox>
#include <QTest>
#include <QTextCursor>

#include <functional>

using namespace tk;

namespace {

// The questions on closing differ in their first word, so comparing whole texts shows which of
// them was asked. The \r\r makes an empty line between the two sentences.
const char* const kSeriesQuestion = "Kokonaiskilpailua ei ole tallennettu!\r\rTallennetaanko?";
const char* const kListQuestion = "Pelaajalistaa ei ole tallennettu!\r\rTallennetaanko?";
const char* const kTableQuestion = "Taulukkoa ei ole tallennettu!\r\rTallennetaanko?";

// The last two numbers of the first player, 1650 and 1662, differ by 12. That is the leg result
// and total the tests below expect for "Aho Antti" in this leg.
const std::vector<LegPlayer> kLeg = {
    {"Aho Antti", "SK", "2", "1.", "1650", "1662"},
    {"M\xE4ki Pekka", "TuSK", "1", "2.", "1600", "1604"},
    {"Salo Eero", "ShK", "0", "3.", "1500", "1490"},
};
// Two of the same players again, going on from the numbers the first leg ended with, so this page
// differs from the first one.
const std::vector<LegPlayer> kOtherLeg = {
    {"Salo Eero", "ShK", "2", "1.", "1490", "1500"},
    {"Aho Antti", "SK", "1", "2.", "1662", "1660"},
};

using Texts = std::vector<std::string>;

// Types into a cell of the series table as the director does: a click, the keys, Enter.
void typeIntoCell(GridView* grid, int col, int row, const QString& text) {
    // The first character goes to the grid, which opens the editor, and the rest goes to the
    // editor: "1." is sent as "1" and then ".". The cell must be one that takes typing, or there
    // is no editor for the rest.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(col, row).center());
    QTest::keyClicks(grid, text.left(1));
    QTest::keyClicks(grid->editor(), text.mid(1));
    QTest::keyClick(grid->editor(), Qt::Key_Return);
}

// The texts in the order they were asked, so one comparison checks the number, the order and the
// wording of the questions.
Texts texts(const ScriptedDialogs& dialogs) {
    Texts out;
    for (const DialogRequest& r : dialogs.requests())
        out.push_back(r.text);
    return out;
}

// The main window on a folder with a saved register (so closing asks nothing of its own),
// and the series window opened from it.
struct Windows {
    // Members are destroyed in reverse order: the series window first, then the main window, and
    // the data folder last, when nothing uses it any more.
    TempDataDir data;
    std::unique_ptr<TForm1> w1;
    std::unique_ptr<TForm5> w5;

    Windows() {
        // Written before the main window is opened on the folder, so the window starts with a
        // register that is already saved.
        data.write("pikapeli.dat",
                   pageui::registerFile({"Aapo Esimerkki,ABC,1700", "Bertta Esimerkki,,1600"}));
        w1 = openMainWindow(data);
        w5 = openSeriesWindow(*w1);
        // The leg pages are made with the help of the main window, so they can be written only
        // after it exists.
        data.write("osa1.html", tournamentPage(*w1, "Osa 1", "03.09.2026", kLeg));
        data.write("osa2.html", tournamentPage(*w1, "Osa 2", "10.09.2026", kOtherLeg));
    }

    // A new 8-leg series with the first leg in it.
    void seriesWithOneLeg() {
        // The scripts live only inside this helper. A test then starts its own with no answers or
        // requests left over from the setup.
        ScriptedDialogs dialogs;
        ScriptedFileDialogs files;
        createInPanel(*w5, "8", "4");
        addLeg(*w5, dialogs, files, "1", data.file("osa1.html"));
    }

    // "Tallenna kokonaiskilpailu" into a new file.
    void saveSeries(const std::string& name) {
        ScriptedDialogs dialogs;
        ScriptedFileDialogs files;
        // Use a name that does not exist yet: an existing file brings up the question about
        // replacing it, and no answer is scripted for that here.
        files.choose(data.file(name));
        click(w5->XiButton3);
        // A failed QVERIFY returns only from this helper. The failure is recorded, but the calling
        // test goes on.
        QVERIFY(data.exists(name));
    }
};

} // namespace

// Most tests close the main window and compare the questions asked. The answer decides whether
// close() succeeds, and an empty list means that nothing counted as unsaved.
class SeriesUnsavedTest : public QObject {
    Q_OBJECT
  private slots:
    void aWindowWithoutASeriesIsNotAskedAbout();
    void aCreatedSeriesIsAskedAboutOnlyOnceChanged();
    void closingAsksAboutTheSeriesLastAndCancelKeepsBothWindows();
    void noClosesAndTheSeriesWindowGoesWithTheMainWindow();
    void yesSavesTheSeriesAndNothingSavedKeepsTheWindow();
    void everyKindOfChangeIsAskedAbout_data();
    void everyKindOfChangeIsAskedAbout();
    void newSeriesAsksBeforeItReplacesAChangedOne();
    void openingAnotherSeriesAsksFirst();
    void theSamePageAsTwoLegsIsAskedAbout();
    void savingOverAnExistingSeriesPageAsksFirst();
};

// A title and a footer without a series are nothing to lose, so closing does not ask even though
// both were typed into.
void SeriesUnsavedTest::aWindowWithoutASeriesIsNotAskedAbout() {
    Windows w;
    QTest::keyClicks(w.w5->otsikko, "Syysliiga");
    QTest::keyClicks(w.w5->footer, "<P>alaosa</P>");
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    QVERIFY(w.w1->close());
    QCOMPARE(texts(dialogs), Texts{});
}

void SeriesUnsavedTest::aCreatedSeriesIsAskedAboutOnlyOnceChanged() {
    Windows w;
    createInPanel(*w.w5, "8", "4");
    {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        // An answer for a question that should not come. If it came, Cancel would stop the closing
        // and the next check would fail.
        dialogs.answer(mrCancel);
        QVERIFY(w.w1->close());
        QCOMPARE(texts(dialogs), Texts{});
    }
}

// Leaves the register, the table and the series unsaved at once, so closing has three questions to
// ask, the series one last.
void SeriesUnsavedTest::closingAsksAboutTheSeriesLastAndCancelKeepsBothWindows() {
    Windows w;
    w.seriesWithOneLeg();
    // An unsaved table and an unsaved register as well.
    const QPoint first = w.w1->sg1->cellRect(0, 1).center();
    QTest::mouseClick(w.w1->sg1->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(w.w1->sg1->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseClick(w.w1->sg1->viewport(), Qt::LeftButton, {},
                      w.w1->sg1->cellRect(0, 2).center());
    click(w.w1->XiButton4); // "Passiiviseksi"
    {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        // Given in the order of the questions: No for the register, No for the table, Cancel for
        // the series. A Cancel at the very end must still stop the whole closing.
        dialogs.answer(mrNo).answer(mrNo).answer(mrCancel);
        QVERIFY(!w.w1->close());
        QCOMPARE(texts(dialogs), (Texts{kListQuestion, kTableQuestion, kSeriesQuestion}));
        QCOMPARE(dialogs.last().dlgType, mtConfirmation);
        QCOMPARE(dialogs.last().buttons, mbYesNoCancel);
    }
    // The two earlier No answers must not have closed anything, as the last question can still
    // call the closing off.
    QVERIFY(w.w1->isVisible());
    QVERIFY(w.w5->isVisible());
    QCOMPARE(cell(*w.w5, 1, 1), std::string("Aho Antti"));
}

void SeriesUnsavedTest::noClosesAndTheSeriesWindowGoesWithTheMainWindow() {
    Windows w;
    w.seriesWithOneLeg();
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    dialogs.answer(mrNo);
    QVERIFY(w.w1->close());
    QCOMPARE(texts(dialogs), Texts{kSeriesQuestion});
    // The series window is not closed by the test itself; it goes because the main window closed.
    QVERIFY(!w.w1->isVisible());
    QVERIFY(!w.w5->isVisible());
}

// Yes leads to the save dialog. If that is cancelled nothing is on disk, so the window must stay
// open and the series must still count as unsaved.
void SeriesUnsavedTest::yesSavesTheSeriesAndNothingSavedKeepsTheWindow() {
    Windows w;
    w.seriesWithOneLeg();
    {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        ScriptedFileDialogs files;
        dialogs.answer(mrYes);
        files.cancel();
        QVERIFY(!w.w1->close());
        QCOMPARE(texts(dialogs), Texts{kSeriesQuestion});
        // One file dialog shows that Yes really tried to save before the closing was given up.
        QCOMPARE(files.requests().size(), std::size_t(1));
        QVERIFY(w.w1->isVisible());
    }
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    // The second try is asked about again, because the cancelled save did not mark the series as
    // saved.
    dialogs.answer(mrYes);
    files.choose(w.data.file("sarja.html"));
    QVERIFY(w.w1->close());
    QCOMPARE(texts(dialogs), Texts{kSeriesQuestion});
    QVERIFY(w.data.read("sarja.html").find("Aho Antti") != std::string::npos);
    QVERIFY(!w.w5->isVisible());
}

// Each row holds one change as a function. It is run on a series that was just saved, so that
// change alone must bring the question back.
void SeriesUnsavedTest::everyKindOfChangeIsAskedAbout_data() {
    using Change = std::function<void(TForm5&, ScriptedDialogs&)>;
    // The column has the same type as the QFETCH in the test, which stops on a type that differs.
    QTest::addColumn<Change>("change");
    QTest::newRow("import") << Change([](TForm5& w, ScriptedDialogs& d) {
        ScriptedFileDialogs files;
        // The function gets only the window, so the folder is cut from the path of the saved
        // series: "folder/sarja.html" becomes "folder/osa2.html". This works only after the series
        // has been saved.
        addLeg(w, d, files, "2",
               w.series.seriesFile.substr(0, w.series.seriesFile.rfind('/')) + "/osa2.html");
    });
    QTest::newRow("leg date") << Change([](TForm5& w, ScriptedDialogs& d) {
        // The answer must be ready before the press, as the header asks for the date at once.
        // Column 9 is leg 1.
        d.answerInput("3.9.");
        pressCell(w, 9, 0);
    });
    QTest::newRow("Sija") << Change(
        [](TForm5& w, ScriptedDialogs&) { typeIntoCell(w.sg5, w.series.seriesColPlace, 1, "1."); });
    QTest::newRow("Uusi pelo") << Change([](TForm5& w, ScriptedDialogs&) {
        typeIntoCell(w.sg5, w.series.seriesColNewPelo, 2, "1610");
    });
    QTest::newRow("title") << Change(
        [](TForm5& w, ScriptedDialogs&) { QTest::keyClicks(w.otsikko, " 2026"); });
    QTest::newRow("kind") << Change([](TForm5& w, ScriptedDialogs&) {
        w.ComboBox1->setFocus();
        QTest::keyClick(w.ComboBox1, Qt::Key_Down);
    });
    QTest::newRow("footer") << Change([](TForm5& w, ScriptedDialogs&) {
        w.footer->setFocus();
        QTest::keyClicks(w.footer, "<P>lopuksi</P>");
    });
}

// Saves the series, shows that closing is then quiet, makes the one change of the row and closes
// again, which must now ask.
void SeriesUnsavedTest::everyKindOfChangeIsAskedAbout() {
    using Change = std::function<void(TForm5&, ScriptedDialogs&)>;
    QFETCH(Change, change);
    Windows w;
    w.seriesWithOneLeg();
    w.saveSeries("sarja.html");
    {
        // Saved just now: nothing to ask.
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        // A question here would take the Cancel and keep the window open, so a series wrongly
        // marked as changed fails on the next line.
        dialogs.answer(mrCancel);
        QVERIFY(w.w1->close());
        QCOMPARE(texts(dialogs), Texts{});
        // The closing has hidden both windows, so they are brought back before the change is made.
        // The same series window object still holds the saved series.
        w.w1->show();
        click(w.w1->XiButton2);
    }
    {
        ScriptedDialogs dialogs;
        // Run with dialogs of its own, so that the questions of the change itself, such as a leg
        // number or a date, are not counted among those of the closing.
        change(*w.w5, dialogs);
    }
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    dialogs.answer(mrCancel);
    QVERIFY(!w.w1->close());
    QCOMPARE(texts(dialogs), Texts{kSeriesQuestion});
}

// Goes through Cancel, then Yes without a file, then No. Only the last may open the create panel,
// and the earlier rounds must leave the series marked as changed.
void SeriesUnsavedTest::newSeriesAsksBeforeItReplacesAChangedOne() {
    Windows w;
    w.seriesWithOneLeg();
    const std::string footer = w.w5->footer->text();
    // The typed text has to go to the end, since the check below expects the old footer followed
    // by the addition.
    w.w5->footer->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.w5->footer, "<P>oma</P>");
    {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        dialogs.answer(mrCancel);
        click(w.w5->XiButton1);
        QCOMPARE(texts(dialogs), Texts{kSeriesQuestion});
        QVERIFY(!w.w5->luouusi->isVisible());
        // Opening the panel can replace the footer with rules, so an untouched footer shows that
        // the question came before that.
        QCOMPARE(w.w5->footer->text(), footer + "<P>oma</P>");
    }
    {
        // Yes with the save dialog cancelled: nothing saved, nothing replaced.
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        ScriptedFileDialogs files;
        dialogs.answer(mrYes);
        files.cancel();
        click(w.w5->XiButton1);
        QVERIFY(!w.w5->luouusi->isVisible());
    }
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    dialogs.answer(mrNo);
    click(w.w5->XiButton1);
    QCOMPARE(texts(dialogs), Texts{kSeriesQuestion});
    QVERIFY(w.w5->luouusi->isVisible());
}

void SeriesUnsavedTest::openingAnotherSeriesAsksFirst() {
    Windows w;
    w.seriesWithOneLeg();
    w.saveSeries("sarja.html");
    // The place is typed after the save, so it is in the window but not in the file. The steps
    // below use this to tell the two apart.
    typeIntoCell(w.w5->sg5, w.w5->series.seriesColPlace, 1, "1.");
    {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        ScriptedFileDialogs files;
        dialogs.answer(mrCancel);
        click(w.w5->XiButton2);
        QCOMPARE(texts(dialogs), Texts{kSeriesQuestion});
        // Cancel ends the command before a file is even asked for.
        QVERIFY(files.requests().empty());
    }
    QCOMPARE(cell(*w.w5, w.w5->series.seriesColPlace, 1), std::string("1."));
    {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        ScriptedFileDialogs files;
        dialogs.answer(mrNo);
        // The same file that was saved before the place was typed. An empty place cell afterwards
        // shows that the table was read from the file again.
        files.choose(w.data.file("sarja.html"));
        click(w.w5->XiButton2);
        QCOMPARE(texts(dialogs), Texts{kSeriesQuestion});
        QCOMPARE(cell(*w.w5, w.w5->series.seriesColPlace, 1), std::string());
    }
    // The series just opened is unchanged.
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // Opening fills the table, but that must not count as a change.
    QVERIFY(w.w1->close());
    QCOMPARE(texts(dialogs), Texts{});
}

// Offers the page of leg 1 as leg 3, first refused and then accepted, and in between takes it in
// again as leg 1, which is no duplicate.
void SeriesUnsavedTest::theSamePageAsTwoLegsIsAskedAbout() {
    Windows w;
    w.seriesWithOneLeg();
    const std::string question = "Sama sivu on jo osakilpailu 1.\r\rLis\xE4t\xE4\xE4nk\xF6 silti?";
    {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        ScriptedFileDialogs files;
        // The leg number comes first, then the file dialog, and only then the question, which
        // depends on the chosen page.
        dialogs.answerInput("3").answer(mrNo);
        files.choose(w.data.file("osa1.html"));
        click(w.w5->XiButton4);
        QCOMPARE(dialogs.requests().size(), std::size_t(2)); // the leg number, the question
        QCOMPARE(dialogs.last().text, question);
        QCOMPARE(dialogs.last().dlgType, mtConfirmation);
        QCOMPARE(dialogs.last().buttons, mbYesNo);
        // Column 11 is leg 3. After No it stays empty and the total is still the 12 of leg 1.
        QCOMPARE(cell(*w.w5, 11, 1), std::string());
        QCOMPARE(cell(*w.w5, w.w5->series.seriesColBest, 1), std::string("12"));
    }
    {
        // Taken in again as its own leg: asked nothing.
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        ScriptedFileDialogs files;
        addLeg(*w.w5, dialogs, files, "1", w.data.file("osa1.html"));
        // Only the leg number was asked. Replacing a leg with its own page does not count the
        // result twice.
        QCOMPARE(dialogs.requests().size(), std::size_t(1));
    }
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    dialogs.answerInput("3").answer(mrYes);
    files.choose(w.data.file("osa1.html"));
    click(w.w5->XiButton4);
    QCOMPARE(dialogs.last().text, question);
    QCOMPARE(cell(*w.w5, 11, 1), std::string("12"));
    // Accepted as leg 3, the page counts a second time: 12 + 12 = 24, as up to 4 legs are counted.
    QCOMPARE(cell(*w.w5, w.w5->series.seriesColBest, 1), std::string("24"));
}

void SeriesUnsavedTest::savingOverAnExistingSeriesPageAsksFirst() {
    Windows w;
    w.seriesWithOneLeg();
    // Content no series page would have, so it is easy to see whether the file was written over.
    w.data.write("sarja.html", "vanha sivu");
    // The question gives the file name without its folder.
    const std::string question = "sarja.html on jo olemassa.\r\rKorvataanko?";
    {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        ScriptedFileDialogs files;
        dialogs.answer(mrNo);
        files.choose(w.data.file("sarja.html"));
        click(w.w5->XiButton3);
        QCOMPARE(texts(dialogs), Texts{question});
        QCOMPARE(dialogs.last().dlgType, mtConfirmation);
        QCOMPARE(dialogs.last().buttons, mbYesNo);
        // After No the old file must be whole, so the question has to come before the file is
        // opened for writing.
        QCOMPARE(w.data.read("sarja.html"), std::string("vanha sivu"));
    }
    {
        // Nothing was saved: closing still asks.
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        // Cancel keeps the window open, so the same unsaved series can be saved in the last part.
        dialogs.answer(mrCancel);
        QVERIFY(!w.w1->close());
        QCOMPARE(texts(dialogs), Texts{kSeriesQuestion});
    }
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    dialogs.answer(mrYes);
    files.choose(w.data.file("sarja.html"));
    click(w.w5->XiButton3);
    QCOMPARE(texts(dialogs), Texts{question});
    QVERIFY(w.data.read("sarja.html").find("Aho Antti") != std::string::npos);
    // A fresh script with an empty request list, so the question about replacing the file is not
    // counted with the closing.
    ScriptedDialogs closing(ScriptedDialogs::OnUnexpected::Record);
    QVERIFY(w.w1->close());
    QCOMPARE(texts(closing), Texts{});
}

QTEST_MAIN(SeriesUnsavedTest)
#include "tst_series_unsaved.moc"
