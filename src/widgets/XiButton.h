// The gradient push button: a rounded button painted in its colour scheme, lighter under the
// mouse, darker while pressed, with a focus rectangle and a greyed look when disabled.
// In dialogs it carries the result that closes the dialog and the default and cancel flags.
#pragma once

#include "widgets/ColorScheme.h"

#include <QPushButton>

namespace tk {

class XiButton : public QPushButton {
    Q_OBJECT
  public:
    explicit XiButton(QWidget* parent = nullptr, Scheme scheme = Scheme::Desert);
    XiButton(const QString& caption, QWidget* parent, Scheme scheme = Scheme::Desert);

    Scheme colorScheme() const { return scheme_; }
    void setColorScheme(Scheme scheme);

    // Shown as a tooltip while the mouse rests on the button.
    void setHint(const QString& hint) { setToolTip(hint); }
    QString hint() const { return toolTip(); }

    // A click on a button with a non-zero result closes the QDialog that holds it with that
    // result. 0 (the default) leaves the dialog open.
    int modalResult() const { return modalResult_; }
    void setModalResult(int result) { modalResult_ = result; }

    // The button that Esc presses in a dialog; the dialog asks for it (Enter's default button
    // is QPushButton::setDefault).
    bool isCancel() const { return cancel_; }
    void setCancel(bool cancel) { cancel_ = cancel; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void closeDialogWithResult();

    Scheme scheme_;
    int modalResult_ = 0;
    bool cancel_ = false;
};

} // namespace tk
