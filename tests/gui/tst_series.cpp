// The series window over a whole evening: a series created, leg dates set, three saved
// tournament pages taken in as legs, the series saved, opened into a fresh window and shown
// in the browser; and what a page that cannot be read or taken leaves behind.
#include "common/FileFaults.h"
#include "common/FileIO.h"
#include "dialogs/BackgroundWork.h"
#include "dialogs/SaveNotice.h"
#include "series/RulesTexts.h"
#include "series/SeriesPage.h"
#include "series/ui/FooterMemo.h"
#include "series/ui/SeriesOutputUi.h"
#include "support/SeriesWindow.h"
#include "widgets/QtText.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

using namespace tk;

namespace {

using Table = std::vector<std::vector<std::string>>;

// The three legs. Places as "Laske pelot" writes them; the league gives 12 points for the
// first place, one less for each following place, and tied players share.
const std::vector<LegPlayer> kLeg1 = {
    {"Aho Antti", "SK", "2.5", "1.", "1650", "1662"},
    {"M\xE4ki Pekka", "TuSK", "1.5", "2-3.", "1600", "1604"},
    {"Nieminen Olli", "SK", "1.5", "2-3.", "1580", "1585"},
    {"Salo Eero", "ShK", "0.5", "4.", "1500", "1490"},
};
// Places here become 12, 11 and 10 points. Two things are set up on purpose: Virtanen enters the
// series only now, and Nieminen and Aho come with other old ratings (1585, 1662) than on the first
// leg (1580, 1650).
const std::vector<LegPlayer> kLeg2 = {
    {"Nieminen Olli", "SK", "2", "1.", "1585", "1600"},
    {"Virtanen Ville", "TuSK", "1", "2.", "1700", "1695"},
    {"Aho Antti", "SK", "0", "3.", "1662", "1655"},
};
const std::vector<LegPlayer> kLeg3 = {
    {"Salo Eero", "ShK", "3", "1-2.", "1490", "1510"},
    {"Aho Antti", "SK", "3", "1-2.", "1655", "1660"},
    {"M\xE4ki Pekka", "TuSK", "2", "3.", "1604", "1600"},
    {"Virtanen Ville", "TuSK", "1", "4.", "1695", "1680"},
    {"Nieminen Olli", "SK", "1", "5.", "1600", "1590"},
};

// One expected row, as the cell texts and not as numbers, so that "10.5" and "12" are also checked
// for how they are written. An empty string stands for a leg the player has no result in.
struct SeriesRow {
    const char* name;
    const char* oldPelo;
    const char* leg1;
    const char* leg2;
    const char* leg3;
    const char* best;
};

// Compares the data rows of an 8-leg series with the expected rows, in order.
void compareRows(const TForm5& w, const std::vector<SeriesRow>& rows) {
    // The row count is compared first, because the loop below indexes the expected rows by the
    // grid's own count. Row 0 is the header, so grid row r belongs to expected row r - 1.
    const SeriesState& s = w.series;
    QCOMPARE(s.sg5.rowCount(), static_cast<int>(rows.size()) + 1);
    for (int r = 1; r < s.sg5.rowCount(); ++r) {
        const SeriesRow& e = rows[static_cast<std::size_t>(r - 1)];
        QCOMPARE(cell(w, s.seriesColPlayer, r), std::string(e.name));
        QCOMPARE(cell(w, s.seriesColOldPelo, r), std::string(e.oldPelo));
        // Leg n of an 8-leg series stands in column 8 + n: legs 1 to 3 in columns 9 to 11, legs 4
        // to 8 in columns 12 to 16. These tests take in three legs at most, so the last five have
        // to stay empty.
        QCOMPARE(cell(w, 9, r), std::string(e.leg1));
        QCOMPARE(cell(w, 10, r), std::string(e.leg2));
        QCOMPARE(cell(w, 11, r), std::string(e.leg3));
        for (int c = 12; c <= 16; ++c)
            QCOMPARE(cell(w, c, r), std::string());
        QCOMPARE(cell(w, s.seriesColBest, r), std::string(e.best));
    }
}

// Types into a cell of the table as the director does: a click, the keys, Enter.
void typeInCell(TForm5& w, int col, int row, const QString& text) {
    QTest::mouseClick(w.sg5->viewport(), Qt::LeftButton, {}, w.sg5->cellRect(col, row).center());
    // The grid has no editor until a key reaches it, so the first character goes to the grid and
    // the rest to the editor it opened: for "1662" the grid gets "1" and the editor "662". The
    // text must therefore have at least one character, and the cell must be one that takes typing.
    QTest::keyClicks(w.sg5, text.left(1));
    QTest::keyClicks(w.sg5->editor(), text.mid(1));
    QTest::keyClick(w.sg5->editor(), Qt::Key_Return);
}

std::vector<std::string> column(const TForm5& w, int col) {
    std::vector<std::string> out;
    // Starts below the header, so element 0 of the result is the player in row 1.
    for (int r = 1; r < w.series.sg5.rowCount(); ++r)
        out.push_back(cell(w, col, r));
    return out;
}

std::vector<std::string> keptLegs(const TForm5& w) {
    std::vector<std::string> legs;
    // legPages is indexed by the leg's number and slot 0 is passed over. The number is put before
    // the page ("2:..."), so that two windows compare equal only if the same page sits at the same
    // leg. Starting from 1 also copes with a vector that is still empty.
    for (std::size_t n = 1; n < w.series.legPages.size(); ++n)
        if (!w.series.legPages[n].empty())
            legs.push_back(std::to_string(n) + ":" + w.series.legPages[n]);
    return legs;
}

// A window whose series is 8 legs, K = 4, with one leg in it, and a title and footer.
void prepareSeries(TForm1& w1, TForm5& w5, const TempDataDir& data, ScriptedDialogs& dialogs,
                   ScriptedFileDialogs& files) {
    // The order matters: a leg is taken only when there is a series to put it in, so the panel
    // comes before addLeg, and the page has to be on disk before the file dialog's answer names
    // it.
    QTest::keyClicks(w5.otsikko, "Oma sarja");
    createInPanel(w5, "8", "4");
    data.write("osa1.html", tournamentPage(w1, "Osa 1", "03.09.2026", kLeg1));
    addLeg(w5, dialogs, files, "1", data.file("osa1.html"));
}

} // namespace

