// A full disk for real: the data folder is a small file system of its own, filled to the last
// byte, and then the register is saved, the tournament page is saved and "Päivitä pelot" is
// pressed. Each one fails with a message that keeps its own sentences apart from the system's
// reason, and nothing in the folder is lost, changed or left half written. Mounting needs
// root; the test skips, saying so, for anyone else.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessDlgs.h"
#include "support/PageUiHelpers.h"
#include "support/RegisterDriver.h"
#include "support/WindowFixture.h"
#include "tournament/ColumnMap.h"
#include "widgets/GridView.h"
#include "widgets/XiButton.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <unistd.h>

using namespace tk;
using namespace tk::pageui;

namespace {

const std::string kRegister =
    registerFile({"Aapo Esimerkki,ABC,1700", "Bertta Esimerkki,QSK,1600", "Cecilia Malli,,1500"});

// Every file under the folder with its bytes.
std::map<std::string, std::string> folderContents(const std::string& folder) {
    std::map<std::string, std::string> files;
    QDirIterator it(QString::fromStdString(folder), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files[path.toStdString()] = f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "?";
    }
    return files;
}

// Writes a file of zeros until the file system has no byte left.
bool fill(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const std::string chunk(4096, '\0');
    while (std::fwrite(chunk.data(), 1, chunk.size(), f) == chunk.size() && std::fflush(f) == 0) {
    }
    const bool full = errno == ENOSPC;
    std::fclose(f);
    return full;
}

// A message that adds the system's reason keeps it apart: the reason stands at the start of
// the text or after a blank or line end, and every sentence ends before the next begins.
void checkSentencesApart(const std::string& text) {
    const std::string reason = std::strerror(ENOSPC);
    const std::size_t at = text.find(reason);
    QVERIFY2(at != std::string::npos, ("no reason in: " + text).c_str());
    QVERIFY2(at == 0 || std::strchr(" \r\n", text[at - 1]),
             ("the reason runs into the text before it: " + text).c_str());
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '.' && i > 0 && text[i - 1] != '.' &&
            std::isupper(static_cast<unsigned char>(text[i + 1])))
            QFAIL(("two sentences run together: " + text).c_str());
}

} // namespace

class FullDiskTest : public QObject {
    Q_OBJECT
  private slots:
    void everySaveOnAFullDiskFailsWholeWithItsReasonApart_data();
    void everySaveOnAFullDiskFailsWholeWithItsReasonApart();
};

void FullDiskTest::everySaveOnAFullDiskFailsWholeWithItsReasonApart_data() {
    QTest::addColumn<bool>("backupsApart");
    // The backup of the register is then a hard link, which takes no room.
    QTest::addRow("backups on the same disk") << false;
    // The backup must be copied, and the copy is what fails.
    QTest::addRow("backups on a full disk of their own") << true;
}

void FullDiskTest::everySaveOnAFullDiskFailsWholeWithItsReasonApart() {
    QFETCH(bool, backupsApart);
    if (::geteuid() != 0)
        QSKIP("mounting a small file system for the data folder needs root");
    TempDataDir data;
    const std::string folder = data.path();
    if (::mount("tk-full-disk", folder.c_str(), "tmpfs", 0, "size=512k") != 0)
        QSKIP(qPrintable(QString("tmpfs could not be mounted: %1").arg(std::strerror(errno))));
    struct Unmount {
        std::vector<std::string> folders;
        ~Unmount() {
            for (auto it = folders.rbegin(); it != folders.rend(); ++it)
                ::umount2(it->c_str(), MNT_DETACH);
        }
    } unmount{{folder}};
    const std::string backups = folder + "varmuuskopiot";
    if (backupsApart) {
        QVERIFY(QDir().mkdir(QString::fromStdString(backups)));
        QCOMPARE(::mount("tk-full-backups", backups.c_str(), "tmpfs", 0, "size=64k"), 0);
        unmount.folders.push_back(backups);
        QVERIFY(fill(backups + "/taysi.bin"));
    }

    data.write("pikapeli.dat", kRegister);
    auto w = openMainWindow(data);
    for (int row = 1; row <= 3; ++row)
        doubleClickListRow(w->sg1, row);
    retype(w->otsikko, "Tammikuun pikapeli");
    retype(w->paivays, "02.01.2027");
    const int points = w->state().cols.colPoints;
    const QStringList all = {"2", "1", "0"};
    for (int r = 0; r < all.size(); ++r)
        typeIntoCell(w->sg2, points, r + 1, all[r]);
    {
        ScriptedDialogs none;
        QTest::mouseClick(w->laske, Qt::LeftButton);
    }
    QVERIFY(w->ppelot->isEnabled());
    QVERIFY(fill(folder + "taysi.bin"));
    const auto before = folderContents(folder);
    const std::string title = w->windowTitle().toStdString();
    const int type = w->Pelityyppi->currentIndex();

    // Each save: its one error message, and the folder as it was.
    const auto failsWhole = [&](const char* what, const std::function<void()>& act) {
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        dialogs.answer(mrYes).answer(mrOk);
        act();
        std::vector<std::string> errors;
        for (const DialogRequest& r : dialogs.requests())
            if (r.kind == DialogRequestKind::Message && r.dlgType == mtError)
                errors.push_back(r.text);
        QVERIFY2(errors.size() == 1, what);
        qInfo("%s: %s", what, errors.front().c_str());
        checkSentencesApart(errors.front());
        // A backup of the register as it stands may stay: it is the register's own bytes.
        const auto after = folderContents(folder);
        for (const auto& [path, bytes] : after)
            QVERIFY2((before.count(path) && before.at(path) == bytes) ||
                         (path.rfind(backups + "/pikapeli_", 0) == 0 && bytes == kRegister),
                     (std::string(what) + ": changed or new " + path).c_str());
        for (const auto& [path, bytes] : before)
            QVERIFY2(after.count(path), (std::string(what) + ": lost " + path).c_str());
    };

    // The register, saved on the way to the other game type: the save fails, and the window
    // stays on its type.
    clickListRow(w->sg1, 1);
    QTest::mouseClick(w->XiButton4, Qt::LeftButton);
    failsWhole("register", [&] { w->Pelityyppi->setCurrentIndex(type == 0 ? 1 : 0); });
    QCOMPARE(w->Pelityyppi->currentIndex(), type);
    QVERIFY(!w->state().PlayerListSaved);

    failsWhole("page", [&] {
        ScriptedFileDialogs files;
        files.choose(data.file("tammikuu.html"));
        QTest::mouseClick(w->XiButton8, Qt::LeftButton);
    });
    QVERIFY(!w->state().TableSaved);

    failsWhole("update", [&] { QTest::mouseClick(w->ppelot, Qt::LeftButton); });
    QCOMPARE(w->windowTitle().toStdString(), title);
    QCOMPARE(data.read("pikapeli.dat"), kRegister);
}

QTEST_MAIN(FullDiskTest)
#include "tst_full_disk.moc"
