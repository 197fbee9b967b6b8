// The memory a spreadsheet import takes through "Tuo pelaajia…": under three times the file's
// size, from the file chosen to the preview shown, for a federation-sized sheet of short rows
// and for a long file of rows at the longest names and clubs any reader takes. The import's
// own growth is measured, not the process's: the peak is set back to the resident memory just
// before the import, and the peak while the preview shows is compared with that.
#include "app/Unit1.h"
#include "common/FileIO.h"
#include "common/TextLimits.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "register/ui/PlayerImportDialog.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

using namespace tk;

namespace {

// A field of /proc/self/status in kilobytes, or -1.
long statusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::atol(line.c_str() + key.size() + 1);
    return -1;
}

// Sets the peak resident memory back to what is resident now; false where the system
// cannot.
bool resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

// A sheet of `bytes` or a little more, written a row at a time so that making it leaves
// nothing behind in this process's memory.
void writeSheet(const std::string& path, std::size_t bytes,
                const std::function<std::string(std::size_t)>& row) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    QVERIFY(f);
    std::size_t written = 0;
    for (std::size_t i = 0; written < bytes; ++i) {
        const std::string line = row(i);
        std::fwrite(line.data(), 1, line.size(), f);
        written += line.size();
    }
    std::fclose(f);
}

struct Growth {
    long fileKb = 0;
    long peakKb = -1; // the import's growth at its peak, up to the preview shown
    int previewRows = 0;
};

// Imports the sheet through the window's menu; the preview is measured and cancelled.
Growth importGrowth(TForm1& w, const std::string& path) {
    Growth g;
    g.fileKb = static_cast<long>(fileSizeOf(path) / 1024);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    files.choose(path);
    auto* import = w.findChild<QAction*>("TuoPelaajia1");
    if (!import)
        return g;
    long baseKb = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<PlayerImportDialog*>(QApplication::activeModalWidget());
        if (!preview || g.peakKb >= 0)
            return;
        g.peakKb = statusKilobytes("VmHWM") - baseKb;
        g.previewRows = preview->findChild<QTableView*>("importTable")->model()->rowCount();
        QTimer::singleShot(0, preview, [preview] { preview->reject(); });
    });
    poll.start(20);
    if (!resetPeak())
        return g;
    baseKb = statusKilobytes("VmRSS");
    import->trigger();
    return g;
}

} // namespace

class ImportMemoryTest : public QObject {
    Q_OBJECT
  private slots:
    void importStaysUnderThreeTimesTheFile_data();
    void importStaysUnderThreeTimesTheFile();
};

void ImportMemoryTest::importStaysUnderThreeTimesTheFile_data() {
    QTest::addColumn<QString>("layout");
    QTest::addRow("18 MB of short rows") << "short";
    QTest::addRow("64 MB of the longest names and clubs") << "longest";
}

void ImportMemoryTest::importStaysUnderThreeTimesTheFile() {
    QFETCH(QString, layout);
    if (!resetPeak() || statusKilobytes("VmHWM") < 0)
        QSKIP("the system cannot set back the peak memory of a process (/proc/self/clear_refs)");
    TempDataDir data;
    data.write("pikapeli.dat", "A:Aino Esimerkki,QSK,1500\r\n");
    const std::string sheet = data.file("lista.csv");
    int rows = 0;
    if (layout == "short") {
        // A federation's list: every row a new player of the preview.
        writeSheet(sheet, 18u << 20, [&](std::size_t i) {
            ++rows;
            return i == 0 ? std::string("Nimi;Seura;Pelo\r\n")
                          : "Pelaaja Nimi" + std::to_string(1000000 + i) + ";Kerho " +
                                std::to_string(i % 300) + ";" + std::to_string(1000 + i % 2500) +
                                "\r\n";
        });
    } else {
        // Names and clubs at the longest a reader takes: each row is refused for its name, and
        // the preview keeps its texts.
        writeSheet(sheet, 64u << 20, [&](std::size_t i) {
            ++rows;
            if (i == 0)
                return std::string("Nimi;Seura;Pelo\r\n");
            std::string name = "N" + std::to_string(100000000 + i);
            name.resize(kLongestName, 'a');
            return name + ";" + std::string(kLongestClub, 'K') + ";1500\r\n";
        });
    }
    auto w = openMainWindow(data);
    const Growth g = importGrowth(*w, sheet);
    QVERIFY2(g.peakKb >= 0, "the preview was not shown");
    QCOMPARE(g.previewRows, rows - 1);
    qInfo("file %ld KB, import's peak growth %ld KB (%.2f times the file)", g.fileKb, g.peakKb,
          static_cast<double>(g.peakKb) / static_cast<double>(g.fileKb));
    QVERIFY2(g.peakKb < 3 * g.fileKb,
             qPrintable(
                 QString("the import took %1 KB for a file of %2 KB").arg(g.peakKb).arg(g.fileKb)));
}

QTEST_MAIN(ImportMemoryTest)
#include "tst_import_memory.moc"
