// The series window's own controls: the create panel and its refusals, the leg-number
// question of "Lisää osakilpailu", leg dates from the headers, the drawing of the table,
// which cells take typing, moving rows, the kind box and the footer memo.
#include "series/RulesTexts.h"
#include "series/ui/FooterMemo.h"
#include "support/SeriesWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPainter>
#include <QTest>

using namespace tk;

namespace {

// The header row is the first row of the visible table, with hidden columns left out, so a test
// can compare the whole row as the director sees it.
std::vector<std::string> visibleHeaders(const TForm5& w) {
    return visibleTable(w).at(0);
}

// The picture of one cell as the window shows it.
QImage shownCell(TForm5& w, int col, int row) {
    // Tests write cells straight into the StringGrid behind the window, so the view is refreshed
    // and pending events are run before the picture is taken. Otherwise the grab could show the
    // earlier content.
    w.sg5->refresh();
    QCoreApplication::processEvents();
    const QRect r = w.sg5->cellRect(col, row);
    // The same pixel format as in plainCell, so that comparing the two images compares pixels and
    // does not fail on the format.
    return w.sg5->viewport()->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture of a cell holding `text` on `background`, drawn the plain way.
QImage plainCell(TForm5& w, QSize size, QColor background, const std::string& text) {
    // A new QImage has undefined pixels. The comparison therefore counts on drawCellText painting
    // the whole rectangle, background included.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    // The font of the viewport, since a painter's default font could give other glyphs and make
    // equal cells look different.
    p.setFont(w.sg5->viewport()->font());
    GridView::drawCellText(p, QRect(QPoint(0, 0), size), background, text);
    return image;
}

// One pixel in from the last column and the last row, to read the background without comparing the
// text. In a 60 by 20 picture this is pixel (58, 18).
QColor corner(const QImage& image) {
    return image.pixelColor(image.width() - 2, image.height() - 2);
}

} // namespace

class SeriesPanelTest : public QObject {
    Q_OBJECT
  private slots:
    void createPanelRefusesBadNumbers();
    void emptyTableSaysHowToGoOn();
    void cancelKeepsTheTableButTheFooterTakesTheRules();
    void legNumberRefusals();
    void legDatesFromTheHeaders();
    void cellsAreDrawnByTheirContent();
    void onlyPlaceGroupAndNewRatingTakeTyping();
    void rowsMoveByTheirFixedCell();
    void kindBoxPicksTheColumns();
    void footerKeepsWindows1252AndCrLf();
};

// Dark pixels of the table below its rows: the words of an empty table.
int wordsBelowTheRows(GridView* g) {
    g->refresh();
    QCoreApplication::processEvents();
    const QImage image = g->viewport()->grab().toImage();
    const int top = g->cellRect(0, g->grid().rowCount() - 1).bottom() + 2;
    int dark = 0;
    for (int y = top; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 160;
    return dark;
}

// Before a series the table tells how to make or open one; a new series, how to add a leg;
// the first leg's rows end the words.
void SeriesPanelTest::emptyTableSaysHowToGoOn() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    QVERIFY(w5->sg5->holdsNoData());
    QVERIFY(w5->sg5->emptyHint().contains("\"Luo uusi kokonaiskilpailu\""));
    QVERIFY(w5->sg5->emptyHint().contains("\"Avaa kokonaiskilpailu\""));
    QVERIFY(wordsBelowTheRows(w5->sg5) > 50);
    saveShot(w5.get(), "series-first-open");

    createInPanel(*w5, "6", "3");
    QVERIFY(w5->sg5->holdsNoData());
    QVERIFY2(w5->sg5->emptyHint().contains(toQ("\"Lis\xE4\xE4 osakilpailu\"")),
             qPrintable(w5->sg5->emptyHint()));
    QVERIFY(wordsBelowTheRows(w5->sg5) > 50);

    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    data.write("osa1.html", tournamentPage(*w1, "Osa 1", "03.09.2026",
                                           {{"Aho Antti", "ABC", "3", "1.", "1650", "1660"},
                                            {"Salo Eero", "QSK", "1", "2.", "1500", "1490"}}));
    addLeg(*w5, dialogs, files, "1", data.file("osa1.html"));
    QVERIFY(!w5->sg5->holdsNoData());
    QCOMPARE(wordsBelowTheRows(w5->sg5), 0);
}

// Runs refused pairs first with no series, then accepts the largest pair, then refuses and accepts
// again over an existing series. The refusals must leave the panel open and the series as it was.
void SeriesPanelTest::createPanelRefusesBadNumbers() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);

    click(w5->XiButton1);
    QVERIFY(w5->luouusi->isVisible());
    QCOMPARE(w5->luouusi->size(), QSize(273, 200));
    // The two centres are whole pixels and the sizes may be odd or even, so rounding can shift
    // them by one pixel in each direction.
    QVERIFY((w5->luouusi->geometry().center() - w5->rect().center()).manhattanLength() <= 2);
    QCOMPARE(w5->Edit1->text(), QString("8"));
    QCOMPARE(w5->Edit2->text(), QString("4"));
    saveShot(w5.get(), "series-create");

    struct Case {
        const char* legs;
        const char* counted;
        bool legsRefused; // else the count is refused
    };
    // Accepted values elsewhere in these tests show the limits: 4 to 20 legs, and a count from 3
    // up to the number of legs. The rows stand just outside them (21 and 3 legs, counts 2 and 9
    // for 8 legs) or are not usable numbers. With "20" and "21" the legs are fine and only the
    // count fails.
    const Case cases[] = {
        {"21", "4", true}, {"3", "3", true},  {"x", "4", true},    {"", "4", true},
        {"-8", "4", true}, {"8", "9", false}, {"4", "5", false},   {"8", "2", false},
        {"8", "x", false}, {"8", "", false},  {"20", "21", false},
    };
    for (const Case& c : cases) {
        // Both edits are typed again on each turn, because the refusal before it emptied one of
        // them.
        typeInto(w5->Edit1, c.legs);
        typeInto(w5->Edit2, c.counted);
        click(w5->XiButton6);
        const QString context = QString("%1 / %2").arg(c.legs, c.counted);
        QVERIFY2(w5->luouusi->isVisible(), qPrintable(context));
        // Only the refused edit is emptied and the other keeps its text: "21" / "4" leaves "" /
        // "4", while "8" / "9" leaves "8" / "".
        QCOMPARE(w5->Edit1->text(), c.legsRefused ? QString() : QString(c.legs));
        QCOMPARE(w5->Edit2->text(), c.legsRefused ? QString(c.counted) : QString());
        // A refused pair must not start a series halfway: the leg count stays 0 and the grid keeps
        // the form's own columns.
        QCOMPARE(w5->series.legCount, 0);
        QCOMPARE(w5->series.sg5.colCount(), kFormColumns);
    }

    // The upper limit of both numbers at once: 20 legs with all of them counted.
    typeInto(w5->Edit1, "20");
    typeInto(w5->Edit2, "20");
    click(w5->XiButton6);
    QVERIFY(!w5->luouusi->isVisible());
    // The table has 19 columns besides the legs, so 20 legs give 39 and 8 legs give 27. The
    // visible headers below are only 3 + 20 + 3 = 26; the other 13 columns are hidden.
    QCOMPARE(w5->series.sg5.colCount(), 39);
    std::vector<std::string> headers = {"Nr", "Pelaaja", "Vanha pelo"};
    // Adds 20 empty strings, as a leg has no heading until its date is given.
    headers.resize(headers.size() + 20);
    for (const char* h : {"20 Parasta", "Uusi pelo", "Sija"})
        headers.push_back(h);
    QCOMPARE(visibleHeaders(*w5), headers);

    // With a series in the window a refused number leaves it as it is. The changed series is
    // asked about first; "Ei" opens the panel.
    w5->series.sg5.setCell(1, 1, "Aho Antti");
    dialogs.answer(mrNo);
    click(w5->XiButton1);
    typeInto(w5->Edit1, "4");
    typeInto(w5->Edit2, "5");
    click(w5->XiButton6);
    QVERIFY(w5->luouusi->isVisible());
    // The leg number 4 was valid in itself, but the pair was refused for the count 5, so the old
    // 20 legs stand.
    QCOMPARE(w5->series.legCount, 20);
    QCOMPARE(cell(*w5, 1, 1), std::string("Aho Antti"));
    // "OK" with 8 and 4: the leg columns 9 to 16, the total in 17, "Sija" in 21.
    typeInto(w5->Edit2, "4");
    typeInto(w5->Edit1, "8");
    click(w5->XiButton6);
    QCOMPARE(w5->series.sg5.colCount(), 27);
    // The header and one empty row: the accepted pair replaces the old table, and the name typed
    // before is gone.
    QCOMPARE(w5->series.sg5.rowCount(), 2);
    QCOMPARE(cell(*w5, 1, 1), std::string());
    // Leg n is in column 8 + n, so 8 legs end in column 16 and the total comes right after it.
    QCOMPARE(cell(*w5, 17, 0), std::string("4 Parasta"));
    QCOMPARE(cell(*w5, 18, 0), std::string("Uusi pelo"));
    QCOMPARE(cell(*w5, 21, 0), std::string("Sija"));
    // The refusals add no question of their own. The one request is about the changed series.
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().text,
             std::string("Kokonaiskilpailua ei ole tallennettu!\r\rTallennetaanko?"));
}

