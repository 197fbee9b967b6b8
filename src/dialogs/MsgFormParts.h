// Pieces shared by the message dialog and the input dialog: text conversion for display,
// the owner window, frame, container, buttons, centring and the rounded outline.
#pragma once

#include "dialogs/MessDlgs.h"

#include <QString>

#include <string>

class QPushButton;
class QWidget;

namespace tk {

class TMessageForm;
class XiPanel;

// A text of the program (windows-1252) for a widget. CR LF, LF and a lone CR all break the
// line, as the system's text drawing does.
QString msgDisplayText(const std::string& text);
// A text of the caption table, read in the language's code page.
QString msgLanguageText(const std::string& text, int language);

// The window a new dialog belongs to: the active one, or none.
QWidget* msgOwnerWindow();

// The fixed dialog frame with a caption bar, or no frame, per MsgDialogFrame.
void applyMsgFrame(TMessageForm& form);

// The gradient panel "ThePanel" filling the client area when MsgXiPanel is set (null
// otherwise). Call it after the client size is fixed.
XiPanel* addMsgPanel(TMessageForm& form);

// A gradient button in MsgButtonScheme or a standard push button, per MsgXiButtons.
QPushButton* makeMsgButton(QWidget* parent, const QString& caption);

// Places the form in the middle of the primary screen.
void centreOnScreen(TMessageForm& form);

// The rounded outline, only when MsgRoundCorners is set and no panel is used.
void applyRoundCorners(TMessageForm& form);

// The primary screen's size (the whole screen, not only its free area).
QSize msgScreenSize();

} // namespace tk
