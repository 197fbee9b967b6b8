// The federation's list on the main window: "Tuo pelaajia..." reading it with the rating
// column the director picks in the preview, "Liiton lista..." keeping it in the data folder
// (replaced by the next one chosen, kept when the next one is no list), and the new-player
// panel offering its players as a name is typed.
#include "app/Unit1.h"
#include "common/FileIO.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "register/FederationList.h"
#include "register/PlayerList.h"
#include "register/ui/FederationListUi.h"
#include "register/ui/PlayerCsvUi.h"
#include "register/ui/PlayerImportDialog.h"
#include "support/RegisterDriver.h"
#include "support/WindowFixture.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace tk;

namespace {

std::string fixture(const std::string& name) {
    return std::string(TK_FIXTURES) + "/register_ui/" + name;
}

void chooseFromFileMenu(TForm1& w, const char* action) {
    QMenuBar* bar = w.menuBar();
    QMenu* file = w.findChild<QMenu*>("Tiedosto1");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    QTRY_VERIFY(file->isVisible());
    QAction* a = w.findChild<QAction*>(action);
    QVERIFY2(a, action);
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(a).center());
}

QStringList offered(QCompleter* completer) {
    QStringList out;
    for (int r = 0; r < completer->completionModel()->rowCount(); ++r)
        out << completer->completionModel()->index(r, 0).data().toString();
    return out;
}

QString column(QTableView* table, int col) {
    const QAbstractItemModel* model = table->model();
    QStringList cells;
    for (int r = 0; r < model->rowCount(); ++r)
        cells << model->index(r, col).data().toString();
    return cells.join("|");
}

} // namespace

class TestFederationList : public QObject {
    Q_OBJECT
  private slots:
    void importTakesTheRatingColumnChosenInThePreview();
    void keptListOffersItsPlayersWhileANameIsTyped();
    void aNewerListReplacesTheKeptOneAndANonListKeepsIt();
    void anEditOffersNothing();
};

void TestFederationList::importTakesTheRatingColumnChosenInThePreview() {
    TempDataDir data;
    StringGrid sg1 = makePlayerList();
    const StringGrid sg3 = makePlayerList();
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    files.choose(fixture("federation.csv"));
    bool looked = false;
    QTimer::singleShot(0, [&] {
        QPointer<PlayerImportDialog> dialog =
            qobject_cast<PlayerImportDialog*>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "the preview is not shown");
        auto* table = dialog->findChild<QTableView*>("importTable");
        auto* combo = dialog->findChild<QComboBox*>("importRatingColumn");
        QVERIFY(table && combo);
        QCOMPARE(column(table, 1), QString::fromUtf8("Virtanen Matti|Virtanen Matti|von Bahr "
                                                     "Anna|Mäkelä Åke|Öhman Ville"));
        QCOMPARE(combo->currentText(), QString("Selo"));
        QCOMPARE(column(table, 3), QString("1712|1498|1820||1605"));
        QVERIFY(column(table, 5).contains(QString::fromUtf8("Nimi on jo rivillä 2")));
        saveShot(dialog, "federation_import_preview");
        // From the keyboard: the next column, "Selopelejä", gives other ratings, refused.
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QString::fromUtf8("Selopelejä"));
        QCOMPARE(column(table, 3), QString("145|20|96|0|33"));
        QVERIFY(!dialog->findChild<XiButton*>("importApply")->isEnabled());
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(column(table, 3), QString("1712|1498|1820||1605"));
        looked = true;
        QTest::mouseClick(dialog->findChild<XiButton*>("importApply"), Qt::LeftButton);
    });
    QVERIFY(importPlayers(nullptr, data.path(), sg1, sg3));
    QVERIFY(looked);
    QCOMPARE(sg1.rowCount(), 4);
    QCOMPARE(std::string(sg1.cell(0, 1)) + "," + std::string(sg1.cell(2, 1)),
             std::string("Virtanen Matti,1712"));
    QCOMPARE(std::string(sg1.cell(0, 2)), std::string("von Bahr Anna"));
    QCOMPARE(std::string(sg1.cell(0, 3)), std::string("\xD6hman Ville"));
}