// Opening the panel already writes the rules of the chosen kind into the footer. Cancel keeps the
// table but does not bring the old footer back.
void SeriesPanelTest::cancelKeepsTheTableButTheFooterTakesTheRules() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    createInPanel(*w5, "8", "4");
    w5->series.sg5.setCell(1, 1, "Aho Antti");
    // A footer of the test's own, so that its replacement by the rules can be seen.
    w5->footer->setText("oma\r\n");

    QTest::keyClick(w5->ComboBox1, Qt::Key_Down);
    QCOMPARE(w5->ComboBox1->currentIndex(), kKindKetju);
    {
        // The series has changed: "Ei" to the question lets the panel open.
        ScriptedDialogs dialogs;
        // The answer is scripted before the click, since the question is asked while the click is
        // handled.
        dialogs.answer(mrNo);
        click(w5->XiButton1);
    }
    QVERIFY(w5->luouusi->isVisible());
    QCOMPARE(w5->footer->text(), std::string(kKetjuRules));
    // A leg number that differs from the series. If Cancel applied it, the table would have 19 +
    // 12 = 31 columns instead of 27.
    typeInto(w5->Edit1, "12");
    click(w5->XiButton7);
    QVERIFY(!w5->luouusi->isVisible());
    QCOMPARE(w5->footer->text(), std::string(kKetjuRules));
    QCOMPARE(w5->series.sg5.colCount(), 27);
    QCOMPARE(cell(*w5, 1, 1), std::string("Aho Antti"));
    // The edits keep what they held for the next time; the kept series is still unsaved.
    ScriptedDialogs dialogs;
    dialogs.answer(mrNo);
    click(w5->XiButton1);
    QCOMPARE(w5->Edit1->text(), QString("12"));
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
}