// Qt Test runs the slots in the order they are declared here. The tests build their own data
// folder and windows, so none leans on what an earlier one left; the folder is declared first and
// is thus destroyed after the windows that use it.
class SeriesTest : public QObject {
    Q_OBJECT
  private slots:
    void wholeEvening();
    void placesOnRequestAndDatesFromTheLegPages();
    void browserOpensOnlyASavedPage();
    void refusedPageChangesNothing();
    void unreadableLegChangesNothing();
    void confusingPagesAndOtherFilesAreRefused();
    void bigSeriesPageIsReadBesideTheWindowAndCancellingChangesNothing();
    void closingOnlyHides();
};

// Runs the evening in the order a director would: title and panel, dates, legs, typed cells and
// footer, save, and then a second window that knows the series only through the saved file. The
// legs are compared after each addition, because the table is sorted anew and a wrong total could
// be hidden by the next leg.
void SeriesTest::wholeEvening() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    QVERIFY(w5->isVisible());
    // Record keeps a dialog nobody scripted in a list instead of leaving it unnoticed; the check
    // of unexpected() at the end turns such a dialog into a failure.
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;

    typeText(w5->otsikko, QString::fromUtf8("Kevään pikashakkiliiga"));
    createInPanel(*w5, "8", "4");
    QVERIFY(!w5->luouusi->isVisible());
    QCOMPARE(w5->series.legCount, 8);
    QCOMPARE(w5->series.countedLegs, 4);
    // 27 columns are 9 before the legs, the 8 legs in 9 to 16, the total in 17 and 9 after it. The
    // total's header carries the number of counted legs, hence "4 Parasta".
    QCOMPARE(w5->series.sg5.colCount(), 27);
    QCOMPARE(cell(*w5, 17, 0), std::string("4 Parasta"));
    QCOMPARE(w5->footer->text(), std::string(kLiigaRules));

    // The answer is queued before the press, since the question is asked and answered while the
    // press is being handled.
    dialogs.answerInput("3.9.");
    pressCell(*w5, 9, 0);
    dialogs.answerInput("10.9.");
    pressCell(*w5, 10, 0);
    QCOMPARE(cell(*w5, 9, 0), std::string("3.9."));
    QCOMPARE(cell(*w5, 10, 0), std::string("10.9."));
    // Requests are numbered from 0 over the whole test: 0 and 1 are the two date questions, and 2
    // is the leg number asked by the first addLeg below.
    QCOMPARE(dialogs.requests().at(1).caption, std::string("Osakilpailujen ajankohta"));
    QCOMPARE(dialogs.requests().at(1).prompt, std::string("Anna osakilpailun 2. ajankohta?"));

    data.write("osa1.html", tournamentPage(*w1, "Osa 1", "03.09.2026", kLeg1));
    data.write("osa2.html", tournamentPage(*w1, "Osa 2", "10.09.2026", kLeg2));
    data.write("osa3.html", tournamentPage(*w1, "Osa 3", "17.09.2026", kLeg3));
    addLeg(*w5, dialogs, files, "1", data.file("osa1.html"));
    // Place 1 gives 12, the shared places 2-3 give (11 + 10) / 2 = 10.5 to both, and place 4 gives
    // 9.
    compareRows(*w5, {{"Aho Antti", "1650", "12", "", "", "12"},
                      {"M\xE4ki Pekka", "1600", "10.5", "", "", "10.5"},
                      {"Nieminen Olli", "1580", "10.5", "", "", "10.5"},
                      {"Salo Eero", "1500", "9", "", "", "9"}});
    addLeg(*w5, dialogs, files, "2", data.file("osa2.html"));
    // Nieminen passes Aho with 10.5 + 12 = 22.5 against 12 + 10 = 22. The old rating stays the one
    // from the player's first leg: Nieminen keeps 1580 though this page says 1585, and Virtanen,
    // new here, brings 1700.
    compareRows(*w5, {{"Nieminen Olli", "1580", "10.5", "12", "", "22.5"},
                      {"Aho Antti", "1650", "12", "10", "", "22"},
                      {"Virtanen Ville", "1700", "", "11", "", "11"},
                      {"M\xE4ki Pekka", "1600", "10.5", "", "", "10.5"},
                      {"Salo Eero", "1500", "9", "", "", "9"}});
    addLeg(*w5, dialogs, files, "3", data.file("osa3.html"));
    // Three legs are fewer than the four counted, so no result is dropped and the totals are plain
    // sums: Aho 12 + 10 + 11.5 = 33.5, Nieminen 10.5 + 12 + 8 = 30.5, Mäki 10.5 + 10 and Salo 9 +
    // 11.5 both 20.5, Virtanen 11 + 9 = 20.
    compareRows(*w5, {{"Aho Antti", "1650", "12", "10", "11.5", "33.5"},
                      {"Nieminen Olli", "1580", "10.5", "12", "8", "30.5"},
                      {"M\xE4ki Pekka", "1600", "10.5", "", "10", "20.5"},
                      {"Salo Eero", "1500", "9", "", "11.5", "20.5"},
                      {"Virtanen Ville", "1700", "", "11", "9", "20"}});
    QCOMPARE(files.requests().at(0).filter, std::string("html osakilpailu|*.html;*.htm"));
    QCOMPARE(dialogs.requests().at(2).caption, std::string("Lis\xE4\xE4 osakilpailu"));
    QCOMPARE(dialogs.requests().at(2).prompt, std::string("Anna osakilpailun numero 1-8?"));
    // The kept body of a leg is its page between the body tags.
    QVERIFY(w5->series.legPages.at(2).find("Virtanen Ville") != std::string::npos);

    // These two cells are not computed from the legs. They are filled before the save so that the
    // comparison with the reopened window covers typed values too.
    typeInCell(*w5, w5->series.seriesColPlace, 1, "1.");
    typeInCell(*w5, w5->series.seriesColNewPelo, 1, "1662");
    QCOMPARE(cell(*w5, w5->series.seriesColPlace, 1), std::string("1."));
    QCOMPARE(cell(*w5, w5->series.seriesColNewPelo, 1), std::string("1662"));
    // Ctrl+End puts the cursor after the rules the panel wrote, so the greeting is added to them
    // and does not land in front.
    QTest::keyClick(w5->footer, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(w5->footer, "Tervetuloa!");
    saveShot(w5.get(), "series");

    // Has to be set before the save, which builds the players' links from it. The name goes into
    // the link as windows-1252 bytes: "ä" becomes %E4 and the space a plus sign.
    w1->pelopolku->setText("https://example.org/pelo?n=");
    const std::string path = data.file("sarja.html");
    files.choose(path);
    click(w5->XiButton3);
    const FileDialogRequest& save = files.requests().back();
    QVERIFY(save.save);
    QCOMPARE(save.startFolder, data.userFiles());
    // Named by the title and the first leg's date, in the file system's spelling.
    QCOMPARE(QString::fromStdString(save.proposedName),
             QString::fromUtf8("Kevään pikashakkiliiga 3_9_"));
    QCOMPARE(save.filter, std::string("html-tiedosto|*.html;*.htm"));
    QCOMPARE(save.defaultExt, std::string(".html"));
    QCOMPARE(w5->series.seriesFile, path);
    // The save is confirmed in the series window's own line, not in the main window's.
    QCOMPARE(w5->tilarivi->text(), savedNotice(path));
    QVERIFY(w1->tilarivi->text() != savedNotice(path));
    const std::string page = data.read("sarja.html");
    QVERIFY(page.find("<a href=\"https://example.org/pelo?n=M%E4ki+Pekka\">") != std::string::npos);
    // The greeting was typed without a line end. The page gives it one before the end mark, and
    // that is why the reopened footer below ends in "\r\n".
    QVERIFY(page.find("Tervetuloa!\r\n<!--Loppu-->\r\n") != std::string::npos);
    // The page itself, for a person to look at in a browser.
    if (const QByteArray shots = qgetenv("TK_SHOTS"); !shots.isEmpty())
        writeFileAtomic(shots.toStdString() + "/series-page.html", page);

    // A second window made from the same calls, with a series of its own. The first one stays open
    // beside it as the expected state, so whatever matches must have come through the file.
    TForm5 reopened(w1->calls());
    reopened.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reopened));
    files.choose(path);
    click(reopened.XiButton2);
    QCOMPARE(files.requests().back().filter, std::string("htm taulukko|*.html;*.htm"));
    QCOMPARE(visibleTable(reopened), visibleTable(*w5));
    QCOMPARE(reopened.otsikko->text(), QString::fromUtf8("Kevään pikashakkiliiga"));
    QCOMPARE(reopened.ComboBox1->currentIndex(), kKindLiiga);
    QCOMPARE(reopened.series.legCount, 8);
    QCOMPARE(reopened.series.countedLegs, 4);
    QCOMPARE(reopened.Edit1->text(), QString("8"));
    QCOMPARE(reopened.Edit2->text(), QString("4"));
    QCOMPARE(reopened.footer->text(), std::string(kLiigaRules) + "Tervetuloa!\r\n");
    QCOMPARE(keptLegs(reopened), keptLegs(*w5));
    // Two windows with no legs at all would also compare equal, so the count is checked
    // separately.
    QCOMPARE(keptLegs(reopened).size(), std::size_t(3));
    QCOMPARE(reopened.series.seriesFile, path);
    // front() may not be called on an empty vector, and the message can be evaluated even when the
    // check holds; the condition keeps it from that.
    QVERIFY2(dialogs.unexpected().empty(),
             dialogs.unexpected().empty() ? "" : dialogs.unexpected().front().c_str());
}

