#include "widgets/FocusLoss.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tk {

namespace {

// Drops the one mouse press that is being delivered when it is armed; the press is already
// on its way (the focus moves before the press reaches its control), so nothing else can
// come first. Disarmed at the next turn of the event loop in any case.
class PressDropper : public QObject {
  public:
    static PressDropper& instance() {
        static QPointer<PressDropper> one;
        if (!one) {
            one = new PressDropper(qApp);
            qApp->installEventFilter(one);
        }
        return *one;
    }

    void arm() {
        armed_ = true;
        QTimer::singleShot(0, this, [this] { armed_ = false; });
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!armed_ || (event->type() != QEvent::MouseButtonPress &&
                        event->type() != QEvent::MouseButtonDblClick))
            return false;
        armed_ = false;
        return true;
    }

  private:
    using QObject::QObject;
    bool armed_ = false;
};

class FocusLossWatch : public QObject {
  public:
    FocusLossWatch(QWidget* control, std::function<bool()> check)
        : QObject(control), check_(std::move(check)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        if (check_() && reason == Qt::MouseFocusReason)
            PressDropper::instance().arm();
        return false;
    }

  private:
    std::function<bool()> check_;
};

} // namespace

void onFocusLoss(QWidget* control, std::function<bool()> check) {
    control->installEventFilter(new FocusLossWatch(control, std::move(check)));
}

} // namespace tk
