/*
 * Restores, fits and remembers a window's geometry by watching its show and hide events. A keeper
 * object, owned by the window as its child, reads the stored geometry at the first show and then
 * pulls the result onto the screen; at a hide it writes the geometry back under the same key.
 * Fitting works on client rectangles, so the frame's margins are taken off the free area first.
 */
#include "dialogs/WindowPlace.h"

#include "dialogs/ProgramSettings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace tk {

namespace {

QString keyOf(const char* name) {
    return QStringLiteral("Ikkunat/") + QString::fromLatin1(name);
}

QMargins frameOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins measured(client.left() - frame.left(), client.top() - frame.top(),
                            frame.right() - client.right(), frame.bottom() - client.bottom());
    // Before the window system has framed the window the two are the same.
    return measured.isNull() ? frameAllowance() : measured;
}

void fitOnScreen(QWidget* window) {
    // These already take their size from the screen.
    if (window->isMaximized() || window->isFullScreen())
        return;
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect fitted = fittedGeometry(window->geometry(), window->minimumSize(),
                                        screen->availableGeometry(), frameOf(window));
    if (fitted != window->geometry())
        window->setGeometry(fitted);
}

class WindowPlaceKeeper : public QObject {
  public:
    WindowPlaceKeeper(QWidget* window, const char* name) : QObject(window), key_(keyOf(name)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        // shown_ limits the restore to the first show, so a window hidden and shown again is not
        // moved. Fitting comes after the restore because the stored place may lie outside the
        // present screen.
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            const QByteArray stored =
                QSettings(settingsFilePath(), QSettings::IniFormat).value(key_).toByteArray();
            if (!stored.isEmpty())
                window->restoreGeometry(stored);
            fitOnScreen(window);
        } else if (event->type() == QEvent::Hide && shown_) {
            QSettings(settingsFilePath(), QSettings::IniFormat)
                .setValue(key_, window->saveGeometry());
        }
        // False lets the event go on to the window itself.
        return false;
    }

  private:
    QString key_;
    bool shown_ = false;
};

} // namespace

QMargins frameAllowance() {
    const QString platform = QGuiApplication::platformName();
    return platform == "offscreen" || platform == "minimal" ? QMargins() : kFrameAllowance;
}

QRect fittedGeometry(const QRect& wanted, const QSize& minimum, const QRect& available,
                     const QMargins& frame) {
    const QRect room = available.marginsRemoved(frame);
    // The minimum is applied last and so wins over the room. Example: a free area of 1920 by 1040
    // at (0, 0) with margins 8, 32, 8, 8 leaves a room of 1904 by 1000 at (8, 32). A window of 800
    // by 600 wanted at (1500, 100) keeps its size and slides to (1112, 100).
    const int w = std::max(std::min(wanted.width(), room.width()), minimum.width());
    const int h = std::max(std::min(wanted.height(), room.height()), minimum.height());
    // Keep the wanted place where the whole frame fits; else slide it in, the top left corner
    // (the title bar and the window menu) winning when the window is larger than the room.
    const int x = std::max(std::min(wanted.left(), room.right() + 1 - w), room.left());
    const int y = std::max(std::min(wanted.top(), room.bottom() + 1 - h), room.top());
    return QRect(x, y, w, h);
}

void keepWindowPlace(QWidget* window, const char* name) {
    new WindowPlaceKeeper(window, name);
}

} // namespace tk
