/*
 * Turns program bytes into widget text and makes the shared pieces of a dialog form, following the
 * module-wide Msg settings as they stand at the moment of the call. Centring and rounding work
 * from the form's current size, so a builder fixes that size first. The rounding comes last, since
 * it replaces the flags set by applyMsgFrame and cuts the outline from the final width and height.
 */
#include "dialogs/MsgFormParts.h"

#include "common/Text.h"
#include "dialogs/CodePages.h"
#include "dialogs/MsgTexts.h"
#include "dialogs/TMessageForm.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QApplication>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>

namespace tk {

QString msgDisplayText(const std::string& text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines += '\n';
            // A CR LF pair gives one break, so its LF is skipped: a CR LF b CR c becomes a LF b LF
            // c.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            lines += text[i];
        }
    }
    return toQ(lines);
}

QString msgLanguageText(const std::string& text, int language) {
    return QString::fromStdString(codePageToUtf8(msgCodePage(language), text));
}

QWidget* msgOwnerWindow() {
    return QApplication::activeWindow();
}

void applyMsgFrame(TMessageForm& form) {
    if (MsgDialogFrame)
        form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint);
    else
        form.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

XiPanel* addMsgPanel(TMessageForm& form) {
    if (!MsgXiPanel)
        return nullptr;
    auto* panel = new XiPanel(&form, MsgPanelScheme);
    panel->setObjectName(QStringLiteral("ThePanel"));
    panel->setGeometry(0, 0, form.width(), form.height());
    return panel;
}

QPushButton* makeMsgButton(QWidget* parent, const QString& caption) {
    if (MsgXiButtons)
        return new XiButton(caption, parent, MsgButtonScheme);
    return new QPushButton(caption, parent);
}

QSize msgScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}

// Works from sizes alone: a 270 x 102 form on a 1920 x 1080 screen goes to 960 - 135 = 825, 540 -
// 51 = 489.
void centreOnScreen(TMessageForm& form) {
    const QSize screen = msgScreenSize();
    const QSize outer = form.frameGeometry().size();
    form.move(screen.width() / 2 - outer.width() / 2, screen.height() / 2 - outer.height() / 2);
}

void applyRoundCorners(TMessageForm& form) {
    if (!MsgRoundCorners || MsgXiPanel)
        return;
    // Changing the window flags can recreate the window and lose its position, so the position is
    // saved and put back.
    const QPoint place = form.pos();
    form.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    form.move(place);
    // The client size is kept as it is: here the form's size never included a caption bar,
    // so there is nothing to take off when the frame goes.
    QPainterPath outline;
    // The radius is half of MsgCornerSize: a setting of 20 rounds each corner with radius 10.
    outline.addRoundedRect(QRectF(0, 0, form.width(), form.height()), MsgCornerSize / 2.0,
                           MsgCornerSize / 2.0);
    form.setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

} // namespace tk
