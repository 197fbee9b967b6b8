/*
 * Watches events of the whole application and, when a shortcut or a press on a click-acting
 * control arrives outside the grid that holds the focus, runs that grid's pending exit first.
 */
#include "widgets/PendingExits.h"

#include "widgets/GridView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>

namespace tk {

namespace {

GridView* gridHolding(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* grid = qobject_cast<GridView*>(w))
            return grid;
    return nullptr;
}

bool isInside(const QObject* o, const GridView* grid) {
    for (; o; o = o->parent())
        if (o == grid)
            return true;
    return false;
}

// Controls that act on a click whether or not they take the focus.
bool actsOnClick(const QObject* o) {
    return qobject_cast<const QAbstractButton*>(o) || qobject_cast<const QMenuBar*>(o) ||
           qobject_cast<const QTabBar*>(o);
}

} // namespace

void PendingExits::installOnce() {
    // The QPointer turns null once the application has deleted the filter, so an application
    // object made later gets a new one.
    static QPointer<PendingExits> filter;
    if (filter || !qApp)
        return;
    filter = new PendingExits(qApp);
    qApp->installEventFilter(filter);
}

bool PendingExits::eventFilter(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::Shortcut:
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!actsOnClick(receiver))
            return false;
        break;
    default:
        return false;
    }
    GridView* grid = gridHolding(QApplication::focusWidget());
    if (grid && !isInside(receiver, grid))
        grid->runPendingExit();
    // The event is never swallowed: the receiver still gets its shortcut or click, now with the
    // grid's exit already run.
    return false;
}

} // namespace tk
