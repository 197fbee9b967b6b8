// Keyboard use of a window: shortcuts that press its buttons as a click does (so whatever runs
// before a click runs before the shortcut too), shown in the buttons' hints; and panels that
// act as small dialogs over a window.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QAbstractButton;
class QAction;
class QWidget;

namespace tk {

class ButtonShortcuts : public QObject {
    Q_OBJECT
  public:
    explicit ButtonShortcuts(QWidget* window);

    // `keys` anywhere in the window clicks `button` while it is shown and enabled. The hint
    // names the keys: "Luo uuden pelaajan (Ctrl+N)", or just "Ctrl+O" where there was none.
    void bind(const QKeySequence& keys, QAbstractButton* button);
    // A menu command: the menu shows the keys beside the caption.
    void bind(const QKeySequence& keys, QAction* action);

  protected:
    // An edit field's own bindings (Ctrl+K, Ctrl+U) give way to the window's shortcuts.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    QList<QKeySequence> keys_;
};

// The hint of a button with its shortcut.
QString hintWithKeys(const QString& hint, const QKeySequence& keys);

// A panel over a window that works as a small dialog: when it is shown the focus goes to
// `firstEdit`; Enter presses `ok` and Esc `cancel` while the focus is inside; when it is
// hidden the focus returns to where it was before.
void makeDialogPanel(QWidget* panel, QWidget* firstEdit, QAbstractButton* ok,
                     QAbstractButton* cancel);

} // namespace tk
