// The window "Kierrokset" driven by real keys and clicks: results typed in the round list and
// in the crosstable are one result; the points flow into "Pisteet" and "Laske pelot"; a typed
// total that the games do not give is marked and asked about; the numbers ask before they
// change; a saved evening comes back with "Avaa html" and a foreign crosstable is refused.
#include "app/Unit1.h"
#include "common/FileIO.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "page/CrosstablePage.h"
#include "support/PageUiHelpers.h"
#include "support/RegisterDriver.h"
#include "support/RoundsEvening.h"
#include "support/WindowFixture.h"
#include "tournament/CrosstablePoints.h"
#include "tournament/ui/ResultsTableUi.h"
#include "tournament/ui/RoundsWindow.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tk;
using namespace tk::pageui;
using tk::rounds::Evening;

// Each test builds its own evening and window, so no result carries over from one to the next. Qt
// Test calls a slot ending in _data first and then runs the test of the same name once for each
// row, which QFETCH reads.
class RoundsWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void theWindowShowsTheBergerTable();
    void resultsTypedInEitherViewAreOne();
    void typedKeysGiveTheirScores_data();
    void typedKeysGiveTheirScores();
    void totalsReachPisteetAndLaskePelot();
    void aMismatchingTypedTotalIsMarkedAndAsked_data();
    void aMismatchingTypedTotalIsMarkedAndAsked();
    void changingTheNumbersAsksOnceResultsExist();
    void tieBreakOrderChangesPlaces();
    void aChangedTableIsAskedAboutOnceResultsExist();
    void aPairedEveningTakesItsPairs();
    void saveAndReopenBringTheCrosstableBack();
    void aForeignCrosstablePageIsRefused_data();
    void aForeignCrosstablePageIsRefused();
    void theUnsavedQuestionCoversTheCrosstable();
};

void RoundsWindowTest::theWindowShowsTheBergerTable() {
    Evening e;
    QCOMPARE(e.ct().players, (std::vector<std::string>{"Aapo Esimerkki", "Bertta Esimerkki",
                                                       "Cecilia Malli", "Daniel Malli"}));
    // Cells are addressed by column and then row. In the round list column 1 is white, 2 the
    // result and 3 black, and a round's heading stands in column 1 above its boards.
    QCOMPARE(e.round(1, 1), std::string("1. kierros"));
    QCOMPARE(e.round(1, 2), std::string("1. Aapo Esimerkki"));
    QCOMPARE(e.round(3, 2), std::string("4. Daniel Malli"));
    QCOMPARE(e.round(1, 5), std::string("4. Daniel Malli"));
    QCOMPARE(e.round(3, 5), std::string("3. Cecilia Malli"));
    QCOMPARE(e.round(1, 9), std::string("3. Cecilia Malli"));
    QCOMPARE(e.round(3, 9), std::string("1. Aapo Esimerkki"));
    // One header row and three rounds of a heading and two boards: 1 + 3·3 = 10. The headings are
    // thus on rows 1, 4 and 7, and the last game on row 9.
    QCOMPARE(e.rw->roundRows().rowCount(), 10);
    QCOMPARE(std::string(e.rw->gridRows().cell(0, 2)), std::string("2. Bertta Esimerkki"));
    saveShot(e.rw, "rounds-window-empty");
}

