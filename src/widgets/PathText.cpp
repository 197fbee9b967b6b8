/*
 * Converts paths between QString and bytes, as UTF-8 on Windows and in Qt's file name encoding
 * elsewhere; both directions must match.
 */
#include "widgets/PathText.h"

#include <QFile>

namespace tk {

std::string pathBytes(const QString& path) {
#ifdef _WIN32
    return path.toUtf8().toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

QString pathText(const std::string& path) {
#ifdef _WIN32
    return QString::fromUtf8(path);
#else
    return QFile::decodeName(path.c_str());
#endif
}

} // namespace tk
