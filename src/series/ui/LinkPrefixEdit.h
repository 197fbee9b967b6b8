// The edit of the link prefix refuses, when it is left or Enter is pressed, a prefix that is
// no web or relative address: the message says why and the edit takes back its last good text.
#pragma once

class QLineEdit;

namespace tk {

void guardLinkPrefix(QLineEdit* edit);

} // namespace tk
