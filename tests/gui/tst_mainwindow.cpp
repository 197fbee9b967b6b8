// The main window as it starts: layout, the results table's rules, display settings, menus.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/TMessageForm.h"
#include "series/ui/Unit5.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/MenuKeys.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

using namespace tk;

namespace {

// The colour in the middle of a cell as drawn on screen.
QColor cellColour(GridView* view, int col, int row) {
    const QImage img = view->viewport()->grab().toImage();
    const QRect r = view->cellRect(col, row);
    // The sample sits near the right edge at half height. For a rectangle 110 wide it is at offset
    // 107, two pixels inside the last one, so a short text at the left does not colour the result.
    return img.pixelColor(r.left() + r.width() - 3, r.top() + r.height() / 2);
}

// Row 0 holds the headers, so data row n needs a row count of n + 1: row 3 on a table of 2 rows
// grows it to 4. The table is never shrunk. The name goes straight into the grid's data, so a test
// that reads drawn colours or clicks cells calls refresh() afterwards.
void fillRow(TForm1& w, int row, const std::string& name) {
    if (w.state().sg2Data.rowCount() <= row)
        w.state().sg2Data.setRowCount(row + 1);
    w.state().sg2Data.setCell(w.state().cols.colPlayer, row, name);
}

} // namespace

// Each slot makes its own data directory and main window, so no slot relies on what another left
// behind. The directory is declared before the window in each of them, which means the window is
// destroyed first, while the directory object still exists.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void topBarAndButtonsAsDesigned();
    void tableHeadersAndWidthsAfterFirstShow();
    void deleteOnTheOnlyRowBlanksIt();
    void deleteOnAMiddleRowMovesTheRestUp();
    void aBoxClickedTwiceRestoresEveryWidth();
    void listClubColumnFollowsItsBox();
    void settingsPanelOpensCentredAndOkHidesIt();
    void coloursOfHeaderRowsAndCurrentCell();
    void editingOnlyInTheEditableColumns();
    void versionBoxIsAPlainOkMessage();
    void seriesButtonShowsTheSeriesWindow();
    void seriesWindowIsMadeWhenFirstShown();
    void pictures();
};