// Follows the command through the leg number question only. The file dialog must stay unused until
// a number in range is given.
void SeriesPanelTest::legNumberRefusals() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    files.cancel(); // taken only if a refused number went on to the file dialog

    // No series yet: every number is refused.
    dialogs.answerInput("1").answer(mrOk);
    // Two requests: the leg number question at index 0 and the refusal at index 1. The number is
    // asked for even when there is no series.
    click(w5->XiButton4);
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(dialogs.requests()[1].text, std::string("Avaa tai luo ensin kokonaiskilpailu!"));
    QCOMPARE(dialogs.requests()[1].dlgType, mtInformation);

    createInPanel(*w5, "8", "4");
    // One above the 8 legs, then zero and a negative number. They get the same message as a
    // missing series.
    for (const char* answer : {"9", "0", "-1"}) {
        // The number of requests so far is also the index of the next one, so the leg question is
        // at this index and the message follows it.
        const std::size_t before = dialogs.requests().size();
        dialogs.answerInput(answer).answer(mrOk);
        click(w5->XiButton4);
        QCOMPARE(dialogs.requests().size(), before + 2);
        const DialogRequest& ask = dialogs.requests()[before];
        QCOMPARE(ask.caption, std::string("Lis\xE4\xE4 osakilpailu"));
        // The upper end of the range in the prompt is the leg count of the series, here 8.
        QCOMPARE(ask.prompt, std::string("Anna osakilpailun numero 1-8?"));
        QCOMPARE(ask.defaultValue, std::string());
        QCOMPARE(dialogs.requests().back().text,
                 std::string("Avaa tai luo ensin kokonaiskilpailu!"));
    }

    // Not a number: the standard conversion error.
    dialogs.answerInput("abc").answer(mrOk);
    click(w5->XiButton4);
    QCOMPARE(dialogs.requests().back().dlgType, mtError);
    QCOMPARE(dialogs.requests().back().text, std::string("'abc' is not a valid integer value"));

    // An empty answer and a cancel end the command quietly.
    std::size_t before = dialogs.requests().size();
    dialogs.answerInput("");
    click(w5->XiButton4);
    dialogs.cancelInput();
    click(w5->XiButton4);
    // Two clicks add two requests, and the last is an input question, so neither click was
    // followed by a message.
    QCOMPARE(dialogs.requests().size(), before + 2);
    QCOMPARE(dialogs.requests().back().kind, DialogRequestKind::Input);

    // The cancel scripted at the start is still waiting, so no refused number reached the file
    // dialog.
    QVERIFY(files.requests().empty());
    QVERIFY(dialogs.unexpected().empty());
    QCOMPARE(w5->series.sg5.rowCount(), 2);
    QVERIFY(w5->series.legPages.empty());

    // A number in range goes on to the file dialog, with the leg page filter.
    dialogs.answerInput("8");
    click(w5->XiButton4);
    // This click uses up the scripted cancel, which ends the command before a page is read.
    QCOMPARE(files.requests().size(), std::size_t(1));
    QCOMPARE(files.requests()[0].filter, std::string("html osakilpailu|*.html;*.htm"));
    QVERIFY(!files.requests()[0].save);
}

