// Hostile files through the real windows, for each reader the windows offer: a sheet or page
// of one 300 MB field, a long line, NUL bytes, bytes windows-1252 leaves undefined, a FIFO and
// a sparse file of 3 GB. For each: no crash, the event loop never held still over 100 ms, a
// message, and the window as it was.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "series/ui/Unit5.h"
#include "support/SeriesWindow.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace tk;

namespace {

// The files, made once in a folder of their own: the big ones are costly to write.
class HostileFiles {
  public:
    HostileFiles() {
        dir_.setAutoRemove(true);
        const std::string chunk(1 << 20, 'x');
        writeRepeated("field300", "", chunk, 300);
        writeRepeated("longline",
                      "A:Aino Esimerkki,QSK,1500\r\n<TD><P ALIGN=LEFT>Pelaaja</P></TD>\r\n",
                      std::string(1 << 20, 'y'), 8);
        writeRepeated("nul", "", std::string(1 << 20, '\0'), 30);
        std::string undefined;
        const char bytes[] = {'\x81', '\x8D', '\x8F', '\x90', '\x9D', '<', '>', '\0', 'P', ' '};
        for (int i = 0; i < 200000; ++i) {
            undefined += bytes[(i * 7 + i / 13) % sizeof bytes];
            if (i % 150 == 149)
                undefined += "\r\n";
        }
        writeRepeated("undefined", undefined, "", 0);
        ::mkfifo(path("fifo").c_str(), 0600);
        const int fd = ::open(path("sparse").c_str(), O_CREAT | O_WRONLY, 0600);
        if (fd >= 0) {
            if (::ftruncate(fd, off_t{3} << 30) != 0)
                std::perror("ftruncate");
            ::close(fd);
        }
    }
    std::string path(const std::string& name) const {
        return dir_.path().toStdString() + "/" + name;
    }

  private:
    void writeRepeated(const std::string& name, const std::string& head, const std::string& chunk,
                       int times) {
        std::FILE* f = std::fopen(path(name).c_str(), "wb");
        if (!f)
            return;
        std::fwrite(head.data(), 1, head.size(), f);
        for (int i = 0; i < times; ++i)
            std::fwrite(chunk.data(), 1, chunk.size(), f);
        std::fclose(f);
    }

    QTemporaryDir dir_;
};

HostileFiles& hostile() {
    static HostileFiles files;
    return files;
}

// What the windows show, to compare before and after.
std::string snapshotOf(const TForm1& w, const TForm5* w5) {
    std::string s;
    for (const StringGrid* g : {&w.state().sg1Data, &w.state().sg3Data, &w.state().sg2Data}) {
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->colCount(); ++c)
                s += std::string(g->cell(c, r)) + "|";
        s += "\n";
    }
    s += w.otsikko->text().toStdString() + "|" + w.paivays->text().toStdString() + "|" +
         std::to_string(w.Pelityyppi->currentIndex()) + "\n";
    if (w5) {
        const StringGrid& g = w5->series.sg5;
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.colCount(); ++c)
                s += std::string(g.cell(c, r)) + "|";
        s += w5->series.title + "|" + std::to_string(w5->series.legPages.size());
    }
    return s;
}

// The longest time the event loop went without running a 5 ms timer while `act` ran; every
// modal dialog that shows meanwhile (the import preview) is counted and closed.
struct Run {
    qint64 longestStallMs = 0;
    int modalDialogs = 0;
};

Run watch(const std::function<void()>& act) {
    Run run;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        run.longestStallMs = std::max(run.longestStallMs, now - last);
        last = now;
        if (QWidget* modal = QApplication::activeModalWidget();
            modal && modal->objectName() == "PlayerImportDialog") {
            ++run.modalDialogs;
            QTimer::singleShot(0, modal, [modal] { modal->close(); });
        }
    });
    tick.start(5);
    act();
    const qint64 end = clock.elapsed();
    run.longestStallMs = std::max(run.longestStallMs, end - last);
    return run;
}

} // namespace

class HostileFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void eachReaderRefusesEachFile_data();
    void eachReaderRefusesEachFile();

  private:
    void refuses(const QString& reader, const QString& file, bool lastTry, qint64& stall);
};

