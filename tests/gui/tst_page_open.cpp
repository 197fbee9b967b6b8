// "Avaa html" on the real window: the page's cells, title, date, game type and rounds, the
// open dialog, missing and unreadable files, and a save read back.
#include "app/Unit1.h"
#include "common/FileFaults.h"
#include "common/FileIO.h"
#include "dialogs/BackgroundWork.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "page/ui/PageUi.h"
#include "register/PlayerList.h"
#include "support/PageUiHelpers.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

using namespace tk;
using namespace tk::pageui;

namespace {

const char* const kListQuestion = "Pelaajalistaa ei ole tallennettu!\r\rTallennetaanko?";

// Opens a page through the button with a scripted open dialog.
void openThroughButton(TForm1& w, const std::string& path) {
    ScriptedFileDialogs files;
    files.choose(path);
    QTest::mouseClick(w.XiButton9, Qt::LeftButton);
    QCOMPARE(files.requests().size(), std::size_t(1));
}

std::vector<std::string> column(const TForm1& w, int col) {
    std::vector<std::string> cells;
    for (int r = 0; r < w.state().sg2Data.rowCount(); ++r)
        cells.emplace_back(w.state().sg2Data.cell(col, r));
    return cells;
}

using Cells = std::vector<std::string>;

// Every cell of the results table, row by row.
Cells tableCells(TForm1& w) {
    Cells cells;
    const StringGrid& g = w.state().sg2Data;
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.colCount(); ++c)
            cells.emplace_back(g.cell(c, r));
    return cells;
}

} // namespace

class PageOpenTest : public QObject {
    Q_OBJECT
  private slots:
    void openDialogAsksForHtmlTables();
    void chainPageFillsTheTableAndSwitchesTheType();
    void fullRoundPageSelectsItsKindForOtherCompetitions();
    void ratedPageKeepsFullRoundsWhateverItsMarker();
    void countThatIsNoItemLeavesNoSelection();
    void missingFileOrCancelChangesNothing();
    void unreadableFileIsReportedAndTableKept();
    void notARegularFileIsRefusedWithItsPath();
    void bigPageIsReadBesideTheWindowAndCancellingChangesNothing();
    void unsavedRegisterIsAskedAboutButNotTheTable();
    void registerThatCannotBeWrittenOpensNothing();
    void savedPageComesBackTheSame();
};

void PageOpenTest::openDialogAsksForHtmlTables() {
    TempDataDir data;
    auto w = openMainWindow(data);
    ScriptedFileDialogs files;
    files.cancel();
    QTest::mouseClick(w->XiButton9, Qt::LeftButton);
    QCOMPARE(files.requests().size(), std::size_t(1));
    const FileDialogRequest& r = files.requests().front();
    QVERIFY(!r.save);
    QCOMPARE(r.filter, std::string("htm taulukko|*.html"));
    QCOMPARE(r.startFolder, data.userFiles());
}

