// The settings file: where it lies, the contact address, the folders the file dialogs
// remember per kind of file, and the recent pages.
#include "dialogs/FileDialogs.h"
#include "dialogs/ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tk;

// Drives the settings functions through the state they share: one settings file path and one
// documents folder, both global to the program. Qt Test calls init before each test function and
// data row and cleanup after it, so a test starts with overrides into dir_ and no saved settings.
// Dialog tests queue answers in a ScriptedFileDialogs object, call runFileDialog, then check the
// start folders it recorded and what rememberedFolder gives. The remaining tests read the contact
// address from hand-written INI text and store lists of recent pages and read them back.
class TestProgramSettings : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup() {
        setSettingsFilePath({});
        setDocumentsFolder({});
    }

    void fileLiesUnderTheConfigFolderWhateverTheProgramIsCalled();
    void contactAddress_data();
    void contactAddress();
    void dialogsStartWhereTheLastOneOfTheirKindEnded();
    void aVanishedFolderIsNotAStartFolder();
    void userFilesFolderIsMadeInDocuments();
    void recentPagesRoundTrip();

  private:
    void writeSettings(const QByteArray& ini);
    // Where the dialogs of every kind start before one is remembered.
    std::string userFiles() const { return dir_.path().toStdString() + "/Dokumentit/Tasokirjuri/"; }
    // One folder serves the whole run, so whatever a test leaves in it is still there for the next
    // unless init removes it.
    QTemporaryDir dir_;
};

void TestProgramSettings::init() {
    // Without this, folders and pages remembered by an earlier test would be found again by tests
    // that expect none.
    QFile::remove(dir_.filePath("t.conf"));
    setSettingsFilePath(dir_.filePath("t.conf"));
    // Removed and not made again: userFilesFolderIsMadeInDocuments needs it missing at the start.
    QDir(dir_.filePath("Dokumentit")).removeRecursively();
    setDocumentsFolder(dir_.filePath("Dokumentit"));
}

// Writes wherever settingsFilePath() points, so init must have run first. The file is closed as f
// goes out of scope, so the bytes are on disk before the caller reads a setting.
void TestProgramSettings::writeSettings(const QByteArray& ini) {
    QFile f(settingsFilePath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(ini);
}

void TestProgramSettings::fileLiesUnderTheConfigFolderWhateverTheProgramIsCalled() {
    // Drops the override made by init, so that the path is worked out from the environment.
    setSettingsFilePath({});
#ifdef Q_OS_WIN
    // The user's own local application data, as Windows programs keep their settings.
    const QString local = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    QVERIFY(!local.isEmpty());
    QCOMPARE(settingsFilePath(), local + "/tasokirjuri/tasokirjuri.conf");
    return;
#endif
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    QCOMPARE(settingsFilePath(), dir_.path() + "/tasokirjuri/tasokirjuri.conf");
    // A variable that was unset comes back empty, which the XDG rules treat the same as unset.
    qputenv("XDG_CONFIG_HOME", saved);
}

void TestProgramSettings::contactAddress_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QByteArray>("contact"); // windows-1252
    QTest::newRow("no file") << QByteArray() << QByteArray();
    QTest::newRow("set") << QByteArray("[Versio]\nEmail=kerho@shakki.example\n")
                         << QByteArray("kerho@shakki.example");
    // Both the quotes and the blanks inside them must go.
    QTest::newRow("spaces") << QByteArray("[Versio]\nEmail=\"  a@b.c \"\n") << QByteArray("a@b.c");
    QTest::newRow("blank") << QByteArray("[Versio]\nEmail=\n") << QByteArray();
    // The file holds UTF-8, the program's texts are windows-1252: the two bytes C3 A4 must come
    // back as the single byte E4.
    QTest::newRow("Finnish letters")
        << QByteArray("[Versio]\nEmail=P\xC3\xA4ivi <p@k.fi>\n") << QByteArray("P\xE4ivi <p@k.fi>");
}

void TestProgramSettings::contactAddress() {
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, contact);
    // The "no file" row writes nothing, so the file init deleted stays missing; "blank" covers a
    // file whose value is empty.
    if (!ini.isEmpty())
        writeSettings(ini);
    // The qualifier is needed: inside the class the plain name means this test function.
    QCOMPARE(QByteArray::fromStdString(tk::contactAddress()), contact);
}

