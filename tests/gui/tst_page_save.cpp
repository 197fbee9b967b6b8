// "Tallenna html" on the real window: the page written byte for byte, the date guard, the
// save dialog's settings, a cancelled dialog and write failures.
#include "app/Unit1.h"
#include "common/FileIO.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "page/TournamentPage.h"
#include "page/ui/PageUi.h"
#include "support/PageUiHelpers.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tk;
using namespace tk::pageui;

namespace {

// The text is kept as single-byte characters, since the test compares it with the dialog's
// std::string byte for byte. A \x escape swallows every hex digit that follows it, so rewording
// this so that a letter from a to f comes right after \xE4 would need the literal split in two.
const char* const kDateMessage =
    "Aseta p\xE4iv\xE4m\xE4\xE4r\xE4 oikein (p\xE4iv\xE4.kuukausi.vuosi)";

// The table of the golden page: Pikapeli columns, two full rounds, a cell that needs escaping,
// empty cells and a place of a single blank, and junk in column 0 that the numbers ignore.
void fillThreePlayers(TForm1& w) {
    // Row 0 of the table holds the column titles, so these players land in rows 1 to 3. Two names
    // carry letters beyond ASCII, and the third has "&" and "<", which have a meaning of their own
    // in HTML.
    putResults(w, {{"\xC4ij\xE4l\xE4 Matti", "QSK", "A", "2", "1600", "1612", "+12", "7", "1."},
                   {"\xD6hman Eero", "ABC", "A", "1.5", "1550", "1553", "+3", "", "2."},
                   {"Bj\xF6rk & <Co>", "", "B", "", "1500", "", "", "", " "}});
    // Junk in the second player's row: the golden page must not show it, and the test reads it
    // back afterwards to see that saving left it in place.
    w.state().sg2Data.setCell(0, 2, "x");
    w.taysikierroksia->setCurrentIndex(1);
}

// Types text key by key; letters beyond ASCII go as key events that carry their text.
void typeInto(QLineEdit* edit, const std::string& cp1252) {
    // Whatever the field held is dropped first, so the typed text does not end up behind it.
    edit->clear();
    for (const QChar ch : toQ(cp1252)) {
        // Qt's key codes for Latin-1 letters are the code points of their capitals: U+00E4 becomes
        // U+00C4, which is Qt::Key_Adiaeresis. Digits and the full stop have no upper case and go
        // through unchanged.
        const auto key = static_cast<Qt::Key>(ch.toUpper().unicode());
        // The line edit inserts the text of the event, not its key code, so small and capital
        // letters arrive as written although no Shift is sent.
        QTest::sendKeyEvent(QTest::Click, edit, key, QString(ch), Qt::NoModifier);
    }
}

} // namespace

// Qt Test runs the private slots one by one in the order of declaration. Each slot builds its own
// data folder and window, so none depends on what an earlier one left behind.
class PageSaveTest : public QObject {
    Q_OBJECT
  private slots:
    void buttonWritesTheGoldenPage();
    void proposedNameIsABareFileNameInTheFileSystemsSpelling();
    void invalidDateShowsTheMessageAndNoDialog();
    void cancelledDialogWritesNothing();
    void writeFailureIsReportedAndTableStaysUnsaved();
    void existingFileIsReplacedAfterYes();
    void partialRoundsGoIntoTheBodyLine();
    void calculatedTournamentPageHoldsTheTable();
};

void PageSaveTest::buttonWritesTheGoldenPage() {
    // Declared before the window on purpose: locals are destroyed in reverse order, so the folder
    // outlives the window that uses it. The other tests keep the same order.
    TempDataDir data;
    auto w = openMainWindow(data);
    fillThreePlayers(*w);
    typeInto(w->otsikko, "Kes\xE4turnaus");
    typeInto(w->paivays, "14.12.2026");
    // Turned off by hand, so that finding it on at the end proves that this save set it.
    w->state().TableSaved = false;

    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    // The answer has to be queued before the click. The click is handled before mouseClick
    // returns, so the file dialog is asked for and answered inside that call.
    files.choose(data.file("kesa.html"));
    QTest::mouseClick(w->XiButton8, Qt::LeftButton);

    QCOMPARE(files.requests().size(), std::size_t(1));
    // QCOMPARE leaves the test when it fails, so front() is not reached with an empty list.
    const FileDialogRequest& r = files.requests().front();
    QVERIFY(r.save);
    QCOMPARE(r.startFolder, data.userFiles()); // not the hidden data folder
    QCOMPARE(r.filter, std::string("html tiedosto|*.html"));
    QCOMPARE(r.defaultExt, std::string(".html"));
    // Title and date are joined with nothing between them and the dots of the date become
    // underscores. The title was typed from single-byte text, while the proposed name is read as
    // UTF-8. It carries no extension; that is passed apart as defaultExt.
    QCOMPARE(QString::fromStdString(r.proposedName),
             QString::fromUtf8("Kes\u00e4turnaus14_12_2026"));
    // With Record a message box nobody expected ends up in this list, so an empty list means that
    // the save went through without a question or an error.
    QVERIFY(dialogs.requests().empty());
    QCOMPARE(data.read("kesa.html"), readPageFixture("saved_three_players.html"));
    QVERIFY(w->state().TableSaved);
    // The table itself is not changed by saving.
    QCOMPARE(w->state().sg2Data.cell(0, 2), std::string("x"));
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colPlace, 3), std::string(" "));
}