// A press on a leg's header asks for its date, and the date becomes the header text.
void SeriesPanelTest::legDatesFromTheHeaders() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);

    // Before a series the table has no leg columns.
    pressCell(*w5, 9, 0);
    QVERIFY(dialogs.requests().empty());

    createInPanel(*w5, "8", "4");
    dialogs.answerInput("17.9.");
    // Column 11 is leg 3, because the legs begin in column 9. The prompt must give the leg number,
    // not the column.
    pressCell(*w5, 11, 0);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.requests()[0].caption, std::string("Osakilpailujen ajankohta"));
    QCOMPARE(dialogs.requests()[0].prompt, std::string("Anna osakilpailun 3. ajankohta?"));
    QCOMPARE(dialogs.requests()[0].defaultValue, std::string());
    QCOMPARE(cell(*w5, 11, 0), std::string("17.9."));

    // Any button asks; a cancelled question leaves the date.
    dialogs.cancelInput();
    pressCell(*w5, 11, 0, Qt::RightButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    // The second question offers the date already given, so a date can be corrected without typing
    // it all again.
    QCOMPARE(dialogs.requests()[1].defaultValue, std::string("17.9."));
    QCOMPARE(cell(*w5, 11, 0), std::string("17.9."));

    dialogs.answerInput("29.10.");
    // The last leg column of an 8-leg series. Column 17 next to it is the total, which is pressed
    // below and must ask nothing.
    pressCell(*w5, 16, 0);
    QCOMPARE(dialogs.requests().back().prompt, std::string("Anna osakilpailun 8. ajankohta?"));
    QCOMPARE(cell(*w5, 16, 0), std::string("29.10."));

    // "Nr", "Pelaaja", the total, "Sija" and data cells ask nothing.
    const std::size_t asked = dialogs.requests().size();
    // The last pair is a data cell below a leg header, so the row matters as well as the column.
    for (const auto& [col, row] : {std::pair{0, 0}, {1, 0}, {17, 0}, {21, 0}, {11, 1}})
        pressCell(*w5, col, row);
    QCOMPARE(dialogs.requests().size(), asked);
    QVERIFY(dialogs.unexpected().empty());
}

// Compares grabbed cells with the same text drawn directly by drawCellText, which shows both the
// background and the text the window has chosen.
void SeriesPanelTest::cellsAreDrawnByTheirContent() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    createInPanel(*w5, "8", "4");
    StringGrid& g = w5->series.sg5;
    // A header and two data rows, so that both the odd and the even row colour appear.
    g.setRowCount(3);
    g.setCell(1, 1, "Aho Antti");
    // A star in front marks a leg result that is not counted. It is drawn as a plain "7" on grey,
    // without the star.
    g.setCell(9, 1, "*7");
    g.setCell(10, 1, "7");
    g.setCell(9, 2, "5");
    // The cursor on a cell does not show.
    QTest::mouseClick(w5->sg5->viewport(), Qt::LeftButton, {}, w5->sg5->cellRect(10, 1).center());
    QCOMPARE(g.col(), 10);

    const QColor grey(204, 204, 204), odd(236, 244, 255), even(254, 254, 254),
        header(162, 179, 203);
    const QImage notCounted = shownCell(*w5, 9, 1);
    QCOMPARE(corner(notCounted), grey);
    QCOMPARE(notCounted, plainCell(*w5, notCounted.size(), grey, "7"));
    const QImage current = shownCell(*w5, 10, 1);
    // This cell has the cursor, yet it must match the plain drawing in the odd row colour to the
    // pixel. A focus frame or a selection colour would break the match.
    QCOMPARE(current, plainCell(*w5, current.size(), odd, "7"));
    QCOMPARE(corner(shownCell(*w5, 9, 2)), even);
    const QImage headerCell = shownCell(*w5, 17, 0);
    QCOMPARE(headerCell, plainCell(*w5, headerCell.size(), header, "4 Parasta"));
    // Column 0 shows the running number, whatever the cell holds.
    g.setCell(0, 2, "x");
    const QImage number = shownCell(*w5, 0, 2);
    QCOMPARE(number, plainCell(*w5, number.size(), even, "2."));
}

