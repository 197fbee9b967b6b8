/*
 * Builds the message dialog from a text, a kind and a button set, and returns the result of the
 * button pressed. The shorter calls fill in defaults and pass on to MsgDialogCaptions, which
 * either hands the request to an installed responder or builds the form, runs it and deletes it.
 * MsgBuildDialog measures the font and the text first, because the client size, the centring and
 * the button places follow from those numbers. The style settings are globals shared by all
 * dialogs and must be set before a form is built.
 */
#include "dialogs/MessDlgs.h"

#include "dialogs/DialogResponder.h"
#include "dialogs/MsgDrawing.h"
#include "dialogs/MsgFormParts.h"
#include "dialogs/MsgTexts.h"
#include "dialogs/TMessageForm.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <array>

namespace tk {

int MsgLanguage;
bool MsgGradient;
bool MsgDialogFrame;
bool MsgXiButtons;
Scheme MsgButtonScheme;
Scheme MsgPanelScheme;
bool MsgXiPanel;
bool MsgCustomFont;
bool MsgRoundCorners;
int MsgCornerSize;
std::uint32_t MsgGradientTop;
std::uint32_t MsgGradientBottom;
// Must stay defined above kDefaultsSet: objects of one source file are initialised in order of
// definition, and the defaults assign to the string in here, which has to be constructed by then.
MsgFontSpec MsgFont;

// Assigns every style setting, so a call also takes back all that MsgSetProgramStyle() changed.
void MsgSetModuleDefaults() {
    MsgLanguage = kMsgLangEnglish;
    MsgGradient = false;
    MsgDialogFrame = true;
    MsgXiButtons = false;
    MsgButtonScheme = Scheme::Sky;
    MsgPanelScheme = Scheme::Sky;
    MsgXiPanel = false;
    MsgCustomFont = false;
    MsgRoundCorners = false;
    MsgCornerSize = 15;
    // Red is the low byte: 15448477 is red 157, green 185, blue 235, and the bottom value 16749885
    // is red 61, green 149, blue 255.
    MsgGradientTop = 15448477;
    MsgGradientBottom = 16749885;
    MsgFont = MsgFontSpec{"Verdana", 10, true};
}

// Leaves both schemes and the font's point size as they are, so these keep the defaults (Sky and
// 10) unless other code sets them. While MsgXiPanel is on, the gradient and corner values given
// here have no effect.
void MsgSetProgramStyle() {
    MsgLanguage = kMsgLangFinnish;
    MsgGradient = true;
    MsgDialogFrame = true;
    MsgXiButtons = true;
    MsgXiPanel = true;
    MsgCustomFont = true;
    MsgRoundCorners = true;
    MsgCornerSize = 40;
    MsgGradientTop = 8388608;
    MsgGradientBottom = 0;
    MsgFont.name = "Tahoma";
    MsgFont.bold = true;
}

namespace {

// The settings hold the module defaults from the start, before any code runs.
[[maybe_unused]] const bool kDefaultsSet = (MsgSetModuleDefaults(), true);

// Indexed by button bit, like kButtonResults below. Both tables must keep the order of the mb
// constants, or a button gets another one's name or result.
constexpr std::array<const char*, kMsgButtonCount> kButtonNames = {
    "Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "NoToAll", "YesToAll", "Help"};
constexpr std::array<int, kMsgButtonCount> kButtonResults = {
    mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone};

bool has(MsgButtons buttons, int bit) {
    return (buttons & msgButton(bit)) != 0;
}

// The first of OK, Yes and Retry that is in the set, so mbYesNoCancel defaults to Yes. A set such
// as Abort and Ignore gives -1, and addButtons then only focuses its first button.
int defaultButtonOf(MsgButtons buttons) {
    if (has(buttons, mbOK))
        return mbOK;
    if (has(buttons, mbYes))
        return mbYes;
    if (has(buttons, mbRetry))
        return mbRetry;
    return -1;
}

// The first of Cancel, No and OK that is in the set. With mbYesNo this is No; with mbOKOnly the
// single button is both default and cancel button. -1 means that no button takes that role.
int cancelButtonOf(MsgButtons buttons) {
    if (has(buttons, mbCancel))
        return mbCancel;
    if (has(buttons, mbNo))
        return mbNo;
    if (has(buttons, mbOK))
        return mbOK;
    return -1;
}

QStyle::StandardPixmap iconOf(int kind) {
    switch (kind) {
    case mtWarning:
        return QStyle::SP_MessageBoxWarning;
    case mtError:
        return QStyle::SP_MessageBoxCritical;
    case mtInformation:
        return QStyle::SP_MessageBoxInformation;
    default:
        return QStyle::SP_MessageBoxQuestion;
    }
}

QString captionOf(int kind, int language) {
    if (kind == mtCustom)
        return QGuiApplication::applicationDisplayName();
    return msgLanguageText(MsgTexts[language].KindCaptions[kind], language);
}

// Unlike captionOf, returns the table's text undecoded, in the language's code page, because a
// request carries bytes and not a QString.
std::string requestCaption(int kind, int language) {
    if (kind == mtCustom)
        return fromQ(QGuiApplication::applicationDisplayName());
    return MsgTexts[language].KindCaptions[kind];
}

// The measures of the message dialog, from the average letter of the form's font.
struct MessageMeasures {
    // Widths are in quarters of the average letter's width, heights in eighths of its height. For
    // a letter of 8 by 16 pixels the margins are 16, the spacings 20, a button is 100 by 28 and
    // the gap between buttons is 8.
    int hMargin, vMargin, hSpacing, vSpacing, buttonWidth, buttonHeight, buttonSpacing;
    explicit MessageMeasures(QSize avg)
        : hMargin(MulDiv(8, avg.width(), 4)), vMargin(MulDiv(8, avg.height(), 8)),
          hSpacing(MulDiv(10, avg.width(), 4)), vSpacing(MulDiv(10, avg.height(), 8)),
          buttonWidth(MulDiv(50, avg.width(), 4)), buttonHeight(MulDiv(14, avg.height(), 8)),
          buttonSpacing(MulDiv(4, avg.width(), 4)) {}
};

void addButtons(TMessageForm& form, QWidget* container, MsgButtons buttons, int language,
                const MessageMeasures& m, int top, int x, const MsgCaptions& captions) {
    const int defaultBit = defaultButtonOf(buttons);
    const int cancelBit = cancelButtonOf(buttons);
    QPushButton* first = nullptr;
    for (int bit = 0; bit < kMsgButtonCount; ++bit) {
        if (!has(buttons, bit))
            continue;
        const auto own = captions.find(bit);
        QPushButton* button = makeMsgButton(
            container, own != captions.end()
                           ? toQ(own->second)
                           : msgLanguageText(MsgTexts[language].ButtonCaptions[bit], language));
        button->setObjectName(QString::fromLatin1(kButtonNames[bit]));
        button->setGeometry(x, top, m.buttonWidth, m.buttonHeight);
        // Help is connected to the help topic instead of a result, so pressing it gives the dialog
        // no answer; its table entry is mrNone.
        if (bit == mbHelp)
            QObject::connect(button, &QPushButton::clicked, &form, &TMessageForm::OpenHelpTopic);
        else
            form.bindResult(button, kButtonResults[bit]);
        if (bit == defaultBit) {
            button->setDefault(true);
            button->setFocus();
        }
        if (bit == cancelBit) {
            form.setCancelButton(button);
            // The cast gives null for a standard push button, which is what makeMsgButton returns
            // when MsgXiButtons is off.
            if (auto* xi = qobject_cast<XiButton*>(button))
                xi->setCancel(true);
        }
        if (first == nullptr)
            first = button;
        // Reached only for buttons in the set, so absent ones leave no gap in the row.
        x += m.buttonWidth + m.buttonSpacing;
    }
    if (defaultBit < 0 && first != nullptr)
        first->setFocus();
}

} // namespace

// at() throws std::out_of_range for a bit outside 0 to 10, here and in msgButtonResult.
const char* msgButtonName(int bit) {
    return kButtonNames.at(bit);
}
int msgButtonResult(int bit) {
    return kButtonResults.at(bit);
}

TMessageForm* MsgBuildDialog(const std::string& text, int kind, MsgButtons buttons, int language) {
    return MsgBuildDialog(text, kind, buttons, language, {});
}

TMessageForm* MsgBuildDialog(const std::string& text, int kind, MsgButtons buttons, int language,
                             const MsgCaptions& captions) {
    auto* form = new TMessageForm(msgOwnerWindow());
    XiPanel* panel = addMsgPanel(*form);
    QWidget* container = panel ? static_cast<QWidget*>(panel) : form;
    applyMsgFrame(*form);

    const QFont canvasFont = form->font();
    const QSize average = MeasureAverageChar(canvasFont);
    MessageMeasures m(average);
    // Buttons of the caller's own captions are widened to the longest of them, all alike.
    for (const auto& [bit, caption] : captions)
        m.buttonWidth =
            std::max(m.buttonWidth, QFontMetrics(canvasFont).horizontalAdvance(toQ(caption)) +
                                        4 * average.width());
    const QString message = msgDisplayText(text);
    // Lines wrap at half the screen's width, 960 pixels on a screen 1920 wide. The rectangle's
    // height of 0 is no limit, since the result grows to what the text needs.
    const QRect textRect = QFontMetrics(canvasFont)
                               .boundingRect(QRect(0, 0, msgScreenSize().width() / 2, 0),
                                             Qt::AlignLeft | Qt::TextWordWrap, message);
    const int tw = textRect.width();
    const int th = textRect.height();

    const bool hasIcon = kind != mtCustom;
    const int blockWidth = hasIcon ? tw + 32 + m.hSpacing : tw;
    const int blockHeight = hasIcon ? std::max(th, 32) : th;
    int count = 0;
    for (int bit = 0; bit < kMsgButtonCount; ++bit)
        count += has(buttons, bit) ? 1 : 0;
    // Without the test for 0, an empty set would give a row of minus one gap.
    const int rowWidth = count == 0 ? 0 : count * m.buttonWidth + (count - 1) * m.buttonSpacing;
    // With the 8 by 16 letter, a text of 300 by 40, an icon and two buttons, the block is 300 + 32
    // + 20 = 352 wide and the row 2 * 100 + 8 = 208. The client area is then 352 + 32 = 384 wide
    // and 40 + 20 + 28 + 32 = 120 high.
    const int clientWidth = std::max(blockWidth, rowWidth) + 2 * m.hMargin;
    const int clientHeight = blockHeight + m.vSpacing + m.buttonHeight + 2 * m.vMargin;
    form->setFixedSize(clientWidth, clientHeight);
    if (panel)
        panel->setGeometry(0, 0, clientWidth, clientHeight);
    // Centring needs the final size, so it comes after setFixedSize.
    centreOnScreen(*form);
    form->setWindowTitle(captionOf(kind, language));

    if (hasIcon) {
        auto* image = new QLabel(container);
        image->setObjectName(QStringLiteral("Image"));
        image->setGeometry(m.hMargin, m.vMargin, 32, 32);
        image->setPixmap(form->style()->standardIcon(iconOf(kind), nullptr, form).pixmap(32, 32));
    }

    auto* label = new MessageLabel(message, container);
    label->setObjectName(QStringLiteral("Message"));
    label->setFont(
        programFont(QString::fromStdString(MsgFont.name), MsgFont.pointSize, MsgFont.bold));
    if (panel) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, panel->colorDark());
        label->setPalette(palette);
    }
    // The text was measured in the form's font but is drawn in MsgFont, and the doubled height
    // leaves room for extra lines. That spare half can reach into the button row; the buttons are
    // created after the label is raised, so they lie above it and still get the clicks.
    label->setGeometry(blockWidth - tw + m.hMargin, m.vMargin, tw, 2 * th);
    label->raise();