// Pins the start state with an empty data directory. The isVisible() checks hold only if the
// window itself is shown, because a child of a hidden parent counts as not visible.
void MainWindowTest::topBarAndButtonsAsDesigned() {
    TempDataDir data;
    auto w = openMainWindow(data);
    QCOMPARE(w->windowTitle(), QString("Tasokirjuri"));
    QCOMPARE(w->Pelityyppi->currentText(), QString("Pikapeli"));
    QCOMPARE(w->Pelityyppi->count(), 3);
    QCOMPARE(w->Pelityyppi->geometry().topLeft(), QPoint(72, 6));
    QCOMPARE(w->otsikko->text(), QString("Pikapeli"));
    QCOMPARE(w->paivays->text(), QString());
    QCOMPARE(w->paivays->maxLength(), 10);
    QVERIFY(!w->ComboBox2->isEnabled());
    // The Finnish letters are written as single-byte escapes and go through toQ() before the
    // comparison. A hex escape runs on over any following hex digit, so a caption with a letter
    // from a to f right after the escape would have to be split into two literals.
    QCOMPARE(w->ComboBox2->currentText(), toQ("T\xE4ysikierros"));
    QVERIFY(w->taysikierroksia->isVisible());
    QCOMPARE(w->taysikierroksia->currentText(), QString("1"));
    QVERIFY(!w->vajaakierroksia->isVisible());
    QCOMPARE(w->vajaakierroksia->count(), 8);
    QCOMPARE(w->vajaakierroksia->itemText(7), QString("12"));

    struct ButtonCase {
        XiButton* button;
        const char* caption;
        QPoint at;
        bool visible;
        bool enabled;
    };
    // Two pairs share a place: XiButton5 lies where XiButton1 is and XiButton6 where XiButton3 is,
    // with only one of each pair visible at the start. The hidden ones are still enabled, while
    // "laske" and "ppelot" are visible but disabled, so the two flags are checked apart.
    const ButtonCase buttons[] = {
        {w->XiButton1, "Uusi pelaaja", {16, 496}, true, true},
        {w->XiButton3, "Muokkaa", {96, 496}, true, true},
        {w->XiButton4, "Passiiviseksi", {16, 520}, true, true},
        {w->XiButton5, "Aktiiviseksi", {16, 496}, false, true},
        {w->XiButton6, "Poista", {96, 496}, false, true},
        {w->XiButton9, "Avaa html", {432, 496}, true, true},
        {w->XiButton8, "Tallenna html", {432, 520}, true, true},
        {w->laske, "Laske pelot", {520, 496}, true, false},
        {w->ppelot, "P\xE4ivit\xE4 pelot", {520, 520}, true, false},
        {w->XiButton2, "Siirry kokonaiskilpailuun", {616, 504}, true, true},
    };
    // QCOMPARE returns from the test at the first mismatch, so one wrong button hides the results
    // of those after it. Positions are relative to each button's own parent.
    for (const auto& b : buttons) {
        QCOMPARE(b.button->text(), toQ(b.caption));
        QCOMPARE(b.button->pos(), b.at);
        QCOMPARE(b.button->isVisible(), b.visible);
        QCOMPARE(b.button->isEnabled(), b.enabled);
    }
    QCOMPARE(w->XiButton2->size(), QSize(137, 25));
    // The designed hint, with the shortcut of the button.
    QCOMPARE(w->XiButton1->toolTip(), QString("Luo uuden pelaajan (Ctrl+N)"));
    QCOMPARE(w->XiButton3->toolTip(), QString("Muokaa pelaajaa"));
    QCOMPARE(w->psumma->text(), QString("0(0)"));
    QCOMPARE(w->PageControl1->tabText(0), QString("Aktiiviset"));
    QCOMPARE(w->PageControl1->tabText(1), QString("Passiiviset"));

    const auto menus = w->menuBar()->actions();
    // The size is checked before the indexing below, since a failed QCOMPARE leaves the function
    // and keeps menus[2] from reading past the end.
    QCOMPARE(menus.size(), 3);
    QCOMPARE(withoutUnderline(menus[0]->text()), QString("Tiedosto"));
    QCOMPARE(withoutUnderline(menus[1]->text()), QString("Asetukset"));
    QCOMPARE(withoutUnderline(menus[2]->text()), QString("Ohje"));
    const auto settings = menus[1]->menu()->actions();
    QCOMPARE(settings.size(), 1);
    QCOMPARE(withoutUnderline(settings[0]->text()), QString("Yleiset asetukset"));
    // "Versio" is help's, under the guide.
    const auto help = menus[2]->menu()->actions();
    // A separator is an action too, so two commands and the line between them make three.
    QCOMPARE(help.size(), 3);
    QCOMPARE(withoutUnderline(help[0]->text()), toQ("K\xE4ytt\xF6ohje"));
    QVERIFY(help[1]->isSeparator());
    QCOMPARE(withoutUnderline(help[2]->text()), QString("Versio"));
    QCOMPARE(withoutUnderline(w->Poista1->text()), QString("Poista"));
}

void MainWindowTest::tableHeadersAndWidthsAfterFirstShow() {
    TempDataDir data;
    auto w = openMainWindow(data);
    const StringGrid& g = w->state().sg2Data;
    // The place in this list is the column number. A new column needs an entry here and in the
    // widths, and a higher bound in both loops.
    const char* headers[] = {"Nr",       "Pelaaja",    "Seura",     "Ryhm\xE4",
                             "Pisteet",  "Vanha pelo", "Uusi pelo", "Muutos",
                             "Vertailu", "Sija",       ""};
    for (int c = 0; c < 11; ++c)
        QCOMPARE(g.cell(c, 0), std::string(headers[c]));
    // Here -1 stands for a hidden column: 2, 8 and the untitled 10 start out of sight.
    const int widths[] = {20, 110, -1, 40, 40, 60, 60, 45, -1, 35, -1};
    for (int c = 0; c < 11; ++c)
        QCOMPARE(g.colWidth(c), widths[c]);
    QCOMPARE(g.rowCount(), 2);
    QCOMPARE(g.col(), w->state().cols.colParking);
    QCOMPARE(w->state().sg1Data.cell(0, 0), std::string("Pelaaja"));
    QCOMPARE(w->state().sg3Data.cell(2, 0), std::string("Pelo"));
    QCOMPARE(w->state().sg1Data.colWidth(1), -1);
    QCOMPARE(w->state().listClubWidth, 41);
    // The three numbers belong together: 209 for the lists in full, less 41 for the hidden club
    // column, gives the 168 checked next.
    QCOMPARE(w->state().listsFullWidth, 209);
    QCOMPARE(w->PageControl1->width(), 168);
    QVERIFY(w->state().TableSaved);
}