// Clicks cells of one row and types into each. A cell that takes no typing must keep its text, and
// the cursor must still be able to stand on it.
void SeriesPanelTest::onlyPlaceGroupAndNewRatingTakeTyping() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    createInPanel(*w5, "8", "4");
    StringGrid& g = w5->series.sg5;
    // The cells closed to typing are given text first, so that a lost or changed value would be
    // noticed.
    g.setCell(1, 1, "Aho Antti");
    g.setCell(9, 1, "12");
    g.setCell(17, 1, "12");
    g.setCell(4, 1, "1650");
    struct Case {
        int col;
        bool editable;
    };
    // Name, old rating, a leg, the total, "Uusi pelo", "Sija".
    const Case cases[] = {{1, false}, {4, false}, {9, false}, {17, false}, {18, true}, {21, true}};
    for (const Case& c : cases) {
        const std::string before(g.cell(c.col, 1));
        QTest::mouseClick(w5->sg5->viewport(), Qt::LeftButton, {},
                          w5->sg5->cellRect(c.col, 1).center());
        QCOMPARE(g.col(), c.col);
        QCOMPARE(w5->sg5->editingEnabled(), c.editable);
        // In an open cell the first key starts the editor; in a closed cell it must do nothing.
        QTest::keyClicks(w5->sg5, "3");
        // Only an open cell has an editor to send the rest to. The "." and Enter complete "3" to
        // "3.", while a closed cell goes straight to the comparison.
        if (w5->sg5->isEditing()) {
            QTest::keyClicks(w5->sg5->editor(), ".");
            QTest::keyClick(w5->sg5->editor(), Qt::Key_Return);
        }
        QCOMPARE(g.cell(c.col, 1), c.editable ? std::string("3.") : before);
    }
    // "Ryhmä" is hidden but editable where the cursor reaches it.
    QVERIFY(isEditableCell(w5->series, w5->series.seriesColGroup, 1));
    // The handler does two things: it returns whether the cursor may go to the cell, and it
    // switches typing on or off for that cell.
    QVERIFY(w5->sg5SelectCell(w5->series.seriesColGroup, 1));
    QVERIFY(w5->sg5->editingEnabled());
    // The header row never takes typing.
    QVERIFY(w5->sg5SelectCell(21, 0));
    QVERIFY(!w5->sg5->editingEnabled());
}

void SeriesPanelTest::rowsMoveByTheirFixedCell() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    createInPanel(*w5, "8", "4");
    StringGrid& g = w5->series.sg5;
    g.setRowCount(4);
    for (int r = 1; r <= 3; ++r)
        g.setCell(1, r, std::string(1, static_cast<char>('A' + r - 1)));
    // The rows were added behind the view, so it is refreshed before cellRect is asked where they
    // are.
    w5->sg5->refresh();
    QWidget* vp = w5->sg5->viewport();
    // Drags row 3 to row 1 by the number column. The row is taken out and put in at the target, so
    // A, B, C becomes C, A, B; a swap would give C, B, A.
    QTest::mousePress(vp, Qt::LeftButton, {}, w5->sg5->cellRect(0, 3).center());
    QTest::mouseMove(vp, w5->sg5->cellRect(0, 1).center());
    QTest::mouseRelease(vp, Qt::LeftButton, {}, w5->sg5->cellRect(0, 1).center());
    QCOMPARE(cell(*w5, 1, 1), std::string("C"));
    QCOMPARE(cell(*w5, 1, 2), std::string("A"));
    QCOMPARE(cell(*w5, 1, 3), std::string("B"));
}

