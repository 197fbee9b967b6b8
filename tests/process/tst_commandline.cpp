// The program file run as a user runs it: --version and --help without a display, a bad
// command line, and the smoke run that shows where the data folder ended up.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// The default status of -1 also stands for a crash or a timeout, so comparing it with an expected
// exit code of 0, 1 or 2 fails in those cases.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// `env` entries "NAME=value" replace the test's own; "NAME=" removes the variable.
Run run(const QString& program, const QStringList& args, const QStringList& env = {}) {
    // Starting from the test's own environment keeps variables such as PATH. The entries are
    // applied in order, so a later one for the same name wins.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : env) {
        // Only the first '=' splits an entry, so a value may hold more of them: "LANG=C" has eq =
        // 4 and gives "LANG" and "C".
        const qsizetype eq = entry.indexOf('=');
        const QString name = entry.left(eq);
        const QString value = entry.mid(eq + 1);
        if (value.isEmpty())
            e.remove(name);
        else
            e.insert(name, value);
    }
    QProcess p;
    p.setProcessEnvironment(e);
    p.start(program, args);
    Run r;
    // On a timeout the process is killed and waited for once more, so that it has ended before `p`
    // goes out of scope. The status stays -1.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        r.err = "did not end within 30 s";
        return r;
    }
    // An exit code means something only after a normal exit, so a crash is turned into -1.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The smoke run's line names the data folder that the program chose.
QString dataFolderOf(const Run& r) {
    // Everything after the marker is taken and its line end trimmed, so "data folder /tmp/x/\n"
    // gives "/tmp/x/". Output after that line would become part of the result, and a missing
    // marker gives an empty string.
    const QString marker = "data folder ";
    const qsizetype at = r.out.indexOf(marker);
    return at < 0 ? QString() : r.out.mid(at + marker.size()).trimmed();
}

// A copy of the program under another name in a folder of its own: a hard link where the
// file system allows, else a copy.
QString placeProgram(const QString& folder, const QString& name) {
    QDir().mkpath(folder);
    const QString target = folder + "/" + name;
    // A hard link is a full directory entry, so the program runs from `folder`. With a symbolic
    // link the system would report the original's path, and the rows with a register file beside
    // the program need the new one. Linking fails across file systems, hence the copy, which keeps
    // the execute permission.
    if (::link(TK_PROGRAM, QFile::encodeName(target).constData()) != 0)
        QFile::copy(TK_PROGRAM, target);
    return target;
}

// Qt's offscreen platform lets the runs that go on past --version and --help work on a machine
// without a display.
const QStringList kOffscreen = {"QT_QPA_PLATFORM=offscreen"};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void versionNeedsNoDisplay();
    void helpFollowsTheLocale_data();
    void helpFollowsTheLocale();
    void badCommandLineIsRefused_data();
    void badCommandLineIsRefused();
    void smokeRunUsesTheGivenFolder();
    void smokeRunNamesTheUserGuide();
    void dataFolderRule_data();
    void dataFolderRule();
    void uncreatableDataFolderIsReported();
    void startRemovesOnlyOldLeftoversOfKilledSaves();
};

