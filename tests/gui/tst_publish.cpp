// "Tiedosto" > "Julkaise...": pages added, the site built into a folder and rebuilt with only
// its changes, then sent through the upload interface (a stand-in host here): the first
// host's key asked about, a changed one refused, a wrong password said, the password kept
// in the keyring when asked and never in the settings.
#include "app/Unit1.h"
#include "common/FileIO.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessDlgs.h"
#include "series/SeriesPage.h"
#include "series/SeriesState.h"
#include "site/ContentHash.h"
#include "site/ui/PublishDialog.h"
#include "site/ui/PublishUi.h"
#include "support/FakeSiteUpload.h"
#include "support/WindowFixture.h"
#include "widgets/MenuKeys.h"
#include "widgets/PathText.h"
#include "widgets/QtText.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

using namespace tk;
using test::FakeHost;
using test::FakeSiteUpload;
using test::MemorySecrets;

namespace {

std::string sitePage(const std::string& name) {
    return std::string(TK_FIXTURES) + "/site/" + name;
}

// The site's folders are named in windows-1252, which the temporary folder's own removal
// cannot read back; this removes them at the end of a test.
struct SiteFolderGone {
    std::string path;
    ~SiteFolderGone() {
        std::error_code ec;
        std::filesystem::remove_all(std::u8string(path.begin(), path.end()), ec);
    }
};

// The first of the texts, for a failure message; "" when there is none.
const char* firstOf(const std::vector<std::string>& texts) {
    return texts.empty() ? "" : texts.front().c_str();
}

// A league page whose players have names a file system may not take as they are.
std::string leagueOf(const std::vector<std::string>& names) {
    SeriesState s;
    s.edit1Text = "4";
    s.edit2Text = "3";
    createSeries(s);
    s.title = "Liiga";
    s.sg5.setRowCount(static_cast<int>(names.size()) + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        s.sg5.setCell(s.seriesColPlayer, r, names[i]);
        s.sg5.setCell(s.seriesColPlace, r, std::to_string(r) + ".");
        s.sg5.setCell(9, r, std::to_string(12 - r));
        s.sg5.setCell(10, r, std::to_string(10 - r));
    }
    return writeSeriesPage(s, "../pelot/");
}

// The dialog as the window would make it, with the stand-ins.
struct Publishing {
    FakeHost host;
    MemorySecrets secrets;
    std::unique_ptr<PublishDialog> dialog;

    std::string prefix;

    explicit Publishing(const std::string& startPrefix = "../pelot/") : prefix(startPrefix) {
        PublishDialog::Parts parts;
        parts.linkPrefix = [this] { return prefix; };
        parts.setLinkPrefix = [this](const std::string& p) { prefix = p; };
        parts.historyLog = [] { return std::string(); };
        parts.makeUpload = [this] { return std::make_unique<FakeSiteUpload>(host); };
        parts.secrets = &secrets;
        dialog = std::make_unique<PublishDialog>(parts);
        dialog->show();
    }
};

void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void fillHost(PublishDialog& d, const QString& folder) {
    typeInto(d.sivustoKansio, folder);
    typeInto(d.palvelin, "kerho.example");
    typeInto(d.kayttaja, "kerho");
    typeInto(d.etakansio, "public_html");
}

void addPages(PublishDialog& d, const std::vector<std::string>& paths) {
    ScriptedFileDialogs files;
    for (const auto& p : paths) {
        files.choose(p);
        QTest::mouseClick(d.lisaaSivuja, Qt::LeftButton);
    }
}

} // namespace

class TestPublish : public QObject {
    Q_OBJECT
  private slots:
    void fileMenuOpensTheDialog();
    void buildsTheSiteAndRebuildsOnlyWhatChanged();
    void firstHostIsAskedAboutAndThePasswordGoesToTheKeyring();
    void declinedHostKeySendsNothing();
    void changedHostKeyIsRefused();
    void wrongPasswordIsSaid();
    void hostFailureIsSaid();
    void linkStateTellsWhetherSeriesLinksReachThePages();
    void hostGetsTheSameNamesFromEveryComputer();
};