void RoundsWindowTest::resultsTypedInEitherViewAreOne() {
    Evening e;
    // The round list: white's score. 1-4 won by 1, then the cursor is on 2-3: a draw.
    e.typeAt(e.rw->kierrokset, 2, 2, "1");
    // A typed result moves the cursor one row down, so the next key needs no click: the ½ lands on
    // row 3, the game 2-3.
    QCOMPARE(e.rw->roundRows().row(), 3);
    typeText(e.rw->kierrokset, QString::fromUtf8("½"));
    QCOMPARE(e.round(2, 2), std::string("1-0"));
    // The window's texts are single-byte strings in which \xBD is ½, so they are compared as bytes
    // here and not as UTF-8.
    QCOMPARE(e.round(2, 3), std::string("\xBD-\xBD"));
    QCOMPARE(e.grid(1, 4), std::string("1"));
    QCOMPARE(e.grid(4, 1), std::string("0"));
    QCOMPARE(e.grid(2, 3), std::string("\xBD"));
    QCOMPARE(e.grid(3, 2), std::string("\xBD"));
    // The grid: the row player's score. Daniel (4) beats Cecilia (3) in round 2, where he has
    // white; Cecilia wins against Aapo by forfeit in round 3, where she has white.
    e.typeAt(e.rw->risti, e.gridCol(3), 4, "1");
    e.typeAt(e.rw->risti, e.gridCol(1), 3, "+");
    QCOMPARE(e.round(2, 5), std::string("1-0"));
    QCOMPARE(e.round(2, 9), std::string("+/-"));
    QCOMPARE(e.grid(3, 4), std::string("0"));
    QCOMPARE(e.grid(1, 3), std::string("-"));
    // The grid changed a result the round list gave: the loser's view of 1-4.
    e.typeAt(e.rw->risti, e.gridCol(1), 4, "1");
    QCOMPARE(e.round(2, 2), std::string("0-1"));
    QCOMPARE(e.grid(1, 4), std::string("0"));
    // Delete clears, in either view, and the points of a player without results go.
    e.typeAt(e.rw->kierrokset, 1, 3, "");
    QTest::keyClick(e.rw->kierrokset, Qt::Key_Delete);
    QCOMPARE(e.round(2, 3), std::string());
    QCOMPARE(e.grid(2, 3), std::string());
    // No result and zero points are kept apart. Bertta's only game was the draw just cleared, so
    // her cell is empty. Cecilia, below, still has her loss to Daniel and therefore shows 0.
    QCOMPARE(e.points("Bertta Esimerkki"), std::string());
    e.typeAt(e.rw->risti, e.gridCol(1), 3, "");
    QTest::keyClick(e.rw->risti, Qt::Key_Delete);
    QCOMPARE(e.round(2, 9), std::string());
    // The games are stored in the order of the round list: the last of the six, index 5, is 3-1 on
    // row 9.
    QCOMPARE(e.ct().games[5].result, Result::None);
    QCOMPARE(e.points("Daniel Malli"), std::string("2"));
    QCOMPARE(e.points("Cecilia Malli"), std::string("0"));
    saveShot(e.rw, "rounds-window-typed");
}

// A draw can be typed as ½, 5 or a comma, and a forfeit with a hyphen or the real minus sign,
// which are different characters. An empty expected result means that the key is turned down and
// the game stays without a result.
void RoundsWindowTest::typedKeysGiveTheirScores_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("result"); // of 1-4, typed in the round list
    QTest::newRow("1") << "1"
                       << "1-0";
    QTest::newRow("0") << "0"
                       << "0-1";
    QTest::newRow("½") << QString::fromUtf8("½") << QString::fromUtf8("½-½");
    QTest::newRow("5") << "5" << QString::fromUtf8("½-½");
    QTest::newRow(",") << "," << QString::fromUtf8("½-½");
    QTest::newRow("+") << "+"
                       << "+/-";
    QTest::newRow("-") << "-"
                       << "-/+";
    QTest::newRow("minus sign") << QString::fromUtf8("−") << "-/+";
    QTest::newRow("a letter") << "x"
                              << "";
    QTest::newRow("2") << "2"
                       << "";
}

void RoundsWindowTest::typedKeysGiveTheirScores() {
    QFETCH(QString, key);
    QFETCH(QString, result);
    Evening e;
    e.typeAt(e.rw->kierrokset, 2, 2, key);
    // The result is checked twice, as the list shows it and as the crosstable stores it, so a key
    // that changed only the view would be caught. The bytes are turned into QString to compare
    // with the table's Unicode text.
    QCOMPARE(toQ(e.round(2, 2)), result);
    QCOMPARE(toQ(resultText(e.ct().games[0].result)), result);
    // Holds for the refused keys as well: none of them may leave an editor open in the cell.
    QVERIFY(!e.rw->kierrokset->isEditing());
}

