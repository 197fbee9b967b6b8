/*
 * Paints a push button from its colour scheme and its current state, and lets a click end the
 * dialog around it. The scheme is only stored and looked up at each paint, so changing it needs no
 * more than a repaint. The click is handled through the button's own clicked signal, so the
 * keyboard and click() close the dialog as the mouse does.
 */
#include "widgets/XiButton.h"

#include <QDialog>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tk {

namespace {

constexpr qreal kCornerRadius = 3.5;

QColor greyed(const QColor& c) {
    // Only the brightness of the colour counts: black has grey 0 and becomes (156, 156, 158),
    // white becomes (241, 241, 243).
    const int grey = qGray(c.rgb());
    // Halfway to a light grey: the scheme's hue stays faintly visible.
    return QColor((grey + 2 * 235) / 3, (grey + 2 * 235) / 3, (grey + 2 * 238) / 3);
}

} // namespace

XiButton::XiButton(QWidget* parent, Scheme scheme) : QPushButton(parent), scheme_(scheme) {
    // Makes Qt repaint when the mouse enters or leaves, which the hover colours in paintEvent
    // depend on.
    setAttribute(Qt::WA_Hover);
    // Connected first, so the dialog's done() runs before any clicked handler that a window
    // connects later.
    connect(this, &QPushButton::clicked, this, &XiButton::closeDialogWithResult);
}

XiButton::XiButton(const QString& caption, QWidget* parent, Scheme scheme)
    : XiButton(parent, scheme) {
    setText(caption);
}

void XiButton::setColorScheme(Scheme scheme) {
    if (scheme_ == scheme)
        return;
    scheme_ = scheme;
    update();
}

void XiButton::closeDialogWithResult() {
    if (modalResult_ == 0)
        return;
    // The search ends at the button's own window, so a button in a plain window never closes a
    // dialog that is that window's parent. The dialog test comes first because a dialog is usually
    // a window itself.
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            dialog->done(modalResult_);
            return;
        }
        if (w->isWindow())
            return;
    }
}

QSize XiButton::sizeHint() const {
    const QFontMetrics fm(font());
    // A caption 40 wide would need 60 and gets the minimum of 75; one 90 wide gets 110.
    return QSize(qMax(75, fm.horizontalAdvance(text()) + 20), qMax(23, fm.height() + 10));
}

void XiButton::paintEvent(QPaintEvent*) {
    const SchemeColors& c = schemeColors(scheme_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const bool enabled = isEnabled();
    // Disabled wins over pressed, and pressed over hovered, so only one set of colours applies.
    const bool pressed = enabled && isDown();
    const bool hovered = enabled && !pressed && underMouse();
    QColor top = pressed ? c.pressedTop : hovered ? c.hoverTop : c.faceTop;
    QColor bottom = pressed ? c.pressedBottom : hovered ? c.hoverBottom : c.faceBottom;
    QColor border = c.border;
    QColor textColor = c.dark;
    if (!enabled) {
        top = greyed(top);
        bottom = greyed(bottom);
        border = greyed(border).darker(125);
        textColor = QColor(0x9A, 0x9A, 0x9E);
    }

    // Half a pixel inwards puts a pen one pixel wide on whole pixels, which keeps the outline
    // sharp and inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, kCornerRadius, kCornerRadius);
    QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(0.48, top.darker(101));
    gradient.setColorAt(0.52, bottom.lighter(104));
    gradient.setColorAt(1.0, bottom);
    painter.fillPath(outline, gradient);

    // An inner highlight line gives the face a little depth; it is dropped while pressed.
    if (!pressed && frame.height() > 6) {
        QPainterPath inner;
        inner.addRoundedRect(frame.adjusted(1, 1, -1, -1), kCornerRadius - 1, kCornerRadius - 1);
        painter.setPen(QPen(QColor(255, 255, 255, enabled ? 150 : 90), 1));
        painter.drawPath(inner);
    }
    // The default button of a dialog has a stronger outline.
    painter.setPen(QPen(isDefault() && enabled ? border.darker(140) : border,
                        isDefault() && enabled ? 1.6 : 1.0));
    painter.drawPath(outline);

    painter.setRenderHint(QPainter::Antialiasing, false);
    QRect textRect = rect().adjusted(4, 2, -4, -2);
    if (pressed)
        textRect.translate(1, 1);
    painter.setPen(textColor);
    painter.setFont(font());
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus() && width() > 10 && height() > 10) {
        QColor dots = textColor;
        dots.setAlpha(160);
        painter.setPen(QPen(dots, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // A drawn rectangle reaches one pixel past its width and height, so 4 here leaves the same
        // margin of 3 as at the top left.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

} // namespace tk