void PageOpenTest::chainPageFillsTheTableAndSwitchesTheType() {
    TempDataDir data;
    data.write("pikapeli.dat", registerFile({"Aho Ville,OSY,1600"}));
    data.write("muukilpailu.dat", registerFile({"Ketjun Kalle,OSY,1500"}));
    auto w = openMainWindow(data);
    // Something in the table and in hidden columns before: all of it goes.
    putResults(*w, {{"Vanha", "X", "A", "1", "1500", "1510", "+10", "v", "1."},
                    {"Toinen", "", "", "0", "", "", "", "", ""},
                    {"Kolmas", "", "", "0", "", "", "", "", ""},
                    {"Nelj\xE4s", "", "", "0", "", "", "", "", ""},
                    {"Viides", "", "", "0", "", "", "", "", ""},
                    {"Kuudes", "", "", "0", "", "", "", "", ""},
                    {"Seitsem\xE4s", "", "", "0", "", "", "", "", ""}});
    w->state().TableSaved = false;
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // "Ei" to the question about the unsaved table before each opening.
    dialogs.answer(mrNo).answer(mrNo);
    dialogs.answer(mrNo); // the unsaved table: "Ei" opens without saving
    openThroughButton(*w, pageFixture("ketju_partial7.html"));
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QVERIFY(dialogs.unexpected().empty());

    const ColumnMap& c = w->state().cols;
    QCOMPARE(w->state().sg2Data.rowCount(), 6);
    QCOMPARE(column(*w, c.colPlayer), (Cells{"Pelaaja", "Aho Ville", "Bj\xF6rk Leena",
                                             "Castr\xE9n Olli", "Dahl Pia", "Eskola Sami"}));
    QCOMPARE(column(*w, c.colClub), (Cells{"Seura", "OSY", "QSK", "", "ABC", "ABC"}));
    QCOMPARE(column(*w, c.colPoints), (Cells{"Pisteet", "5.5", "4", "3", "2.5", "0"}));
    QCOMPARE(column(*w, c.colComparison), (Cells{"Vertailu", "12", "9", "", "", ""}));
    QCOMPARE(column(*w, c.colPlace), (Cells{"Sija", "", "", "", "", ""}));
    // Columns the page lacks, and column 0, are empty below their titles.
    for (int col : {0, c.colGroup, c.colOldPelo, c.colNewPelo, c.colChange}) {
        for (int r = 1; r < 6; ++r)
            QCOMPARE(w->state().sg2Data.cell(col, r), std::string());
    }
    QCOMPARE(w->state().sg2Data.cell(c.colOldPelo, 0), std::string("Vanha pelo"));
    QCOMPARE(w->otsikko->text(), QString("Ketjukilpailu"));
    QCOMPARE(w->paivays->text(), QString("05.03.2026"));
    QCOMPARE(w->Pelityyppi->currentIndex(), 1);
    QCOMPARE(w->Pelityyppi->currentText(), QString("Ketjukilpailu"));
    // The type's switch resets the partial count to 5; the page's 7 is shown again.
    QCOMPARE(w->ComboBox2->currentIndex(), 1);
    QVERIFY(!w->ComboBox2->isEnabled());
    QVERIFY(w->vajaakierroksia->isVisible());
    QVERIFY(!w->taysikierroksia->isVisible());
    QCOMPARE(w->vajaakierroksia->currentText(), QString("7"));
    // Five players, 15 points given; a partial round robin of 7 rounds gives 3 x 7.
    QCOMPARE(w->psumma->text(), QString("15(21)"));
    QVERIFY(w->state().TableSaved);
    QCOMPARE(w->state().playerListPath, data.file("muukilpailu.dat"));
    QCOMPARE(listNames(w->state().sg1Data), (Cells{"Ketjun Kalle"}));
    QVERIFY(!w->laske->isVisible());
    QVERIFY(w->sg1->hasFocus());
    // The rows beyond the page's do not come back when the table grows again.
    w->state().sg2Data.setRowCount(8);
    QCOMPARE(w->state().sg2Data.cell(c.colPlayer, 7), std::string());
}

void PageOpenTest::fullRoundPageSelectsItsKindForOtherCompetitions() {
    TempDataDir data;
    auto w = openMainWindow(data);
    // Start as a chain competition: partial rounds, locked.
    {
        ScriptedDialogs dialogs;
        dialogs.answer(mrNo); // no register file: the list counts as unsaved
        w->Pelityyppi->setCurrentIndex(1);
    }
    QCOMPARE(w->ComboBox2->currentIndex(), 1);
    QVERIFY(w->vajaakierroksia->isVisible());

    ScriptedDialogs dialogs;
    dialogs.answer(mrNo);
    openThroughButton(*w, pageFixture("muu_full2.html"));
    QCOMPARE(w->Pelityyppi->currentText(), QString("Muu kilpailu"));
    QVERIFY(w->ComboBox2->isEnabled());
    QCOMPARE(w->ComboBox2->currentIndex(), 0);
    QVERIFY(w->taysikierroksia->isVisible());
    QVERIFY(!w->vajaakierroksia->isVisible());
    QCOMPARE(w->taysikierroksia->currentText(), QString("2"));
    // Three players, two full rounds: 6 points to share, all of them given.
    QCOMPARE(w->psumma->text(), QString("6(6)"));
    QCOMPARE(w->otsikko->text(), QString("Syyskisa"));
    QCOMPARE(w->paivays->text(), QString("01.10.2025"));
    QCOMPARE(column(*w, w->state().cols.colPlayer),
             (Cells{"Pelaaja", "\xC5kerman Nils", "\xD6stman Ilse", "Ruuth Kai"}));
    QCOMPARE(column(*w, w->state().cols.colPlace), (Cells{"Sija", "1.", "2.", "3."}));
}