void SeriesTest::placesOnRequestAndDatesFromTheLegPages() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    typeText(w5->otsikko, QString::fromUtf8("Kevään pikashakkiliiga"));
    createInPanel(*w5, "8", "4");
    data.write("osa1.html", tournamentPage(*w1, "Osa 1", "03.09.2026", kLeg1));
    data.write("osa2.html", tournamentPage(*w1, "Osa 2", "10.09.2026", kLeg2));
    data.write("osa3.html", tournamentPage(*w1, "Osa 3", "17.09.2026", kLeg3));
    addLeg(*w5, dialogs, files, "1", data.file("osa1.html"));
    addLeg(*w5, dialogs, files, "2", data.file("osa2.html"));
    addLeg(*w5, dialogs, files, "3", data.file("osa3.html"));
    // There are five players over the three legs, so the column is expected to be five empty
    // strings.
    const int place = w5->series.seriesColPlace;
    // Nothing fills the places unasked.
    QCOMPARE(column(*w5, place), std::vector<std::string>(5));

    // The date question starts from the date on the leg's own page.
    dialogs.answerInput("10.09.2026");
    // Column 10 is leg 2, whose page is dated 10.09.2026, and its header is still empty. The
    // proposed date can therefore come only from the page.
    pressCell(*w5, 10, 0);
    QCOMPARE(dialogs.requests().back().defaultValue, std::string("10.09.2026"));
    QCOMPARE(cell(*w5, 10, 0), std::string("10.09.2026"));
    // A leg without a page starts from its header, as before.
    dialogs.answerInput("24.9.");
    pressCell(*w5, 12, 0);
    QCOMPARE(dialogs.requests().back().defaultValue, std::string());
    QCOMPARE(cell(*w5, 12, 0), std::string("24.9."));

    // "Täytä sijat" is the first command of the table's popup.
    QAction* fill = w5->output_->TaytaSijat1;
    // value(0) gives a null pointer for an empty popup, so a missing entry fails the comparison
    // instead of reading past the end.
    QCOMPARE(w5->output_->PopupMenu1->actions().value(0), fill);
    QCOMPARE(fill->text(), QString::fromUtf8("Täytä sijat"));
    fill->trigger();
    // Totals 33.5, 30.5, 20.5, 20.5, 20: the two on 20.5 share the places 3 and 4.
    QCOMPARE(column(*w5, place), (std::vector<std::string>{"1.", "2.", "3-4.", "3-4.", "5."}));
    QVERIFY(w5->tilarivi->text().startsWith(QString::fromUtf8("Sijat täytetty")));
    // The places stay the director's to type, and go into the page as typed.
    typeInCell(*w5, place, 4, "3.");
    QCOMPARE(cell(*w5, place, 4), std::string("3."));
    saveShot(w5.get(), "series-places");
    const std::string path = data.file("sarja.html");
    files.choose(path);
    click(w5->XiButton3);
    const std::string page = data.read("sarja.html");
    // Row 4 now says "3.", but row 3 still holds the filled "3-4.". No leg has that place in its
    // own results, so the text is not found merely because the legs' pages are kept in the file.
    QVERIFY(page.find("3-4.") != std::string::npos);
    QVERIFY(dialogs.unexpected().empty());
}