// Each kind keeps its own folder; a cancelled dialog changes nothing.
void TestProgramSettings::dialogsStartWhereTheLastOneOfTheirKindEnded() {
    QTemporaryDir work;
    // The folder must really exist, or the second page dialog would not start in it.
    QVERIFY(QDir(work.path()).mkpath("syksy"));
    const std::string syksy = work.path().toStdString() + "/syksy/";
    ScriptedFileDialogs files;
    // Answers are used up in the order queued: page, page cancelled, series, plain.
    files.choose(syksy + "1.html").cancel().choose("/elsewhere/s.html").choose(syksy + "2.html");

    FileDialogRequest page;
    page.rememberAs = kPageFolder;
    page.startFolder = "/default/";
    FileDialogRequest series = page;
    series.rememberAs = kSeriesFolder;
    FileDialogRequest plain = page;
    plain.rememberAs.clear();

    QCOMPARE(runFileDialog(page), std::optional<std::string>(syksy + "1.html"));
    QCOMPARE(runFileDialog(page), std::optional<std::string>());
    QCOMPARE(runFileDialog(series), std::optional<std::string>("/elsewhere/s.html"));
    QCOMPARE(runFileDialog(plain), std::optional<std::string>(syksy + "2.html"));

    const auto& seen = files.requests();
    // Nothing is remembered yet, and a request that names a kind then starts in the user files
    // folder, not in its own "/default/".
    QCOMPARE(seen[0].startFolder, userFiles());
    QCOMPARE(seen[1].startFolder, syksy);
    QCOMPARE(seen[2].startFolder, userFiles());              // the page's folder is not the series'
    QCOMPARE(seen[3].startFolder, std::string("/default/")); // remembers nothing
    // Still the folder of 1.html: neither the cancelled dialog nor the series dialog touched it.
    QCOMPARE(rememberedFolder(kPageFolder), syksy);
    QCOMPARE(rememberedFolder(kSeriesFolder), std::string("/elsewhere/"));
    QCOMPARE(rememberedFolder(kLegFolder), std::string());
}

void TestProgramSettings::aVanishedFolderIsNotAStartFolder() {
    // The folder is remembered but never created, so the dialog has to pass over it.
    rememberFolder(kLegFolder, dir_.path().toStdString() + "/gone/");
    ScriptedFileDialogs files;
    files.cancel();
    FileDialogRequest leg;
    leg.rememberAs = kLegFolder;
    leg.startFolder = "/default/";
    QVERIFY(!runFileDialog(leg));
    QCOMPARE(files.requests().front().startFolder, userFiles());
}

// Every kind of the director's files starts in Tasokirjuri under the documents folder, made
// when missing, never in the data folder the caller names; each kind then keeps its own.
void TestProgramSettings::userFilesFolderIsMadeInDocuments() {
    QVERIFY(!QFileInfo::exists(QString::fromStdString(userFiles())));
    const char* kinds[] = {kPageFolder, kSeriesFolder,  kLegFolder,   kCsvFolder,
                           kPdfFolder,  kPictureFolder, kImportFolder};
    QTemporaryDir elsewhere;
    ScriptedFileDialogs files;
    for (const char* kind : kinds) {
        FileDialogRequest request;
        request.rememberAs = kind;
        request.startFolder = "/data/folder/";
        // Each answer lies outside the user files folder, so if two kinds shared one memory, the
        // next kind would start in elsewhere and the comparison below would fail.
        files.choose(elsewhere.path().toStdString() + "/" + kind + ".x");
        QVERIFY(runFileDialog(request));
        QCOMPARE(files.requests().back().startFolder, userFiles());
    }
    QVERIFY(QFileInfo(QString::fromStdString(userFiles())).isDir());
    QCOMPARE(rememberedFolder(kCsvFolder), elsewhere.path().toStdString() + "/");

    // A documents folder where no folder can be made: the documents folder is not there
    // either, so the home folder.
    QFile blocker(dir_.filePath("tiedosto"));
    // An ordinary file under that name stops any folder from being made beneath it, even for a
    // root user, whom permission bits would not stop.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setDocumentsFolder(dir_.filePath("tiedosto"));
    QCOMPARE(userFilesFolder(), QDir::homePath().toStdString() + "/");
}

void TestProgramSettings::recentPagesRoundTrip() {
    QCOMPARE(recentPages(), std::vector<std::string>());
    const std::vector<std::string> one{"/home/anna/kev\xC3\xA4t.html"}; // file-system bytes
    storeRecentPages(one);
    QCOMPARE(recentPages(), one);
    // Comma, blank and equals sign are the characters an INI file could take for a list or a key.
    const std::vector<std::string> three{"/a, b.html", "/c=d.html", "/e.html"};
    // Storing replaces the list: the page stored before must not show up among these three.
    storeRecentPages(three);
    QCOMPARE(recentPages(), three);
    // An empty list must come back empty, not as a list of one empty path.
    storeRecentPages({});
    QCOMPARE(recentPages(), std::vector<std::string>());
}

QTEST_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
