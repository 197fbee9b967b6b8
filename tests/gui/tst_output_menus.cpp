// The entries of the menus and popups that reach the rating history, spreadsheet files,
// printing and PDF, driven as a user does: a right click on a list, clicks in the menu bar.
#include "app/Unit1.h"
#include "common/FileIO.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/PrintDialogs.h"
#include "register/ui/PlayerImportDialog.h"
#include "register/ui/RatingHistoryWindow.h"
#include "series/ui/Unit5.h"
#include "support/PdfReadBack.h"
#include "support/RegisterDriver.h"
#include "support/SeriesWindow.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/XiButton.h"

#include <QApplication>
#include <QChartView>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace tk;

namespace {

// TK_FIXTURES is wrapped in std::string so that + joins the folder and the name.
std::string fixture(const std::string& name) {
    return readFileWhole(std::string(TK_FIXTURES) + "/register_ui/" + name);
}

// Three rows marked A: and one marked P:. The tests count on this order: Bertta is row 2 of sg1,
// and Cecilia, the only P: row, is row 1 of sg3.
const std::string kRegister = "A:Aino Esimerkki,QSK,1525\r\nA:Bertta Esimerkki,ABC,1600\r\n"
                              "A:Daniel Esimerkki,QSK,1610\r\nP:Cecilia Passiivi,QSK,1400\r\n";

// A right click on a grid opens its popup; the entry is chosen with the keys, as a hand would.
void chooseFromPopup(GridView* grid, int row, int entry) {
    const QPoint at = grid->cellRect(0, row).center();
    // The timer is set before the event is sent, because a popup that runs its own event loop
    // keeps sendEvent from returning until it closes. The zero delay lets the keys arrive inside
    // that loop.
    QTimer::singleShot(0, [entry] {
        QWidget* popup = QApplication::activePopupWidget();
        // With no popup open nothing is chosen, and the caller's own checks then fail.
        if (!popup)
            return;
        // A menu just opened has no current entry, so the first Down lands on entry 0. Entry 3
        // therefore takes four presses.
        for (int i = 0; i <= entry; ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    // The event goes to the viewport, so the position is in viewport coordinates, with the global
    // one beside it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
}

// Clicks "Tiedosto" in the menu bar, then the entry (through a submenu when given).
void chooseFromMenu(TForm1& w, const char* action, const char* submenu = nullptr) {
    QMenuBar* bar = w.menuBar();
    QMenu* file = w.findChild<QMenu*>("Tiedosto1");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    // A failed check in here returns from this helper only; the calling test carries on to its own
    // checks.
    QTRY_VERIFY(file->isVisible());
    QMenu* menu = file;
    if (submenu) {
        QMenu* sub = w.findChild<QMenu*>(submenu);
        QTest::mouseMove(file, file->actionGeometry(sub->menuAction()).center());
        QTest::mouseClick(file, Qt::LeftButton, {},
                          file->actionGeometry(sub->menuAction()).center());
        QTRY_VERIFY(sub->isVisible());
        // actionGeometry is relative to the menu that holds the action, so the last click must go
        // to the submenu when there is one.
        menu = sub;
    }
    QAction* a = w.findChild<QAction*>(action);
    QVERIFY2(a, action);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
}

// Extracts the text with the external pdftotext, where "-" sends it to standard output. If the
// program cannot be started the result is empty, so the callers' contains() checks fail.
QString pdfText(const std::string& path) {
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// QTest runs each private slot as a test of its own. Each one builds its own TempDataDir and
// window, so none depends on what another left behind.
class TestOutputMenus : public QObject {
    Q_OBJECT
  private slots:
    void historyFromTheListPopupAndTheMenu();
    void importFromTheMenuMarksTheRegisterUnsaved();
    void exportAndPrintFromTheMenu();
    void seriesPopupSavesThePdf();
};

void TestOutputMenus::historyFromTheListPopupAndTheMenu() {
    TempDataDir data;
    data.write("pikapeli.dat", kRegister);
    data.write("pikapeli.log", fixture("history_two.log"));
    auto w = openMainWindow(data);
    clickListRow(w->sg1, 2); // Bertta
    chooseFromPopup(w->sg1, 2, 0);
    // This pointer is used again after close(), so the window must survive closing and the menu
    // entry must show the same one again.
    auto* history = w->findChild<RatingHistoryWindow*>("RatingHistoryWindow");
    QVERIFY(history);
    QTRY_VERIFY(history->isVisible());
    QCOMPARE(history->players(), std::vector<std::string>{"Bertta Esimerkki"});
    auto* chart = history->findChild<QChartView*>("historyChart")->chart();
    QCOMPARE(chart->series().size(), 1);
    QCOMPARE(chart->series().front()->name(), QString("Bertta Esimerkki"));
    history->close();

    // From the menu on the passive tab: the passive player, who has no history.
    w->PageControl1->setCurrentIndex(1);
    clickListRow(w->sg3, 1);
    chooseFromMenu(*w, "Pelohistoria1");
    QTRY_VERIFY(history->isVisible());
    QCOMPARE(history->players(), std::vector<std::string>{"Cecilia Passiivi"});
    QCOMPARE(history->findChild<QLabel*>("historyEmpty")->text(),
             QString("Pelaajalla Cecilia Passiivi ei ole pelohistoriaa."));
}

void TestOutputMenus::importFromTheMenuMarksTheRegisterUnsaved() {
    TempDataDir data;
    data.write("pikapeli.dat", kRegister);
    data.write("uudet.csv", "Nimi;Seura;Pelo\r\nAapo Uusi;QSK;1700\r\nEero;;1500\r\n");
    auto w = openMainWindow(data);
    // The baseline for the last flag check: a register just loaded counts as saved.
    QVERIFY(w->state().PlayerListSaved);
    ScriptedFileDialogs files;
    files.choose(data.file("uudet.csv"));
    bool shown = false;
    // Set up before the menu is used, since a modal dialog can hold the menu click until it is
    // closed. If another widget is modal, or none, shown stays false and the test fails.
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<PlayerImportDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = true;
        QTest::mouseClick(dialog->findChild<XiButton*>("importApply"), Qt::LeftButton);
    });
    chooseFromMenu(*w, "TuoPelaajia1");
    QTRY_VERIFY(shown);
    QCOMPARE(w->state().sg1Data.cell(0, 1), std::string("Aapo Uusi"));
    // Row 0 holds no player, so 5 rows mean Aapo and the three active players; the Eero line adds
    // no row.
    QCOMPARE(w->state().sg1Data.rowCount(), 5);
    QVERIFY(!w->state().PlayerListSaved);
    // Nothing is written until the register is saved.
    QCOMPARE(data.read("pikapeli.dat"), kRegister);
}

void TestOutputMenus::exportAndPrintFromTheMenu() {
    TempDataDir data;
    data.write("pikapeli.dat", kRegister);
    auto w = openMainWindow(data);
    // These two double clicks put Aino and Bertta in the results table, which the second export
    // and the print rely on.
    doubleClickListRow(w->sg1, 1);
    doubleClickListRow(w->sg1, 2);
    ScriptedFileDialogs files;
    // The answers are used up in the order the dialogs open, so the list export must come before
    // the table export.
    files.choose(data.file("aktiiviset.csv")).choose(data.file("taulukko.csv"));
    chooseFromMenu(*w, "VieAktiiviset1", "VieCsv1");
    QTRY_VERIFY(data.exists("aktiiviset.csv"));
    // The file starts with the UTF-8 byte order mark and leaves out Cecilia, who is passive.
    QCOMPARE(data.read("aktiiviset.csv"),
             std::string("\xEF\xBB\xBFPelaaja;Seura;Pelo\r\nAino Esimerkki;QSK;1525\r\n"
                         "Bertta Esimerkki;ABC;1600\r\nDaniel Esimerkki;QSK;1610\r\n"));
    chooseFromMenu(*w, "VieTulokset1", "VieCsv1");
    QTRY_VERIFY(data.exists("taulukko.csv"));
    QVERIFY(data.read("taulukko.csv").find("1;Aino Esimerkki;") != std::string::npos);

    // Must exist before the print entry is chosen, so that the job goes to the file.
    PrintToPdf printer(data.file("tuloste.pdf"));
    chooseFromMenu(*w, "Tulosta1");
    QTRY_COMPARE(printer.prints(), 1);
    TK_READ_BACK_PDF(data.file("tuloste.pdf"));
    const QString text = pdfText(data.file("tuloste.pdf"));
    QVERIFY2(text.contains("Aino Esimerkki") && text.contains("Bertta Esimerkki"),
             qPrintable(text));
    QVERIFY(text.contains("Pikapeli"));
    QVERIFY(text.contains("Sivu 1 / 1"));
}

void TestOutputMenus::seriesPopupSavesThePdf() {
    TempDataDir data;
    auto form1 = openMainWindow(data);
    auto w = openSeriesWindow(*form1);
    createInPanel(*w, "4", "3");
    // The cells are set directly in the grid's data, in row 1, the row the popup is then opened
    // on.
    w->series.sg5.setCell(w->series.seriesColPlayer, 1, "Aino Esimerkki");
    w->series.sg5.setCell(w->series.seriesColBest, 1, "35");
    ScriptedFileDialogs files;
    files.choose(data.file("sarja.pdf"));
    // "Täytä sijat", "Vie CSV...", "Tulosta...", "Tallenna PDF..."
    chooseFromPopup(w->sg5, 1, 3);
    QTRY_VERIFY(data.exists("sarja.pdf"));
    TK_READ_BACK_PDF(data.file("sarja.pdf"));
    const QString text = pdfText(data.file("sarja.pdf"));
    QVERIFY2(text.contains("Aino Esimerkki") && text.contains("35"), qPrintable(text));
    QVERIFY(text.contains("3 Parasta"));
}

// The Q_OBJECT class is defined in this .cpp, so its moc output is included here, after the class.
QTEST_MAIN(TestOutputMenus)
#include "tst_output_menus.moc"
