// Tournament pages on the main window (filled in with the page window work).
#include "app/Unit1.h"

namespace tk {

void TForm1::connectPageUi() {}

bool TForm1::XiButton8Click() {
    return false;
}

} // namespace tk