void TestPublish::fileMenuOpensTheDialog() {
    TempDataDir data;
    auto w = openMainWindow(data);
    QAction* action = w->findChild<QAction*>("Julkaise1");
    QVERIFY(action);
    QCOMPARE(fromQ(withoutUnderline(action->text())), std::string("Julkaise\x85"));
    QMenu* file = w->findChild<QMenu*>("Tiedosto1");
    QVERIFY(file->actions().contains(action));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<PublishDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        seen = true;
        saveShot(d, "publish_dialog");
        QTest::mouseClick(d->kaytaPelaajasivuja, Qt::LeftButton);
        QTest::mouseClick(d->sulje, Qt::LeftButton);
    });
    QMenuBar* bar = w->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    QTRY_VERIFY(file->isVisible());
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(action).center());
    QTRY_VERIFY(seen);
    // The window's link prefix now leads the series page's links to the site's player pages.
    QCOMPARE(w->findChild<QLineEdit*>("pelopolku")->text(), QString("../pelot/"));
}

void TestPublish::buildsTheSiteAndRebuildsOnlyWhatChanged() {
    TempDataDir data;
    const std::string site = data.file("sivusto");
    SiteFolderGone gone{site};
    const std::string syys = data.file("syys.html");
    data.write("syys.html", readFileWhole(sitePage("syys.html")));
    Publishing p;
    PublishDialog& d = *p.dialog;
    addPages(d, {syys, sitePage("loka.html")});
    QCOMPARE(d.sivustoSivut->count(), 2);
    typeInto(d.sivustoKansio, QString::fromStdString(site));
    QTest::mouseClick(d.rakenna, Qt::LeftButton);
    QVERIFY(fileExists(site + "/index.html"));
    QVERIFY(fileExists(site + "/pelot/M\xE4ki+Pekka/index.html"));
    QCOMPARE(readFileWhole(site + "/sivut/syys.html"), readFileWhole(syys));
    QCOMPARE(fromQ(d.tulos->text()),
             std::string("Sivusto rakennettiin: 7 tiedostoa kirjoitettiin, 0 oli ennallaan, 0 "
                         "poistettiin."));
    QTest::mouseClick(d.rakenna, Qt::LeftButton);
    QCOMPARE(fromQ(d.tulos->text()),
             std::string("Sivusto rakennettiin: 0 tiedostoa kirjoitettiin, 7 oli ennallaan, 0 "
                         "poistettiin."));
    // Removing a page from the site takes its copy and the player only it had away.
    d.sivustoSivut->setCurrentRow(0);
    QTest::mouseClick(d.poistaSivu, Qt::LeftButton);
    QCOMPARE(d.sivustoSivut->count(), 1);
    QTest::mouseClick(d.rakenna, Qt::LeftButton);
    QVERIFY(!fileExists(site + "/sivut/syys.html"));
    QVERIFY(!pathExists(site + "/pelot/Virtanen+&+Matti"));
    saveShot(&d, "publish_built");
    // The pages and the folder are there the next time.
    p.dialog->accept();
    Publishing again;
    QCOMPARE(again.dialog->sivustoSivut->count(), 1);
    QCOMPARE(again.dialog->sivustoKansio->text(), QString::fromStdString(site));
}

