// The series window: one overall competition of N legs of which each player's K best count.
// It is created hidden at start and only shown and hidden afterwards.
#pragma once

#include <QWidget>

namespace tk {

class TForm1;

class TForm5 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm5(TForm1& form1, QWidget* parent = nullptr);
    ~TForm5() override;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    TForm1& form1_;
};

} // namespace tk
