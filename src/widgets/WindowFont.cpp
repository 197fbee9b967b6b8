/*
 * Registers replacement families in order of preference, and builds the font whose sans-serif hint
 * guides any further matching.
 */
#include "widgets/WindowFont.h"

#include <QStringList>

namespace tk {

void installFontSubstitutes() {
    for (const char* name : {"MS Sans Serif", "Tahoma", "Verdana"})
        QFont::insertSubstitutions(name, {"Liberation Sans", "Arial", "DejaVu Sans"});
}

QFont windowFont() {
    QFont f("MS Sans Serif");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    return f;
}

} // namespace tk
