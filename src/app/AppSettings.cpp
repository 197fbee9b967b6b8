/*
 * Gives a Qt program its small sans-serif window font, fallbacks for Windows font names and a data
 * directory path ending in a slash.
 */
#include "app/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace tk {

void installFontSubstitutes() {
    // Qt turns to these lists only when the named family is missing, so an installed original
    // still wins.
    for (const char* name : {"MS Sans Serif", "Tahoma", "Verdana"})
        QFont::insertSubstitutions(name, {"Liberation Sans", "Arial", "DejaVu Sans"});
}

QFont windowFont() {
    QFont f("MS Sans Serif");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    return f;
}

std::string dataFolder() {
    QString dir = QCoreApplication::applicationDirPath();
    if (::access(QFile::encodeName(dir).constData(), W_OK) != 0) {
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(dir);
    }
    std::string out = QFile::encodeName(QDir::cleanPath(dir)).toStdString();
    if (out.empty() || out.back() != '/')
        out += '/';
    return out;
}

} // namespace tk