void RoundsWindowTest::totalsReachPisteetAndLaskePelot() {
    Evening e;
    QVERIFY(!e.w->laske->isEnabled());
    e.enterAll();
    QCOMPARE(e.points("Aapo Esimerkki"), std::string("2.5"));
    QCOMPARE(e.points("Bertta Esimerkki"), std::string("2"));
    QCOMPARE(e.points("Cecilia Malli"), std::string("1.5"));
    QCOMPARE(e.points("Daniel Malli"), std::string("0"));
    // The first number is the sum of the typed points, 2.5 + 2 + 1.5 + 0 = 6. The one in brackets
    // is what the rounds hand out: four players in three rounds play 4·3/2 = 6 games of one point
    // each.
    QCOMPARE(e.w->psumma->text(), QString("6(6)"));
    QVERIFY(e.w->laske->isEnabled());
    // The grid's own columns: points, tie-breaks, performance, place.
    const GridColumns cols = gridColumns(e.ct(), 4);
    QCOMPARE(std::string(e.rw->gridRows().cell(cols.pointsCol(), 1)), std::string("2.5"));
    QCOMPARE(std::string(e.rw->gridRows().cell(cols.placeCol(), 1)), std::string("1."));
    QCOMPARE(std::string(e.rw->gridRows().cell(cols.placeCol(), 4)), std::string("4."));
    saveShot(e.rw, "rounds-window-filled");
    {
        // No answer is queued, so a question would count as unexpected.
        ScriptedDialogs none; // the points agree with the games and the rounds: no question
        QTest::mouseClick(e.w->laske, Qt::LeftButton);
    }
    QVERIFY(e.w->ppelot->isEnabled());
    QVERIFY(!std::string(e.w->state().sg2Data.cell(e.w->state().cols.colNewPelo, 1)).empty());
    saveShot(e.w.get(), "main-window-with-crosstable-points");
}

void RoundsWindowTest::aMismatchingTypedTotalIsMarkedAndAsked_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(mrYes);
    QTest::newRow("No") << int(mrNo);
}

// Aapo gets half a point too much and Bertta half a point too little: 3 + 1.5 + 1.5 + 0 is still
// 6. The sum alone therefore finds nothing, and only the comparison of each player with his games
// does.
void RoundsWindowTest::aMismatchingTypedTotalIsMarkedAndAsked() {
    QFETCH(int, answer);
    Evening e;
    e.enterAll();
    // Two totals typed by hand in the table: the sum still what the rounds hand out.
    const int pts = e.w->state().cols.colPoints;
    typeIntoCell(e.w->sg2, pts, 1, "3");
    typeIntoCell(e.w->sg2, pts, 2, "1,5");
    // The click outside the table takes the focus from the cell typed last, so that its total is
    // in before the sum and the colours are read.
    QTest::mouseClick(e.w->paivays, Qt::LeftButton);
    QCOMPARE(e.w->psumma->text(), QString("6(6)"));
    // Marked: the cell's background where no text is.
    const QImage shown = e.w->sg2->viewport()->grab().toImage();
    const QRect cell = e.w->sg2->cellRect(pts, 1);
    // Three pixels in from the lower right corner, to keep clear of both the text and the grid
    // line. Row 3, Cecilia, has the total her games give and serves as the unmarked cell to
    // compare with.
    const QColor marked = shown.pixelColor(cell.right() - 3, cell.bottom() - 3);
    QCOMPARE(marked, QColor(255, 205, 205));
    const QRect agreeing = e.w->sg2->cellRect(pts, 3);
    QVERIFY(shown.pixelColor(agreeing.right() - 3, agreeing.bottom() - 3) != marked);
    saveShot(e.w.get(), "main-window-mismatching-total");

    // In this mode a second question is recorded and does not stop the run, so the checks below
    // can tell exactly one request from one too many.
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    dialogs.answer(answer);
    QTest::mouseClick(e.w->laske, Qt::LeftButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.unexpected().size(), std::size_t(0));
    // The message lists only the players who differ, with the typed total first. The 1,5 typed
    // with a comma appears as 1.5, so it was read as a number. Lines are parted by \r alone.
    QCOMPARE(dialogs.last().text,
             std::string("Pisteet eiv\xE4t t\xE4sm\xE4\xE4 ristitaulukon peleihin:\r\r"
                         "Aapo Esimerkki: taulukossa 3, peleist\xE4 2.5\r"
                         "Bertta Esimerkki: taulukossa 1.5, peleist\xE4 2\r\r"
                         "Lasketaanko silti?"));
    QCOMPARE(dialogs.last().buttons, mbYesNo);
    // On "Yes" the new ratings are filled in and ppelot is enabled. On "No" neither may happen,
    // although the totals stay as typed.
    const bool calculated = answer == mrYes;
    QCOMPARE(!std::string(e.w->state().sg2Data.cell(e.w->state().cols.colNewPelo, 1)).empty(),
             calculated);
    QCOMPARE(e.w->ppelot->isEnabled(), calculated);
}