void PageSaveTest::proposedNameIsABareFileNameInTheFileSystemsSpelling() {
    // The title is single-byte text and is put through toQ, the expected name is UTF-8. Mixing the
    // two up would show only in the case with letters beyond ASCII.
    struct Case {
        const char* title;
        const char* date;
        const char* utf8Name;
    };
    // A dot, a slash and a backslash are each replaced by one underscore and nothing is dropped or
    // merged: "../../." is seven characters and gives seven underscores before "bashrc". An empty
    // title leaves just the date.
    const Case cases[] = {
        {"Syys.turnaus", "01.10.2025", "Syys_turnaus01_10_2025"},
        {"", "01.10.2025", "01_10_2025"},
        {"\xC5land \xD6", "02.02.2026", "\u00c5land \u00d602_02_2026"},
        // A title read from somebody's page must not point the dialog at another folder.
        {"../../.bashrc", "02.02.2026", "_______bashrc02_02_2026"},
        {"a\\b/c", "02.02.2026", "a_b_c02_02_2026"},
    };
    TempDataDir data;
    auto w = openMainWindow(data);
    for (const Case& c : cases) {
        w->otsikko->setText(toQ(c.title));
        w->paivays->setText(toQ(c.date));
        // A new script for each case starts with an empty request list, so the count below is 1 in
        // every round.
        ScriptedFileDialogs files;
        // Only the proposed name matters here, so the dialog is cancelled and no page is written.
        files.cancel();
        QTest::mouseClick(w->XiButton8, Qt::LeftButton);
        QCOMPARE(files.requests().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(files.requests().front().proposedName),
                 QString::fromUtf8(c.utf8Name));
    }
}

void PageSaveTest::invalidDateShowsTheMessageAndNoDialog() {
    // An empty field, a date without leading zeros, a day and a month that do not exist, and two
    // years outside the accepted range. Each must be stopped by the same message.
    const char* dates[] = {"", "5.3.2010", "32.01.2026", "01.13.2026", "01.01.1999", "01.01.2041"};
    TempDataDir data;
    auto w = openMainWindow(data);
    fillThreePlayers(*w);
    for (const char* date : dates) {
        w->paivays->setText(date);
        w->state().TableSaved = false;
        ScriptedDialogs dialogs;
        dialogs.answer(mrOk);
        ScriptedFileDialogs files;
        // This answer must stay unused. It is queued so that a date slipping past the guard would
        // really write never.html and be caught by the checks below.
        files.choose(data.file("never.html"));
        // The handler is called directly instead of clicking the button, because its return value
        // is checked too: false means that no page was saved.
        QVERIFY(!w->page().XiButton8Click());
        QCOMPARE(dialogs.requests().size(), std::size_t(1));
        QCOMPARE(dialogs.last().text, std::string(kDateMessage));
        QCOMPARE(dialogs.last().dlgType, mtInformation);
        QCOMPARE(dialogs.last().buttons, mbOKOnly);
        QVERIFY(files.requests().empty());
        QVERIFY(!data.exists("never.html"));
        QVERIFY(!w->state().TableSaved);
    }
}