void MainWindowTest::deleteOnTheOnlyRowBlanksIt() {
    TempDataDir data;
    auto w = openMainWindow(data);
    // Every column gets a text, so one that the deletion skipped would still show its "x".
    for (int c = 0; c < 11; ++c)
        w->state().sg2Data.setCell(c, 1, "x");
    w->sg2->selectCell(w->state().cols.colPlayer, 1);
    w->sg2->setFocus();
    // The second round deletes a row that is already blank. The row count must stay at 2, the
    // header and one data row, both times.
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(w->sg2, Qt::Key_Delete);
        QCOMPARE(w->state().sg2Data.rowCount(), 2);
        for (int c = 0; c < 11; ++c)
            QCOMPARE(w->state().sg2Data.cell(c, 1), std::string());
    }
}

void MainWindowTest::deleteOnAMiddleRowMovesTheRestUp() {
    TempDataDir data;
    auto w = openMainWindow(data);
    fillRow(*w, 1, "Aapo");
    fillRow(*w, 2, "Bertta");
    fillRow(*w, 3, "Cecilia");
    // Set after the rows are filled, so that the false found at the end can come only from the
    // deletion.
    w->state().TableSaved = true;
    w->sg2->selectCell(w->state().cols.colPlayer, 2);
    // This goes through the menu command, where the test of the only row uses the Delete key. Four
    // rows become three, and Cecilia moves from row 3 to row 2.
    w->Poista1->trigger();
    QCOMPARE(w->state().sg2Data.rowCount(), 3);
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colPlayer, 1), std::string("Aapo"));
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colPlayer, 2), std::string("Cecilia"));
    QVERIFY(!w->state().TableSaved); // a removed row is a change of the table
}

void MainWindowTest::aBoxClickedTwiceRestoresEveryWidth() {
    TempDataDir data;
    auto w = openMainWindow(data);
    // The boxes lie on the settings panel, which starts hidden, and simulated clicks need a
    // visible widget.
    w->Yleisetasetukset1->trigger();
    std::vector<int> before;
    for (int c = 0; c < 11; ++c)
        before.push_back(w->state().sg2Data.colWidth(c));
    for (QCheckBox* box : {w->cbuusipelo, w->cbseura, w->cbvanhapelo, w->cbvertailu, w->cbmuutos,
                           w->cbryhma, w->cbsija}) {
        // The click lands 5 pixels from the left, on the tick mark. A check box reacts only on its
        // mark and label, so the centre of a wide box could miss both.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        // At least one width must have changed after the first click. Without this a box that did
        // nothing would pass the check that the second click restores the widths.
        QVERIFY(before != std::vector<int>([&] {
                    std::vector<int> now;
                    for (int c = 0; c < 11; ++c)
                        now.push_back(w->state().sg2Data.colWidth(c));
                    return now;
                }()));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        for (int c = 0; c < 11; ++c)
            QCOMPARE(w->state().sg2Data.colWidth(c), before[c]);
    }
    // "Seura" checked shows the club column at its width again.
    w->cbseura->setChecked(true);
    // The loop compares with the starting widths, where the club column was hidden, so the shown
    // width needs its own check. Two clicks left the box unchecked, which is why setChecked(true)
    // is a real change.
    QCOMPARE(w->state().sg2Data.colWidth(w->state().cols.colClub), 50);
}

void MainWindowTest::listClubColumnFollowsItsBox() {
    TempDataDir data;
    auto w = openMainWindow(data);
    // Taken before the box changes, because only the difference matters: the lists grow from 168
    // to 209 and the table gives up the same 41.
    const int tableWidth = w->sg2->width();
    w->cbnaytaseura->setChecked(true);
    QCOMPARE(w->PageControl1->width(), 209);
    QCOMPARE(w->state().sg1Data.colWidth(1), 41);
    QCOMPARE(w->state().sg3Data.colWidth(1), 41);
    QCOMPARE(w->sg2->width(), tableWidth - 41);
    w->cbnaytaseura->setChecked(false);
    QCOMPARE(w->PageControl1->width(), 168);
    QCOMPARE(w->state().sg1Data.colWidth(1), -1);
    QCOMPARE(w->sg2->width(), tableWidth);
}