void RoundsWindowTest::changingTheNumbersAsksOnceResultsExist() {
    Evening e;
    // No result yet: the numbers change without a word, here by rating (the same order).
    e.rw->numerointi->setCurrentIndex(2); // a lot, with the seed shown
    QVERIFY(!e.rw->siemen->text().isEmpty());
    // A fixed seed replaces the one shown, so that the lot can be drawn again. The test does not
    // expect any given order, only the same one for the same seed.
    retype(e.rw->siemen, "12345");
    {
        ScriptedDialogs none;
        QTest::mouseClick(e.rw->numeroi, Qt::LeftButton);
    }
    QCOMPARE(e.ct().drawOrder, DrawOrder::Lot);
    QCOMPARE(e.ct().seed, std::uint64_t(12345));
    const std::vector<std::string> drawn = e.ct().players;
    // The same seed again gives the same numbers.
    QTest::mouseClick(e.rw->numeroi, Qt::LeftButton);
    QCOMPARE(e.ct().players, drawn);
    e.typeAt(e.rw->kierrokset, 2, 2, "1");
    // A copy of the whole crosstable: comparing it after "No" covers the players, the results and
    // the seed in one check.
    const Crosstable withResult = e.ct();
    e.rw->numerointi->setCurrentIndex(0);
    {
        ScriptedDialogs dialogs;
        dialogs.answer(mrNo);
        QTest::mouseClick(e.rw->numeroi, Qt::LeftButton);
        QCOMPARE(dialogs.requests().size(), std::size_t(1));
        QCOMPARE(dialogs.last().text, std::string("Tuloksia on jo sy\xF6tetty. Uudet numerot "
                                                  "poistavat ne.\r\rNumeroidaanko silti?"));
    }
    QCOMPARE(e.ct(), withResult);
    QCOMPARE(e.rw->numerointi->currentIndex(), 2); // the control shows the numbers kept
    // The "No" put the control back to the lot, index 2, so the table's order has to be chosen
    // once more before the second try.
    e.rw->numerointi->setCurrentIndex(0);
    {
        ScriptedDialogs dialogs;
        dialogs.answer(mrYes);
        QTest::mouseClick(e.rw->numeroi, Qt::LeftButton);
    }
    QCOMPARE(e.ct().drawOrder, DrawOrder::Table);
    QCOMPARE(e.ct().players.front(), std::string("Aapo Esimerkki"));
    // The results belong to the old numbers, so the new numbering starts without them.
    QVERIFY(!anyResult(e.ct()));
}

void RoundsWindowTest::tieBreakOrderChangesPlaces() {
    Evening e;
    QCOMPARE(e.w->state().tieBreakOrder, defaultTieBreakOrder());
    // Koya chosen first: it changes places with direct encounter.
    e.rw->ratkaisut[0]->setCurrentIndex(static_cast<int>(TieBreak::Koya));
    QCOMPARE(e.w->state().tieBreakOrder,
             (std::vector<TieBreak>{TieBreak::Koya, TieBreak::Wins, TieBreak::SonnebornBerger,
                                    TieBreak::DirectEncounter}));
    QCOMPARE(e.rw->ratkaisut[3]->currentIndex(), static_cast<int>(TieBreak::DirectEncounter));
    const GridColumns cols = gridColumns(e.ct(), 4);
    QCOMPARE(std::string(e.rw->gridRows().cell(cols.firstTieBreak(), 0)), std::string("Koya"));
    QVERIFY(!e.w->resultsTable().table().saved());
}

