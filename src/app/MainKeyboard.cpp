/*
 * Wires the keyboard to main window controls that already exist. The focus chain is laid first,
 * then a ButtonShortcuts object owned by the window ties key sequences to buttons and menu
 * actions, and last come the player panel's own keys and the menus' letters. It keeps no state of
 * its own and reads the control pointers once, so it must run after the layout has filled them.
 */
#include "app/MainKeyboard.h"

#include "app/MainWindowControls.h"
#include "widgets/GridView.h"
#include "widgets/KeyboardShortcuts.h"
#include "widgets/MenuKeys.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

namespace tk {

void setUpMainKeyboard(QMainWindow& window, const MainWindowControls& c) {
    const QList<QWidget*> readingOrder{
        c.Pelityyppi,
        c.otsikko,
        c.paivays,
        c.ComboBox2,
        c.taysikierroksia,
        c.vajaakierroksia,
        c.PageControl1,
        c.sg1,
        c.sg3,
        c.sg2,
        c.XiButton1,
        c.XiButton3,
        c.XiButton4,
        c.XiButton5,
        c.XiButton6,
        c.XiButton12,
        c.XiButton9,
        c.XiButton8,
        c.laske,
        c.ppelot,
        c.XiButton2,
        c.Uudenpelaajannimi,
        c.Uudenpelaajanpelo,
        c.Uudenpelaajanseura,
        c.Luouusipelaaja,
        c.XiButton10,
        c.cbnaytaseura,
        c.pelopolku,
        c.cbryhma,
        c.cbvanhapelo,
        c.cbmuutos,
        c.cbsija,
        c.cbseura,
        c.cbuusipelo,
        c.cbvertailu,
        c.XiButton11,
    };
    // setTabOrder links just two widgets, so overlapping pairs form the chain: Pelityyppi to
    // otsikko, then otsikko to paivays. Go from front to back, since each call places the second
    // widget right after the first.
    for (qsizetype i = 1; i < readingOrder.size(); ++i)
        QWidget::setTabOrder(readingOrder[i - 1], readingOrder[i]);

    // Each shortcut clicks its button, so it does exactly what a click does, no more.
    auto* keys = new ButtonShortcuts(&window);
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_O), c.XiButton9);
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_S), c.XiButton8);
    keys->bind(QKeySequence(Qt::Key_F9), c.laske);
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_U), c.ppelot);
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_N), c.XiButton1);
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_K), c.XiButton2);
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_R), c.XiButton12);
    // lopeta1 and Versio1 are menu actions, not buttons.
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_Q), c.lopeta1);
    keys->bind(QKeySequence(Qt::Key_F1), c.Versio1);

    makeDialogPanel(c.uusipelaaja, c.Uudenpelaajannimi, c.Luouusipelaaja, c.XiButton10);

    // Alt+letter and F10 reach every menu command; the menus are complete by now.
    underlineMenuLetters(window.menuBar());
    // The popup menu does not hang in the menu bar, so the call above does not reach it.
    underlineMenuLetters(c.PopupMenu1);
    openMenuBarWithF10(&window, window.menuBar());
}

} // namespace tk
