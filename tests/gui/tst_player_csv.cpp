// Spreadsheet files of the register: the import preview with a row of each kind and the
// director's choice per row, a cancelled import, a refused file, and the lists and the results
// table written out byte for byte.
#include "common/FileIO.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/SaveNotice.h"
#include "register/PlayerList.h"
#include "register/ui/PlayerCsvUi.h"
#include "register/ui/PlayerImportDialog.h"
#include "support/WindowFixture.h"
#include "tournament/ColumnMap.h"
#include "tournament/ui/ResultsExport.h"
#include "widgets/XiButton.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace tk;

namespace {

// Gives the path of a fixture, not its content: a test hands it to the file dialog script or reads
// the file itself.
std::string fixture(const std::string& name) {
    return std::string(TK_FIXTURES) + "/register_ui/" + name;
}

// Builds a player list from name, club and rating. The rows are added after the title row that
// makePlayerList supplies, which is why rowsOf starts from row 1.
StringGrid listOf(const std::vector<std::array<std::string, 3>>& rows) {
    StringGrid list = makePlayerList();
    for (const auto& [name, club, rating] : rows)
        addPlayerRow(list, name, club, rating);
    return list;
}

// Turns the list into lines such as "Aino Esimerkki|QSK|1525", so that one comparison covers
// content, order and number of players. The cells are single-byte text, hence fromLatin1.
QStringList rowsOf(const StringGrid& list) {
    QStringList out;
    for (int r = 1; r < list.rowCount(); ++r)
        out << QString::fromLatin1((std::string(list.cell(0, r)) + "|" +
                                    std::string(list.cell(1, r)) + "|" +
                                    std::string(list.cell(2, r)))
                                       .c_str());
    return out;
}

// Runs `act` on the preview once it is shown; the preview is closed afterwards whatever
// happened, so a failed check cannot leave the test waiting on a modal dialog.
void onPreview(std::function<void(PlayerImportDialog*)> act) {
    // Must be called before the import, because the preview blocks its caller. The zero timer
    // fires once the preview's own event loop runs. It fires a single time, so every import that
    // shows a preview needs its own call. `act` is copied, as this function has returned by then;
    // what it captures by reference must live until the import ends.
    QTimer::singleShot(0, [act] {
        // QPointer turns null when the dialog is destroyed, so the closer below cannot touch a
        // dialog that `act` has already brought to an end.
        QPointer<PlayerImportDialog> dialog =
            qobject_cast<PlayerImportDialog*>(QApplication::activeModalWidget());
        // The destructor runs on every way out of the lambda, also when a check returns early. A
        // dialog that `act` has closed is no longer visible and is left alone, so an accepted
        // import is not turned into a cancelled one.
        struct Closer {
            QPointer<PlayerImportDialog>& d;
            ~Closer() {
                if (d && d->isVisible())
                    d->reject();
            }
        } closer{dialog};
        // A failed check inside a lambda returns from that lambda alone. The failure is recorded,
        // but the test function itself goes on.
        QVERIFY2(dialog, "the preview is not shown");
        act(dialog);
    });
}

// Reads the model's display text, not the painted table. An empty cell leaves two blanks between
// the bars, as in "1700 |  | Lisätään".
QStringList tableRows(QTableView* table) {
    const QAbstractItemModel* model = table->model();
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        out << cells.join(" | ");
    }
    return out;
}

// A cell without a check box has no value for this role and reads as Unchecked, so a test should
// see Checked first before it relies on Unchecked.
Qt::CheckState checkStateAt(QTableView* table, int row, int col) {
    return table->model()->index(row, col).data(Qt::CheckStateRole).value<Qt::CheckState>();
}