void PageOpenTest::ratedPageKeepsFullRoundsWhateverItsMarker() {
    TempDataDir data;
    data.write("pikapeli.dat", registerFile({"Aho Ville,OSY,1600"}));
    auto w = openMainWindow(data);
    {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        // "Ei" to the question about the unsaved table before each opening.
        dialogs.answer(mrNo).answer(mrNo);
        w->Pelityyppi->setCurrentIndex(2);
    }
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // "Ei" to the question about the unsaved table before each opening.
    dialogs.answer(mrNo).answer(mrNo);
    openThroughButton(*w, pageFixture("pikapeli_partial9.html"));
    QVERIFY(dialogs.requests().empty());
    QCOMPARE(w->Pelityyppi->currentIndex(), 0);
    QCOMPARE(w->ComboBox2->currentIndex(), 0);
    QVERIFY(!w->ComboBox2->isEnabled());
    QVERIFY(w->taysikierroksia->isVisible());
    QVERIFY(!w->vajaakierroksia->isVisible());
    QCOMPARE(w->vajaakierroksia->currentText(), QString("9"));
    QVERIFY(w->laske->isVisible());
    QCOMPARE(column(*w, w->state().cols.colNewPelo), (Cells{"Uusi pelo", "1610", "1490"}));
    QCOMPARE(column(*w, w->state().cols.colChange), (Cells{"Muutos", "+10", "-10"}));
    QCOMPARE(w->state().playerListPath, data.file("pikapeli.dat"));
}

void PageOpenTest::countThatIsNoItemLeavesNoSelection() {
    TempDataDir data;
    auto w = openMainWindow(data);
    ScriptedDialogs dialogs;
    dialogs.answer(mrNo);
    openThroughButton(*w, pageFixture("muu_full3.html"));
    QCOMPARE(w->Pelityyppi->currentIndex(), 2);
    QCOMPARE(w->taysikierroksia->currentIndex(), -1);
    // No count selected: no full rounds, so nothing to share.
    QCOMPARE(w->psumma->text(), QString("1(0)"));
}

void PageOpenTest::missingFileOrCancelChangesNothing() {
    TempDataDir data;
    auto w = openMainWindow(data);
    putResults(*w, {{"Pysyy", "", "", "1", "", "", "", "", ""}});
    w->paivays->setText("09.09.2025");
    w->state().TableSaved = false;
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // "Ei" to the question about the unsaved table before each opening.
    dialogs.answer(mrNo).answer(mrNo);
    for (bool cancel : {false, true}) {
        dialogs.answer(mrNo); // the unsaved table: "Ei", then the dialog
        ScriptedFileDialogs files;
        if (cancel)
            files.cancel();
        else
            files.choose(data.file("eiole.html"));
        QTest::mouseClick(w->XiButton9, Qt::LeftButton);
        QCOMPARE(files.requests().size(), std::size_t(1));
    }
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QVERIFY(dialogs.unexpected().empty());
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colPlayer, 1), std::string("Pysyy"));
    QCOMPARE(w->otsikko->text(), QString("Pikapeli"));
    QCOMPARE(w->paivays->text(), QString("09.09.2025"));
    QVERIFY(!w->state().TableSaved);
}

void PageOpenTest::unreadableFileIsReportedAndTableKept() {
    TempDataDir data;
    auto w = openMainWindow(data);
    putResults(*w, {{"Pysyy", "", "", "1", "", "", "", "", ""}});
    w->state().TableSaved = false;
    // A regular file whose reading fails: the process's memory at address 0.
    const std::string unreadable = "/proc/self/mem";
    ScriptedDialogs dialogs;
    dialogs.answer(mrNo).answer(mrOk); // the table question, then the error
    openThroughButton(*w, unreadable);
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(dialogs.last().dlgType, mtError);
    QVERIFY2(dialogs.last().text.find(unreadable) != std::string::npos,
             dialogs.last().text.c_str());
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colPlayer, 1), std::string("Pysyy"));
    QCOMPARE(w->Pelityyppi->currentIndex(), 0);
    QVERIFY(!w->state().TableSaved); // nothing was read
}