void RoundsWindowTest::aChangedTableIsAskedAboutOnceResultsExist() {
    Evening e;
    // No result yet: a fifth player joins the crosstable without a word.
    StringGrid& g = e.w->state().sg2Data;
    // Row 0 is the header, so five players need six rows. The data is changed directly, and the
    // crosstable does not follow until the button is clicked.
    g.setRowCount(6);
    g.setCell(e.w->state().cols.colPlayer, 5, "Eeva Malli");
    {
        ScriptedDialogs none;
        QTest::mouseClick(e.w->XiButton12, Qt::LeftButton);
    }
    QCOMPARE(e.ct().players.size(), std::size_t(5));
    e.typeAt(e.rw->kierrokset, 2, 2, "1");
    // With a result the director is asked; "Ei" keeps the evening and says so.
    g.setRowCount(5);
    {
        ScriptedDialogs dialogs;
        dialogs.answer(mrNo);
        QTest::mouseClick(e.w->XiButton12, Qt::LeftButton);
        QCOMPARE(dialogs.requests().size(), std::size_t(1));
        QCOMPARE(dialogs.last().text,
                 std::string("Tulostaulukon pelaajat tai kierrokset eiv\xE4t ole en\xE4\xE4 "
                             "ristitaulukon.\r\rTehd\xE4\xE4nk\xF6 uusi ristitaulukko? Sen "
                             "tulokset poistuvat."));
    }
    QCOMPARE(e.ct().players.size(), std::size_t(5));
    QVERIFY(anyResult(e.ct()));
    QVERIFY(e.rw->viesti->text().startsWith("Ristitaulukko on tehty toisille pelaajille"));
    {
        // The "No" is remembered for this table, so the director is not asked at each click. The
        // next change, of the rounds below, makes the question valid again.
        ScriptedDialogs none; // asked once for the same table
        QTest::mouseClick(e.w->XiButton12, Qt::LeftButton);
    }
    // The rounds changed as well: asked again, and "Kyllä" draws the evening anew.
    e.w->taysikierroksia->setCurrentIndex(1);
    {
        ScriptedDialogs dialogs;
        dialogs.answer(mrYes);
        QTest::mouseClick(e.w->XiButton12, Qt::LeftButton);
        QCOMPARE(dialogs.requests().size(), std::size_t(1));
    }
    QCOMPARE(e.ct().players.size(), std::size_t(4));
    // Index 1 of taysikierroksia means two cycles. The new crosstable takes both changes at once,
    // the four players and the rounds, and starts without results.
    QCOMPARE(e.ct().cycles, 2);
    QVERIFY(!anyResult(e.ct()));
}

void RoundsWindowTest::aPairedEveningTakesItsPairs() {
    TempDataDir data;
    data.write("pikapeli.dat", registerFile({"Aapo Esimerkki,ABC,1800", "Bertta Esimerkki,QSK,1700",
                                             "Cecilia Malli,,1600"}));
    auto w = openMainWindow(data);
    for (int row = 1; row <= 3; ++row)
        doubleClickListRow(w->sg1, row);
    w->ComboBox2->setCurrentIndex(1);       // "Vajaakierros"
    w->vajaakierroksia->setCurrentIndex(0); // 5 rounds
    QTest::mouseClick(w->XiButton12, Qt::LeftButton);
    RoundsWindow* rw = w->roundsWindow();
    QVERIFY(rw->parit->isVisible());
    // A reference and not a copy, so the checks below see the pairs as they are added and removed.
    const Crosstable& ct = *w->state().crosstable;
    // Zero cycles marks an evening that is paired by hand: the five rounds exist, but no games are
    // made for them beforehand.
    QCOMPARE(ct.cycles, 0);
    QCOMPARE(ct.roundCount, 5);
    QVERIFY(ct.games.empty());
    // Round 1: Bertta - Cecilia; Aapo sits out.
    rw->pariKierros->setCurrentIndex(0);
    rw->pariValkea->setCurrentIndex(1);
    rw->pariMusta->setCurrentIndex(2);
    QTest::mouseClick(rw->lisaaPari, Qt::LeftButton);
    QCOMPARE(ct.games.size(), std::size_t(1));
    // Row 1 is the heading and row 2 the pair, so the player left over comes on row 3. The bye is
    // worked out from the pairs and not entered by anyone.
    QCOMPARE(std::string(rw->roundRows().cell(1, 3)), std::string("Vapaa: 1. Aapo Esimerkki"));
    // Cecilia again in round 1: refused, and said so.
    rw->pariValkea->setCurrentIndex(0);
    QTest::mouseClick(rw->lisaaPari, Qt::LeftButton);
    QCOMPARE(ct.games.size(), std::size_t(1));
    QVERIFY(rw->viesti->text().contains("jompikumpi pelaa jo"));
    // Its result sums the same way.
    QTest::mouseClick(rw->kierrokset->viewport(), Qt::LeftButton, {},
                      rw->kierrokset->cellRect(2, 2).center());
    typeText(rw->kierrokset, "0");
    // The 0 is white's score, so Bertta lost. Cecilia on row 3 gets 1 and Bertta on row 2 gets 0,
    // while Aapo, who sat out, keeps an empty cell: here the bye gives no points.
    QCOMPARE(ct.games[0].result, Result::BlackWin);
    const StringGrid& g = w->state().sg2Data;
    QCOMPARE(std::string(g.cell(w->state().cols.colPoints, 3)), std::string("1"));
    QCOMPARE(std::string(g.cell(w->state().cols.colPoints, 2)), std::string("0"));
    QCOMPARE(std::string(g.cell(w->state().cols.colPoints, 1)), std::string());
    saveShot(rw, "rounds-window-paired");
    // A pair with a result goes only when the director says so.
    {
        ScriptedDialogs dialogs;
        dialogs.answer(mrNo);
        QTest::mouseClick(rw->poistaPari, Qt::LeftButton);
    }
    QCOMPARE(ct.games.size(), std::size_t(1));
    {
        ScriptedDialogs dialogs;
        dialogs.answer(mrYes);
        QTest::mouseClick(rw->poistaPari, Qt::LeftButton);
    }
    QVERIFY(ct.games.empty());
    // The point went with the pair: the totals are summed from the games that remain, and Cecilia
    // has none.
    QCOMPARE(std::string(g.cell(w->state().cols.colPoints, 3)), std::string());
}

