/*
 * Asks the user for one line of text with OK and Cancel. MsgInputQuery and MsgInputQueryLang copy
 * the default text into the caller's variable and pass it to MsgInputDialog, which asks an
 * installed responder or else builds the form, runs it and deletes it. That variable is both the
 * start text and the result, and MsgInputDialog changes it only after an OK. Places and sizes are
 * layout units scaled by the average letter of the form's font, so the layout grows with the font.
 */
#include "dialogs/MsgInput.h"

#include "dialogs/DialogResponder.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/MsgDrawing.h"
#include "dialogs/MsgFormParts.h"
#include "dialogs/MsgTexts.h"
#include "dialogs/TMessageForm.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace tk {

namespace {

// The limit belongs to the edit field and cuts a longer start text as well. A responder's answer
// does not pass through the field and keeps its length.
constexpr int kInputMaxLength = 255;

QPushButton* addInputButton(TMessageForm& form, QWidget* container, const QString& caption,
                            const char* name, int result, QRect place) {
    QPushButton* button = makeMsgButton(container, caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    form.bindResult(button, result);
    return button;
}

} // namespace

// The caller owns the form. MsgInputDialog finds the field by its object name "Edit", so that name
// must stay the same in both places.
TMessageForm* MsgBuildInputDialog(const std::string& caption, const std::string& prompt,
                                  const std::string& value, int language) {
    auto* form = new TMessageForm(msgOwnerWindow());
    const QSize avg = MeasureAverageChar(form->font());
    const int w = avg.width();
    const int h = avg.height();

    XiPanel* panel = addMsgPanel(*form);
    QWidget* container = panel ? static_cast<QWidget*>(panel) : form;
    applyMsgFrame(*form);
    form->setWindowTitle(msgDisplayText(caption));
    // For an average letter of 8 by 16 pixels the form is 360 by 126. The field is 328 wide
    // between margins of 16; OK starts at 76 and Cancel at 184, each 100 wide, which leaves 76 on
    // both sides.
    form->setFixedSize(MulDiv(180, w, 4), MulDiv(63, h, 8));
    if (panel)
        panel->setGeometry(0, 0, form->width(), form->height());
    centreOnScreen(*form);

    auto* label = new QLabel(msgDisplayText(prompt), container);
    label->setObjectName(QStringLiteral("Prompt"));
    // Keeps QLabel from reading a prompt with tags in it as rich text.
    label->setTextFormat(Qt::PlainText);
    label->move(MulDiv(8, w, 4), MulDiv(8, h, 8));
    label->adjustSize();

    auto* edit = new QLineEdit(container);
    edit->setObjectName(QStringLiteral("Edit"));
    guardCp1252(edit);
    edit->setMaxLength(kInputMaxLength);
    edit->setText(msgDisplayText(value));
    edit->setGeometry(label->x(), MulDiv(19, h, 8), MulDiv(164, w, 4), edit->sizeHint().height());
    // With the whole start text selected, the first key typed replaces it.
    edit->selectAll();
    edit->setFocus();

    const int top = MulDiv(41, h, 8);
    const QSize buttonSize(MulDiv(50, w, 4), MulDiv(14, h, 8));
    QPushButton* ok = addInputButton(*form, container, QStringLiteral("OK"), "OK", mrOk,
                                     QRect(QPoint(MulDiv(38, w, 4), top), buttonSize));
    ok->setDefault(true);
    QPushButton* cancel =
        addInputButton(*form, container, msgLanguageText(MsgTexts[language].InputCancel, language),
                       "Cancel", mrCancel, QRect(QPoint(MulDiv(92, w, 4), top), buttonSize));
    form->setCancelButton(cancel);
    if (auto* xi = qobject_cast<XiButton*>(cancel))
        xi->setCancel(true);

    applyRoundCorners(*form);
    return form;
}

bool MsgInputDialog(const std::string& caption, const std::string& prompt, std::string& value,
                    int language) {
    if (const DialogResponder& responder = dialogResponder()) {
        DialogRequest request;
        request.kind = DialogRequestKind::Input;
        request.caption = caption;
        request.prompt = prompt;
        request.defaultValue = value;
        request.language = language;
        const DialogAnswer answer = responder(request);
        if (answer.result != mrOk)
            return false;
        // An OK without a value accepts the start text, so the caller's variable stays as it was.
        if (answer.value)
            value = *answer.value;
        return true;
    }
    QPointer<TMessageForm> form = MsgBuildInputDialog(caption, prompt, value, language);
    struct Deleter {
        QPointer<TMessageForm>& form;
        ~Deleter() { delete form.data(); }
    } deleter{form};
    // The form may have gone with its owner during exec(). The field is then gone too, so this
    // counts as a cancel and the value stays unchanged.
    if (form->exec() != mrOk || form.isNull())
        return false;
    value = fromQ(form->findChild<QLineEdit*>(QStringLiteral("Edit"))->text());
    return true;
}

// The caller's variable takes the default text before the dialog runs, so after a cancel it holds
// that text and not its earlier content.
bool MsgInputQueryLang(const std::string& caption, const std::string& prompt,
                       const std::string& defaultText, int language, std::string& value) {
    value = defaultText;
    return MsgInputDialog(caption, prompt, value, language);
}

bool MsgInputQuery(const std::string& caption, const std::string& prompt,
                   const std::string& defaultText, std::string& value) {
    return MsgInputQueryLang(caption, prompt, defaultText, MsgLanguage, value);
}

} // namespace tk