void PageSaveTest::cancelledDialogWritesNothing() {
    TempDataDir data;
    auto w = openMainWindow(data);
    fillThreePlayers(*w);
    // A valid date is needed to get past the date guard; without it the file dialog would not be
    // reached.
    w->paivays->setText("14.12.2026");
    w->state().TableSaved = false;
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    files.cancel();
    QVERIFY(!w->page().XiButton8Click());
    QCOMPARE(files.requests().size(), std::size_t(1));
    QVERIFY(dialogs.requests().empty());
    QVERIFY(!w->state().TableSaved);
    // QDir::Files leaves folders out of the listing. Zero entries means that neither a page nor a
    // partly written file is left in the data folder.
    QCOMPARE(QDir(QString::fromStdString(data.path())).entryList(QDir::Files).size(), 0);
}

void PageSaveTest::writeFailureIsReportedAndTableStaysUnsaved() {
    TempDataDir data;
    // A folder with the name of a page gives the second failure: the path exists, but it cannot be
    // written as a file.
    QVERIFY(QDir(QString::fromStdString(data.path())).mkdir("folder.html"));
    struct Case {
        std::string path;
        const char* reason;
    };
    // The first path fails because its parent folder does not exist, and the reason is the
    // system's own wording. The second is refused with the program's own constant.
    const Case cases[] = {{data.file("missing/out.html"), "No such file or directory"},
                          {data.file("folder.html"), kNotRegularFile}};
    auto w = openMainWindow(data);
    fillThreePlayers(*w);
    w->paivays->setText("14.12.2026");
    for (const Case& c : cases) {
        w->state().TableSaved = false;
        ScriptedDialogs dialogs;
        dialogs.answer(mrOk);
        ScriptedFileDialogs files;
        files.choose(c.path);
        QVERIFY(!w->page().XiButton8Click());
        QCOMPARE(dialogs.requests().size(), std::size_t(1));
        const DialogRequest& report = dialogs.last();
        QCOMPARE(report.dlgType, mtError);
        // The report must name both the path and the reason. QVERIFY2 prints the text that really
        // came, as a bare QVERIFY would show just the failed expression.
        QVERIFY2(report.text.find(c.path) != std::string::npos, report.text.c_str());
        QVERIFY2(report.text.find(c.reason) != std::string::npos, report.text.c_str());
        QVERIFY(!w->state().TableSaved);
    }
}

void PageSaveTest::existingFileIsReplacedAfterYes() {
    TempDataDir data;
    // The old content shares nothing with a page, so bytes left behind by a write that did not
    // shorten the file would break the comparison at the end.
    data.write("old.html", std::string(5000, 'z'));
    auto w = openMainWindow(data);
    fillThreePlayers(*w);
    // Title, date and table are the same as in the golden page test, so the same fixture serves
    // here, whether the text was typed or set.
    w->otsikko->setText(toQ("Kes\xE4turnaus"));
    w->paivays->setText("14.12.2026");
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    files.choose(data.file("old.html"));
    // Answers the question about replacing the file. The single request checked below shows that
    // nothing else was asked.
    dialogs.answer(mrYes);
    QVERIFY(w->page().XiButton8Click());
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().text, std::string("old.html on jo olemassa.\r\rKorvataanko?"));
    QCOMPARE(data.read("old.html"), readPageFixture("saved_three_players.html"));
}

void PageSaveTest::partialRoundsGoIntoTheBodyLine() {
    TempDataDir data;
    auto w = openMainWindow(data);
    w->paivays->setText("14.12.2026");
    w->ComboBox2->setEnabled(true);
    w->ComboBox2->setCurrentIndex(1);
    w->vajaakierroksia->setCurrentIndex(2);
    ScriptedFileDialogs files;
    files.choose(data.file("p.html"));
    QVERIFY(w->page().XiButton8Click());
    const std::string page = data.read("p.html");
    // The line breaks on both sides are part of the search, so both marks must stand on the BODY
    // line in this order with nothing before or after them.
    QVERIFY(page.find("\r\n<BODY><!--VAJAAK--><!--KIERROKSIA7-->\r\n") != std::string::npos);
    // The empty table: the title row and one row numbered 1. with empty cells.
    QVERIFY(page.find("<TR>\r\n<TD><P ALIGN=LEFT>1.</P></TD>\r\n<TD><P ALIGN=LEFT><BR></P></TD>") !=
            std::string::npos);
}

