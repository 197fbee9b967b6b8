// The colours every grid of the program is drawn with: the title row, the alternating data
// rows and the sky-blue current cell.
#pragma once

#include <QColor>

namespace tk {

inline const QColor kTitleRowColour(162, 179, 203);
inline const QColor kOddRowColour(236, 244, 255);
inline const QColor kEvenRowColour(254, 254, 254);
inline const QColor kCurrentCellColour(166, 202, 240);

// The background of a cell of the given row; the current cell is sky blue whatever its row.
inline QColor rowBackground(int row, bool current) {
    if (current)
        return kCurrentCellColour;
    return row == 0 ? kTitleRowColour : (row % 2 ? kOddRowColour : kEvenRowColour);
}

} // namespace tk
