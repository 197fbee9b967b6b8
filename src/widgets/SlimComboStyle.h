// The old drop-downs were narrow: a slim arrow button and the text almost at the left edge
// leave room for "Täysikierros" in a box 81 pixels wide. The style of the application with
// those two measures changed, shared by every such box (a style sheet per box would do the
// same at several milliseconds of start-up each).
#pragma once

#include <QProxyStyle>

namespace tk {

class SlimComboStyle : public QProxyStyle {
  public:
    static constexpr int kArrowWidth = 13;

    // The one instance, made on first use and owned by the application.
    static SlimComboStyle* instance();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;

  private:
    SlimComboStyle();
};

} // namespace tk