void RoundsWindowTest::saveAndReopenBringTheCrosstableBack() {
    // Two cycles and a changed tie-break order, so that neither can pass by being equal to the
    // default after reopening.
    Evening e(2);
    e.enterAll();
    e.rw->ratkaisut[0]->setCurrentIndex(static_cast<int>(TieBreak::SonnebornBerger));
    const Crosstable saved = e.ct();
    const std::vector<TieBreak> order = e.w->state().tieBreakOrder;
    QCOMPARE(saved.cycles, 2);
    const std::string page = e.data.file("ilta.html");
    {
        ScriptedFileDialogs files;
        files.choose(page);
        QTest::mouseClick(e.w->XiButton8, Qt::LeftButton);
    }
    QVERIFY(e.data.exists("ilta.html"));
    // One name is chosen but two pages are written. The crosstable's page takes its name from the
    // first, with "-ristitaulukko" before the ending, and is found by that name when the page is
    // opened.
    QVERIFY(e.data.exists("ilta-ristitaulukko.html"));
    QVERIFY(e.w->resultsTable().table().saved());

    // Another window on the same folder opens the page: the crosstable comes with it.
    auto other = openMainWindow(e.data);
    {
        ScriptedDialogs none;
        ScriptedFileDialogs files;
        files.choose(page);
        QTest::mouseClick(other->XiButton9, Qt::LeftButton);
    }
    QVERIFY(other->state().crosstable.has_value());
    QCOMPARE(*other->state().crosstable, saved);
    QCOMPARE(other->state().tieBreakOrder, order);
    QVERIFY(other->resultsTable().table().saved());
    QTest::mouseClick(other->XiButton12, Qt::LeftButton);
    RoundsWindow* rw = other->roundsWindow();
    QCOMPARE(std::string(rw->roundRows().cell(2, 2)), std::string("1-0"));
    QCOMPARE(rw->ratkaisut[0]->currentIndex(), static_cast<int>(TieBreak::SonnebornBerger));
    // Saved again untouched, the crosstable page keeps its bytes.
    const std::string before = e.data.read("ilta-ristitaulukko.html");
    {
        ScriptedDialogs dialogs;
        dialogs.answer(mrYes); // the page exists: replaced
        ScriptedFileDialogs files;
        files.choose(page);
        QTest::mouseClick(other->XiButton8, Qt::LeftButton);
    }
    // Equal bytes mean that reading and writing lose nothing: an evening may be opened and saved
    // any number of times without its crosstable page drifting.
    QCOMPARE(e.data.read("ilta-ristitaulukko.html"), before);
}

