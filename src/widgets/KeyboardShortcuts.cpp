/*
 * Ties keys to buttons and actions of a window, and gives a panel inside a window the keyboard
 * behaviour of a dialog. ButtonShortcuts remembers the keys bound through it and filters the
 * application's events, so that a focused edit cannot claim one of them for itself.
 * makeDialogPanel() adds Return, Enter and Escape for one panel and a helper that moves the focus
 * in and out. Button shortcuts end in clickWhenUsable(), which looks at the button's state when
 * the key is pressed.
 */
#include "widgets/KeyboardShortcuts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace tk {

namespace {

// Holds a single key combination, so it can equal only a binding of one combination, not one of
// several keys in a row.
QKeySequence sequenceOf(const QKeyEvent* key) {
    return QKeySequence(key->keyCombination());
}

// Shows the panel's first edit on show, gives the focus back on hide.
class DialogPanelFocus : public QObject {
  public:
    DialogPanelFocus(QWidget* panel, QWidget* firstEdit) : QObject(panel), first_(firstEdit) {
        panel->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* panel = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show) {
            QWidget* had = QApplication::focusWidget();
            // Focus already inside the panel is not remembered, since it could not be given back
            // once the panel is hidden.
            if (had && !panel->isAncestorOf(had))
                before_ = had;
            first_->setFocus(Qt::TabFocusReason); // an edit's text is selected, to type over
        } else if (event->type() == QEvent::Hide) {
            if (before_ && before_->isVisible() && before_->isEnabled())
                before_->setFocus(Qt::OtherFocusReason);
            before_.clear();
        }
        return false;
    }

  private:
    QWidget* first_;
    // Becomes null if the widget is destroyed while the panel is open, which the hide branch
    // checks.
    QPointer<QWidget> before_;
};

void clickWhenUsable(QAbstractButton* button) {
    if (button->isVisible() && button->isEnabled())
        button->click();
}

} // namespace

// "Save" with Ctrl+S gives "Save (Ctrl+S)"; an empty hint gives the keys alone.
QString hintWithKeys(const QString& hint, const QKeySequence& keys) {
    const QString shown = keys.toString(QKeySequence::NativeText);
    return hint.isEmpty() ? shown : hint + " (" + shown + ")";
}

ButtonShortcuts::ButtonShortcuts(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

void ButtonShortcuts::bind(const QKeySequence& keys, QAbstractButton* button) {
    auto* shortcut = new QShortcut(keys, window_);
    connect(shortcut, &QShortcut::activated, button, [button] { clickWhenUsable(button); });
    // Adds to the tooltip already there, so a button bound to two keys shows both; a tooltip set
    // after bind() loses them.
    button->setToolTip(hintWithKeys(button->toolTip(), keys));
    keys_ << keys;
}

// The action must also be added to a widget of the window, which is not done here; without that
// its shortcut does not fire.
void ButtonShortcuts::bind(const QKeySequence& keys, QAction* action) {
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    keys_ << keys;
}

bool ButtonShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_ || !keys_.contains(sequenceOf(static_cast<QKeyEvent*>(event))))
        return false;
    // An accepted override would turn the key into plain input for the edit. Returning true also
    // keeps the edit from seeing the event and accepting it.
    event->ignore(); // not the edit's: the shortcut goes ahead
    return true;
}

void makeDialogPanel(QWidget* panel, QWidget* firstEdit, QAbstractButton* ok,
                     QAbstractButton* cancel) {
    new DialogPanelFocus(panel, firstEdit);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), panel);
        // Limits the keys to times when the focus is within the panel, so the rest of the window
        // keeps its own Return and Escape.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, ok, [ok] { clickWhenUsable(ok); });
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), panel);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, cancel, [cancel] { clickWhenUsable(cancel); });
}

} // namespace tk
