/*
 * Narrows the arrow and widens the text of combo boxes, and leaves everything else to a fresh copy
 * of the application's style.
 */
#include "widgets/SlimComboStyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace tk {

// QProxyStyle takes ownership of its base style, so it gets a new one of the same name and not the
// style the application is using.
SlimComboStyle::SlimComboStyle() : QProxyStyle(QStyleFactory::create(qApp->style()->name())) {
    setParent(qApp);
}

SlimComboStyle* SlimComboStyle::instance() {
    static QPointer<SlimComboStyle> style;
    if (!style)
        style = new SlimComboStyle;
    return style;
}

QRect SlimComboStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                     SubControl sub, const QWidget* widget) const {
    if (control != CC_ComboBox || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
        return QProxyStyle::subControlRect(control, option, sub, widget);
    // In a box 81 wide at x 0, the text takes 2 to 66, the arrow 67 to 79, and the frame keeps 80.
    // visualRect mirrors both for right-to-left layouts.
    const QRect frame = option->rect;
    const int frameWidth = 1;
    if (sub == SC_ComboBoxArrow)
        return visualRect(option->direction, frame,
                          QRect(frame.right() - kArrowWidth, frame.top() + frameWidth, kArrowWidth,
                                frame.height() - 2 * frameWidth));
    // The text from one pixel inside the frame to the arrow.
    return visualRect(option->direction, frame,
                      QRect(frame.left() + frameWidth + 1, frame.top() + frameWidth,
                            frame.width() - kArrowWidth - 2 * frameWidth - 1,
                            frame.height() - 2 * frameWidth));
}

} // namespace tk