void SeriesTest::browserOpensOnlyASavedPage() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    std::vector<std::string> shown;
    // Replaces the real opening of a browser with a list of the paths asked for, so that the test
    // can count the requests and nothing is started on the machine.
    w5->setShellOpener([&](const std::string& p) { shown.push_back(p); });
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;

    click(w5->XiButton5);
    QVERIFY(shown.empty());
    createInPanel(*w5, "6", "3");
    // A cancelled save must leave seriesFile empty; the browser button right after it then has
    // nothing to show.
    files.cancel();
    click(w5->XiButton3);
    click(w5->XiButton5);
    QVERIFY(shown.empty());
    QCOMPARE(w5->series.seriesFile, std::string());

    const std::string path = data.file("sarja.html");
    files.choose(path);
    click(w5->XiButton3);
    QVERIFY(fileExists(path));
    click(w5->XiButton5);
    QCOMPARE(shown, std::vector<std::string>{path});

    // A save that fails names the file all the same, and the browser is not asked to show a
    // page that isn't there.
    const std::string nowhere = data.file("puuttuu/sarja.html");
    // The folder "puuttuu" is never created, so the write fails and the error message needs an OK.
    // It is the first message of this test, which is why request 0 is looked at.
    dialogs.answer(mrOk);
    files.choose(nowhere);
    click(w5->XiButton3);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.requests()[0].dlgType, mtError);
    QVERIFY(dialogs.requests()[0].text.find(nowhere) != std::string::npos);
    QCOMPARE(w5->series.seriesFile, nowhere);
    click(w5->XiButton5);
    QCOMPARE(shown.size(), std::size_t(1));
    // The save dialog proposes the name it was given last.
    files.cancel();
    click(w5->XiButton3);
    QCOMPARE(files.requests().back().proposedName, std::string("sarja.html"));
    QVERIFY(dialogs.unexpected().empty());
}

