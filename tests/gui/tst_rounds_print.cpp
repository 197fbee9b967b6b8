// The papers of "Kierrokset", printed through the preview's seam and saved as PDF, read back
// with pdftotext: the empty crosstable for the wall, the pairings of one round and of all
// rounds, the filled crosstable with its totals, tie-breaks and places.
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/PrintDialogs.h"
#include "support/PdfReadBack.h"
#include "support/RoundsEvening.h"

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>

using namespace tk;
using tk::rounds::Evening;

namespace {

// Runs pdftotext and takes its text from standard output, which the last argument "-" asks for;
// -layout keeps the cells of a table row on one line. A failure is only warned about: the caller
// then gets empty or partial text, and its own checks on the words fail.
QString pdfText(const std::string& path) {
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qWarning("pdftotext failed: %s", p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Does nothing unless TK_SHOTS names a folder. With -singlefile the picture gets no page number in
// its name. The exit code is not looked at, so a test does not fail for want of a picture.
void shootFirstPage(const std::string& pdf, const QString& name) {
    const QByteArray dir = qgetenv("TK_SHOTS");
    if (dir.isEmpty())
        return;
    QProcess p;
    p.start("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", "-singlefile",
                         QString::fromStdString(pdf), QString::fromLocal8Bit(dir) + "/" + name});
    p.waitForFinished(60000);
}

// The text must equal the menu entry exactly. qFatal ends the program, so no null action reaches
// the caller's trigger().
QAction* paperAction(QMenu* menu, const char* text) {
    for (QAction* a : menu->actions())
        if (a->text() == QString::fromUtf8(text))
            return a;
    qFatal("no paper %s", text);
}

// Spaces of the layout squeezed to one, so that a row reads as a line of words.
QString squeezed(const QString& text) {
    // Works on a copy, as replace() changes the string it is called on. Line ends are left alone,
    // because the test of the empty crosstable looks for them after the names.
    return QString(text).replace(QRegularExpression("[ \t]+"), " ");
}

} // namespace

class RoundsPrintTest : public QObject {
    Q_OBJECT
  private slots:
    void theEmptyCrosstableHasNamesAndNoResults();
    void thePairingsOfTheCursorsRound();
    void allPairingsWithByes();
    void theFilledCrosstableAsPdf();
};

void RoundsPrintTest::theEmptyCrosstableHasNamesAndNoResults() {
    Evening e;
    e.typeAt(e.rw->kierrokset, 2, 2, "1"); // a result the empty paper does not show
    const std::string pdf = e.data.file("tyhja.pdf");
    {
        // The printer has to be in place before the action is triggered, and its block ends before
        // the file is read.
        PrintToPdf printer(pdf);
        paperAction(e.rw->tulostaMenu, "Tyhjä ristitaulukko")->trigger();
        QCOMPARE(printer.prints(), 1);
    }
    TK_READ_BACK_PDF(pdf);
    const QString text = squeezed(pdfText(pdf));
    QVERIFY2(text.contains("Ristitaulukko täytettäväksi"), qPrintable(text));
    QVERIFY(text.contains("4 pelaajaa, yksinkertainen kierroskilpailu, 3 kierrosta"));
    QVERIFY2(text.contains("Nr Pelaaja 1 2 3 4 Pisteet Sija"), qPrintable(text));
    for (const char* name :
         {"1. Aapo Esimerkki", "2. Bertta Esimerkki", "3. Cecilia Malli", "4. Daniel Malli"})
        QVERIFY2(QRegularExpression(QString("%1\\s*\\n").arg(name)).match(text).hasMatch(),
                 name); // nothing written after a name
    QVERIFY(!text.contains("2.5"));
    shootFirstPage(pdf, "paper-empty-crosstable");
}

void RoundsPrintTest::thePairingsOfTheCursorsRound() {
    Evening e;
    // Row 4 is the heading of round 2, so row 5 is its first board. The typed 0 is white's score,
    // and the cursor stays in the round that is to be printed.
    e.typeAt(e.rw->kierrokset, 2, 5, "0"); // round 2, board 1: 4-3 0-1
    const std::string pdf = e.data.file("kierros.pdf");
    {
        PrintToPdf printer(pdf);
        paperAction(e.rw->tulostaMenu, "Kierroksen parit")->trigger();
    }
    TK_READ_BACK_PDF(pdf);
    const QString text = squeezed(pdfText(pdf));
    QVERIFY2(text.contains("2. kierroksen parit"), qPrintable(text));
    QVERIFY(text.contains("1 4. Daniel Malli 0-1 3. Cecilia Malli"));
    // This game has no result yet, so the two names follow each other with nothing between them.
    QVERIFY(text.contains("2 1. Aapo Esimerkki 2. Bertta Esimerkki"));
    QVERIFY(!text.contains("1. kierros"));
    QVERIFY(!text.contains("3. kierros"));
    shootFirstPage(pdf, "paper-round-pairings");
}

void RoundsPrintTest::allPairingsWithByes() {
    TempDataDir data;
    data.write("pikapeli.dat",
               pageui::registerFile({"Aapo Esimerkki,ABC,1800", "Bertta Esimerkki,QSK,1700",
                                     "Cecilia Malli,,1600"}));
    auto w = openMainWindow(data);
    for (int row = 1; row <= 3; ++row)
        doubleClickListRow(w->sg1, row);
    QTest::mouseClick(w->XiButton12, Qt::LeftButton);
    const std::string pdf = data.file("parit.pdf");
    {
        PrintToPdf printer(pdf);
        paperAction(w->roundsWindow()->tulostaMenu, "Kaikkien kierrosten parit")->trigger();
    }
    TK_READ_BACK_PDF(pdf);
    const QString text = squeezed(pdfText(pdf));
    QVERIFY2(text.contains("Kaikkien kierrosten parit"), qPrintable(text));
    // Three players play by the table of four: number 4 is the bye.
    QVERIFY(text.contains("1. kierros"));
    // Round 1 of the table of four is 1-4 and 2-3. Without number 4 Aapo sits out, and 2-3, there
    // the second board, is printed as board 1. In round 3, which is 2-4 and 3-1, Bertta sits out
    // and 3-1 moves up the same way.
    QVERIFY(text.contains("1 2. Bertta Esimerkki 3. Cecilia Malli"));
    QVERIFY(text.contains("Vapaa: 1. Aapo Esimerkki"));
    QVERIFY(text.contains("3. kierros"));
    QVERIFY(text.contains("1 3. Cecilia Malli 1. Aapo Esimerkki"));
    QVERIFY(text.contains("Vapaa: 2. Bertta Esimerkki"));
}

void RoundsPrintTest::theFilledCrosstableAsPdf() {
    Evening e;
    e.enterAll();
    const std::string pdf = e.data.file("risti.pdf");
    {
        ScriptedFileDialogs files;
        // The file name is queued before the action is triggered, since the action asks for it
        // while it runs.
        files.choose(pdf);
        paperAction(e.rw->pdfMenu, "Ristitaulukko tuloksineen")->trigger();
    }
    QVERIFY(fileExists(pdf));
    TK_READ_BACK_PDF(pdf);
    const QString text = squeezed(pdfText(pdf));
    QVERIFY2(text.contains("Pisteet Keskin. Voitot SB Koya Suoritus Sija"), qPrintable(text));
    // Aapo drew with Bertta (2 points) and beat Cecilia (1.5) and Daniel (0): 2.5 points and 2
    // wins. SB is ½·2 + 1·1.5 + 1·0 = 2.5. Koya counts only games against those with at least half
    // the points, Bertta and Cecilia: ½ + 1 = 1.5. Nobody shares his points, and the direct
    // encounter stands at 0.
    QVERIFY(text.contains("1. Aapo Esimerkki ½ 1 1 2.5 0 2 2.5 1.5 1873 1."));
    QVERIFY(text.contains("4. Daniel Malli 0 0 0 0 0 0 0 0 900 4."));
    shootFirstPage(pdf, "paper-filled-crosstable");
}

QTEST_MAIN(RoundsPrintTest)
#include "tst_rounds_print.moc"
