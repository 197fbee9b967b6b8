// A check that runs every time a control loses the input focus to another control, whether
// or not its text changed (a line edit's editingFinished fires only after a change). A popup
// or another window taking the focus for a while is no loss. When the check had to tell the
// user something, the mouse press that moved the focus is spent on that message, so the
// control clicked does not act on top of it.
#pragma once

#include <functional>

class QWidget;

namespace tk {

// `check` returns true when it showed the user a message.
void onFocusLoss(QWidget* control, std::function<bool()> check);

} // namespace tk