void TestPublish::firstHostIsAskedAboutAndThePasswordGoesToTheKeyring() {
    TempDataDir data;
    SiteFolderGone gone{data.file("sivusto")};
    Publishing p;
    PublishDialog& d = *p.dialog;
    addPages(d, {sitePage("syys.html")});
    fillHost(d, QString::fromStdString(data.file("sivusto")));
    d.portti->setValue(2222);
    typeInto(d.salasana, "salasana");
    d.muistaSalasana->setChecked(true);
    ScriptedDialogs dialogs;
    dialogs.answer(mrYes);
    QTest::mouseClick(d.laheta, Qt::LeftButton);
    QTRY_VERIFY(!p.host.held.empty());
    std::uint64_t bytes = 0;
    for (const auto& [path, entry] : p.host.held)
        bytes += entry.size;
    QCOMPARE(p.host.held.size(), std::size_t(5)); // the index, the copy and three players
    QCOMPARE(fromQ(d.tulos->text()), "L\xE4hetettiin 5 tiedostoa (" +
                                         std::to_string((bytes + 1023) / 1024) +
                                         " kt), poistettiin 0.");
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    const std::string& question = dialogs.requests()[0].text;
    QVERIFY2(question.find("SHA256:testisormenjalki") != std::string::npos, question.c_str());
    QVERIFY(question.find("Luotetaanko palvelimeen?") != std::string::npos);
    QCOMPARE(p.host.calls, (std::vector<std::string>{"connect kerho.example:2222 kerho", "trust",
                                                     "login salasana", "upload", "disconnect"}));
    QCOMPARE(p.host.lastTarget.remoteFolder, std::string("public_html"));
    QCOMPARE(p.secrets.kept.at("sftp://kerho@kerho.example:2222"), std::string("salasana"));
    QVERIFY(d.salasana->text().isEmpty());
    // The settings keep the host, never the password.
    d.accept();
    QFile settings(data.settingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray ini = settings.readAll();
    QVERIFY(ini.contains("kerho.example"));
    QVERIFY(!ini.contains("salasana"));

    // Next time the keyring's password is used, and an unchanged site sends nothing.
    Publishing again;
    again.host.keyState = HostKeyState::Known;
    again.host.held = p.host.held;
    again.secrets.kept = p.secrets.kept;
    QTest::mouseClick(again.dialog->laheta, Qt::LeftButton);
    QTRY_COMPARE(fromQ(again.dialog->tulos->text()),
                 std::string("Palvelimella oli jo sivuston uusin versio; mit\xE4\xE4n ei "
                             "l\xE4hetetty."));
    QCOMPARE(again.host.calls[1], std::string("login salasana"));
}

void TestPublish::declinedHostKeySendsNothing() {
    TempDataDir data;
    SiteFolderGone gone{data.file("sivusto")};
    Publishing p;
    addPages(*p.dialog, {sitePage("syys.html")});
    fillHost(*p.dialog, QString::fromStdString(data.file("sivusto")));
    typeInto(p.dialog->salasana, "salasana");
    ScriptedDialogs dialogs;
    dialogs.answer(mrNo);
    QTest::mouseClick(p.dialog->laheta, Qt::LeftButton);
    QCOMPARE(p.host.calls, (std::vector<std::string>{"connect kerho.example:22 kerho"}));
    QCOMPARE(fromQ(p.dialog->tulos->text()),
             std::string("L\xE4hetys j\xE4i tekem\xE4tt\xE4: palvelimen avainta ei "
                         "hyv\xE4ksytty."));
}

void TestPublish::changedHostKeyIsRefused() {
    TempDataDir data;
    SiteFolderGone gone{data.file("sivusto")};
    Publishing p;
    p.host.keyState = HostKeyState::Changed;
    addPages(*p.dialog, {sitePage("syys.html")});
    fillHost(*p.dialog, QString::fromStdString(data.file("sivusto")));
    typeInto(p.dialog->salasana, "salasana");
    ScriptedDialogs dialogs;
    dialogs.answer(mrOk);
    QTest::mouseClick(p.dialog->laheta, Qt::LeftButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.requests()[0].dlgType, 1);
    QVERIFY(dialogs.requests()[0].text.find("avain on muuttunut!") != std::string::npos);
    // No password went to a host that may not be the club's.
    QCOMPARE(p.host.calls, (std::vector<std::string>{"connect kerho.example:22 kerho"}));
}

void TestPublish::wrongPasswordIsSaid() {
    TempDataDir data;
    SiteFolderGone gone{data.file("sivusto")};
    Publishing p;
    p.host.keyState = HostKeyState::Known;
    addPages(*p.dialog, {sitePage("syys.html")});
    fillHost(*p.dialog, QString::fromStdString(data.file("sivusto")));
    typeInto(p.dialog->salasana, "arvaus");
    p.dialog->muistaSalasana->setChecked(true);
    ScriptedDialogs dialogs;
    dialogs.answer(mrOk);
    QTest::mouseClick(p.dialog->laheta, Qt::LeftButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.requests()[0].text, std::string("V\xE4\xE4r\xE4 salasana."));
    QCOMPARE(fromQ(p.dialog->tulos->text()), std::string("L\xE4hetys ep\xE4onnistui."));
    QVERIFY(p.secrets.kept.empty()); // a password that did not work is not kept
    QCOMPARE(p.host.calls.back(), std::string("disconnect"));
}

void TestPublish::hostFailureIsSaid() {
    TempDataDir data;
    SiteFolderGone gone{data.file("sivusto")};
    Publishing p;
    p.host.keyState = HostKeyState::Known;
    p.host.uploadFails = UploadError(UploadFault::NoRoom, "Palvelimella ei ole tilaa.");
    addPages(*p.dialog, {sitePage("syys.html")});
    fillHost(*p.dialog, QString::fromStdString(data.file("sivusto")));
    typeInto(p.dialog->salasana, "salasana");
    ScriptedDialogs dialogs;
    dialogs.answer(mrOk);
    QTest::mouseClick(p.dialog->laheta, Qt::LeftButton);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.requests()[0].text, std::string("Palvelimella ei ole tilaa."));
    QCOMPARE(dialogs.requests()[0].dlgType, 1);
}