void SeriesTest::refusedPageChangesNothing() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    prepareSeries(*w1, *w5, data, dialogs, files);
    const std::string saved = data.file("sarja.html");
    files.choose(saved);
    click(w5->XiButton3);
    QTest::keyClicks(w5->footer, "oma alatunniste");
    // A copy of the whole state, taken after the save and the typed footer. Later changes to the
    // window's series do not reach it.
    const SeriesState before = w5->series;
    const std::string footerBefore = w5->footer->text();

    const std::string bad = std::string(TK_FIXTURES) + "/series_ui/no_leg_columns.html";
    // The same page is read into a throwaway state first to get the reason for the refusal. The
    // window's message is then compared with that reason, so the wording is not repeated here.
    SeriesState scratch;
    const std::optional<std::string> why = readSeriesPage(scratch, readFileWhole(bad));
    QVERIFY(why.has_value());
    const std::size_t asked = dialogs.requests().size();
    // The footer typed after the save is a change: "Ei" to the question lets the opening go on.
    dialogs.answer(mrNo).answer(mrOk);
    files.choose(bad);
    click(w5->XiButton2);
    QCOMPARE(dialogs.requests().size(), asked + 2);
    QCOMPARE(dialogs.requests()[asked].text,
             std::string("Kokonaiskilpailua ei ole tallennettu!\r\rTallennetaanko?"));
    QCOMPARE(dialogs.requests().back().dlgType, mtInformation);
    QCOMPARE(dialogs.requests().back().text, *why);
    QCOMPARE(w5->series.seriesFile, saved);
    QCOMPARE(w5->otsikko->text(), QString("Oma sarja"));
    QCOMPARE(w5->ComboBox1->currentIndex(), kKindLiiga);
    QCOMPARE(w5->footer->text(), footerBefore);
    QCOMPARE(w5->series.legCount, before.legCount);
    QCOMPARE(w5->series.countedLegs, before.countedLegs);
    QCOMPARE(w5->series.legPages, before.legPages);
    // Starts from row 0 and column 0 so that headers and hidden columns are compared as well,
    // which a look at the visible table would miss.
    for (int r = 0; r < before.sg5.rowCount(); ++r)
        for (int c = 0; c < before.sg5.colCount(); ++c)
            QCOMPARE(w5->series.sg5.cell(c, r), before.sg5.cell(c, r));

    // A file that cannot be read is reported; the window keeps its own file too.
    dialogs.answer(mrNo).answer(mrOk);
    files.choose(data.file("ei-ole.html"));
    click(w5->XiButton2);
    QCOMPARE(dialogs.requests().back().dlgType, mtError);
    QCOMPARE(w5->series.seriesFile, saved);
    QCOMPARE(w5->footer->text(), footerBefore);
    QVERIFY(dialogs.unexpected().empty());
}

