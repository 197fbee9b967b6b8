#include "dialogs/BackgroundWork.h"

#include "widgets/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <exception>
#include <thread>

namespace tk {

namespace {

// What the worker and the window share: only atomics, and the error once the worker ended.
struct Shared {
    std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> total{0}; // as the work reports it, when the caller knew none
    std::atomic<bool> cancel{false};
    std::atomic<bool> finished{false};
    std::exception_ptr error;
};

constexpr int kSteps = 1000;

// Escape and the close box cancel as "Peruuta" does, or do nothing where no cancel is offered:
// the dialog never goes while the work runs, so the windows behind it stay out of reach.
class ProgressDialog : public QProgressDialog {
  public:
    ProgressDialog(const QString& label, Cancel cancel)
        : QProgressDialog(label, toQ("Peruuta"), 0, kSteps, QApplication::activeWindow()),
          cancel_(cancel) {
        if (cancel == Cancel::NotOffered)
            setCancelButton(nullptr);
    }

    void reject() override {
        if (cancel_ == Cancel::Offered)
            emit canceled();
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        reject();
    }

  private:
    Cancel cancel_;
};

int stepOf(std::size_t done, std::size_t total) {
    if (total == 0)
        return 0;
    return static_cast<int>(std::min<long double>(kSteps, kSteps * static_cast<long double>(done) /
                                                              static_cast<long double>(total)));
}

} // namespace

bool runWithProgress(const std::string& label, std::size_t total,
                     const std::function<void(const ReadProgress&)>& work, Cancel cancel) {
    Shared shared;
    std::thread worker([&] {
        try {
            work([&](std::size_t done, std::size_t reportedTotal) {
                shared.done = done;
                shared.total = reportedTotal;
                return !shared.cancel.load();
            });
        } catch (...) {
            shared.error = std::current_exception();
        }
        shared.finished = true;
    });

    ProgressDialog dialog(toQ(label), cancel);
    dialog.setObjectName("progressDialog");
    dialog.setWindowTitle(toQ("Tasokirjuri"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setValue(0);
    QEventLoop loop;
    if (cancel == Cancel::Offered)
        QObject::connect(&dialog, &QProgressDialog::canceled, [&] { shared.cancel = true; });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (shared.finished) {
            loop.quit();
            return;
        }
        dialog.setValue(stepOf(shared.done, total != 0 ? total : shared.total.load()));
    });
    poll.start(30);
    if (!shared.finished)
        loop.exec();
    poll.stop();
    worker.join();
    dialog.hide();
    if (shared.error) {
        try {
            std::rethrow_exception(shared.error);
        } catch (const ReadCancelled&) {
            return false;
        }
    }
    // A cancel that came after the work had ended finds the work whole: it stands.
    return true;
}

} // namespace tk
