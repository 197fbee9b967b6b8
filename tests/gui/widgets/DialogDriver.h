// Drives a real modal dialog from a test: the action runs once the dialog is on screen, and a
// watchdog closes a dialog the action left open (result -99), so no test can hang on exec().
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace tktest {

constexpr int kWatchdogResult = -99;

inline void onModalDialog(std::function<void(QDialog*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, act, clock] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            QPointer<QDialog> watched = dialog;
            QTimer::singleShot(5000, [watched] {
                if (!watched || !watched->isVisible())
                    return;
                // Close whatever is stacked on top of it first, else its loop keeps running.
                for (int i = 0; i < 10; ++i) {
                    auto* top = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    if (top == nullptr || top == watched)
                        break;
                    top->done(kWatchdogResult);
                }
                watched->done(kWatchdogResult);
            });
            act(dialog);
        } else if (clock->elapsed() > 5000) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}

// A key press where the user's keys go: the dialog's focused control, else the dialog.
inline void pressKey(QDialog* dialog, Qt::Key key) {
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, key);
}

} // namespace tktest
