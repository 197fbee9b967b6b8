#include "widgets/XiPanel.h"

#include <QLinearGradient>
#include <QPainter>

namespace tk {

XiPanel::XiPanel(QWidget* parent, Scheme scheme) : QWidget(parent), scheme_(scheme) {
    // The gradient covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void XiPanel::setColorScheme(Scheme scheme) {
    if (scheme_ == scheme)
        return;
    scheme_ = scheme;
    update();
}

void XiPanel::paintEvent(QPaintEvent*) {
    const SchemeColors& c = schemeColors(scheme_);
    QPainter painter(this);
    const QRect r = rect();
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0.0, c.panelTop);
    gradient.setColorAt(1.0, c.panelBottom);
    painter.fillRect(r, gradient);
    if (r.width() < 2 || r.height() < 2)
        return;
    // A raised bevel: light on the top and left edge, the scheme's border below and right.
    painter.setPen(QColor(255, 255, 255, 200));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    QColor shade = c.border;
    shade.setAlpha(170);
    painter.setPen(shade);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace tk
