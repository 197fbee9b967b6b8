// The modal form of the message and input dialogs, built at run time by MessDlgs. It maps
// the close box to result 2, lets Esc press the dialog's cancel button, and paints the
// gradient background when the style asks for one.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>

class QAbstractButton;

namespace tk {

class TMessageForm : public QDialog {
    Q_OBJECT
  public:
    // The owner is the window the dialog belongs to (it stays above it); may be null.
    explicit TMessageForm(QWidget* owner = nullptr);

    int helpContext() const { return helpContext_; }
    void setHelpContext(int context) { helpContext_ = context; }

    // The button that Esc presses; without one Esc does nothing.
    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }
    QAbstractButton* cancelButton() const { return cancelButton_; }

    // Closes the dialog with `result` when `button` is clicked.
    void bindResult(QAbstractButton* button, int result);

    // The Help button's click. The program has no help file, so there is no topic to open:
    // the dialog stays as it is.
    void OpenHelpTopic();

    // The close box (and anything else that rejects the dialog) answers 2.
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void PaintBackground();

    bool paintsGradient_ = false;
    int helpContext_ = 0;
    QPointer<QAbstractButton> cancelButton_;
};

// The label of the message text: it draws its text with the same word breaks that measured
// it, and lets clicks through to the buttons it may overlap.
class MessageLabel : public QLabel {
    Q_OBJECT
  public:
    explicit MessageLabel(const QString& text, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tk