void PageOpenTest::notARegularFileIsRefusedWithItsPath() {
    TempDataDir data;
    QVERIFY(QDir(QString::fromStdString(data.path())).mkdir("kansio.html"));
    QVERIFY(makeNonRegularFile(data.file("putki.html")));
    auto w = openMainWindow(data);
    putResults(*w, {{"Pysyy", "", "", "1", "", "", "", "", ""}});
    w->state().TableSaved = false;
    // A pipe with no writer would block the window for good; /dev/zero never ends.
    std::vector<std::string> paths = {data.file("kansio.html"), data.file("putki.html")};
    for (const std::string& device : endlessDevices())
        paths.push_back(device);
    for (const std::string& path : paths) {
        ScriptedDialogs dialogs;
        // "Ei" to the question about the unsaved table, then the refusal.
        dialogs.answer(mrNo).answer(mrOk);
        openThroughButton(*w, path);
        QCOMPARE(dialogs.requests().size(), std::size_t(2));
        QCOMPARE(dialogs.last().dlgType, mtError);
        QCOMPARE(dialogs.last().text, std::string(kNotRegularFile) + ": \"" + path + "\"");
        QCOMPARE(w->state().sg2Data.cell(w->state().cols.colPlayer, 1), std::string("Pysyy"));
        QVERIFY(!w->state().TableSaved);
    }
}

void PageOpenTest::bigPageIsReadBesideTheWindowAndCancellingChangesNothing() {
    TempDataDir data;
    // A saved page made big by a comment: over the size that is read with the dialog.
    std::string big = readPageFixture("saved_three_players.html");
    const std::string padding = "<!-- " + std::string(1000, 'x') + " -->\r\n";
    for (std::size_t i = 0; i < kBigFileBytes / padding.size() + 1000; ++i)
        big += padding;
    data.write("iso.html", big);
    auto w = openMainWindow(data);
    putResults(*w, {{"Pysyy", "", "", "1", "", "", "", "", ""}});
    w->state().TableSaved = false;
    w->state().PlayerListSaved = true; // the game-type switch of the opening asks nothing
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // "Ei" to the question about the unsaved table before each opening.
    dialogs.answer(mrNo).answer(mrNo);

    // The reading waits in its thread until the dialog has been seen and cancelled there:
    // the window's own events run all the while.
    std::atomic<bool> cancelled{false};
    filefaults::setHook([&](filefaults::Step step, const std::string&) {
        if (step == filefaults::Step::ReadChunk)
            for (int i = 0; i < 5000 && !cancelled; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 0;
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QProgressDialog* d = shownProgressDialog(); d && !cancelled) {
            QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton);
            cancelled = true;
        }
    });
    poll.start(5);
    openThroughButton(*w, data.file("iso.html"));
    poll.stop();
    filefaults::setHook({});
    QVERIFY(cancelled);
    QCOMPARE(dialogs.requests().size(), std::size_t(1)); // the table question alone
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colPlayer, 1), std::string("Pysyy"));
    QVERIFY(!w->state().TableSaved);
    QVERIFY(shownProgressDialog() == nullptr);

    // Not cancelled, the big page opens as the small one does.
    bool seen = false;
    QObject::connect(&poll, &QTimer::timeout, [&] { seen = seen || shownProgressDialog(); });
    cancelled = true; // nothing to wait for now
    poll.start(1);
    openThroughButton(*w, data.file("iso.html"));
    poll.stop();
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colPlayer, 1),
             std::string("\xC4ij\xE4l\xE4 Matti"));
    QVERIFY(w->state().TableSaved);
    QVERIFY(dialogs.unexpected().empty());
}

