/*
 * Reads and writes the settings through short-lived QSettings objects and works out the folder
 * where file dialogs start. Both locations can be redirected by process-wide overrides, in which
 * an empty path means the system's own place. Paths go through pathText when they are stored and
 * through pathBytes when they are read back.
 */
#include "dialogs/ProgramSettings.h"

#include "widgets/PathText.h"
#include "widgets/QtText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tk {

namespace {

QString& overridePath() {
    static QString path;
    return path;
}

QString& documentsOverride() {
    static QString path;
    return path;
}

// Opened anew for one read or write. The temporary dies at the end of the caller's statement,
// which writes a changed value out, and a new override takes effect at the next call.
QSettings open() {
    return QSettings(settingsFilePath(), QSettings::IniFormat);
}

} // namespace

QString settingsFilePath() {
    if (!overridePath().isEmpty())
        return overridePath();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/tasokirjuri/tasokirjuri.conf";
}

void setSettingsFilePath(const QString& path) {
    overridePath() = path;
}

void setDocumentsFolder(const QString& path) {
    documentsOverride() = path;
}

std::string userFilesFolder() {
    const QString documents =
        !documentsOverride().isEmpty()
            ? documentsOverride()
            : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty()) {
        const QString own = QDir(documents).filePath("Tasokirjuri");
        // mkpath also returns true when the folder is already there.
        if (QDir().mkpath(own))
            return pathBytes(own) + "/";
        if (QFileInfo(documents).isDir())
            return pathBytes(documents) + "/";
    }
    return pathBytes(QDir::homePath()) + "/";
}

std::string contactAddress() {
    return fromQ(open().value(kContactKey).toString().trimmed());
}

std::string rememberedFolder(const std::string& kind) {
    std::string folder =
        pathBytes(open().value("Kansiot/" + QString::fromStdString(kind)).toString());
    // The slash is added only to a folder that was found; otherwise the empty answer would turn
    // into the root "/".
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

void rememberFolder(const std::string& kind, const std::string& folder) {
    open().setValue("Kansiot/" + QString::fromStdString(kind), pathText(folder));
}

std::vector<std::string> recentPages() {
    std::vector<std::string> pages;
    for (const QString& p : open().value(kRecentPagesKey).toStringList())
        pages.push_back(pathBytes(p));
    return pages;
}

void storeRecentPages(const std::vector<std::string>& pages) {
    QStringList list;
    for (const std::string& p : pages)
        list << pathText(p);
    open().setValue(kRecentPagesKey, list);
}

} // namespace tk