void SeriesPanelTest::kindBoxPicksTheColumns() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    // Before a series a change of kind leaves the form's columns alone.
    QTest::keyClick(w5->ComboBox1, Qt::Key_Down);
    // With no series the columns are still those of the empty form, and the kind must not hide or
    // show any of them.
    for (int c = 0; c < kFormColumns; ++c)
        QCOMPARE(w5->series.sg5.colWidth(c), kFormWidths[c]);
    // Back to the first kind, so that the series below starts as a kKindLiiga one.
    QTest::keyClick(w5->ComboBox1, Qt::Key_Up);

    createInPanel(*w5, "8", "4");
    // A leg result without a total. If the change of kind counted totals, the total column would
    // no longer be empty.
    w5->series.sg5.setCell(9, 1, "5");
    w5->footer->setText("oma\r\n");
    QTest::keyClick(w5->ComboBox1, Qt::Key_Down);
    QCOMPARE(w5->series.kind, kKindKetju);
    std::vector<std::string> headers = {"Nr", "Pelaaja", "Seura"};
    // Eight legs without dates. In this kind the club takes the place of the old rating, and the
    // new rating is hidden.
    headers.resize(headers.size() + 8);
    for (const char* h : {"4 Parasta", "Sija"})
        headers.push_back(h);
    QCOMPARE(visibleHeaders(*w5), headers);
    QCOMPARE(w5->series.sg5.colWidth(w5->series.seriesColClub), 50);
    // Only the columns change: no totals, no footer.
    QCOMPARE(cell(*w5, w5->series.seriesColBest, 1), std::string());
    QCOMPARE(w5->footer->text(), std::string("oma\r\n"));

    QTest::keyClick(w5->ComboBox1, Qt::Key_Up);
    QCOMPARE(w5->series.kind, kKindLiiga);
    QCOMPARE(visibleHeaders(*w5).at(2), std::string("Vanha pelo"));
    // Width -1 hides a column, so going back hides the club and shows the new rating again.
    QCOMPARE(w5->series.sg5.colWidth(w5->series.seriesColClub), -1);
    QCOMPARE(w5->series.sg5.colWidth(w5->series.seriesColNewPelo), 60);
}

// The footer holds windows-1252 text with CR LF line ends, whether it is typed, pasted or set, and
// those bytes go to the saved page unchanged.
void SeriesPanelTest::footerKeepsWindows1252AndCrLf() {
    TempDataDir data;
    auto w1 = openMainWindow(data);
    auto w5 = openSeriesWindow(*w1);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    w5->footer->setFocus();
    // A no-break space stays one; a character without a windows-1252 byte is refused.
    typeText(w5->footer, QString::fromUtf8("a\u00A0b\u03A9"));
    QTest::keyClick(w5->footer, Qt::Key_Return);
    typeText(w5->footer, QString::fromUtf8("\u20AC c"));
    // A Cyrillic letter has no windows-1252 byte either, so pasting must refuse it just as typing
    // refuses the Greek one.
    QApplication::clipboard()->setText(QString::fromUtf8("\u0416"));
    w5->footer->paste();
    // The literal is cut after \xA0 because "b" is a hex digit and would be read as part of the
    // escape. Enter has become \r\n and the euro sign is byte 0x80.
    QCOMPARE(w5->footer->text(), std::string("a\xA0"
                                             "b\r\n\x80 c"));
    QApplication::clipboard()->setText(QString::fromUtf8(" \u00E4"));
    w5->footer->paste();
    QCOMPARE(w5->footer->text(), std::string("a\xA0"
                                             "b\r\n\x80 c \xE4"));

    createInPanel(*w5, "4", "3");
    // Set only after the series is made, because opening the create panel can write rules into the
    // footer.
    w5->footer->setText("a\xA0"
                        "b\r\nc\r\n");
    files.choose(data.file("sarja.html"));
    click(w5->XiButton3);
    const std::string page = data.read("sarja.html");
    // The footer stands between its two markers byte for byte: no second CR is added and the
    // no-break space is not turned into an entity or UTF-8.
    QVERIFY(page.find("<!--Footer-->\r\na\xA0"
                      "b\r\nc\r\n<!--Loppu-->\r\n") != std::string::npos);
    QVERIFY(dialogs.requests().empty());
}

QTEST_MAIN(SeriesPanelTest)
#include "tst_series_panel.moc"
