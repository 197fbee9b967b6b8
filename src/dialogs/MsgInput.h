// The input dialog: a caption, a prompt and one edit box with OK and cancel. It takes the
// style settings of the message dialogs (MessDlgs.h).
#pragma once

#include <string>

namespace tk {

class TMessageForm;

// MsgInputQuery sets value to defaultText first, so after a cancel value holds the default
// text; MsgInputDialog leaves value unchanged on cancel.
bool MsgInputQuery(const std::string& caption, const std::string& prompt,
                   const std::string& defaultText, std::string& value);
bool MsgInputQueryLang(const std::string& caption, const std::string& prompt,
                       const std::string& defaultText, int language, std::string& value);
bool MsgInputDialog(const std::string& caption, const std::string& prompt, std::string& value,
                    int language);
// The input dialog built but not shown; the caller owns (and deletes) the form.
TMessageForm* MsgBuildInputDialog(const std::string& caption, const std::string& prompt,
                                  const std::string& value, int language);

} // namespace tk
