/*
 * Runs the dialog that builds the club's site and sends it to the host. The widgets hold the
 * working state: they are filled from the settings file when the dialog opens, and written back
 * when pages are added or removed, after a build and when the dialog ends. A build reads the
 * listed pages and the history log from disk each time, so the list itself carries nothing but
 * paths. Sending always builds first, then finds the secret, connects, settles the host key, and
 * only after that logs in and uploads. The window's link prefix is read and changed through the
 * callbacks in p_.
 */
#include "site/ui/PublishDialog.h"

#include "common/Errors.h"
#include "common/FileIO.h"
#include "dialogs/BackgroundWork.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/ProgramSettings.h"
#include "site/SiteBuild.h"
#include "site/SiteFolder.h"
#include "site/SiteLayout.h"
#include "widgets/PathText.h"
#include "widgets/QtText.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tk {

namespace {

// These strings are the names under which the values sit in the ini file, with the part before the
// slash as the section. Renaming one makes loadSettings miss what earlier runs stored and fall
// back to an empty value, or to 22 for the port.
constexpr const char* kPagesKey = "Sivusto/sivut";
constexpr const char* kFolderKey = "Sivusto/kansio";
constexpr const char* kTitleKey = "Sivusto/otsikko";
constexpr const char* kHostKey = "Lahetys/palvelin";
constexpr const char* kPortKey = "Lahetys/portti";
constexpr const char* kUserKey = "Lahetys/kayttaja";
constexpr const char* kRemoteKey = "Lahetys/kansio";
constexpr const char* kKeyFileKey = "Lahetys/avain";

// Opens the ini file anew for each load or store. QSettings cannot be copied, so the object has to
// be returned straight from the expression; its destructor writes pending changes out, which is
// why storeSettings needs no explicit sync.
QSettings settings() {
    return QSettings(settingsFilePath(), QSettings::IniFormat);
}

// Cuts after the last slash: "/kerho/kevat.html" gives "kevat.html", and a path without a slash
// comes back whole. Only '/' counts as a separator, so the path must already use forward slashes.
std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Push buttons inside a QDialog are auto-default unless told otherwise, and Enter in a text field
// would then press one of them. Turning that off keeps Enter from starting a build or an upload by
// accident.
QPushButton* button(const char* name, const char* text, QWidget* parent) {
    auto* b = new QPushButton(toQ(text), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* edit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

} // namespace

// The order matters: loadSettings writes into widgets that buildControls creates, and
// showLinkState needs the label and the button to exist. The base class takes parts.window before
// p_ takes over the rest of parts.
PublishDialog::PublishDialog(Parts parts) : QDialog(parts.window), p_(std::move(parts)) {
    setObjectName("PublishDialog");
    setWindowTitle(toQ("Julkaise kerhon sivusto"));
    buildControls();
    loadSettings();
    showLinkState();
}

// Creates the widgets group by group, then connects them at the end, when every widget a handler
// touches exists. Qt's parent ownership frees them with the dialog, so the raw pointers in the
// class are never deleted by hand.
void PublishDialog::buildControls() {
    auto* layout = new QVBoxLayout(this);

    auto* pages = new QGroupBox(toQ("Sivuston sivut"), this);
    auto* pagesLayout = new QHBoxLayout(pages);
    sivustoSivut = new QListWidget(pages);
    sivustoSivut->setObjectName("sivustoSivut");
    sivustoSivut->setSelectionMode(QAbstractItemView::ExtendedSelection);
    sivustoSivut->setMinimumHeight(110);
    auto* pageButtons = new QVBoxLayout;
    lisaaSivuja = button("lisaaSivuja", "Lis\xE4\xE4 sivuja\x85", pages);
    poistaSivu = button("poistaSivu", "Poista sivulta", pages);
    pageButtons->addWidget(lisaaSivuja);
    pageButtons->addWidget(poistaSivu);
    pageButtons->addStretch();
    // The stretch factor of 1 gives extra width to the list, while the button column keeps its
    // natural size.
    pagesLayout->addWidget(sivustoSivut, 1);
    pagesLayout->addLayout(pageButtons);
    layout->addWidget(pages);

    auto* site = new QGroupBox(toQ("Sivusto"), this);
    auto* siteForm = new QFormLayout(site);
    sivustoKansio = edit("sivustoKansio", site);
    valitseKansio = button("valitseKansio", "Valitse\x85", site);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(sivustoKansio, 1);
    folderRow->addWidget(valitseKansio);
    siteForm->addRow(toQ("Kansio:"), folderRow);
    sivustoOtsikko = edit("sivustoOtsikko", site);
    sivustoOtsikko->setPlaceholderText(toQ(kDefaultSiteTitle));
    guardCp1252(sivustoOtsikko);
    siteForm->addRow(toQ("Otsikko:"), sivustoOtsikko);
    linkkiTila = new QLabel(site);
    linkkiTila->setObjectName("linkkiTila");
    linkkiTila->setWordWrap(true);
    siteForm->addRow(toQ("Pelaajalinkit:"), linkkiTila);
    kaytaPelaajasivuja = button("kaytaPelaajasivuja", "K\xE4yt\xE4 sivuston pelaajasivuja", site);
    siteForm->addRow(QString(), kaytaPelaajasivuja);
    rakenna = button("rakenna", "Rakenna sivusto", site);
    siteForm->addRow(QString(), rakenna);
    layout->addWidget(site);

    auto* host = new QGroupBox(toQ("L\xE4hetys palvelimelle (SFTP)"), this);
    auto* hostForm = new QFormLayout(host);
    palvelin = edit("palvelin", host);
    portti = new QSpinBox(host);
    portti->setObjectName("portti");
    // A QSpinBox stops at 99 by default, so without this range a stored port such as 2222 would be
    // cut to 99 when the settings are loaded.
    portti->setRange(1, 65535);
    portti->setValue(22);
    auto* hostRow = new QHBoxLayout;
    hostRow->addWidget(palvelin, 1);
    hostRow->addWidget(new QLabel(toQ("Portti:"), host));
    hostRow->addWidget(portti);
    hostForm->addRow(toQ("Palvelin:"), hostRow);
    kayttaja = edit("kayttaja", host);
    hostForm->addRow(toQ("K\xE4ytt\xE4j\xE4:"), kayttaja);
    etakansio = edit("etakansio", host);
    etakansio->setPlaceholderText(toQ("esim. public_html (tyhj\xE4: kotikansio)"));
    hostForm->addRow(toQ("Kansio palvelimella:"), etakansio);
    avaintiedosto = edit("avaintiedosto", host);
    avaintiedosto->setPlaceholderText(toQ("tyhj\xE4: kirjaudutaan salasanalla"));
    hostForm->addRow(toQ("Avaintiedosto:"), avaintiedosto);
    salasana = edit("salasana", host);
    // Masks the typed characters on screen only; text() still returns the plain password for
    // secretFor.
    salasana->setEchoMode(QLineEdit::Password);
    salasana->setPlaceholderText(toQ("salasana tai avaimen tunnuslause"));
    hostForm->addRow(toQ("Salasana:"), salasana);
    muistaSalasana = new QCheckBox(toQ("Muista salasana ty\xF6p\xF6yd\xE4n avainnipussa"), host);
    muistaSalasana->setObjectName("muistaSalasana");
    hostForm->addRow(QString(), muistaSalasana);
    laheta = button("laheta", "Rakenna ja l\xE4het\xE4", host);
    hostForm->addRow(QString(), laheta);
    layout->addWidget(host);

    tulos = new QLabel(this);
    tulos->setObjectName("tulos");
    tulos->setWordWrap(true);
    tulos->setMinimumHeight(36);
    layout->addWidget(tulos);
    sulje = button("sulje", "Sulje", this);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(sulje);
    layout->addLayout(closeRow);
    // Must come after the layouts are filled, since sizeHint() takes the height from their
    // contents.
    resize(560, sizeHint().height());

    connect(lisaaSivuja, &QPushButton::clicked, this,
            [this] { guarded([this] { lisaaSivujaClick(); }); });
    connect(poistaSivu, &QPushButton::clicked, this, [this] { poistaSivuClick(); });
    connect(valitseKansio, &QPushButton::clicked, this, [this] {
        // A cancelled folder dialog returns an empty string, and the folder already entered must
        // survive that.
        const QString chosen =
            QFileDialog::getExistingDirectory(this, toQ("Sivuston kansio"), sivustoKansio->text());
        if (!chosen.isEmpty())
            sivustoKansio->setText(chosen);
    });
    connect(kaytaPelaajasivuja, &QPushButton::clicked, this, [this] {
        // The callback is optional, and calling an empty std::function would throw. The label is
        // then refreshed from linkPrefix itself, so it shows the prefix really in force instead of
        // assuming that the change took hold.
        if (p_.setLinkPrefix)
            p_.setLinkPrefix(kStaticLinkPrefix);
        showLinkState();
    });
    connect(rakenna, &QPushButton::clicked, this, [this] { guarded([this] { rakennaClick(); }); });
    connect(laheta, &QPushButton::clicked, this, [this] { guarded([this] { lahetaClick(); }); });
    // accept() ends in done(), so this button stores the settings just as Escape or the window's
    // close button does through reject().
    connect(sulje, &QPushButton::clicked, this, &QDialog::accept);
}

// Appends the stored pages without clearing the list, so it is meant to run once, on a newly built
// dialog. Missing keys leave the text fields empty.
void PublishDialog::loadSettings() {
    QSettings s = settings();
    for (const QString& page : s.value(kPagesKey).toStringList())
        sivustoSivut->addItem(page);
    sivustoKansio->setText(s.value(kFolderKey).toString());
    // The title is stored as raw bytes in the program's own text encoding, hence the detour
    // through QByteArray and toQ. Reading it with toString() would not match what storeSettings
    // writes.
    sivustoOtsikko->setText(toQ(s.value(kTitleKey).toByteArray().toStdString()));
    palvelin->setText(s.value(kHostKey).toString());
    // The spin box limits what it is given: a damaged entry that toInt() turns into 0 becomes port
    // 1, and 70000 becomes 65535.
    portti->setValue(s.value(kPortKey, 22).toInt());
    kayttaja->setText(s.value(kUserKey).toString());
    etakansio->setText(s.value(kRemoteKey).toString());
    avaintiedosto->setText(s.value(kKeyFileKey).toString());
}

// Everything but the password: that one goes only to the keyring.
void PublishDialog::storeSettings() const {
    QSettings s = settings();
    QStringList pages;
    for (int i = 0; i < sivustoSivut->count(); ++i)
        pages << sivustoSivut->item(i)->text();
    s.setValue(kPagesKey, pages);
    s.setValue(kFolderKey, sivustoKansio->text());
    // The counterpart of the toQ in loadSettings: both ends have to change together, or titles
    // with letters such as "ä" come back garbled.
    s.setValue(kTitleKey, QByteArray::fromStdString(fromQ(sivustoOtsikko->text())));
    s.setValue(kHostKey, palvelin->text().trimmed());
    s.setValue(kPortKey, portti->value());
    s.setValue(kUserKey, kayttaja->text().trimmed());
    s.setValue(kRemoteKey, etakansio->text().trimmed());
    s.setValue(kKeyFileKey, avaintiedosto->text().trimmed());
}

// QDialog's accept() and reject() both lead here, so the choices are kept however the user leaves
// the dialog, including after a failed upload.
void PublishDialog::done(int result) {
    storeSettings();
    QDialog::done(result);
}

// Asks for the current prefix on each call, so it has to be called again after anything changes
// it. A missing linkPrefix callback counts as an empty prefix.
void PublishDialog::showLinkState() {
    const std::string prefix = p_.linkPrefix ? p_.linkPrefix() : std::string();
    const bool reached = isStaticLinkPrefix(prefix);
    if (reached)
        linkkiTila->setText(toQ("Sarjasivujen pelaajalinkit (\"" + prefix +
                                "\") osuvat sivuston pelaajasivuille."));
    else
        linkkiTila->setText(
            toQ("Sarjasivujen pelaajalinkit (\"" + prefix +
                "\") eiv\xE4t osu sivuston pelaajasivuille: ne vaativat palvelimelta ohjelman. "
                "Valitse sivuston pelaajasivut ja tallenna sarjasivu sen j\xE4lkeen uudelleen."));
    // The button is offered only when it would help: the links miss the site's pages and there is
    // a callback through which to change them.
    kaytaPelaajasivuja->setVisible(!reached && p_.setLinkPrefix);
}

void PublishDialog::lisaaSivujaClick() {
    FileDialogRequest request;
    request.caption = "Lis\xE4\xE4 sivustolle";
    request.filter = "html-tiedosto|*.html;*.htm";
    request.defaultExt = ".html";
    request.rememberAs = kPageFolder;
    // One page a choice keeps to the dialog seam the windows share.
    const auto chosen = runFileDialog(request);
    if (!chosen)
        return;
    const QString path = pathText(*chosen);
    // Compares the full path text, so choosing a page that is already listed adds no second entry.
    if (sivustoSivut->findItems(path, Qt::MatchExactly).isEmpty())
        sivustoSivut->addItem(path);
    storeSettings();
}

void PublishDialog::poistaSivuClick() {
    // selectedItems() returns a list of its own, so deleting during the loop does not disturb it.
    // Deleting a QListWidgetItem also takes it out of its widget.
    for (QListWidgetItem* item : sivustoSivut->selectedItems())
        delete item;
    storeSettings();
}

void PublishDialog::say(const std::string& line) {
    tulos->setText(toQ(line));
}

// Checks the folder and the page list before reading or writing anything; false means that one of
// these checks failed and its message was shown. A failure while reading or writing files leaves
// by exception instead, past the return value, so callers need to let it through or catch it.
bool PublishDialog::rakennaClick() {
    const std::string folder = pathBytes(sivustoKansio->text().trimmed());
    if (folder.empty()) {
        MsgDialog("Valitse ensin kansio, johon sivusto rakennetaan.", 2, mbOKOnly, 0);
        return false;
    }
    if (sivustoSivut->count() == 0) {
        MsgDialog("Lis\xE4\xE4 sivustolle ensin turnaus- tai kokonaiskilpailusivuja.", 2, mbOKOnly,
                  0);
        return false;
    }
    SiteInput input;
    for (int i = 0; i < sivustoSivut->count(); ++i) {
        const std::string path = pathBytes(sivustoSivut->item(i)->text());
        input.pages.push_back({fileNameOf(path), readFileWhole(path)});
    }
    const std::string log = p_.historyLog ? p_.historyLog() : std::string();
    // A missing log is no error: the site is then built without a rating history.
    if (!log.empty() && fileExists(log))
        input.historyLog = readFileWhole(log);
    input.linkPrefix = p_.linkPrefix ? p_.linkPrefix() : std::string();
    input.siteTitle = fromQ(sivustoOtsikko->text().trimmed());
    const SiteBuild build = buildSite(input);
    const SiteWrite w = writeSiteFolder(folder, build);
    // Reached only after the folder has been written, so the stored choices are ones that produced
    // a site.
    storeSettings();
    std::string line = "Sivusto rakennettiin: " + std::to_string(w.written.size()) +
                       " tiedostoa kirjoitettiin, " + std::to_string(w.unchanged) +
                       " oli ennallaan, " + std::to_string(w.removed.size()) + " poistettiin.";
    say(line);
    // Notes do not fail the build. Once the message is closed the method still returns true, and
    // lahetaClick goes on to send the site.
    if (!build.notes.empty()) {
        std::string notes;
        for (const auto& n : build.notes)
            notes += n + "\r";
        MsgDialog(notes, 2, mbOKOnly, 0);
    }
    return true;
}

// Copies the fields into one value, so that the keyring key, the messages and the connection all
// use the same host, user and port. Surrounding spaces are dropped here; whether host and user are
// filled in is checked by lahetaClick.
UploadTarget PublishDialog::target() const {
    UploadTarget t;
    t.host = palvelin->text().trimmed().toStdString();
    t.port = portti->value();
    t.user = kayttaja->text().trimmed().toStdString();
    t.remoteFolder = etakansio->text().trimmed().toStdString();
    // libssh opens the key with the C library's own call, which takes the code page's bytes
    // on Windows, not the UTF-8 of the program's other paths.
    t.keyFile = QFile::encodeName(avaintiedosto->text().trimmed()).toStdString();
    return t;
}

// What is typed wins over the keyring, so a user can override an outdated kept password. The typed
// text is not trimmed, since spaces may belong to a password. fromKeyring becomes true only when
// the keyring supplied the value; lahetaClick uses it to avoid saving the secret again and to word
// the error message.
std::optional<std::string> PublishDialog::secretFor(const UploadTarget& t, bool& fromKeyring) {
    fromKeyring = false;
    if (!salasana->text().isEmpty())
        return salasana->text().toStdString(); // UTF-8, as SSH sends passwords
    if (!p_.secrets)
        return std::nullopt;
    std::string error;
    auto kept = p_.secrets->read(secretKeyFor(t.user, t.host, t.port), error);
    if (!error.empty())
        MsgDialog("Avainnipusta ei voitu lukea salasanaa: " + error, 0, mbOKOnly, 0);
    fromKeyring = kept.has_value();
    return kept;
}

// Decides between connecting and logging in. A known key passes silently, a changed key is refused
// with no way to override it here, and any other state is put to the user. Only a clear yes
// records the key through trustHostKey(); closing the question in another way counts as a refusal.
bool PublishDialog::hostAccepted(SiteUpload& upload, const HostKey& key, const UploadTarget& t) {
    if (key.state == HostKeyState::Known)
        return true;
    if (key.state == HostKeyState::Changed) {
        MsgDialog("Palvelimen " + t.host +
                      " avain on muuttunut!\r\rUusi sormenj\xE4lki: " + key.fingerprint +
                      "\r\rJoku voi esiinty\xE4 palvelimena. Mit\xE4\xE4n ei l\xE4hetetty. Jos "
                      "palvelin on asennettu uudelleen, poista sen vanha avain tiedostosta "
                      "~/.ssh/known_hosts.",
                  1, mbOKOnly, 0);
        return false;
    }
    const int answer =
        MsgDialog("Palvelimeen " + t.host + " ei ole ennen otettu yhteytt\xE4.\r\rSen avain (" +
                      key.type + ") on\r" + key.fingerprint +
                      "\r\rVarmista sormenj\xE4lki palvelimen yll\xE4pit\xE4j\xE4lt\xE4. "
                      "Luotetaanko palvelimeen?",
                  3, mbYesNo, 0);
    if (answer != mrYes)
        return false;
    upload.trustHostKey();
    return true;
}

void PublishDialog::lahetaClick() {
    const UploadTarget t = target();
    if (t.host.empty() || t.user.empty()) {
        MsgDialog("Anna palvelin ja k\xE4ytt\xE4j\xE4.", 2, mbOKOnly, 0);
        return;
    }
    // Building first means that the folder sent matches the pages now in the list. It also
    // guarantees a non-empty folder for the upload below.
    if (!rakennaClick())
        return;
    bool fromKeyring = false;
    const auto secret = secretFor(t, fromKeyring);
    if (!secret) {
        MsgDialog("Anna salasana (tai avaimen tunnuslause).", 2, mbOKOnly, 0);
        salasana->setFocus();
        return;
    }
    std::unique_ptr<SiteUpload> upload = p_.makeUpload();
    const std::string folder = pathBytes(sivustoKansio->text().trimmed());
    try {
        HostKey key;
        // The lambda fills the local key by reference, and the next step reads it, so this relies
        // on runWithProgress returning only when the work is over.
        runWithProgress(
            "Yhdistet\xE4\xE4n palvelimeen " + t.host + "\x85", 0,
            [&](const ReadProgress&) { key = upload->connect(t); }, Cancel::NotOffered);
        // Has to stand between connect and logIn: the secret must not go to a server whose key was
        // refused.
        if (!hostAccepted(*upload, key, t)) {
            say("L\xE4hetys j\xE4i tekem\xE4tt\xE4: palvelimen avainta ei hyv\xE4ksytty.");
            return;
        }
        runWithProgress(
            "Kirjaudutaan\x85", 0, [&](const ReadProgress&) { upload->logIn(*secret); },
            Cancel::NotOffered);
        // Comes after the login, so a password that makes logIn throw is never saved. A keyring
        // that refuses the write costs only a message; the upload continues.
        if (muistaSalasana->isChecked() && !fromKeyring && p_.secrets) {
            std::string error;
            if (!p_.secrets->write(secretKeyFor(t.user, t.host, t.port), *secret, error))
                MsgDialog("Salasanaa ei voitu tallentaa avainnipussa: " + error, 0, mbOKOnly, 0);
        }
        UploadReport report;
        // The value that progress returns is handed back to the upload, so the progress window can
        // answer each report. Unlike the two steps above, this call does not pass
        // Cancel::NotOffered.
        runWithProgress("L\xE4hetet\xE4\xE4n sivustoa palvelimelle " + t.host + "\x85", 0,
                        [&](const ReadProgress& progress) {
                            report = upload->upload(folder,
                                                    [&](std::uint64_t done, std::uint64_t total) {
                                                        return progress(done, total);
                                                    });
                        });
        upload->disconnect();
        // Cleared only on success; after a failure the typed password stays, ready for another
        // try.
        salasana->clear();
        say(uploadSummary(report));
    } catch (const UploadError& e) {
        upload->disconnect();
        std::string text = e.what();
        if (e.fault() == UploadFault::WrongPassword && fromKeyring)
            text += "\r\rSalasana tuli avainnipusta; kirjoita oikea salasana kentt\xE4\xE4n.";
        say("L\xE4hetys ep\xE4onnistui.");
        MsgDialog(text, 1, mbOKOnly, 0);
    }
}

} // namespace tk
