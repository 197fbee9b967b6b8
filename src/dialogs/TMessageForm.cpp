/*
 * Gives a modal dialog its result and paints its background and message text. A button's result
 * reaches the dialog in one of two ways, depending on the button's class. Esc goes through the
 * cancel button's click and so gives that button's result, while other rejections end in reject.
 */
#include "dialogs/TMessageForm.h"

#include "dialogs/MessDlgs.h"
#include "dialogs/MsgDrawing.h"
#include "widgets/XiButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace tk {

TMessageForm::TMessageForm(QWidget* owner) : QDialog(owner) {
    // The system's message font where the platform names one; else the form keeps its own.
    setFont(QApplication::font("QMessageBox"));
    // Decided once, so a later style change does not switch an existing form's gradient on or off;
    // the two colours are read at each paint.
    paintsGradient_ = MsgGradient && !MsgXiPanel;
    if (MsgCustomFont)
        setFont(programFont(QString::fromStdString(MsgFont.name), MsgFont.pointSize, MsgFont.bold));
}

void TMessageForm::bindResult(QAbstractButton* button, int result) {
    // An XiButton carries its result itself, so no connection is made here.
    if (auto* xi = qobject_cast<XiButton*>(button)) {
        xi->setModalResult(result);
        return;
    }
    connect(button, &QAbstractButton::clicked, this, [this, result] { done(result); });
}

void TMessageForm::OpenHelpTopic() {}

void TMessageForm::reject() {
    // QDialog's own reject would finish with 0 instead of mrCancel.
    done(mrCancel);
}

void TMessageForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cancelButton_ && cancelButton_->isEnabled() && cancelButton_->isVisible())
            cancelButton_->click();
        // Accepted even when there was no button to press: passed on to QDialog, Esc would reject
        // the form.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TMessageForm::paintEvent(QPaintEvent* event) {
    if (paintsGradient_)
        PaintBackground();
    else
        QDialog::paintEvent(event);
}

void TMessageForm::PaintBackground() {
    QPainter painter(this);
    PaintGradient(painter, rect(), false,
                  {colorFromColorValue(MsgGradientTop), colorFromColorValue(MsgGradientBottom)});
}

MessageLabel::MessageLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MessageLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
}

} // namespace tk