void CommandLineTest::versionNeedsNoDisplay() {
    // With these variables removed a program that tried to open a window would fail. The empty
    // error output asserted below also rules out warnings from Qt.
    const Run r = run(TK_PROGRAM, {"--version"},
                      {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY=", "LC_ALL=", "LANG=C"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QString("Tasokirjuri 1.00\n"));
    QCOMPARE(r.err, QString());
}

void CommandLineTest::helpFollowsTheLocale_data() {
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<QString>("start");
    // LC_ALL outranks LC_MESSAGES, which outranks LANG, so the stronger variables are removed to
    // let LANG decide.
    QTest::newRow("Finnish") << QStringList{"LC_ALL=", "LC_MESSAGES=", "LANGUAGE=",
                                            "LANG=fi_FI.UTF-8"}
                             << QString("Käyttö: tasokirjuri [valinnat]\n");
    QTest::newRow("English") << QStringList{"LC_ALL=", "LC_MESSAGES=", "LANGUAGE=",
                                            "LANG=en_GB.UTF-8"}
                             << QString("Usage: tasokirjuri [options]\n");
    // LC_ALL=C must win over both LANG and LANGUAGE, which ask for Finnish here.
    QTest::newRow("C locale") << QStringList{"LC_ALL=C", "LANGUAGE=fi", "LANG=fi_FI.UTF-8"}
                              << QString("Usage: tasokirjuri [options]\n");
}

void CommandLineTest::helpFollowsTheLocale() {
    QFETCH(QStringList, env);
    QFETCH(QString, start);
    const Run r = run(TK_PROGRAM, {"--help"}, env + QStringList{"QT_QPA_PLATFORM=", "DISPLAY="});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.startsWith(start), qPrintable(r.out));
    // The option's name is the same in both languages, so this holds for every row.
    QVERIFY(r.out.contains("--data-dir"));
}

void CommandLineTest::badCommandLineIsRefused_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option: --bogus";
    QTest::newRow("a page name") << QStringList{"sivu.html"} << "Unknown option: sivu.html";
    QTest::newRow("folder missing") << QStringList{"--data-dir"} << "--data-dir needs a folder.";
}

void CommandLineTest::badCommandLineIsRefused() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // Should a bad argument be accepted, --smoke-test makes the program end by itself instead of
    // waiting for a user. It stands first because the "folder missing" row needs --data-dir as the
    // last word.
    const Run r =
        run(TK_PROGRAM, QStringList{"--smoke-test"} + args, kOffscreen + QStringList{"LC_ALL=C"});
    // Status 2 means a bad command line; a data folder that cannot be created gives 1.
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!r.out.contains("smoke test passed"));
}

void CommandLineTest::smokeRunUsesTheGivenFolder() {
    QTemporaryDir tmp;
    // Neither "club" nor "new" exists yet, so the program has to create the parent folder as well.
    const QString folder = tmp.path() + "/club/new";
    // Qt's own options still reach Qt beside the program's.
    const Run r = run(TK_PROGRAM, {"-platform", "offscreen", "--data-dir", folder, "--smoke-test"},
                      {"QT_QPA_PLATFORM="});
    QCOMPARE(r.status, 0);
    // The folder is given without a closing slash and reported with one.
    QCOMPARE(dataFolderOf(r), folder + "/");
    QVERIFY(QFileInfo(folder).isDir());
}

// The build tree's program finds the guide the build copied for it; a copy of the program
// in a folder of its own has none beside it.
void CommandLineTest::smokeRunNamesTheUserGuide() {
    QTemporaryDir tmp;
    const Run built =
        run(TK_PROGRAM, {"--data-dir", tmp.path() + "/a", "--smoke-test"}, kOffscreen);
    QCOMPARE(built.status, 0);
    const QString guide = QDir::cleanPath(QFileInfo(TK_PROGRAM).absolutePath() +
                                          "/../share/doc/tasokirjuri/kayttoohje.html");
    QVERIFY2(built.out.contains("user guide " + guide + "\n"), qPrintable(built.out));
    QVERIFY(QFileInfo(guide).isFile());
    const QString copy = placeProgram(tmp.path() + "/alone/bin", "tasokirjuri");
    const Run alone = run(copy, {"--data-dir", tmp.path() + "/b", "--smoke-test"}, kOffscreen);
    QCOMPARE(alone.status, 0);
    QVERIFY2(alone.out.contains("user guide not found\n"), qPrintable(alone.out));
    QCOMPARE(dataFolderOf(alone), tmp.path() + "/b/");
}