void PageOpenTest::unsavedRegisterIsAskedAboutButNotTheTable() {
    TempDataDir data;
    data.write("pikapeli.dat", registerFile({"Aho Ville,OSY,1600"}));
    auto w = openMainWindow(data);
    w->state().PlayerListSaved = false;
    w->state().TableSaved = false;
    ScriptedDialogs dialogs;
    // "Ei" to the table question before the dialog; the switch then asks only about the list.
    dialogs.answer(mrNo).answer(mrYes);
    openThroughButton(*w, pageFixture("ketju_partial7.html"));
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(dialogs.requests().front().text,
             std::string("Taulukkoa ei ole tallennettu!\r\rTallennetaanko?"));
    QCOMPARE(dialogs.last().text, std::string(kListQuestion));
    QCOMPARE(dialogs.last().buttons, mbYesNoCancel);
    // Yes wrote the register of the type being left.
    QCOMPARE(data.read("pikapeli.dat"), registerFile({"Aho Ville,OSY,1600"}));
    QCOMPARE(w->Pelityyppi->currentIndex(), 1);
}

void PageOpenTest::registerThatCannotBeWrittenOpensNothing() {
    TempDataDir data;
    data.write("muukilpailu.dat", registerFile({"Ketjun Kalle,OSY,1500"}));
    // A folder where the register should be: the list can be neither read nor replaced.
    QVERIFY(QDir(QString::fromStdString(data.path())).mkdir("pikapeli.dat"));
    auto w = openRefusingRegister(data, "pikapeli.dat");
    addPlayerRow(w->state().sg1Data, "Aapo Esimerkki", "ABC", "1700");
    const Cells tableBefore = tableCells(*w);
    ScriptedDialogs dialogs;
    dialogs.answer(mrYes).answer(mrOk);
    openThroughButton(*w, pageFixture("ketju_partial7.html"));
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(dialogs.requests().front().text, std::string(kListQuestion));
    QCOMPARE(dialogs.last().dlgType, mtError);
    // The wanted save did not happen, so the page is not taken: the window is as it was.
    QCOMPARE(tableCells(*w), tableBefore);
    QCOMPARE(w->otsikko->text(), QString("Pikapeli"));
    QCOMPARE(w->Pelityyppi->currentIndex(), 0);
    QCOMPARE(w->state().playerListPath, data.file("pikapeli.dat"));
    QCOMPARE(listNames(w->state().sg1Data), (Cells{"Aapo Esimerkki"}));
    QVERIFY(!w->state().PlayerListSaved);
    QCOMPARE(w->psumma->text(), QString("0(0)"));
}

void PageOpenTest::savedPageComesBackTheSame() {
    TempDataDir data;
    auto w = openMainWindow(data);
    w->cbseura->setChecked(true); // shown, so saved
    putResults(*w, {{"Aho Ville", "OSY", "A", "2", "1600", "1611", "+11", "hidden", "1."},
                    {"B\xE4"
                     "ck & <Co>",
                     "", "B", "0.5", "1500", "1489", "-11", "", "2-3."},
                    {"Castr\xE9n", "ABC", "B", "0.5", "1400", "1400", "+0", "", " "}});
    w->otsikko->setText(toQ("Kev\xE4t <kisa>"));
    w->paivays->setText("30.04.2026");
    w->taysikierroksia->setCurrentIndex(1);
    ScriptedFileDialogs files;
    files.choose(data.file("kevat.html"));
    QVERIFY(w->page().XiButton8Click());

    TempDataDir other;
    auto back = openMainWindow(other);
    {
        ScriptedDialogs dialogs;
        dialogs.answer(mrNo);
        openThroughButton(*back, data.file("kevat.html"));
    }
    const ColumnMap& c = w->state().cols;
    for (int col : {c.colPlayer, c.colClub, c.colGroup, c.colPoints, c.colOldPelo, c.colNewPelo,
                    c.colChange}) {
        QCOMPARE(column(*back, col), column(*w, col));
    }
    // A place of one blank comes back empty; the hidden comparison column stays empty.
    QCOMPARE(column(*back, c.colPlace), (Cells{"Sija", "1.", "2-3.", ""}));
    QCOMPARE(column(*back, c.colComparison), (Cells{"Vertailu", "", "", ""}));
    QCOMPARE(back->otsikko->text(), toQ("Kev\xE4t <kisa>"));
    QCOMPARE(back->paivays->text(), QString("30.04.2026"));
    QCOMPARE(back->Pelityyppi->currentIndex(), 0);
    QCOMPARE(back->taysikierroksia->currentText(), QString("2"));
}

QTEST_MAIN(PageOpenTest)
#include "tst_page_open.moc"
