// The named colour schemes of the gradient panel and button: the colours each one paints
// with, and the program's font lookup that falls back to a similar sans font.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace tk {

enum class Scheme { Desert, Sky, Rose, Grass, Silver };

struct SchemeColors {
    QColor panelTop;    // gradient of a panel, top
    QColor panelBottom; // gradient of a panel, bottom
    QColor faceTop;     // gradient of a button at rest
    QColor faceBottom;
    QColor hoverTop; // under the mouse
    QColor hoverBottom;
    QColor pressedTop; // while pressed
    QColor pressedBottom;
    QColor border; // outline of buttons and panels
    QColor dark;   // texts drawn on the scheme (captions, dialog texts)
};

const SchemeColors& schemeColors(Scheme scheme);

// A font by name that never fails: when the named family is not installed (Tahoma and
// MS Sans Serif are Windows fonts) the style hint picks a similar sans-serif family.
QFont programFont(const QString& family, int pointSize, bool bold = false);

} // namespace tk
