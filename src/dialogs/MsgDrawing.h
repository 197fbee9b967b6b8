// Measuring and painting helpers of the message dialogs: the average letter, MulDiv, colour
// values and the line-by-line gradient.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <stdexcept>
#include <vector>

class QPainter;

namespace tk {

// Average letter width (of "A".."Z" "a".."z", integer division by 52) and the line height.
QSize MeasureAverageChar(const QFont& font);

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0 or the
// result does not fit an int.
int MulDiv(int a, int b, int c);

// A colour value (red in the low byte, then green, then blue) as a QColor.
QColor colorFromColorValue(std::uint32_t value);

// The failure of PaintGradient when it is given fewer than two colours.
class MathError : public std::domain_error {
  public:
    using std::domain_error::domain_error;
};

// Fills `rect` line by line with a gradient through `colors` (at least two, else MathError
// "Please specify at least two colors" and nothing is drawn), left to right when horizontal,
// else top to bottom.
void PaintGradient(QPainter& painter, const QRect& rect, bool horizontal,
                   const std::vector<QColor>& colors);

} // namespace tk
