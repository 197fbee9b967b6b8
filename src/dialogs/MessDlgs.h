// The program's one way to tell or ask the user something: the message dialog (text, kind,
// buttons -> the button pressed) and the module-wide style settings it shares with the input
// dialog (MsgInput.h). The measuring and gradient helpers both use are in MsgDrawing.h.
// Texts are windows-1252 bytes; the caption table (MsgTexts.h) is in each language's page.
#pragma once

#include "widgets/ColorScheme.h"

#include <cstdint>
#include <map>
#include <string>

namespace tk {

class TMessageForm;

// Dialog kinds.
constexpr int mtWarning = 0;
constexpr int mtError = 1;
constexpr int mtInformation = 2;
constexpr int mtConfirmation = 3;
constexpr int mtCustom = 4;

// Buttons: bit n of a button set is button n; they stand left to right in this order.
constexpr int mbYes = 0;
constexpr int mbNo = 1;
constexpr int mbOK = 2;
constexpr int mbCancel = 3;
constexpr int mbAbort = 4;
constexpr int mbRetry = 5;
constexpr int mbIgnore = 6;
constexpr int mbAll = 7;
constexpr int mbNoToAll = 8;
constexpr int mbYesToAll = 9;
constexpr int mbHelp = 10;
constexpr int kMsgButtonCount = 11;

using MsgButtons = std::uint16_t;
// Captions of a caller's own, by button bit (mbRetry, ...), in windows-1252.
using MsgCaptions = std::map<int, std::string>;
constexpr MsgButtons msgButton(int bit) {
    return static_cast<MsgButtons>(1u << bit);
}
constexpr MsgButtons mbOKOnly = msgButton(mbOK);
constexpr MsgButtons mbYesNo = msgButton(mbYes) | msgButton(mbNo);
constexpr MsgButtons mbYesNoCancel = mbYesNo | msgButton(mbCancel);
constexpr MsgButtons mbOKCancel = msgButton(mbOK) | msgButton(mbCancel);

// Results: the button pressed. The close box gives mrCancel.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;
constexpr int mrAll = 8;
constexpr int mrNoToAll = 9;
constexpr int mrYesToAll = 10;

// The component name of button n ("Yes", "No", "OK", ...) and its result (mrNone for Help).
const char* msgButtonName(int bit);
int msgButtonResult(int bit);

// The dialog font is kept as a description, since the settings are made before the
// application (and so any QFont) exists.
struct MsgFontSpec {
    std::string name;
    int pointSize = 10;
    bool bold = false;
};

// Style settings. MsgSetModuleDefaults() gives them the module defaults (they start with
// them); MsgSetProgramStyle() gives them the program's values and Finnish, once at start.
extern int MsgLanguage;
extern bool MsgGradient;    // paint the client area with a gradient (only without MsgXiPanel)
extern bool MsgDialogFrame; // fixed dialog frame with caption bar; false: no frame at all
extern bool MsgXiButtons;   // gradient buttons in MsgButtonScheme instead of push buttons
extern Scheme MsgButtonScheme;
extern Scheme MsgPanelScheme;
extern bool MsgXiPanel;      // a gradient panel in MsgPanelScheme carries icon, text, buttons
extern bool MsgCustomFont;   // the form uses MsgFont instead of the system's message font
extern bool MsgRoundCorners; // rounded window outline (only without MsgXiPanel)
extern int MsgCornerSize;
extern std::uint32_t MsgGradientTop; // colour value: red in the low byte, then green, blue
extern std::uint32_t MsgGradientBottom;
extern MsgFontSpec MsgFont;

void MsgSetModuleDefaults();
void MsgSetProgramStyle();

// The message dialog. Every variant ends in MsgDialogAt; x, y below 0 keep the form centred.
int MsgDialog(const std::string& text, int kind, MsgButtons buttons, int helpContext);
int MsgDialogLang(const std::string& text, int kind, MsgButtons buttons, int helpContext,
                  int language);
int MsgDialogAt(const std::string& text, int kind, MsgButtons buttons, int helpContext, int x,
                int y, int language);
// The message dialog with captions of the caller's own on some buttons (by button bit); the
// results stay the buttons' own (mbRetry answers mrRetry whatever its caption says).
int MsgDialogCaptions(const std::string& text, int kind, MsgButtons buttons,
                      const MsgCaptions& captions, int helpContext = 0, int x = -1, int y = -1,
                      int language = MsgLanguage);
// An information message with OK.
int MsgShow(const std::string& text);
// The message dialog built but not shown; the caller owns (and deletes) the form.
TMessageForm* MsgBuildDialog(const std::string& text, int kind, MsgButtons buttons, int language);
TMessageForm* MsgBuildDialog(const std::string& text, int kind, MsgButtons buttons, int language,
                             const MsgCaptions& captions);

} // namespace tk
