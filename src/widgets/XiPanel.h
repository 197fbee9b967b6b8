// The gradient panel: a plain container that paints a vertical gradient of its colour scheme
// with a soft bevel. Labels on it stay transparent and read best in colorDark().
#pragma once

#include "widgets/ColorScheme.h"

#include <QWidget>

namespace tk {

class XiPanel : public QWidget {
    Q_OBJECT
  public:
    explicit XiPanel(QWidget* parent = nullptr, Scheme scheme = Scheme::Desert);

    Scheme colorScheme() const { return scheme_; }
    void setColorScheme(Scheme scheme);

    // The dark shade of the scheme, the colour of texts on the panel.
    QColor colorDark() const { return schemeColors(scheme_).dark; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Scheme scheme_;
};

} // namespace tk
