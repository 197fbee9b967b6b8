#include "series/ui/Unit5.h"

#include "app/Unit1.h"

#include <QCloseEvent>

namespace tk {

TForm5::TForm5(TForm1& form1, QWidget* parent) : QWidget(parent, Qt::Window), form1_(form1) {
    setObjectName("Form5");
    setWindowTitle("Kokonaiskilpailu");
    resize(738, 550);
}

TForm5::~TForm5() = default;

// Closing the series window only hides it; the series stays until the program ends.
void TForm5::closeEvent(QCloseEvent* e) {
    e->ignore();
    hide();
}

} // namespace tk