void MainWindowTest::settingsPanelOpensCentredAndOkHidesIt() {
    TempDataDir data;
    auto w = openMainWindow(data);
    QVERIFY(!w->asetukset->isVisible());
    w->Yleisetasetukset1->trigger();
    QVERIFY(w->asetukset->isVisible());
    QCOMPARE(w->asetukset->size(), QSize(248, 217));
    // Half of the panel's 248 is 124, and half of 217 is 108 in whole numbers, so the panel is
    // centred within XiPanel2 to the pixel below.
    QCOMPARE(w->asetukset->x(), w->XiPanel2->width() / 2 - 124);
    QCOMPARE(w->asetukset->y(), w->XiPanel2->height() / 2 - 108);
    QCOMPARE(w->pelopolku->text(), QString("../pelot/pelo.php?nimi="));
    saveShot(w.get(), "settings-panel");
    QTest::mouseClick(w->XiButton11, Qt::LeftButton);
    QVERIFY(!w->asetukset->isVisible());
}

void MainWindowTest::coloursOfHeaderRowsAndCurrentCell() {
    TempDataDir data;
    auto w = openMainWindow(data);
    fillRow(*w, 1, "Aapo");
    fillRow(*w, 2, "Bertta");
    w->sg2->refresh();
    // Header, first row and second row each have their own background, and the later checks
    // compare with these same row colours.
    QCOMPARE(cellColour(w->sg2, w->state().cols.colPlayer, 0), QColor(162, 179, 203));
    QCOMPARE(cellColour(w->sg2, w->state().cols.colPlayer, 1), QColor(236, 244, 255));
    QCOMPARE(cellColour(w->sg2, w->state().cols.colPlayer, 2), QColor(254, 254, 254));
    // Unfocused, no visible cell is lit.
    QCOMPARE(cellColour(w->sg2, w->state().cols.colPoints, 1), QColor(236, 244, 255));
    // The current cell is lit only while the table has the focus, so the focus is set before the
    // colour is read.
    w->sg2->setFocus();
    w->sg2->selectCell(w->state().cols.colPoints, 2);
    QCOMPARE(cellColour(w->sg2, w->state().cols.colPoints, 2), QColor(166, 202, 240));
    // Leaving the table parks the cursor in the hidden column again.
    w->otsikko->setFocus();
    // QTRY_COMPARE keeps the event loop running while it waits, so the parking may also happen a
    // little after the focus has moved. The colour is read only once the cursor is away.
    QTRY_COMPARE(w->state().sg2Data.col(), w->state().cols.colParking);
    QCOMPARE(cellColour(w->sg2, w->state().cols.colPoints, 2), QColor(254, 254, 254));
}

