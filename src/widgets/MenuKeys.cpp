/*
 * Inserts '&' marks into menu texts so that Qt gives each a keyboard letter, strips such marks
 * again, and ties F10 to a menu bar. Both underlineMenuLetters overloads hand their actions to
 * underlineSiblings, which calls back for every submenu. Each level starts with no letters taken,
 * so one letter can serve in different menus.
 */
#include "widgets/MenuKeys.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>

namespace tk {

namespace {

bool hasUnderline(const QString& text) {
    // Stopping one short of the end keeps text[i + 1] in range; a lone '&' at the end is no mark.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return true;
        ++i; // "&&" is a plain ampersand
    }
    return false;
}

QChar underlinedLetter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '&') {
            if (text[i + 1] != '&')
                return text[i + 1].toLower();
            ++i;
        }
    return {};
}

void underline(QAction* a, qsizetype at) {
    QString marked = a->text();
    marked.insert(at, '&');
    a->setText(marked);
}

// First letters first, so that "Lopeta" is Alt+L even when an earlier command has an L inside;
// a command whose first letter is taken gets the first free letter of its text.
void underlineSiblings(const QList<QAction*>& actions) {
    QSet<QChar> taken;
    QList<QAction*> open;
    for (QAction* a : actions) {
        if (a->isSeparator() || a->text().isEmpty())
            continue;
        // Existing marks are all gathered before new letters are given out, so a marked command
        // keeps its letter even behind unmarked ones.
        if (hasUnderline(a->text()))
            taken.insert(underlinedLetter(a->text()));
        else
            open << a;
    }
    QList<QAction*> later;
    for (QAction* a : open) {
        const QChar first = a->text()[0].toLower();
        if (first.isLetter() && !taken.contains(first)) {
            taken.insert(first);
            underline(a, 0);
        } else {
            later << a;
        }
    }
    // With 'l' taken by "Lopeta", "Lisää" moves on to 'i' and becomes "L&isää"; a text with no
    // free letter stays unmarked.
    for (QAction* a : later) {
        const QString text = a->text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i].toLower();
            if (c.isLetter() && !taken.contains(c)) {
                taken.insert(c);
                underline(a, i);
                break;
            }
        }
    }
    for (QAction* a : actions)
        if (a->menu())
            underlineMenuLetters(a->menu());
}

} // namespace

void underlineMenuLetters(QMenuBar* bar) {
    underlineSiblings(bar->actions());
}

void underlineMenuLetters(QMenu* menu) {
    underlineSiblings(menu->actions());
}

void openMenuBarWithF10(QWidget* window, QMenuBar* bar) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    f10->setObjectName("f10MenuBar");
    // With the bar as context, the connection ends when the bar is destroyed.
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        for (QAction* a : bar->actions())
            if (a->isVisible() && a->isEnabled()) {
                bar->setActiveAction(a);
                return;
            }
    });
}

QString withoutUnderline(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after '&' is copied unexamined, so "&&" leaves one; a final single '&'
        // stays.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

} // namespace tk