void TestPublish::linkStateTellsWhetherSeriesLinksReachThePages() {
    TempDataDir data;
    Publishing script("../pelot/pelo.php?nimi=");
    QVERIFY(fromQ(script.dialog->linkkiTila->text()).find("eiv\xE4t osu") != std::string::npos);
    saveShot(script.dialog.get(), "publish_script_links");
    QVERIFY(script.dialog->kaytaPelaajasivuja->isVisible());
    // The choice points the series links at the site's own player pages.
    QTest::mouseClick(script.dialog->kaytaPelaajasivuja, Qt::LeftButton);
    QCOMPARE(script.prefix, std::string("../pelot/"));
    QVERIFY(fromQ(script.dialog->linkkiTila->text()).find("osuvat") != std::string::npos);
    QVERIFY(!script.dialog->kaytaPelaajasivuja->isVisible());
    Publishing sitePages("../pelot/");
    QVERIFY(fromQ(sitePages.dialog->linkkiTila->text()).find("osuvat") != std::string::npos);
}

// A site folder chosen with "ä" in its name and players with letters, "&", "%", "+", blanks, a
// quote and a question mark: the folder is built where the director chose, and the host gets
// every file under the page's own windows-1252 names, on Windows as on Linux.
void TestPublish::hostGetsTheSameNamesFromEveryComputer() {
    TempDataDir data;
    const QString chosen = QString::fromStdString(data.file("")) + QString::fromUtf8("Jyväskylä");
    const std::string site = pathBytes(chosen);
    SiteFolderGone gone{site};
    data.write("liiga.html", leagueOf({"M\xE4ki Pekka", "\xC5str\xF6m \xC5ke", "Virtanen & Matti",
                                       "100% Shakki", "Aho+Nurmi", "Hyv\xE4 \"Paavo\" #1?"}));
    Publishing p;
    PublishDialog& d = *p.dialog;
    addPages(d, {data.file("liiga.html")});
    fillHost(d, "kansio");
    d.sivustoKansio->setText(chosen); // as the folder dialog puts it; no key types "ä"
    typeInto(d.salasana, "salasana");
    p.host.keyState = HostKeyState::Known;
    // No message may come: a failed build or upload would say so in one.
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    QTest::mouseClick(d.rakenna, Qt::LeftButton);
    QVERIFY2(dialogs.unexpected().empty(), firstOf(dialogs.unexpected()));
    QCOMPARE(fromQ(d.tulos->text()),
             std::string("Sivusto rakennettiin: 8 tiedostoa kirjoitettiin, 0 oli ennallaan, 0 "
                         "poistettiin."));
    const SiteManifest built = readSiteFolderManifest(site);
    QCOMPARE(built.size(), std::size_t(8));
    QTest::mouseClick(d.laheta, Qt::LeftButton);
    QTRY_VERIFY(!p.host.files.empty() || !dialogs.unexpected().empty());
    QVERIFY2(dialogs.unexpected().empty(), firstOf(dialogs.unexpected()));
    std::vector<std::string> names;
    for (const auto& [name, bytes] : p.host.files) {
        names.push_back(name);
        QVERIFY2(built.contains(name), name.c_str());
        QCOMPARE(contentHash(bytes), built.at(name).hash);
    }
    QCOMPARE(names, (std::vector<std::string>{
                        "index.html",
                        "pelot/100%+Shakki/index.html",
                        "pelot/Aho+Nurmi/index.html",
                        "pelot/Hyv\xE4+\"Paavo\"+#1?/index.html",
                        "pelot/M\xE4ki+Pekka/index.html",
                        "pelot/Virtanen+&+Matti/index.html",
                        "pelot/\xC5str\xF6m+\xC5ke/index.html",
                        "sivut/liiga.html",
                    }));
}

QTEST_MAIN(TestPublish)
#include "tst_publish.moc"