// visualRect is measured in the viewport, so the click goes to the viewport and not to the table
// widget.
void clickCell(QTableView* table, int row, int col) {
    const QRect rect = table->visualRect(table->model()->index(row, col));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

// A slot whose name ends in _data is not a test of its own: Qt Test calls it to get the data rows
// for the slot with the same name, which then runs once per row.
class TestPlayerCsv : public QObject {
    Q_OBJECT
  private slots:
    void previewShowsEachKindOfRowAndAppliesTheChoice();
    void keepAllThenUpdateAll();
    void cancelledPreviewChangesNothing();
    void fileWithoutPlayersIsRefused();
    void listsAndResultsWrittenByteForByte();
    void questionMarksAreAskedAbout_data();
    void questionMarksAreAskedAbout();
    void lineNamesTheRefusedPlayers();
};

void TestPlayerCsv::previewShowsEachKindOfRowAndAppliesTheChoice() {
    TempDataDir data;
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"},
                             {"Bertta Esimerkki", "ABC", "1600"},
                             {"Daniel Esimerkki", "QSK", "1610"}});
    // The passive list is there to be checked against: Cecilia is in it, so her row in the file
    // must be refused.
    const StringGrid sg3 = listOf({{"Cecilia Passiivi", "QSK", "1400"}});
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    files.choose(fixture("import.csv"));
    // Set at the end of the lambda's checks. If the preview did not come up or a check inside it
    // failed, this stays false.
    bool looked = false;
    onPreview([&](PlayerImportDialog* dialog) {
        auto* table = dialog->findChild<QTableView*>("importTable");
        QVERIFY(table);
        QCOMPARE(
            tableRows(table),
            (QStringList{
                QString::fromUtf8("2 | Aapo Uusi | QSK | 1700 |  | Lisätään"),
                QString::fromUtf8("3 | aino esimerkki | QSK | 1541 | 1525 | Päivitetään pelo"),
                QString::fromUtf8("4 | Bertta Esimerkki | ABC | 1650 | 1600 | Päivitetään pelo"),
                QString::fromUtf8("5 | Cecilia Passiivi |  | 1500 |  | Hylätty: Pelaaja on jo "
                                  "passiivisten listassa!"),
                QString::fromUtf8("6 | Eero | QSK | 1500 |  | Hylätty: Virheellinen pelaajan "
                                  "nimi!"),
                QString::fromUtf8("7 | Virtanen. Ville | ABC | 1999 |  | Lisätään"),
                QString::fromUtf8("8 | Łukasz Nowak |  |  |  | Hylätty: Merkkiä ei voi "
                                  "tallentaa \"Ł\" (U+0141)"),
                QString::fromUtf8("9 | Daniel Esimerkki | QSK | 1610 | 1610 | Ennallaan")}));
        auto* summary = dialog->findChild<QLabel*>("importSummary");
        QVERIFY(
            summary->text().contains(QString::fromUtf8("UTF-8 (BOM), erotin \";\", otsikkorivi")));
        QVERIFY(summary->text().contains(QString::fromUtf8("Lisättäviä 2, päivitettäviä 2")));
        saveShot(dialog, "player_import_preview");
        // Bertta keeps her rating: her box is turned off from the keyboard.
        QCOMPARE(checkStateAt(table, 2, 5), Qt::Checked);
        clickCell(table, 2, 5);
        QTest::keyClick(table, Qt::Key_Space);
        QCOMPARE(checkStateAt(table, 2, 5), Qt::Unchecked);
        QVERIFY(summary->text().contains(QString::fromUtf8("päivitettäviä 1, pelo pidetään 1")));
        looked = true;
        // The last step, because it closes the preview and lets importPlayers go on.
        QTest::mouseClick(dialog->findChild<XiButton*>("importApply"), Qt::LeftButton);
    });
    // Does not return until the preview is closed; the lambda above runs inside this call.
    QVERIFY(importPlayers(nullptr, data.path(), sg1, sg3));
    QVERIFY(looked);
    // The new players are sorted in by name. Aino gets 1541 but keeps the register's spelling, and
    // Bertta stays at 1600 instead of the file's 1650 because her box was turned off.
    QCOMPARE(rowsOf(sg1), (QStringList{"Aapo Uusi|QSK|1700", "Aino Esimerkki|QSK|1541",
                                       "Bertta Esimerkki|ABC|1600", "Daniel Esimerkki|QSK|1610",
                                       "Virtanen. Ville|ABC|1999"}));
    QCOMPARE(files.requests().at(0).save, false);
    QCOMPARE(files.requests().at(0).startFolder, data.userFiles());
    QVERIFY(dialogs.requests().empty());
}

