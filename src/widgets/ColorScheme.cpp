#include "widgets/ColorScheme.h"

#include <array>

namespace tk {

namespace {

// Each scheme is a light, calm gradient: panels lighter than buttons so that buttons stand
// out on a panel of the same scheme, and a dark shade of the hue for text.
SchemeColors makeScheme(QColor panelTop, QColor panelBottom, QColor faceTop, QColor faceBottom,
                        QColor border, QColor dark) {
    SchemeColors c;
    c.panelTop = panelTop;
    c.panelBottom = panelBottom;
    c.faceTop = faceTop;
    c.faceBottom = faceBottom;
    c.hoverTop = faceTop.lighter(104);
    c.hoverBottom = faceBottom.lighter(112);
    c.pressedTop = faceBottom.darker(112);
    c.pressedBottom = faceTop.darker(104);
    c.border = border;
    c.dark = dark;
    return c;
}

const std::array<SchemeColors, 5>& allSchemes() {
    static const std::array<SchemeColors, 5> schemes = {
        // Desert: warm sand
        makeScheme(QColor(0xFB, 0xF3, 0xE2), QColor(0xEA, 0xD3, 0xA8), QColor(0xFD, 0xF4, 0xE0),
                   QColor(0xE2, 0xC2, 0x86), QColor(0xA8, 0x83, 0x4C), QColor(0x5E, 0x42, 0x18)),
        // Sky: light blue
        makeScheme(QColor(0xEE, 0xF6, 0xFF), QColor(0xB4, 0xD4, 0xF4), QColor(0xF1, 0xF8, 0xFF),
                   QColor(0x9C, 0xC6, 0xF0), QColor(0x4F, 0x84, 0xC0), QColor(0x16, 0x37, 0x66)),
        // Rose: pink
        makeScheme(QColor(0xFF, 0xF2, 0xF6), QColor(0xF3, 0xC4, 0xD3), QColor(0xFF, 0xF3, 0xF7),
                   QColor(0xEE, 0xA9, 0xBF), QColor(0xB8, 0x66, 0x82), QColor(0x6E, 0x22, 0x3D)),
        // Grass: green
        makeScheme(QColor(0xF1, 0xFA, 0xEA), QColor(0xC4, 0xE4, 0xAC), QColor(0xF2, 0xFB, 0xEB),
                   QColor(0xA6, 0xD6, 0x83), QColor(0x5E, 0x98, 0x3E), QColor(0x28, 0x50, 0x14)),
        // Silver: grey
        makeScheme(QColor(0xF8, 0xF8, 0xFA), QColor(0xD6, 0xD7, 0xDC), QColor(0xFA, 0xFA, 0xFB),
                   QColor(0xC6, 0xC7, 0xCD), QColor(0x86, 0x88, 0x90), QColor(0x33, 0x35, 0x3C)),
    };
    return schemes;
}

} // namespace

const SchemeColors& schemeColors(Scheme scheme) {
    return allSchemes()[static_cast<std::size_t>(scheme)];
}

QFont programFont(const QString& family, int pointSize, bool bold) {
    QFont font(family, pointSize);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    font.setBold(bold);
    return font;
}

} // namespace tk
