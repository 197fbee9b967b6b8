// Texts that come from a file are shown whole, even past an edit's typing limit: the limit
// is there for what the user types, and a register entry or a page's date that is longer must
// not be cut on its way through an edit and back into the file.
#pragma once

#include <QString>

class QLineEdit;

namespace tk {

// Sets the text and lets the edit hold it whole. The edit's own maximum length (as the window
// made it) is its typing limit: while the text is longer, the limit is the text's length, so
// typing can never make it longer still, and it comes back once the user's editing has made
// the text fit it again.
void setTextWhole(QLineEdit* edit, const QString& text);

} // namespace tk