void SeriesTest::unreadableLegChangesNothing() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    prepareSeries(*w1, *w5, data, dialogs, files);
    const Table table = visibleTable(*w5);
    // Both the table and the kept pages are copied before the attempt: a leg taken halfway could
    // change one and not the other.
    const auto legs = w5->series.legPages;

    // Only the name is made; no file is written there, so the reading fails after the leg number
    // has been accepted.
    const std::string missing = data.file("osa2.html");
    dialogs.answerInput("2").answer(mrOk);
    files.choose(missing);
    click(w5->XiButton4);
    QCOMPARE(dialogs.requests().back().dlgType, mtError);
    QVERIFY(dialogs.requests().back().text.find(missing) != std::string::npos);
    QCOMPARE(visibleTable(*w5), table);
    QCOMPARE(w5->series.legPages, legs);
    QVERIFY(dialogs.unexpected().empty());
}

void SeriesTest::confusingPagesAndOtherFilesAreRefused() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    prepareSeries(*w1, *w5, data, dialogs, files);
    const std::string saved = data.file("sarja.html");
    files.choose(saved);
    click(w5->XiButton3);
    const std::string page = data.read("sarja.html");
    QVERIFY(makeNonRegularFile(data.file("putki.html")));
    const Table table = visibleTable(*w5);
    const auto legs = w5->series.legPages;
    // Puts "no error: " before a message of another type, so that a plain notice with the right
    // words cannot pass as an error in the checks below.
    auto lastError = [&] {
        const DialogRequest& d = dialogs.requests().back();
        return d.dlgType == mtError ? d.text : std::string("no error: ") + d.text;
    };

    // The series page itself picked as leg 2: its block lines would cut the legs short.
    dialogs.answerInput("2").answer(mrOk);
    files.choose(saved);
    click(w5->XiButton4);
    QVERIFY2(lastError().starts_with("Sivua ei voi lis\xE4t\xE4 osakilpailuksi"),
             lastError().c_str());
    QVERIFY2(lastError().find("\"<!--Osakilpailu01-->\"") != std::string::npos,
             lastError().c_str());
    // A pipe, a device: refused at once with their names, nothing read.
    std::vector<std::string> paths = {data.file("putki.html")};
    for (const std::string& device : endlessDevices())
        paths.push_back(device);
    for (const std::string& path : paths) {
        const std::string expected = std::string(kNotRegularFile) + ": \"" + path + "\"";
        // Adding a leg asks for its number before the file, so two answers are queued. Opening a
        // series needs only the OK for the error, since nothing has changed after the save and no
        // question about saving comes first.
        dialogs.answerInput("2").answer(mrOk);
        files.choose(path);
        click(w5->XiButton4);
        QCOMPARE(lastError(), expected);
        dialogs.answer(mrOk);
        files.choose(path);
        click(w5->XiButton2);
        QCOMPARE(lastError(), expected);
        QCOMPARE(w5->series.seriesFile, saved);
    }
    // The same refusal must hold in the other direction, when the pipe is picked as the target of
    // a save.
    dialogs.answer(mrOk);
    files.choose(data.file("putki.html"));
    click(w5->XiButton3);
    QCOMPARE(lastError(), std::string(kNotRegularFile) + ": \"" + data.file("putki.html") + "\"");
    QCOMPARE(visibleTable(*w5), table);
    QCOMPARE(w5->series.legPages, legs);

    // A footer line the page uses as a block end: refused before any file is asked for.
    QTest::keyClick(w5->footer, Qt::Key_End, Qt::ControlModifier);
    // Return starts a new line, so the end mark stands alone on it; the refusal is about a whole
    // line of the footer.
    QTest::keyClick(w5->footer, Qt::Key_Return);
    QTest::keyClicks(w5->footer, "<!--Loppu-->");
    const std::size_t fileDialogs = files.requests().size();
    dialogs.answer(mrOk);
    click(w5->XiButton3);
    QVERIFY2(lastError().starts_with("Alatekstiss\xE4 on rivi"), lastError().c_str());
    QVERIFY2(lastError().find("\"<!--Loppu-->\"") != std::string::npos, lastError().c_str());
    QCOMPARE(files.requests().size(), fileDialogs);
    // Compared with the bytes read after the first save: none of the refused commands has touched
    // the good page.
    QCOMPARE(data.read("sarja.html"), page);
    QVERIFY(dialogs.unexpected().empty());
}

