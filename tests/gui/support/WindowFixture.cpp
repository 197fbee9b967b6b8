/*
 * Gives each window test temporary folders of its own and points the program-wide settings file
 * and documents folder at them while a TempDataDir lives. openMainWindow builds the real window on
 * such a folder, so the TempDataDir has to be made before the window and outlive it.
 * openRefusingRegister goes through openMainWindow with one scripted answer in place and checks
 * the message that came.
 */
#include "support/WindowFixture.h"

#include "app/Unit1.h"
#include "common/FileIO.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/ProgramSettings.h"
#include "widgets/WindowFont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTest>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tk {

TempDataDir::TempDataDir() {
    dir_.setAutoRemove(true);
    setSettingsFilePath(settingsFile());
    setDocumentsFolder(config_.filePath("Dokumentit"));
}

TempDataDir::~TempDataDir() {
    // The paths are cleared only while they still point here: if a later TempDataDir has set its
    // own, destroying this one leaves those in force.
    if (settingsFilePath() == settingsFile()) {
        setSettingsFilePath({});
        setDocumentsFolder({});
    }
}

std::string TempDataDir::userFiles() const {
    return QDir(config_.filePath("Dokumentit/Tasokirjuri")).absolutePath().toStdString() + "/";
}

QString TempDataDir::settingsFile() const {
    return config_.filePath("tasokirjuri.conf");
}

void TempDataDir::writeSettings(const QByteArray& ini) const {
    QFile f(settingsFile());
    // A short write counts as a failure just like a failed open, and qFatal ends the whole test
    // program.
    if (!f.open(QIODevice::WriteOnly) || f.write(ini) != ini.size())
        qFatal("cannot write the test's settings file");
}

std::string TempDataDir::path() const {
    return QDir(dir_.path()).absolutePath().toStdString() + "/";
}

void TempDataDir::write(const std::string& name, const std::string& bytes) const {
    writeFileAtomic(file(name), bytes);
}

std::string TempDataDir::read(const std::string& name) const {
    return readFileWhole(file(name));
}

bool TempDataDir::exists(const std::string& name) const {
    return fileExists(file(name));
}

std::unique_ptr<TForm1> openMainWindow(const TempDataDir& data, bool show) {
    // The style and fonts belong to the whole application, so they are set for the first window
    // only, before it is built.
    static bool styled = false;
    if (!styled) {
        MsgSetProgramStyle();
        installFontSubstitutes();
        styled = true;
    }
    auto w = std::make_unique<TForm1>(data.path());
    if (show) {
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("main window not exposed");
        QCoreApplication::processEvents();
    }
    return w;
}

std::unique_ptr<TForm1> openRefusingRegister(const TempDataDir& data, const std::string& name) {
    // The script must be in place before the window is built, because the message comes during the
    // start.
    ScriptedDialogs dialogs;
    dialogs.answer(mrOk);
    auto w = openMainWindow(data);
    const std::string refusal = std::string(kNotRegularFile) + ": \"" + data.file(name) + "\"";
    // The count is tested first, so last() is not reached on an empty list. qFail records the
    // failure without leaving the function, and the caller still gets the window.
    if (dialogs.requests().size() != 1 || dialogs.last().text != refusal ||
        dialogs.last().dlgType != mtError)
        QTest::qFail(("the start did not refuse " + name + " with its one message").c_str(),
                     __FILE__, __LINE__);
    return w;
}

QProgressDialog* shownProgressDialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(top); d && d->isVisible())
            return d;
    return nullptr;
}

bool makeNonRegularFile(const std::string& path) {
#ifdef _WIN32
    return QDir().mkdir(QString::fromStdString(path));
#else
    return ::mkfifo(path.c_str(), 0600) == 0;
#endif
}

std::vector<std::string> endlessDevices() {
#ifdef _WIN32
    return {};
#else
    return {"/dev/zero"};
#endif
}

void saveShot(QWidget* widget, const std::string& name) {
    const QByteArray dir = qgetenv("TK_SHOTS");
    if (dir.isEmpty())
        return;
    QCoreApplication::processEvents();
    widget->grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromStdString(name) + ".png");
}

} // namespace tk
