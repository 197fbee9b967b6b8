// Two real programs on one data folder: the second is told who holds the folder and either
// ends or opens read-only, where a save is refused and the register keeps its bytes; a lock
// whose program was killed is taken over by the next start without a question. The programs
// run on the offscreen platform, each driven by the test plugin ScriptDriverPlugin.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QByteArray kRegister = "A:Aino Esimerkki,QSK,1525\r\nA:Bertta Esimerkki,QSK,1600\r\n";

// A copy of the program beside a register of its own: a portable copy keeps its data there.
struct Folder {
    QTemporaryDir dir;
    // Under the program file's own name (on Windows with ".exe", which starting it needs).
    QString program = dir.filePath(QFileInfo(TK_PROGRAM).fileName());

    Folder() {
        QFile::copy(TK_PROGRAM, program);
        QFile reg(dir.filePath("pikapeli.dat"));
        reg.open(QIODevice::WriteOnly);
        reg.write(kRegister);
    }
    QByteArray read(const QString& name) const {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

struct Program {
    QProcess process;
    QByteArray log;

    Program(const Folder& folder, const QString& script) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Folders with their drive on Windows: the program runs in a folder of another drive, and
        // Qt takes "/work/..." there for a whole path, on whatever drive the program is.
        env.insert("QT_PLUGIN_PATH", QFileInfo(TK_DRIVER_PLUGINS).canonicalFilePath());
        if (env.contains("QT_QPA_FONTDIR")) // the test run's fonts under Wine
            env.insert("QT_QPA_FONTDIR",
                       QFileInfo(env.value("QT_QPA_FONTDIR")).canonicalFilePath());
        env.insert("QT_QPA_GENERIC_PLUGINS", "tkscriptdriver:" + script);
        env.insert("HOME", folder.dir.path());
        env.insert("XDG_DATA_HOME", folder.dir.filePath("share"));
        env.insert("XDG_CONFIG_HOME", folder.dir.filePath("config"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(folder.dir.path());
        process.start(folder.program, {});
    }
    ~Program() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // Waits until the driver reports a line starting with `what`; the line, or "" on timeout.
    QByteArray waitFor(const QByteArray& what) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            // A Windows program's stderr ends its lines in CR LF.
            for (const QByteArray& line : log.split('\n'))
                if (line.startsWith("scriptdriver: " + what))
                    return line.endsWith('\r') ? line.mid(14).chopped(1) : line.mid(14);
            if (process.state() == QProcess::NotRunning && !process.waitForReadyRead(0))
                break;
            process.waitForReadyRead(100);
            log += process.readAllStandardError();
        }
        log += process.readAllStandardError();
        return {};
    }
    QByteArray pid() const { return QByteArray::number(process.processId()); }
};

QByteArray lockPid(const Folder& f) {
    const QList<QByteArray> lines = f.read("tasokirjuri.lukko").split('\n');
    return lines.size() > 1 ? lines[1] : QByteArray();
}

} // namespace

class TwoPrograms : public QObject {
    Q_OBJECT
  private slots:
    void theSecondIsToldAndEndsOrOpensReadOnly();
};

void TwoPrograms::theSecondIsToldAndEndsOrOpensReadOnly() {
    Folder f;
    QVERIFY(f.dir.isValid());
    auto first = std::make_unique<Program>(f, "window");
    QCOMPARE(first->waitFor("window"), QByteArray("window: Tasokirjuri"));
    QCOMPARE(lockPid(f), first->pid());

    // The second one is told who holds the folder, and ends at "Lopeta".
    {
        Program second(f, "answer:No");
        const QByteArray told = second.waitFor("message");
        QVERIFY2(told.contains(QString::fromUtf8("käyttää jo toinen Tasokirjuri").toUtf8()),
                 second.log.constData());
        QVERIFY2(told.contains("prosessi " + first->pid() + ","), told.constData());
        QVERIFY(second.process.state() == QProcess::NotRunning ||
                second.process.waitForFinished(10000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
    }
    QCOMPARE(lockPid(f), first->pid());

    // Opened read-only: a player made passive, the close's "Tallennetaanko?" answered yes,
    // and the save refused with the reason; the register keeps its bytes.
    {
        Program second(f, "answer:Yes;window;click:XiButton4;trigger:lopeta1;answer:Yes;answer:OK");
        QVERIFY(!second.waitFor("message").isEmpty());
        QCOMPARE(second.waitFor("window"), QByteArray("window: Tasokirjuri (vain luku)"));
        QVERIFY(!second.waitFor("done").isEmpty());
        QVERIFY2(second.log.contains("Tallennetaanko?"), second.log.constData());
        QVERIFY2(
            second.log.contains(QString::fromUtf8("Rekisteri on avattu vain luettavaksi").toUtf8()),
            second.log.constData());
        QVERIFY(second.process.state() == QProcess::Running); // the close was stopped
    }
    QCOMPARE(f.read("pikapeli.dat"), kRegister);

    // The first one killed: its lock stays behind, and the next start takes it over.
    first->process.kill();
    QVERIFY(first->process.waitForFinished(10000));
    first.reset();
    QVERIFY(!lockPid(f).isEmpty());
    Program next(f, "window");
    QCOMPARE(next.waitFor("window"), QByteArray("window: Tasokirjuri"));
    QVERIFY2(!next.log.contains("scriptdriver: message"), next.log.constData());
    QCOMPARE(lockPid(f), next.pid());
}

QTEST_GUILESS_MAIN(TwoPrograms)
#include "tst_two_programs.moc"
