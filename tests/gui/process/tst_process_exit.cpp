// The program as a process: with the series window shown, closing the main window ends the
// process with status 0 within a few seconds, however the main window is closed. The real
// executable runs on the offscreen platform, driven by the test plugin CloseDriverPlugin.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class ProcessExit : public QObject {
    Q_OBJECT
  private slots:
    void endsWithTheMainWindow_data();
    void endsWithTheMainWindow();
};

void ProcessExit::endsWithTheMainWindow_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "closebox";
    QTest::newRow("Lopeta") << "lopeta";
}

void ProcessExit::endsWithTheMainWindow() {
    QFETCH(QString, how);
    // A copy of the program beside a register of its own: a portable copy keeps its data in
    // its own folder, and a saved register means that closing asks nothing.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath(QFileInfo(TK_PROGRAM).fileName()); // ".exe" on Windows
    QVERIFY(QFile::copy(TK_PROGRAM, program));
    QFile reg(dir.filePath("pikapeli.dat"));
    QVERIFY(reg.open(QIODevice::WriteOnly));
    reg.write("A:Aino Esimerkki,QSK,1525\r\n");
    reg.close();

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Folders with their drive on Windows: the program runs in a folder of another drive, and
    // Qt takes "/work/..." there for a whole path, on whatever drive the program is.
    env.insert("QT_PLUGIN_PATH", QFileInfo(TK_DRIVER_PLUGINS).canonicalFilePath());
    if (env.contains("QT_QPA_FONTDIR")) // the test run's fonts under Wine
        env.insert("QT_QPA_FONTDIR", QFileInfo(env.value("QT_QPA_FONTDIR")).canonicalFilePath());
    env.insert("QT_QPA_GENERIC_PLUGINS", "tkclosedriver:" + how);
    env.insert("HOME", dir.path());
    env.insert("XDG_DATA_HOME", dir.filePath("share"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir.path());
    process.start(program, {});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));

    QByteArray log;
    QElapsedTimer clock;
    clock.start();
    while (!log.contains("main window closed") && process.state() == QProcess::Running &&
           clock.elapsed() < 60000) {
        process.waitForReadyRead(200);
        log += process.readAllStandardError();
    }
    QVERIFY2(log.contains("series window shown"), log.constData());
    QVERIFY2(log.contains("main window closed"), log.constData());

    const bool ended = process.state() != QProcess::Running || process.waitForFinished(5000);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    log += process.readAllStandardError();
    QVERIFY2(ended, ("still running 5 s after the main window closed\n" + log).constData());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(ProcessExit)
#include "tst_process_exit.moc"
