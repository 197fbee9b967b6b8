#include "widgets/XiPanel.h"

#include <QLinearGradient>
#include <QPainter>

namespace tk {

namespace {

// `over` laid on `under` as the painter's source-over does it, as one opaque colour.
QColor laidOver(const QColor& over, const QColor& under) {
    const double a = over.alphaF();
    return QColor::fromRgbF(static_cast<float>(over.redF() * a + under.redF() * (1 - a)),
                            static_cast<float>(over.greenF() * a + under.greenF() * (1 - a)),
                            static_cast<float>(over.blueF() * a + under.blueF() * (1 - a)));
}

QLinearGradient edge(const QLinearGradient& panel, const QColor& over, const QRect& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto& [at, colour] : panel.stops())
        g.setColorAt(at, laidOver(over, colour));
    return g;
}

} // namespace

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
    // The edges are these colours laid over the gradient, filled as gradients of their own:
    // a line drawn with a pen is rasterised a pixel at a time, and a long one sends the fill
    // off to helper threads, which the window's first paint then waits to start.
    const QColor light(255, 255, 255, 200);
    QColor shade = c.border;
    shade.setAlpha(170);
    const QLinearGradient lit = edge(gradient, light, r), shaded = edge(gradient, shade, r);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), lit);
    painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), lit);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), shaded);
    painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), shaded);
}
} // namespace tk