    addButtons(*form, container, buttons, language, m, blockHeight + m.vMargin + m.vSpacing,
               (clientWidth - rowWidth) / 2, captions);
    applyRoundCorners(*form);
    return form;
}

int MsgDialogAt(const std::string& text, int kind, MsgButtons buttons, int helpContext, int x,
                int y, int language) {
    return MsgDialogCaptions(text, kind, buttons, {}, helpContext, x, y, language);
}

int MsgDialogCaptions(const std::string& text, int kind, MsgButtons buttons,
                      const MsgCaptions& captions, int helpContext, int x, int y, int language) {
    // With a responder no form is built. Its result is returned as it is, without a check that the
    // button belongs to the set.
    if (const DialogResponder& responder = dialogResponder()) {
        DialogRequest request;
        request.kind = DialogRequestKind::Message;
        request.text = text;
        request.dlgType = kind;
        request.buttons = buttons;
        request.helpContext = helpContext;
        request.x = x;
        request.y = y;
        request.language = language;
        request.caption = requestCaption(kind, language);
        request.buttonCaptions = captions;
        return responder(request).result;
    }
    // The form goes with this call whatever happens, also when its owner went first.
    QPointer<TMessageForm> form = MsgBuildDialog(text, kind, buttons, language, captions);
    struct Deleter {
        QPointer<TMessageForm>& form;
        ~Deleter() { delete form.data(); }
    } deleter{form};
    form->setHelpContext(helpContext);
    // Each coordinate is handled by itself: x = 0 puts the form at the left edge, while a negative
    // y keeps it centred vertically.
    if (x >= 0)
        form->move(x, form->y());
    if (y >= 0)
        form->move(form->x(), y);
    return form->exec();
}

int MsgDialogLang(const std::string& text, int kind, MsgButtons buttons, int helpContext,
                  int language) {
    return MsgDialogAt(text, kind, buttons, helpContext, -1, -1, language);
}

int MsgDialog(const std::string& text, int kind, MsgButtons buttons, int helpContext) {
    return MsgDialogLang(text, kind, buttons, helpContext, MsgLanguage);
}

int MsgShow(const std::string& text) {
    return MsgDialog(text, mtInformation, mbOKOnly, 0);
}

} // namespace tk