void TestPlayerCsv::keepAllThenUpdateAll() {
    TempDataDir data;
    StringGrid sg1 =
        listOf({{"Aino Esimerkki", "QSK", "1525"}, {"Bertta Esimerkki", "ABC", "1600"}});
    // There is no title row here, so the first line is already a player. Both ratings differ from
    // the register, which makes both rows updates.
    data.write("p.csv", "Aino Esimerkki;QSK;1530\r\nBertta Esimerkki;ABC;1610\r\n");
    ScriptedFileDialogs files;
    // Two answers for the two imports below, used in this order.
    files.choose(data.file("p.csv")).choose(data.file("p.csv"));
    onPreview([](PlayerImportDialog* dialog) {
        QTest::mouseClick(dialog->findChild<XiButton*>("importKeepAll"), Qt::LeftButton);
        // Nothing is left to do: "Tuo" cannot be pressed.
        QVERIFY(!dialog->findChild<XiButton*>("importApply")->isEnabled());
        dialog->findChild<XiButton*>("importCancel")->click();
    });
    QVERIFY(!importPlayers(nullptr, data.path(), sg1, makePlayerList()));
    // The first import was cancelled, so the list is unchanged and the same file offers both
    // updates again. "Update all" must undo "keep all", and Return then does the same as pressing
    // the apply button.
    onPreview([](PlayerImportDialog* dialog) {
        QTest::mouseClick(dialog->findChild<XiButton*>("importKeepAll"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<XiButton*>("importUpdateAll"), Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QVERIFY(importPlayers(nullptr, data.path(), sg1, makePlayerList()));
    QCOMPARE(rowsOf(sg1), (QStringList{"Aino Esimerkki|QSK|1530", "Bertta Esimerkki|ABC|1610"}));
}

void TestPlayerCsv::cancelledPreviewChangesNothing() {
    TempDataDir data;
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}});
    ScriptedFileDialogs files;
    // The first import is cancelled in the preview, the second already in the file dialog. That is
    // why a single onPreview is enough for two calls.
    files.choose(fixture("import.csv")).cancel();
    onPreview([](PlayerImportDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QVERIFY(!importPlayers(nullptr, data.path(), sg1, makePlayerList()));
    QVERIFY(!importPlayers(nullptr, data.path(), sg1, makePlayerList()));
    QCOMPARE(rowsOf(sg1), QStringList{"Aino Esimerkki|QSK|1525"});
}

void TestPlayerCsv::fileWithoutPlayersIsRefused() {
    TempDataDir data;
    // Titles alone make a readable file without a player in it. It is refused with an error before
    // a preview, so no onPreview is set up here.
    data.write("tyhja.csv", "Nimi;Seura;Pelo\r\n");
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}});
    ScriptedDialogs dialogs;
    dialogs.answer(mrOk);
    ScriptedFileDialogs files;
    files.choose(data.file("tyhja.csv"));
    QVERIFY(!importPlayers(nullptr, data.path(), sg1, makePlayerList()));
    QCOMPARE(dialogs.last().text, std::string("Tiedostossa ei ole pelaajia."));
    QCOMPARE(dialogs.last().dlgType, mtError);
    QCOMPARE(rowsOf(sg1), QStringList{"Aino Esimerkki|QSK|1525"});
}