void MainWindowTest::editingOnlyInTheEditableColumns() {
    TempDataDir data;
    auto w = openMainWindow(data);
    fillRow(*w, 1, "Aapo");
    w->sg2->refresh();
    struct Case {
        int col;
        bool editable;
    };
    // The editable columns come first, so the click on the first locked one also shows that
    // editing is switched off again, not just left off.
    const Case cases[] = {{w->state().cols.colPoints, true},  {w->state().cols.colOldPelo, true},
                          {w->state().cols.colPlace, true},   {w->state().cols.colNewPelo, false},
                          {w->state().cols.colPlayer, false}, {w->state().cols.colChange, false}};
    for (const Case& c : cases) {
        const QRect r = w->sg2->cellRect(c.col, 1);
        QTest::mouseClick(w->sg2->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(w->state().sg2Data.col(), c.col);
        QCOMPARE(w->sg2->editingEnabled(), c.editable);
    }
    // Typing into "Pisteet" writes the cell as it goes.
    const QRect r = w->sg2->cellRect(w->state().cols.colPoints, 1);
    // The loop ended on a locked column, so the points cell has to be clicked again before typing.
    QTest::mouseClick(w->sg2->viewport(), Qt::LeftButton, {}, r.center());
    // The first key goes to the table and opens the editor; the next is sent to the editor itself.
    // No Enter follows, so finding "35" shows that the cell is written while the editor is still
    // open.
    QTest::keyClicks(w->sg2, "3");
    QVERIFY(w->sg2->isEditing());
    QTest::keyClicks(w->sg2->editor(), "5");
    QCOMPARE(w->state().sg2Data.cell(w->state().cols.colPoints, 1), std::string("35"));
}

void MainWindowTest::versionBoxIsAPlainOkMessage() {
    TempDataDir data;
    auto w = openMainWindow(data);
    ScriptedDialogs dialogs;
    // One answer for each of the two boxes, queued before the command that opens the first.
    dialogs.answer(mrOk).answer(mrOk);
    // No contact address set: the line is left out. The box says where the data are.
    w->Versio1->trigger();
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    const DialogRequest& r = dialogs.last();
    QCOMPARE(r.dlgType, mtCustom);
    QCOMPARE(r.buttons, mbOKOnly);
    QCOMPARE(r.text, "Tasokirjuri\r\n\r\nVersio 1.00\r\n\r\nTiedot kansiossa: " + data.path());
    // The contact address from the settings file, read when the box opens.
    data.writeSettings("[Versio]\nEmail=kerho@shakki.example\n");
    w->Versio1->trigger();
    QCOMPARE(dialogs.last().text,
             "Tasokirjuri\r\n\r\nVersio 1.00\r\n\r\nEmail: kerho@shakki.example"
             "\r\n\r\nTiedot kansiossa: " +
                 data.path());
}

void MainWindowTest::seriesButtonShowsTheSeriesWindow() {
    TempDataDir data;
    auto w = openMainWindow(data);
    // This series window is made by the test and handed over by pointer, so the click shows it and
    // the main window has no need to make one. It lives on the stack, so closing it must not
    // delete it.
    TForm5 series(w->calls());
    w->setSeriesWindow(&series);
    QVERIFY(!series.isVisible());
    QTest::mouseClick(w->XiButton2, Qt::LeftButton);
    QVERIFY(series.isVisible());
    QCOMPARE(series.windowTitle(), QString("Kokonaiskilpailu"));
    QVERIFY(w->isVisible());
    series.close(); // closing only hides
    QVERIFY(!series.isVisible());
}

namespace {
// Qt's list of top-level widgets includes hidden ones, so a series window that was closed but
// still exists is found as well.
std::vector<TForm5*> seriesWindows() {
    std::vector<TForm5*> found;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* series = qobject_cast<TForm5*>(top))
            found.push_back(series);
    return found;
}
} // namespace

// Start-up makes no series window; the first click makes one, later clicks show the same one,
// and it goes with the main window.
void MainWindowTest::seriesWindowIsMadeWhenFirstShown() {
    TempDataDir data;
    auto w = openMainWindow(data);
    QVERIFY(seriesWindows().empty());
    QTest::mouseClick(w->XiButton2, Qt::LeftButton);
    QCOMPARE(seriesWindows().size(), std::size_t{1});
    TForm5* series = seriesWindows().front();
    QVERIFY(series->isVisible());
    series->close();
    QTest::mouseClick(w->XiButton2, Qt::LeftButton);
    // Comparing the whole list proves two things at once: there is still exactly one series
    // window, and it is the same object as before.
    QCOMPARE(seriesWindows(), std::vector<TForm5*>{series});
    QVERIFY(series->isVisible());
    // A QPointer turns null when its object is destroyed, which a plain pointer could not show. It
    // has to be set before the main window goes.
    QPointer<TForm5> watched(series);
    w.reset();
    QVERIFY(watched.isNull());
}

void MainWindowTest::pictures() {
    TempDataDir data;
    auto w = openMainWindow(data);
    saveShot(w.get(), "main-window");
    QVERIFY(w->isVisible());
    // The version box as the program builds it, with a contact address.
    data.writeSettings("[Versio]\nEmail=kerho@shakki.example\n");
    ScriptedDialogs dialogs;
    dialogs.answer(mrOk);
    w->Versio1->trigger();
    // The scripted answer leaves only the recorded request, so the box is built again from its
    // text to have something to photograph. The unique_ptr owns and deletes it.
    std::unique_ptr<TMessageForm> box(
        MsgBuildDialog(dialogs.last().text, mtCustom, mbOKOnly, MsgLanguage));
    box->show();
    saveShot(box.get(), "version-box");
    // The button is looked up by its object name, not by its caption.
    QVERIFY(box->findChild<QWidget*>("OK") != nullptr);
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
