/*
 * Keeps a process-wide list of status labels and puts the save confirmation in one of them. The
 * list does not own the labels: its QPointers turn null when a label is destroyed, so its readers
 * test for null.
 */
#include "dialogs/SaveNotice.h"

#include "widgets/PathText.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QList>
#include <QPointer>

namespace tk {

namespace {

// Lines in the order they were made; a window's line goes with the window.
QList<QPointer<QLabel>>& lines() {
    static QList<QPointer<QLabel>> all;
    return all;
}

QLabel* lineForSave() {
    if (QLabel* line = statusLineOf(QApplication::activeWindow()))
        return line;
    // Reached when there is no active window or it has no line, as with a dialog. The search runs
    // from the newest registered line back; if none is in a visible window, the notice is dropped.
    for (qsizetype i = lines().size() - 1; i >= 0; --i)
        if (QLabel* line = lines()[i]; line && line->window()->isVisible())
            return line;
    return nullptr;
}

} // namespace

void setStatusLine(QLabel* line) {
    // Clears out destroyed labels, so the list does not grow as windows come and go.
    lines().removeAll(nullptr);
    lines().append(line);
}

QLabel* statusLineOf(const QWidget* inside) {
    if (!inside)
        return nullptr;
    const QWidget* window = inside->window();
    for (QLabel* line : lines())
        if (line && line->window() == window)
            return line;
    return nullptr;
}

QString savedNotice(const std::string& path) {
    const QFileInfo file(pathText(path));
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    return "Tallennettu: " + file.fileName() + " (" + folder + ")";
}

void noticeSaved(const std::string& path) {
    if (QLabel* line = lineForSave())
        line->setText(savedNotice(path));
}

} // namespace tk
