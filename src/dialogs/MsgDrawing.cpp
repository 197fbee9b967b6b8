#include "dialogs/MsgDrawing.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tk {

QSize MeasureAverageChar(const QFont& font) {
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(letters) / 52, metrics.height());
}

int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    const long long product = static_cast<long long>(a) * b;
    const long long half = std::llabs(c) / 2;
    // Round half away from zero: widen the magnitude by half the divisor before dividing.
    const bool negative = (product < 0) != (c < 0);
    const long long magnitude = (std::llabs(product) + half) / std::llabs(c);
    const long long result = negative ? -magnitude : magnitude;
    // A result that an int cannot hold is a failure, like a zero divisor.
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(result);
}

QColor colorFromColorValue(std::uint32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

namespace {

int channel(int start, int end, int j, int c) {
    return static_cast<int>(start + static_cast<double>((end - start) * j) / c);
}

QColor lineColor(const QColor& from, const QColor& to, int j, int c) {
    return QColor(channel(from.red(), to.red(), j, c), channel(from.green(), to.green(), j, c),
                  channel(from.blue(), to.blue(), j, c));
}

} // namespace

void PaintGradient(QPainter& painter, const QRect& rect, bool horizontal,
                   const std::vector<QColor>& colors) {
    if (colors.size() < 2)
        throw MathError("Please specify at least two colors");
    const int length = horizontal ? rect.width() : rect.height();
    const int segments = static_cast<int>(colors.size()) - 1;
    // Halves go to the even neighbour (the default rounding mode).
    const int step = static_cast<int>(std::nearbyint(static_cast<double>(length) / segments));
    // Each line is a one-pixel band filled directly, which draws exactly the pixels of the
    // line without touching the painter's pen.
    for (int i = 0; i < segments; ++i) {
        const int c = i == segments - 1 ? length - i * step - 1 : step;
        if (c < 0)
            continue;
        const QColor from = colors[i].toRgb();
        const QColor to = colors[i + 1].toRgb();
        for (int j = 0; j <= c; ++j) {
            // A segment of a single line (c = 0) has no steps: it is drawn in the colour the
            // segment ends with, as its last line would be.
            const QColor color = c == 0 ? to : lineColor(from, to, j, c);
            const int p = i * step + j;
            // Rounding the segment length up can carry a middle segment past the end of a
            // short rectangle; those lines would paint over the neighbours.
            if (p >= length)
                break;
            if (horizontal)
                painter.fillRect(QRect(rect.left() + p, rect.top(), 1, rect.height()), color);
            else
                painter.fillRect(QRect(rect.left(), rect.top() + p, rect.width(), 1), color);
        }
    }
}

} // namespace tk
