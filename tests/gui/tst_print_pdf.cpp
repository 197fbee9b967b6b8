// Printing and PDF files of the results table and the series standings: the pages that come
// out are read back with poppler's tools and checked for their count, the table's text, the
// column titles on every page and the page numbers.
#include "common/FileIO.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/PrintDialogs.h"
#include "series/SeriesState.h"
#include "series/ui/SeriesExport.h"
#include "support/PdfReadBack.h"
#include "support/WindowFixture.h"
#include "tournament/ColumnMap.h"
#include "tournament/ui/ResultsExport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace tk;

namespace {

// Waits up to 60 seconds for the program. A timeout or nonzero exit only logs a warning; whatever
// reached standard output is still returned, so a failed tool shows up as text or a page count the
// tests don't accept.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the number from pdfinfo's "Pages:" line. When there is no such line, as after a failed
// run, -1 comes back, which satisfies neither the "at least 2" check of the results nor the
// "exactly 1" check of the series.
int pageCount(const std::string& pdf) {
    const QString info = run("pdfinfo", {QString::fromStdString(pdf)});
    const auto m = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The same number for -f and -l limits the text to one page, and the final "-" sends it to
// standard output for run() to collect. -layout keeps a table row's cells on one line in column
// order, which the row patterns below depend on.
QString pageText(const std::string& pdf, int page) {
    return run("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page),
                             QString::fromStdString(pdf), "-"});
}

// The first page as a picture under $TK_SHOTS, for a person to look at.
void shootFirstPage(const std::string& pdf, const QString& name) {
    // Without the variable nothing is drawn, so an ordinary test run leaves no pictures. With
    // -singlefile pdftoppm adds only ".png" to the name, no page number.
    const QByteArray dir = qgetenv("TK_SHOTS");
    if (!dir.isEmpty())
        run("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile",
                         QString::fromStdString(pdf), QString::fromLocal8Bit(dir) + "/" + name});
}

// A calculated table of `players` rows; the comparison column hidden as at start.
StringGrid resultsTable(int players) {
    const ColumnMap cols;
    // One row more than there are players: row 0 holds the titles and player r sits in row r.
    StringGrid sg2(kResultsColumns, players + 1, 1, 1);
    // Cell text is windows-1252, so "ä" is the single byte E4 here, while the text read back from
    // the PDF is UTF-8. Titles and widths are indexed by column and must stay in step with each
    // other and with kResultsColumns.
    const char* titles[] = {"Nr",        "Pelaaja", "Seura",    "Ryhm\xE4", "Pisteet", "Vanha pelo",
                            "Uusi pelo", "Muutos",  "Vertailu", "Sija",     ""};
    const int widths[] = {20, 110, 50, 40, 40, 60, 60, 45, 45, 35, -1};
    for (int c = 0; c < kResultsColumns; ++c) {
        sg2.setCell(c, 0, titles[c]);
        sg2.setColWidth(c, widths[c]);
    }
    // Replaces the width of 45 given in the loop; checkResultsPdf then expects the title
    // "Vertailu" on no page.
    sg2.setColWidth(cols.colComparison, -1);
    for (int r = 1; r <= players; ++r) {
        char name[32];
        // Three digits with leading zeros keep a name from being part of another one, so that
        // counting its occurrences is exact.
        std::snprintf(name, sizeof name, "Pelaaja %03d Esimerkki", r);
        sg2.setCell(cols.colPlayer, r, name);
        sg2.setCell(cols.colClub, r, "QSK");
        // Values follow from the row number, so a line can be foretold: with 80 players row 1 is
        // group A, 79.5 points, 1501, 1511, +10 and place "1.", while row 41 is the first of group
        // B.
        sg2.setCell(cols.colGroup, r, r <= players / 2 ? "A" : "B");
        sg2.setCell(cols.colPoints, r, std::to_string(players - r) + ".5");
        sg2.setCell(cols.colOldPelo, r, std::to_string(1500 + r));
        sg2.setCell(cols.colNewPelo, r, std::to_string(1510 + r));
        sg2.setCell(cols.colChange, r, "+10");
        sg2.setCell(cols.colPlace, r, std::to_string(r) + ".");
    }
    return sg2;
}

