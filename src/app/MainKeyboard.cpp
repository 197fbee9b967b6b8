// The main window from the keyboard: Tab in reading order (top bar, lists, table, bottom
// buttons, then the panels while they are open), the shortcuts of the buttons and menus, the
// menus' underlined letters and F10, and the player panel's Enter and Esc.
#include "app/Unit1.h"
#include "widgets/GridView.h"
#include "widgets/KeyboardShortcuts.h"
#include "widgets/MenuKeys.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>

namespace tk {

void TForm1::setUpKeyboard() {
    const QList<QWidget*> readingOrder{
        Pelityyppi,
        otsikko,
        paivays,
        ComboBox2,
        taysikierroksia,
        vajaakierroksia,
        PageControl1,
        sg1,
        sg3,
        sg2,
        XiButton1,
        XiButton3,
        XiButton4,
        XiButton5,
        XiButton6,
        XiButton12,
        XiButton9,
        XiButton8,
        laske,
        ppelot,
        XiButton2,
        Uudenpelaajannimi,
        Uudenpelaajanpelo,
        Uudenpelaajanseura,
        Luouusipelaaja,
        XiButton10,
        cbnaytaseura,
        pelopolku,
        cbryhma,
        cbvanhapelo,
        cbmuutos,
        cbsija,
        cbseura,
        cbuusipelo,
        cbvertailu,
        XiButton11,
    };
    for (qsizetype i = 1; i < readingOrder.size(); ++i)
        setTabOrder(readingOrder[i - 1], readingOrder[i]);

    // Each shortcut clicks its button, so it does exactly what a click does, no more.
    auto* keys = new ButtonShortcuts(this);
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_O), XiButton9);
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_S), XiButton8);
    keys->bind(QKeySequence(Qt::Key_F9), laske);
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_U), ppelot);
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_N), XiButton1);
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_K), XiButton2);
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_R), XiButton12);
    keys->bind(QKeySequence(Qt::CTRL | Qt::Key_Q), lopeta1);
    // F1 is help on the desktops the club uses; the version box is in the same menu.
    keys->bind(QKeySequence(Qt::Key_F1), Kayttoohje1);

    makeDialogPanel(uusipelaaja, Uudenpelaajannimi, Luouusipelaaja, XiButton10);

    // Alt+letter and F10 reach every menu command; the menus are complete by now.
    underlineMenuLetters(menuBar());
    underlineMenuLetters(PopupMenu1);
    openMenuBarWithF10(this, menuBar());
}

} // namespace tk