void HostileFilesTest::initTestCase() {
    hostile();
}

void HostileFilesTest::eachReaderRefusesEachFile_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("file");
    for (const char* reader : {"csv", "page", "register", "leg", "series"})
        for (const char* file : {"field300", "longline", "nul", "undefined", "fifo", "sparse"})
            QTest::addRow("%s %s", reader, file) << QString(reader) << QString(file);
}

// A machine busy with other work can hold any event loop for a moment; a read on the
// window's own thread holds it every time, for as long as the read takes. So a stall over the
// bound is tried once more, with a fresh window, before it counts.
void HostileFilesTest::eachReaderRefusesEachFile() {
    QFETCH(QString, reader);
    QFETCH(QString, file);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        qint64 stall = 0;
        refuses(reader, file, attempt == 2, stall);
        if (QTest::currentTestFailed() || stall <= 100)
            return;
        qWarning("the window stood still %lld ms; once more", static_cast<long long>(stall));
    }
}

void HostileFilesTest::refuses(const QString& reader, const QString& file, bool lastTry,
                               qint64& stall) {
    const std::string path = hostile().path(file.toStdString());
    TempDataDir data;
    data.write("pikapeli.dat", "A:Aino Esimerkki,QSK,1500\r\nP:Bertta Esimerkki,ABC,1600\r\n");
    data.write("muukilpailu.dat", "A:Cecilia Esimerkki,QSK,1400\r\n");
    auto w = openMainWindow(data);
    std::unique_ptr<TForm5> w5;
    if (reader == "leg" || reader == "series") {
        w5 = openSeriesWindow(*w);
        ScriptedDialogs quiet(ScriptedDialogs::OnUnexpected::Record);
        createInPanel(*w5, "8", "4");
    }
    const std::string before = snapshotOf(*w, w5.get());
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    Run run;
    if (reader == "csv") {
        files.choose(path);
        auto* import = w->findChild<QAction*>("TuoPelaajia1");
        QVERIFY(import);
        run = watch([&] { import->trigger(); });
    } else if (reader == "page") {
        files.choose(path);
        run = watch([&] { QTest::mouseClick(w->XiButton9, Qt::LeftButton); });
    } else if (reader == "register") {
        // The other game type's register, read when the type is switched to it.
        ::unlink(data.file("muukilpailu.dat").c_str());
        if (file == "fifo")
            ::mkfifo(data.file("muukilpailu.dat").c_str(), 0600);
        else
            QCOMPARE(::symlink(path.c_str(), data.file("muukilpailu.dat").c_str()), 0);
        run = watch([&] { w->Pelityyppi->setCurrentIndex(2); });
    } else if (reader == "leg") {
        dialogs.answerInput("1");
        files.choose(path);
        run = watch([&] { QTest::mouseClick(w5->XiButton4, Qt::LeftButton); });
    } else {
        files.choose(path);
        run = watch([&] { QTest::mouseClick(w5->XiButton2, Qt::LeftButton); });
    }
    stall = run.longestStallMs;
    QVERIFY2(!lastTry || run.longestStallMs <= 100,
             qPrintable(QString("the window stood still %1 ms").arg(run.longestStallMs)));
    std::size_t messages = static_cast<std::size_t>(run.modalDialogs);
    for (const DialogRequest& r : dialogs.requests())
        messages += r.kind == DialogRequestKind::Message ? 1 : 0;
    QVERIFY2(messages >= 1, "no message");
    // The register reader leaves the type it could not take the register of: the lists and
    // the table are as they were, and saving them is refused.
    if (reader == "register") {
        const auto gridsOf = [](const std::string& snapshot) {
            std::size_t at = 0;
            for (int line = 0; line < 3; ++line)
                at = snapshot.find('\n', at) + 1;
            return snapshot.substr(0, at);
        };
        QCOMPARE(gridsOf(snapshotOf(*w, w5.get())), gridsOf(before));
    } else {
        QCOMPARE(snapshotOf(*w, w5.get()), before);
    }
}

QTEST_MAIN(HostileFilesTest)
#include "tst_hostile_files.moc"