// Every page: the heading, the column titles, its own number of the whole; every player once.
void checkResultsPdf(const std::string& pdf, int players) {
    // The count is taken first because each page must name the total. Fewer than two pages would
    // leave the repeated titles untested, so callers need enough players to overflow one page.
    const int pages = pageCount(pdf);
    QVERIFY2(pages >= 2, qPrintable(QString("pages: %1").arg(pages)));
    QString all;
    for (int page = 1; page <= pages; ++page) {
        const QString text = pageText(pdf, page);
        QVERIFY2(text.contains("Syysturnaus"), qPrintable(text));
        QVERIFY(text.contains("15.01.2010"));
        // The titles must stand in this order with nothing but blanks between them; "Muutos" is
        // followed directly by "Sija" because the comparison column between them is hidden.
        QVERIFY(text.contains(QRegularExpression(
            QString::fromUtf8(R"(Nr\s+Pelaaja\s+Seura\s+Ryhmä\s+Pisteet\s+Vanha pelo\s+Uusi pelo)"
                              R"(\s+Muutos\s+Sija)"))));
        QVERIFY(!text.contains("Vertailu"));
        // For the first of three pages this looks for "Sivu 1 / 3", so both the running number and
        // the total are checked.
        QVERIFY2(text.contains(QString("Sivu %1 / %2").arg(page).arg(pages)), qPrintable(text));
        all += text;
    }
    for (int r = 1; r <= players; ++r) {
        // Pads as resultsTable does: 7 gives "Pelaaja 007 Esimerkki". A count of 0 would mean a
        // row lost at a page break, 2 a row printed on both sides of it.
        const QString name = QString("Pelaaja %1 Esimerkki").arg(r, 3, 10, QChar('0'));
        QCOMPARE(all.count(name), 1);
    }
    // One whole row, to show that cells stay in their own columns. The 79.5 is 80 - 1 with ".5"
    // added, so this pattern holds only for a table of 80 players.
    QVERIFY(all.contains(QRegularExpression(
        R"(Pelaaja 001 Esimerkki\s+QSK\s+A\s+79\.5\s+1501\s+1511\s+\+10\s+1\.)")));
}

} // namespace

class TestPrintPdf : public QObject {
    Q_OBJECT
  private slots:
    void resultsPdfHasEveryRowAndTitlesOnEveryPage();
    void resultsPrintedFromThePreview();
    void seriesPdfWithLegDatesTotalsAndMarks();
    void cancelledSaveWritesNothing();
};

void TestPrintPdf::resultsPdfHasEveryRowAndTitlesOnEveryPage() {
    TempDataDir data;
    const StringGrid sg2 = resultsTable(80);
    ScriptedFileDialogs files;
    // The answer has to be queued before saving, since saveResultsPdf asks for the file name while
    // it runs.
    files.choose(data.file("tulokset.pdf"));
    QVERIFY(saveResultsPdf(data.path(), sg2, {"Syysturnaus", "15.01.2010", "Pikapeli"}));
    // The proposed name joins the heading and the date, with the date's dots turned into
    // underscores.
    QCOMPARE(files.requests()[0].proposedName, std::string("Syysturnaus 15_01_2010.pdf"));
    QCOMPARE(files.requests()[0].filter, std::string("PDF-tiedosto|*.pdf"));
    QVERIFY(data.read("tulokset.pdf").starts_with("%PDF"));
    TK_READ_BACK_PDF(data.file("tulokset.pdf"));
    checkResultsPdf(data.file("tulokset.pdf"), 80);
    QVERIFY(pageText(data.file("tulokset.pdf"), 1).contains("Pikapeli"));
    shootFirstPage(data.file("tulokset.pdf"), "results_pdf_page1");
}

void TestPrintPdf::resultsPrintedFromThePreview() {
    TempDataDir data;
    const StringGrid sg2 = resultsTable(80);
    // Must exist before printResults is called, as it takes the print and directs it to this file.
    // The result then passes the same checks as a saved PDF.
    PrintToPdf printer(data.file("tuloste.pdf"));
    printResults(nullptr, sg2, {"Syysturnaus", "15.01.2010", "Pikapeli"});
    QCOMPARE(printer.prints(), 1);
    TK_READ_BACK_PDF(data.file("tuloste.pdf"));
    checkResultsPdf(data.file("tuloste.pdf"), 80);
    shootFirstPage(data.file("tuloste.pdf"), "results_print_page1");
}