void CommandLineTest::dataFolderRule_data() {
    QTest::addColumn<QString>("registerBeside"); // a register file beside the program, or ""
    QTest::addColumn<bool>("xdgSet");
    QTest::addColumn<bool>("option");
    QTest::addColumn<QString>("expected"); // under the temporary folder
    QTest::newRow("per-user folder") << "" << true << false << "/xdg/tasokirjuri/";
    QTest::newRow("home default") << "" << false << false << "/home/.local/share/tasokirjuri/";
    QTest::newRow("portable pikapeli") << "pikapeli.dat" << true << false << "/stick/";
    QTest::newRow("portable muukilpailu") << "muukilpailu.dat" << true << false << "/stick/";
    // Both a register file beside the program and the option are present here, and the option must
    // win.
    QTest::newRow("option over portable") << "pikapeli.dat" << true << true << "/given/";
}

// The program copied under another name: the per-user folder is still "tasokirjuri".
void CommandLineTest::dataFolderRule() {
    QFETCH(QString, registerBeside);
    QFETCH(bool, xdgSet);
    QFETCH(bool, option);
    QFETCH(QString, expected);
    QTemporaryDir tmp;
    const QString base = tmp.path();
    const QString program = placeProgram(base + "/stick", "tk-kopio");
    if (!registerBeside.isEmpty()) {
        // An empty file will do, as only its presence matters. It is closed at the end of this
        // block, before the program starts.
        QFile f(base + "/stick/" + registerBeside);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QStringList args{"--smoke-test"};
    if (option)
        args << "--data-dir" << base + "/given";
    // HOME points into the temporary folder so that the "home default" row cannot touch the real
    // user's data.
    QStringList env = kOffscreen + QStringList{"HOME=" + base + "/home"};
    env << (xdgSet ? "XDG_DATA_HOME=" + base + "/xdg" : QString("XDG_DATA_HOME="));
    const Run r = run(program, args, env);
    QCOMPARE(r.status, 0);
    QCOMPARE(dataFolderOf(r), base + expected);
    QVERIFY(QFileInfo(base + expected).isDir());
}

void CommandLineTest::uncreatableDataFolderIsReported() {
    QTemporaryDir tmp;
    // A plain file in the place of a parent folder makes creation fail for root too, which a
    // read-only folder would not.
    QFile blocker(tmp.path() + "/file");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Run r = run(TK_PROGRAM, {"--data-dir", tmp.path() + "/file/sub", "--smoke-test"},
                      kOffscreen + QStringList{"LC_ALL=C"});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains("Cannot create the data folder: "), qPrintable(r.err));
    QVERIFY(r.err.contains(tmp.path() + "/file/sub/"));
}

// A save killed before its rename leaves ".tk-save-XXXXXX" beside the file. The next start
// removes such leftovers when they are over a minute old, in the data folder and its backups;
// a fresh one (a save that may still be running elsewhere) and every other name stay.
void CommandLineTest::startRemovesOnlyOldLeftoversOfKilledSaves() {
    QTemporaryDir tmp;
    const QString folder = tmp.path() + "/data";
    QVERIFY(QDir().mkpath(folder + "/varmuuskopiot"));
    const auto make = [](const QString& path, bool old) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("A:Aino Esimerkki,QSK,15");
        f.close();
        if (!old)
            return true;
        if (!f.open(QIODevice::ReadWrite))
            return false;
        return f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                             QFileDevice::FileModificationTime);
    };
    const QStringList gone = {".tk-save-a1B2c3", "varmuuskopiot/.tk-save-Zz9yY8"};
    const QStringList kept = {".tk-save-fresh1", ".tk-save-toolong1", ".tk-save-",
                              "oma.tk-save-abcdef", "pikapeli.dat"};
    for (const QString& name : gone)
        QVERIFY(make(folder + "/" + name, true));
    QVERIFY(make(folder + "/.tk-save-fresh1", false));
    for (const QString& name : kept.mid(1))
        QVERIFY(make(folder + "/" + name, true));
    const Run r = run(TK_PROGRAM, {"--data-dir", folder, "--smoke-test"}, kOffscreen);
    QCOMPARE(r.status, 0);
    for (const QString& name : gone)
        QVERIFY2(!QFileInfo::exists(folder + "/" + name), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(QFileInfo::exists(folder + "/" + name), qPrintable(name));
}

// The test itself needs no GUI application object, since the program under test runs in processes
// of its own.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