void SeriesTest::bigSeriesPageIsReadBesideTheWindowAndCancellingChangesNothing() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    QTest::keyClicks(w5->otsikko, "Iso sarja");
    createInPanel(*w5, "8", "4");
    // A leg page made big by comments in its table: the series page keeps its body whole.
    std::string leg = tournamentPage(*w1, "Osa 1", "03.09.2026", kLeg1);
    const std::string padding = "<!-- " + std::string(1000, 'x') + " -->\r\n";
    std::string comments;
    // One padding line is 5 + 1000 + 6 = 1011 bytes. The division rounds down by less than one
    // line, and the 1000 extra lines add about a million bytes, so the page is over the limit
    // whatever the rest of it weighs.
    for (std::size_t i = 0; i < kBigFileBytes / padding.size() + 1000; ++i)
        comments += padding;
    leg.insert(leg.find("</TABLE>"), comments);
    data.write("osa1.html", leg);
    addLeg(*w5, dialogs, files, "1", data.file("osa1.html"));
    files.choose(data.file("sarja.html"));
    click(w5->XiButton3);
    QVERIFY(data.read("sarja.html").size() > kBigFileBytes);
    const Table table = visibleTable(*w5);
    const auto legs = keptLegs(*w5);
    // The comments inside the table must not disturb its reading: Aho still gets 12 points for the
    // first place.
    QCOMPARE(cell(*w5, 9, 1), std::string("12"));

    // The window shows another series when the page is opened.
    createInPanel(*w5, "6", "3");
    typeInto(w5->otsikko, "Toinen");
    const Table other = visibleTable(*w5);
    const std::string otherFile = w5->series.seriesFile;
    // If the two series looked alike, the checks after the cancelling could not tell which of them
    // is shown.
    QVERIFY(other != table);

    // The reading waits in its thread until the dialog has been seen and cancelled there.
    std::atomic<bool> cancelled{false};
    filefaults::setHook([&](filefaults::Step step, const std::string&) {
        if (step == filefaults::Step::ReadChunk)
            for (int i = 0; i < 5000 && !cancelled; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 0;
    });
    // The click on the open button returns only when the opening has ended, so the cancel has to
    // be pressed from a timer that fires while that click is still being handled.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QProgressDialog* d = shownProgressDialog(); d && !cancelled) {
            QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton);
            // Set only after the press. Were it set first, the reading thread could run on and
            // finish before the cancel arrived. It also keeps the next ticks from pressing again.
            cancelled = true;
        }
    });
    poll.start(5);
    dialogs.answer(mrNo); // the changed series is not saved
    files.choose(data.file("sarja.html"));
    click(w5->XiButton2);
    poll.stop();
    // The hook refers to `cancelled`, a local of this test, so it must be gone before the test
    // ends. It is removed ahead of the checks, because a failing check returns at once and would
    // leave it in place.
    filefaults::setHook({});
    QVERIFY(cancelled);
    QCOMPARE(visibleTable(*w5), other);
    QCOMPARE(fromQ(w5->otsikko->text()), std::string("Toinen"));
    QCOMPARE(w5->series.seriesFile, otherFile);
    QVERIFY(shownProgressDialog() == nullptr);

    // Not cancelled, the page is taken whole, into the grid the view shows.
    dialogs.answer(mrNo);
    files.choose(data.file("sarja.html"));
    click(w5->XiButton2);
    QCOMPARE(visibleTable(*w5), table);
    QCOMPARE(keptLegs(*w5), legs);
    QCOMPARE(fromQ(w5->otsikko->text()), std::string("Iso sarja"));
    QCOMPARE(w5->series.seriesFile, data.file("sarja.html"));
    // The window went from 6 legs to 8 with the new series. Equal widths show that the view has
    // taken over the new grid's layout and does not draw by the old one.
    QCOMPARE(w5->sg5->cellRect(9, 1).width(), w5->series.sg5.colWidth(9));
    saveShot(w5.get(), "series_big_page_opened");
    // The view still edits the window's series.
    typeInCell(*w5, w5->series.seriesColPlace, 1, "1.");
    QCOMPARE(cell(*w5, w5->series.seriesColPlace, 1), std::string("1."));
    QVERIFY(dialogs.unexpected().empty());
}

void SeriesTest::closingOnlyHides() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    prepareSeries(*w1, *w5, data, dialogs, files);
    const Table table = visibleTable(*w5);
    // The table is compared after the main window's button has brought the same window object
    // back, so a close that cleared or rebuilt the series would show. QTRY_VERIFY lets events run
    // until the visibility has changed.
    w5->close();
    QTRY_VERIFY(!w5->isVisible());
    QTest::mouseClick(w1->XiButton2, Qt::LeftButton);
    QTRY_VERIFY(w5->isVisible());
    QCOMPARE(visibleTable(*w5), table);
    QCOMPARE(w5->otsikko->text(), QString("Oma sarja"));
}

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp;
// without it the class has no meta-object code to link with.
QTEST_MAIN(SeriesTest)
#include "tst_series.moc"