// Seven players picked from the register, points given, "Laske pelot", then the page: it
// holds the calculated table as the window shows it. With $TK_SHOTS set the page is kept there
// as page.html for a look in a browser.
void PageSaveTest::calculatedTournamentPageHoldsTheTable() {
    TempDataDir data;
    // The register has to be on disk before the window is opened, since the players picked below
    // come from it. Each line is name, club and rating.
    data.write("pikapeli.dat", registerFile({"\xC4ij\xE4l\xE4 Matti,QSK,1650",
                                             "\xD6hman Eero,ABC,1600", "Bj\xF6rk Leena,OSY,1580",
                                             "Castr\xE9n Olli,QSK,1550", "\xC5kerman Nils,ABC,1520",
                                             "Dahl Pia,OSY,1500", "Eskola Sami,QSK,1480"}));
    auto w = openMainWindow(data);
    for (int row = 1; row <= 7; ++row) {
        w->sg1->selectCell(0, row);
        // Mouse events of a scrolling view go to its viewport, and the cell's rectangle is
        // measured there. The double click is what moves the player into the results table.
        QTest::mouseDClick(w->sg1->viewport(), Qt::LeftButton, {},
                           w->sg1->cellRect(0, row).center());
    }
    QCOMPARE(w->state().sg2Data.rowCount(), 8);
    // 21 points in a single round robin of seven.
    const char* points[] = {"1.5", "4", "3", "0.5", "5", "2.5", "4.5"};
    // The points go straight into the grid's data without an editor being opened. The cell
    // selected after the loop comes before the sum label is read.
    for (int row = 1; row <= 7; ++row)
        w->state().sg2Data.setCell(w->state().cols.colPoints, row, points[row - 1]);
    w->sg2->selectCell(w->state().cols.colPoints, 1);
    // Seven players meet in 7 * 6 / 2 = 21 games of one point each, and the points above also add
    // up to 21. The label shows the sum with the expected total in brackets.
    QCOMPARE(w->psumma->text(), QString("21(21)"));
    typeInto(w->otsikko, "Syysturnaus \xC4\xE4nekoski");
    typeInto(w->paivays, "14.09.2026");
    QVERIFY(w->laske->isEnabled());
    QTest::mouseClick(w->laske, Qt::LeftButton);
    QVERIFY(w->ppelot->isEnabled());
    // Row 1 held 1.5 points before the calculation. The 5 found there now was given to row 5, so
    // calculating also puts the rows in order of points.
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colPoints, 1), std::string("5"));
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colPlace, 1), std::string("1."));

    ScriptedFileDialogs files;
    files.choose(data.file("syys.html"));
    QTest::mouseClick(w->XiButton8, Qt::LeftButton);
    QVERIFY(w->state().TableSaved);
    const std::string bytes = data.read("syys.html");
    // The page is read back with the program's own reader, so this checks the round trip and not
    // the exact bytes, which the golden page test covers.
    const TournamentPageData page = readTournamentPage(bytes);
    QCOMPARE(page.title, std::optional<std::string>("Syysturnaus \xC4\xE4nekoski"));
    QCOMPARE(page.date, std::optional<std::string>("14.09.2026"));
    QCOMPARE(page.gameType, 0);
    // The page's columns are the table's shown ones, in order, with every row of the table.
    std::vector<int> shown;
    // Collects the table columns that have a width, leaving out the last one. Position j in the
    // list is the page's column j, and shown[j] is the table column it came from.
    for (int col = 0; col < w->state().sg2Data.colCount() - 1; ++col)
        if (w->state().sg2Data.colWidth(col) > 0)
            shown.push_back(col);
    QCOMPARE(page.scratch.colCount(), int(shown.size()));
    QCOMPARE(page.scratch.rowCount(), 8);
    for (int j = 0; j < int(shown.size()); ++j) {
        for (int row = 0; row < 8; ++row) {
            // The page numbers the rows itself as "1.", "2." and so on, so column 0 is compared
            // with the row number and not with the table's cell. Row 0 is the exception, as it
            // holds the column title.
            const std::string expected(shown[j] == 0 && row > 0
                                           ? std::to_string(row) + "."
                                           : w->state().sg2Data.cell(shown[j], row));
            QCOMPARE(page.scratch.cell(j, row), expected);
        }
    }
    const QByteArray shots = qgetenv("TK_SHOTS");
    if (!shots.isEmpty()) {
        // The folder must exist already, because QFile does not create it. Without the Text flag
        // the bytes go out unchanged, line ends included.
        QFile out(QString::fromLocal8Bit(shots) + "/page.html");
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), qint64(bytes.size()));
    }
}

// The Q_OBJECT class is declared in this .cpp, so the moc output has to be included after it;
// otherwise the meta-object code would be missing at link time.
QTEST_MAIN(PageSaveTest)
#include "tst_page_save.moc"
