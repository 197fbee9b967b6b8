// Leaving a grid view runs its exit (the open editor committed, then the window's exit
// handler) before any other control acts. A focus change does that in the grid itself; this
// application-wide filter covers what acts without taking the focus: a shortcut, a click on
// a button, a menu bar or a tab bar that the focus does not follow (a disabled button
// included, since the exit may enable it).
#pragma once

#include <QObject>

namespace tk {

class PendingExits : public QObject {
    Q_OBJECT
  public:
    // Installs the one filter of the application; later calls do nothing.
    static void installOnce();

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    using QObject::QObject;
};

} // namespace tk
