/*
 * Carries the footer between Qt's document and windows-1252 bytes, and checks keys, input-method
 * text and pasted data before the base editor may insert them.
 */
#include "series/ui/FooterMemo.h"

#include "common/Text.h"
#include "widgets/QtText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

namespace tk {

FooterMemo::FooterMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

std::string FooterMemo::text() const {
    // The raw text, since the plain-text form turns no-break spaces (byte A0) into blanks.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, u'\n');
    raw.replace(QChar::LineSeparator, u'\n');
    return replaceAll(fromQ(raw), "\n", "\r\n");
}

void FooterMemo::setText(const std::string& cp1252) {
    // CR LF pairs go first: if lone CRs were replaced before them, "a\r\nb" would get two line
    // breaks instead of one.
    const std::string lf = replaceAll(replaceAll(cp1252, "\r\n", "\n"), "\r", "\n");
    if (lf == replaceAll(text(), "\r\n", "\n"))
        return;
    setPlainText(toQ(lf));
}

void FooterMemo::keyPressEvent(QKeyEvent* e) {
    if (!e->text().isEmpty() && !fitsCp1252(e->text())) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void FooterMemo::inputMethodEvent(QInputMethodEvent* e) {
    // Only the committed string is tested, so text still being composed passes on to the editor.
    if (!fitsCp1252(e->commitString())) {
        e->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(e);
}

void FooterMemo::insertFromMimeData(const QMimeData* source) {
    // One character that does not fit refuses the whole paste, not just that character.
    if (source->hasText() && !fitsCp1252(source->text()))
        return;
    QPlainTextEdit::insertFromMimeData(source);
}

} // namespace tk