void TestFederationList::keptListOffersItsPlayersWhileANameIsTyped() {
    ScriptedDialogs dialogs; // outlives the window
    TempDataDir data;
    auto w = openMainWindow(data);
    ScriptedFileDialogs files;
    files.choose(fixture("federation.csv"));
    dialogs.answer(mrOk);
    chooseFromFileMenu(*w, "LiitonLista1");
    QTRY_COMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().text, std::string("Liiton listassa on nyt 5 pelaajaa."));
    QCOMPARE(data.read(kFederationListFile), readFileWhole(fixture("federation.csv")));

    QTest::mouseClick(w->XiButton1, Qt::LeftButton);
    QCompleter* completer = w->findChild<FederationListUi*>("FederationListUi")->completer();
    typeText(w->Uudenpelaajannimi, "v");
    QVERIFY(!completer->popup()->isVisible()); // one letter offers nothing yet
    typeText(w->Uudenpelaajannimi, "ir");
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(offered(completer),
             (QStringList{"Virtanen Matti   TuTS   1712", "Virtanen Matti   HSK   1498"}));
    typeText(w->Uudenpelaajannimi, " m");
    QCOMPARE(offered(completer).size(), 2);
    saveShot(w.get(), "federation_lookup_panel");
    saveShot(completer->popup(), "federation_lookup_popup");
    // The second Virtanen, from the keyboard.
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QTRY_VERIFY(!completer->popup()->isVisible());
    QCOMPARE(w->Uudenpelaajannimi->text(), QString("Virtanen Matti"));
    QCOMPARE(w->Uudenpelaajanseura->text(), QString("HSK"));
    QCOMPARE(w->Uudenpelaajanpelo->text(), QString("1498"));
    // Enter in the popup chose the player; it did not press "OK" as well.
    QVERIFY(w->uusipelaaja->isVisible());
    QCOMPARE(w->state().sg1Data.rowCount(), 2);
    QVERIFY(w->state().sg1Data.cell(0, 1).empty());
    // Still the director's to change.
    retype(w->Uudenpelaajanpelo, "1510");
    QTest::mouseClick(w->Luouusipelaaja, Qt::LeftButton);
    QVERIFY(!w->uusipelaaja->isVisible());
    QCOMPARE(std::string(w->state().sg1Data.cell(0, 1)) + "," +
                 std::string(w->state().sg1Data.cell(1, 1)) + "," +
                 std::string(w->state().sg1Data.cell(2, 1)),
             std::string("Virtanen Matti,HSK,1510"));

    // A player the list has no rating for keeps the edit's rating; a mouse click chooses.
    QTest::mouseClick(w->XiButton1, Qt::LeftButton);
    retype(w->Uudenpelaajanpelo, "1525");
    retype(w->Uudenpelaajannimi, QString::fromUtf8("åke"));
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(offered(completer), (QStringList{QString::fromUtf8("Mäkelä Åke   ESS")}));
    QAbstractItemView* popup = completer->popup();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(popup->model()->index(0, 0)).center());
    QTRY_COMPARE(w->Uudenpelaajannimi->text(), QString::fromUtf8("Mäkelä Åke"));
    QCOMPARE(w->Uudenpelaajanseura->text(), QString("ESS"));
    QCOMPARE(w->Uudenpelaajanpelo->text(), QString("1525"));
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
}

void TestFederationList::aNewerListReplacesTheKeptOneAndANonListKeepsIt() {
    ScriptedDialogs dialogs;
    TempDataDir data;
    data.write(kFederationListFile, readFileWhole(fixture("federation.csv")));
    auto w = openMainWindow(data);
    auto* ui = w->findChild<FederationListUi*>("FederationListUi");
    ScriptedFileDialogs files;
    // A file that is no such list is refused and the kept one stays.
    files.choose(fixture("import.csv"));
    dialogs.answer(mrOk);
    ui->LiitonLista1->trigger();
    QCOMPARE(dialogs.last().dlgType, mtError);
    QCOMPARE(dialogs.last().text, std::string("Otsikkorivilt\xE4 puuttuu sarake \"Sukunimi\". "
                                              "Liiton lista pysyy ennallaan."));
    QCOMPARE(data.read(kFederationListFile), readFileWhole(fixture("federation.csv")));
    QTest::mouseClick(w->XiButton1, Qt::LeftButton);
    retype(w->Uudenpelaajannimi, "vir");
    QTRY_VERIFY(ui->completer()->popup()->isVisible());
    QTest::keyClick(ui->completer()->popup(), Qt::Key_Escape);
    QTRY_VERIFY(!ui->completer()->popup()->isVisible());
    QVERIFY(w->uusipelaaja->isVisible()); // Escape closed the popup, not the panel

    files.choose(fixture("federation_newer.csv"));
    dialogs.answer(mrOk);
    ui->LiitonLista1->trigger();
    QCOMPARE(dialogs.last().text, std::string("Liiton listassa on nyt 1 pelaaja."));
    QCOMPARE(data.read(kFederationListFile), readFileWhole(fixture("federation_newer.csv")));
    retype(w->Uudenpelaajannimi, "vir");
    QVERIFY(!ui->completer()->popup()->isVisible());
    retype(w->Uudenpelaajannimi, "ilo");
    QTRY_VERIFY(ui->completer()->popup()->isVisible());
    QCOMPARE(offered(ui->completer()),
             QStringList{QString::fromUtf8("Uusikylä Ilona   KSY   1655")});
}

void TestFederationList::anEditOffersNothing() {
    ScriptedDialogs dialogs;
    TempDataDir data;
    data.write(kFederationListFile, readFileWhole(fixture("federation.csv")));
    data.write("pikapeli.dat", "A:Virtanen Ville,QSK,1600\r\n");
    auto w = openMainWindow(data);
    auto* ui = w->findChild<FederationListUi*>("FederationListUi");
    clickListRow(w->sg1, 1);
    QTest::mouseClick(w->XiButton3, Qt::LeftButton);
    QVERIFY(w->uusipelaaja->isVisible());
    retype(w->Uudenpelaajannimi, "Virtanen M");
    QVERIFY(!ui->completer()->popup()->isVisible());
    QVERIFY(dialogs.requests().empty());
}

QTEST_MAIN(TestFederationList)
#include "tst_federation_list.moc"