void TestPlayerCsv::listsAndResultsWrittenByteForByte() {
    TempDataDir data;
    // The last player has quotation marks in the name and the separator in the club, the two
    // things that need quoting in a CSV file.
    const StringGrid sg1 = listOf({{"Bertta Esimerkki", "ABC", "1600"},
                                   {"Aino Esimerkki", "QSK", "1525"},
                                   {"Daniel Esimerkki", "QSK", "1610"},
                                   {"\xD6hman \"Pikku\" Pekka", "A;B", "1450"}});
    StringGrid sorted = sg1;
    // The export gets a list that is sorted beforehand. Sorting a copy leaves the const original
    // alone.
    SortGrid(sorted);
    ScriptedFileDialogs files;
    // The first name goes to the player list and the second to the results, so requests 0 and 1
    // below belong to them in that order.
    files.choose(data.file("aktiiviset.csv")).choose(data.file("tulokset.csv"));
    QVERIFY(exportPlayerList(data.path(), sorted, true));
    QCOMPARE(files.requests()[0].proposedName, std::string("aktiiviset.csv"));
    QCOMPARE(data.read("aktiiviset.csv"), readFileWhole(fixture("active_export.csv")));

    const ColumnMap cols;
    StringGrid sg2(kResultsColumns, 3, 1, 1);
    const char* titles[] = {"Nr",        "Pelaaja", "Seura",    "Ryhm\xE4", "Pisteet", "Vanha pelo",
                            "Uusi pelo", "Muutos",  "Vertailu", "Sija",     ""};
    // Reads one title per column, so the array must hold at least kResultsColumns entries; a new
    // column needs a title here too.
    for (int c = 0; c < kResultsColumns; ++c)
        sg2.setCell(c, 0, titles[c]);
    // A width of -1 hides a column, and hidden columns are not exported: Seura and Vertailu have
    // titles and cells but are missing from the expected file.
    sg2.setColWidth(cols.colParking, -1);
    sg2.setColWidth(cols.colClub, -1);
    sg2.setColWidth(cols.colComparison, -1);
    const char* rows[][9] = {{"Aino Esimerkki", "QSK", "A", "2.5", "1525", "1541", "+16", "", "1."},
                             {"\xC4ij\xE4", "", "B", "0.5", "1600", "1590", "-10", "", "2."}};
    for (int r = 0; r < 2; ++r) {
        // Gives the column for each of the nine values of a row, so the order here must match the
        // order of the values above. The number column is left empty on purpose; the 1 and 2 in
        // the file come from the export.
        const int cells[] = {cols.colPlayer, cols.colClub,       cols.colGroup,
                             cols.colPoints, cols.colOldPelo,    cols.colNewPelo,
                             cols.colChange, cols.colComparison, cols.colPlace};
        for (int k = 0; k < 9; ++k)
            sg2.setCell(cells[k], r + 1, rows[r][k]);
    }
    QVERIFY(exportResultsCsv(data.path(), sg2, {"Syysturnaus", "15.01.2010", "Pikapeli"}));
    QCOMPARE(files.requests()[1].proposedName, std::string("Syysturnaus 15_01_2010.csv"));
    // The file starts with the UTF-8 byte order mark and the single-byte letters become two bytes
    // each. Points get a decimal comma, 2.5 to 2,5, while the place keeps its dot.
    QCOMPARE(data.read("tulokset.csv"),
             std::string("\xEF\xBB\xBFNr;Pelaaja;Ryhm\xC3\xA4;Pisteet;Vanha pelo;Uusi pelo;Muutos;"
                         "Sija\r\n"
                         "1;Aino Esimerkki;A;2,5;1525;1541;+16;1.\r\n"
                         "2;\xC3\x84ij\xC3\xA4;B;0,5;1600;1590;-10;2.\r\n"));
}

// The column names and types must match the QFETCH lines of the test below.
void TestPlayerCsv::questionMarksAreAskedAbout_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("previewShown");
    QTest::addColumn<QStringList>("listAfter");
    const QString aino = "Aino Esimerkki|QSK|1525";
    // Aino is in the file with the rating she already has, so she comes out the same in each case.
    // "Yes" takes the rows as they are, "No" drops the two with a question mark, and "Cancel"
    // stops before the preview.
    QTest::newRow("taken anyway") << mrYes << true
                                  << QStringList{aino, "J?rvinen Matti|QSK|1700",
                                                 "Kalle Kivi|QSK|1650", "Nowak Marta|K?S|1800"};
    QTest::newRow("left out") << mrNo << true << QStringList{aino, "Kalle Kivi|QSK|1650"};
    QTest::newRow("import stopped") << mrCancel << false << QStringList{aino};
}