void RoundsWindowTest::aForeignCrosstablePageIsRefused_data() {
    QTest::addColumn<QByteArray>("beside"); // the crosstable page's bytes
    QTest::addColumn<QByteArray>("message");
    // Aapo is in both evenings on purpose: one shared name does not make the page belong to this
    // tournament.
    const CrosstablePageData foreign{
        bergerCrosstable({"Eeva Muu", "Frans Muu", "Aapo Esimerkki"}, 1), defaultTieBreakOrder()};
    QTest::newRow("another evening's players")
        << QByteArray::fromStdString(
               writeCrosstablePage("Toinen", "03.01.2027", foreign, {-1, -1, -1}))
        << QByteArray("Ristitaulukkosivun pelaajat eiv\xE4t ole t\xE4m\xE4n kilpailun pelaajat, "
                      "joten ristitaulukkoa ei avattu. Kilpailu avataan ilman sit\xE4.");
    QTest::newRow("damaged") << QByteArray("<!--RISTITAULUKKO kierroksia=x-->\r\n")
                             << QByteArray("Kilpailu avataan ilman ristitaulukkoa.");
}

// The tournament opens all the same, saved as it was, without a crosstable.
void RoundsWindowTest::aForeignCrosstablePageIsRefused() {
    QFETCH(QByteArray, beside);
    QFETCH(QByteArray, message);
    Evening e;
    e.enterAll();
    const std::string page = e.data.file("ilta.html");
    {
        ScriptedFileDialogs files;
        files.choose(page);
        QTest::mouseClick(e.w->XiButton8, Qt::LeftButton);
    }
    // Written over after the save, so the tournament's own page stays intact and only the
    // crosstable beside it is wrong.
    e.data.write("ilta-ristitaulukko.html", beside.toStdString());
    auto other = openMainWindow(e.data);
    {
        ScriptedDialogs dialogs;
        dialogs.answer(mrOk);
        ScriptedFileDialogs files;
        files.choose(page);
        QTest::mouseClick(other->XiButton9, Qt::LeftButton);
        QCOMPARE(dialogs.requests().size(), std::size_t(1));
        const std::string said = dialogs.last().text;
        // Only the end of the message is compared. The size is checked first, because the
        // subtraction is unsigned and would wrap round to a huge position if the message were the
        // shorter one.
        QVERIFY2(said.size() >= std::size_t(message.size()) &&
                     said.compare(said.size() - std::size_t(message.size()), std::string::npos,
                                  message.toStdString()) == 0,
                 said.c_str());
    }
    QVERIFY(!other->state().crosstable.has_value());
    // The players and points come from the tournament's own page, so they survive without the
    // crosstable: Aapo still has the 2.5 that his games gave when the evening was saved.
    QCOMPARE(tablePlayers(other->state().sg2Data, other->state().cols).size(), std::size_t(4));
    QCOMPARE(std::string(other->state().sg2Data.cell(other->state().cols.colPoints, 1)),
             std::string("2.5"));
    QVERIFY(other->resultsTable().table().saved());
}

void RoundsWindowTest::theUnsavedQuestionCoversTheCrosstable() {
    Evening e;
    e.typeAt(e.rw->kierrokset, 2, 2, "1");
    {
        ScriptedFileDialogs files;
        files.choose(e.data.file("ilta.html"));
        QTest::mouseClick(e.w->XiButton8, Qt::LeftButton);
    }
    QVERIFY(e.w->resultsTable().table().saved());
    // A result entered after the save.
    e.typeAt(e.rw->kierrokset, 2, 3, "1");
    QVERIFY(!e.w->resultsTable().table().saved());
    ScriptedDialogs dialogs;
    dialogs.answer(mrCancel);
    // "Cancel" means that the table may not be dropped, so the caller has to stop what it was
    // about to do.
    QVERIFY(!e.w->resultsTable().tableMayBeDropped());
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    // Typed back as it was saved: nothing to ask.
    e.typeAt(e.rw->kierrokset, 2, 3, "");
    QTest::keyClick(e.rw->kierrokset, Qt::Key_Delete);
    QVERIFY(e.w->resultsTable().table().saved());
}

QTEST_MAIN(RoundsWindowTest)
#include "tst_rounds_window.moc"
