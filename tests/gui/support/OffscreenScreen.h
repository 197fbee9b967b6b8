// A test's own screen on the offscreen platform: its size in device pixels and the desktop's
// scale, set before the application starts (the default offscreen screen is 800 x 600).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace tk {

// A folder for the screen's description, below the current one: the platform's name and its
// options are split at every colon, so the file is named by a path without a drive letter.
inline QString screenFolderTemplate() {
    return QDir::current().filePath(QStringLiteral("tk-screen-XXXXXX"));
}

// Keeps the screen's description file while the test runs; false when it cannot be written.
// `dir` is made from screenFolderTemplate().
inline bool useOffscreenScreen(const QTemporaryDir& dir, QSize pixels, double scale = 1.0) {
    const QString config = QDir::current().relativeFilePath(dir.filePath("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QString(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, )"
                       R"("height": %2, "logicalDpi": 96}]})")
                   .arg(pixels.width())
                   .arg(pixels.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    if (scale != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    return true;
}

} // namespace tk