void TestPrintPdf::seriesPdfWithLegDatesTotalsAndMarks() {
    TempDataDir data;
    SeriesState s;
    // Four legs, of which the best three count; the PDF's "Osakilpailuja 4, niistä 3 parasta
    // lasketaan" comes from these two fields.
    s.edit1Text = "4";
    s.edit2Text = "3";
    QCOMPARE(createSeries(s), CreateRefusal::None);
    s.title = "Kev\xE4\xE4n ketju";
    // A reference, so the cells set below go straight into the state that is saved.
    StringGrid& g = s.sg5;
    // The leg columns are those whose header press asks for a date; give each one.
    std::vector<int> legs;
    for (int c = 0; c < g.colCount(); ++c)
        if (isLegHeaderColumn(s, c))
            legs.push_back(c);
    // Also guards the loops below, which index four dates and four points per player by leg.
    QCOMPARE(legs.size(), std::size_t{4});
    const char* dates[] = {"15.01.2010", "15.02.2010", "15.03.2010", "15.04.2010"};
    for (std::size_t i = 0; i < legs.size(); ++i)
        g.setCell(legs[i], 0, dates[i]);
    g.setRowCount(3);
    // An asterisk marks the leg left out of the total: 12 + 11 + 12 = 35 without the 9, and 11 +
    // 12 + 10 = 33 without the 8. The totals are set by hand below, not calculated.
    const char* points[2][4] = {{"12", "*9", "11", "12"}, {"11", "12", "*8", "10"}};
    const char* names[] = {"Aino Esimerkki", "Bertta Esimerkki"};
    for (int r = 1; r <= 2; ++r) {
        g.setCell(s.seriesColPlayer, r, names[r - 1]);
        for (std::size_t i = 0; i < legs.size(); ++i)
            g.setCell(legs[i], r, points[r - 1][i]);
        g.setCell(s.seriesColBest, r, r == 1 ? "35" : "33");
        g.setCell(s.seriesColPlace, r, std::to_string(r) + ".");
    }
    ScriptedFileDialogs files;
    files.choose(data.file("sarja.pdf"));
    QVERIFY(saveSeriesPdf(data.path(), s));
    // The title was given in windows-1252, but the proposed file name is UTF-8: each E4 byte has
    // become C3 A4.
    QCOMPARE(files.requests()[0].proposedName, std::string("Kev\xC3\xA4\xC3\xA4n ketju.pdf"));
    const std::string pdf = data.file("sarja.pdf");
    TK_READ_BACK_PDF(pdf);
    QCOMPARE(pageCount(pdf), 1);
    const QString text = pageText(pdf, 1);
    QVERIFY2(text.contains(QString::fromUtf8("Kevään ketju")), qPrintable(text));
    QVERIFY(text.contains(QString::fromUtf8("Osakilpailuja 4, niistä 3 parasta lasketaan")));
    QVERIFY(text.contains(
        QRegularExpression(R"(15\.01\.2010\s+15\.02\.2010\s+15\.03\.2010\s+15\.04\.2010)")));
    // On paper the left-out leg is in parentheses: the cell "*9" is printed as "(9)".
    QVERIFY2(
        text.contains(QRegularExpression(R"(Aino Esimerkki\s+12\s+\(9\)\s+11\s+12\s+35\s+1\.)")),
        qPrintable(text));
    QVERIFY(
        text.contains(QRegularExpression(R"(Bertta Esimerkki\s+11\s+12\s+\(8\)\s+10\s+33\s+2\.)")));
    QVERIFY(text.contains("Sivu 1 / 1"));
    shootFirstPage(pdf, "series_pdf_page1");

    // The same table as a spreadsheet file keeps the marks as the table holds them.
    files.choose(data.file("sarja.csv"));
    QVERIFY(exportSeriesCsv(data.path(), s));
    const std::string csv = data.read("sarja.csv");
    // The line breaks at both ends make this a match of a whole line. The empty fields are columns
    // this test leaves unfilled, and "*9" keeps its asterisk, unlike in the PDF.
    QVERIFY(csv.find("\r\n1;Aino Esimerkki;;12;*9;11;12;35;;1.\r\n") != std::string::npos);
}

void TestPrintPdf::cancelledSaveWritesNothing() {
    TempDataDir data;
    ScriptedFileDialogs files;
    files.cancel();
    // With heading and date empty, the third text alone makes the proposed name.
    QVERIFY(!saveResultsPdf(data.path(), resultsTable(3), {"", "", "Pikapeli"}));
    QCOMPARE(files.requests()[0].proposedName, std::string("Pikapeli.pdf"));
    QVERIFY(QDir(QString::fromStdString(data.path())).entryList(QDir::Files).isEmpty());
}

// The test class is declared in this source file, so its moc output has to be included here after
// it.
QTEST_MAIN(TestPrintPdf)
#include "tst_print_pdf.moc"