// A spreadsheet's export in an old code page leaves "?" where a letter stood: the import asks
// before the preview, and "Ei" refuses just those rows.
void TestPlayerCsv::questionMarksAreAskedAbout() {
    QFETCH(int, answer);
    QFETCH(bool, previewShown);
    QFETCH(QStringList, listAfter);
    TempDataDir data;
    data.write("ansi.csv", "Nimi;Seura;Pelo\r\nJ?rvinen Matti;QSK;1700\r\n"
                           "Kalle Kivi;QSK;1650\r\nNowak Marta;K?S;1800\r\n"
                           "Aino Esimerkki;QSK;1525\r\n");
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"}});
    ScriptedDialogs dialogs;
    dialogs.answer(answer);
    ScriptedFileDialogs files;
    files.choose(data.file("ansi.csv"));
    bool shown = false;
    // Set up only when a preview is expected. A timer left waiting would fire in the next
    // preview's event loop, further down in this test, and act on the wrong dialog.
    if (previewShown)
        onPreview([&](PlayerImportDialog* dialog) {
            shown = true;
            const QStringList rows = tableRows(dialog->findChild<QTableView*>("importTable"));
            const QString refused =
                QString::fromUtf8("Hylätty: \"?\"-merkki: kirjain ehkä kadonnut tallennettaessa");
            QCOMPARE(rows.at(0).endsWith(refused), answer == mrNo);
            QCOMPARE(rows.at(2).endsWith(refused), answer == mrNo);
            QVERIFY(!rows.at(1).contains(refused));
            QTest::mouseClick(dialog->findChild<XiButton*>("importApply"), Qt::LeftButton);
        });
    // The lambda applies the import whenever the preview is shown, so here the return value equals
    // previewShown.
    QCOMPARE(importPlayers(nullptr, data.path(), sg1, makePlayerList()), previewShown);
    QCOMPARE(shown, previewShown);
    // One question covers both rows; it is not asked row by row.
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().dlgType, mtConfirmation);
    QCOMPARE(dialogs.last().buttons, mbYesNoCancel);
    QCOMPARE(QString::fromLatin1(dialogs.last().text.c_str()),
             QString::fromUtf8("Riveillä 2 ja 4 on \"?\"-merkki nimessä tai seurassa, esim. "
                               "J?rvinen Matti.\n\nTaulukko-ohjelma kirjoittaa \"?\" kirjaimen "
                               "paikalle, jota se ei osannut tallentaa. Tallenna tiedosto "
                               "muodossa \"CSV UTF-8\" ja tuo se uudelleen.\n\nTuodaanko nämä "
                               "rivit silti? (Ei: ne hylätään, muut tuodaan. Peruuta: ei tuoda "
                               "mitään.)"));
    QCOMPARE(rowsOf(sg1), listAfter);

    // A file without "?" asks nothing.
    data.write("utf8.csv", "Nimi;Seura;Pelo\r\nJärvinen Matti;QSK;1700\r\n");
    files.choose(data.file("utf8.csv"));
    onPreview([](PlayerImportDialog* dialog) { dialog->reject(); });
    QVERIFY(!importPlayers(nullptr, data.path(), sg1, makePlayerList()));
    // The same script has counted since the first import, so still having one request means that
    // this file raised no question.
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
}

// After "Tuo" the line under the window says what came in and names each refused player,
// also one whose name the register cannot hold.
void TestPlayerCsv::lineNamesTheRefusedPlayers() {
    TempDataDir data;
    StringGrid sg1 = listOf({{"Aino Esimerkki", "QSK", "1525"},
                             {"Bertta Esimerkki", "ABC", "1600"},
                             {"Daniel Esimerkki", "QSK", "1610"}});
    const StringGrid sg3 = listOf({{"Cecilia Passiivi", "QSK", "1400"}});
    QWidget window;
    auto* line = new QLabel(&window);
    // The import reports its result in this label, so it has to be registered before the import
    // runs. The label belongs to the window and is deleted with it.
    setStatusLine(line);
    ScriptedFileDialogs files;
    files.choose(fixture("import.csv"));
    onPreview([](PlayerImportDialog* dialog) {
        QTest::mouseClick(dialog->findChild<XiButton*>("importApply"), Qt::LeftButton);
    });
    QVERIFY(importPlayers(&window, data.path(), sg1, sg3));
    // Nothing was turned off in the preview, so both updates count. With 2 added, 2 updated and 3
    // refused, one of the file's eight players is not mentioned: Daniel, whose rating did not
    // change.
    QCOMPARE(line->text(),
             QString::fromUtf8("Tuotu import.csv: lisätty 2, päivitetty 2; hylätty 3: Cecilia "
                               "Passiivi (rivi 5), Eero (rivi 6), Łukasz Nowak (rivi 8)"));
}

QTEST_MAIN(TestPlayerCsv)
#include "tst_player_csv.moc"
