/*
 * Shows a caught exception's text in an OK-only error message.
 */
#include "dialogs/ErrorReport.h"

#include "dialogs/MessDlgs.h"

namespace tk {

void reportError(const std::exception& error) {
    MsgDialog(error.what(), mtError, mbOKOnly, 0);
}

} // namespace tk
