// The message dialog as the program uses it (Finnish, gradient panel and buttons): captions,
// icons, layout, default and cancel buttons, and the answers of keys, buttons and close box.
#include "DialogDriver.h"

#include "dialogs/MessDlgs.h"
#include "dialogs/MsgDrawing.h"
#include "dialogs/MsgTexts.h"
#include "dialogs/TMessageForm.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace tk;
using tktest::onModalDialog;
using tktest::pressKey;

namespace {

// Pixel distances the layout tests expect, worked out from the form's font instead of fixed
// numbers, so the checks hold whatever font the machine supplies. measuresOf fills the fields by
// position, so their order here has to match its return list.
struct Measures {
    int w, h, hMargin, vMargin, hSpacing, vSpacing, buttonWidth, buttonHeight, buttonSpacing;
};

// Scales dialog units to pixels: a horizontal unit is a quarter of the average character width, a
// vertical one an eighth of its height. With a character of 8 by 16 the margins are 16 and 16,
// both spacings 20, a button 100 by 28 and the gap between buttons 8.
Measures measuresOf(const QFont& font) {
    const QSize avg = MeasureAverageChar(font);
    const int w = avg.width();
    const int h = avg.height();
    return {w,
            h,
            MulDiv(8, w, 4),
            MulDiv(8, h, 8),
            MulDiv(10, w, 4),
            MulDiv(10, h, 8),
            MulDiv(50, w, 4),
            MulDiv(14, h, 8),
            MulDiv(4, w, 4)};
}

// Builds the form without showing it, so that its layout can be read with no modal loop running.
// The Msg settings in force at the call shape the form, so a test that changes them must do so
// first. The returned pointer owns the form.
std::unique_ptr<TMessageForm> build(const std::string& text, int kind, MsgButtons buttons,
                                    int language = kMsgLangFinnish) {
    return std::unique_ptr<TMessageForm>(MsgBuildDialog(text, kind, buttons, language));
}

// The search goes through nested children, so it finds the buttons whether they sit on the panel
// or on the form itself. It returns them in object tree order, hence the sort by x. The comparison
// means something because the buttons of one form share a parent.
QList<QPushButton*> buttonsLeftToRight(QWidget* form) {
    QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    return buttons;
}

// Object names stay the same in Finnish and English, unlike captions, so tests can name buttons
// without regard to the language.
QStringList namesOf(const QList<QPushButton*>& buttons) {
    QStringList names;
    for (auto* b : buttons)
        names << b->objectName();
    return names;
}

// mkpath also makes missing parent directories and is content when the directory exists. If it
// cannot be made, the save that follows returns false, and the shots test notices that.
QString shotPath(const QString& name) {
    QDir().mkpath(QStringLiteral("/work/shots"));
    return QStringLiteral("/work/shots/") + name;
}

} // namespace

// The Msg settings are globals shared by the tests, so init and cleanup frame each one. A test
// that wants the plain dialog calls MsgSetModuleDefaults itself, after init has set the program
// style.
class TestMsgDialog : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test function and again before each row of a data-driven one.
    void init() { MsgSetProgramStyle(); }
    // Runs after a failed test too, so settings changed halfway through do not reach the next one.
    void cleanup() { MsgSetModuleDefaults(); }

    void showGivesInformationWithOkAndAnswersOne();
    void confirmationButtonsStandFinnishLeftToRight();
    void confirmationKeysAndCloseBox_data();
    void confirmationKeysAndCloseBox();
    void defaultAndCancelButtonsFollowTheSet_data();
    void defaultAndCancelButtonsFollowTheSet();
    void escapeWithoutCancelButtonLeavesDialogOpen();
    void helpButtonDoesNotClose();
    void everyButtonHasItsNameCaptionAndResult();
    void customKindHasApplicationTitleAndNoIcon();
    void kindsHaveTheirCaptionsAndIcons();
    void longTextWrapsAtHalfTheScreen();
    void lineBreaksOfTheProgramTextsBreakTheLabel();
    void manyButtonsSetTheWidth();
    void emptyButtonSetEndsOnlyByCloseBox();
    void layoutFollowsTheMeasures();
    void dialogAtPlacesTheForm();
    void finnishLettersShow();
    void moduleDefaultsBuildPlainDialog();
    void gradientAndRoundCornersWithoutPanel();
    void settingsHoldDefaultsAndProgramValues();
    void shotsOfConfirmationAndInformation();
};

// The handler is registered before MsgShow, because that call returns only once the dialog has
// been answered. The handler just collects values and the checks follow afterwards: a failed
// QCOMPARE inside the lambda would leave the lambda, not the test.
void TestMsgDialog::showGivesInformationWithOkAndAnswersOne() {
    QString caption;
    QStringList names;
    QString okText;
    QString message;
    bool hasIcon = false;
    onModalDialog([&](QDialog* d) {
        caption = d->windowTitle();
        names = namesOf(buttonsLeftToRight(d));
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("OK"));
        // The lookups allow for a null pointer, so a missing child fails a comparison below
        // instead of crashing inside the handler.
        okText = ok ? ok->text() : QString();
        auto* label = d->findChild<QLabel*>(QStringLiteral("Message"));
        message = label ? label->text() : QString();
        auto* image = d->findChild<QLabel*>(QStringLiteral("Image"));
        hasIcon = image && !image->pixmap().isNull();
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    QCOMPARE(MsgShow("Pelaaja on jo taulukossa"), mrOk);
    QCOMPARE(caption, QStringLiteral("Tiedote"));
    QCOMPARE(names, QStringList{QStringLiteral("OK")});
    QCOMPARE(okText, QStringLiteral("OK"));
    QCOMPARE(message, QStringLiteral("Pelaaja on jo taulukossa"));
    QVERIFY(hasIcon);
}

// The form is never shown here: positions, captions and the default and cancel roles are already
// set when the build returns.
void TestMsgDialog::confirmationButtonsStandFinnishLeftToRight() {
    auto form = build("Tallennetaanko?", mtConfirmation, mbYesNoCancel);
    const auto buttons = buttonsLeftToRight(form.get());
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE(namesOf(buttons), (QStringList{"Yes", "No", "Cancel"}));
    QCOMPARE(buttons[0]->text(), QString::fromUtf8("Kyll\u00e4"));
    QCOMPARE(buttons[1]->text(), QStringLiteral("Ei"));
    QCOMPARE(buttons[2]->text(), QStringLiteral("Peruuta"));
    QVERIFY(buttons[0]->x() < buttons[1]->x());
    QVERIFY(buttons[1]->x() < buttons[2]->x());
    QCOMPARE(form->windowTitle(), QStringLiteral("Varmistus"));
    for (auto* b : buttons)
        QVERIFY2(qobject_cast<XiButton*>(b) != nullptr, qPrintable(b->objectName()));
    QVERIFY(qobject_cast<XiButton*>(buttons[0])->isDefault());
    QVERIFY(qobject_cast<XiButton*>(buttons[2])->isCancel());
    QCOMPARE(qobject_cast<XiButton*>(buttons[0])->colorScheme(), Scheme::Sky);
}

// Each row answers the same three-button question in another way. The close box is expected to
// give the same answer as Cancel.
void TestMsgDialog::confirmationKeysAndCloseBox_data() {
    QTest::addColumn<int>("action"); // 0 Enter, 1 Esc, 2 close box, 3 click "No"
    QTest::addColumn<int>("expected");
    QTest::newRow("Enter presses Yes") << 0 << mrYes;
    QTest::newRow("Esc presses Cancel") << 1 << mrCancel;
    QTest::newRow("close box") << 2 << mrCancel;
    QTest::newRow("click No") << 3 << mrNo;
}

void TestMsgDialog::confirmationKeysAndCloseBox() {
    QFETCH(int, action);
    QFETCH(int, expected);
    // The action is copied into the handler, which runs later, from within the modal loop that
    // MsgDialog starts.
    onModalDialog([action](QDialog* d) {
        switch (action) {
        case 0:
            pressKey(d, Qt::Key_Return);
            break;
        case 1:
            pressKey(d, Qt::Key_Escape);
            break;
        case 2:
            d->close();
            break;
        default:
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("No")), Qt::LeftButton);
        }
    });
    QCOMPARE(MsgDialog("Taulukkoa ei ole tallennettu!\r\rTallennetaanko?", mtConfirmation,
                       mbYesNoCancel, 0),
             expected);
}

// The rows show which button wins when several could serve. Enter prefers OK to Yes, as in the set
// of Yes, No and OK. Esc prefers Cancel, then No, and falls back on OK when that stands alone. -1
// can mark a dialog that stays open because no button result is negative.
void TestMsgDialog::defaultAndCancelButtonsFollowTheSet_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("enterResult"); // -1: Enter leaves the dialog open
    QTest::addColumn<int>("escResult");   // -1: Esc leaves the dialog open
    // The mb constants with plural sets are masks already, while mbOK and its like are bit numbers
    // that msgButton turns into a mask. The casts to int match the column type, which QFETCH
    // checks.
    QTest::newRow("OK") << int(mbOKOnly) << mrOk << mrOk;
    QTest::newRow("OK Cancel") << int(mbOKCancel) << mrOk << mrCancel;
    QTest::newRow("Yes No") << int(mbYesNo) << mrYes << mrNo;
    QTest::newRow("Yes No OK") << int(mbYesNo | msgButton(mbOK)) << mrOk << mrNo;
    QTest::newRow("Abort Retry Ignore")
        << int(msgButton(mbAbort) | msgButton(mbRetry) | msgButton(mbIgnore)) << mrRetry << -1;
    // Without a default the first button has the focus, and Enter presses the focused button.
    QTest::newRow("Ignore only") << int(msgButton(mbIgnore)) << mrIgnore << -1;
}

// Shows a new dialog for each key and registers a new handler with it. A dialog that ignores the
// key is closed by the handler, as the modal call would otherwise not return.
void TestMsgDialog::defaultAndCancelButtonsFollowTheSet() {
    QFETCH(int, buttons);
    QFETCH(int, enterResult);
    QFETCH(int, escResult);
    for (const bool enter : {true, false}) {
        const int expected = enter ? enterResult : escResult;
        bool stayedOpen = false;
        onModalDialog([&](QDialog* d) {
            pressKey(d, enter ? Qt::Key_Return : Qt::Key_Escape);
            if (d->isVisible()) {
                stayedOpen = true;
                d->close();
            }
        });
        const int result = MsgDialog("Jatketaanko?", mtWarning, MsgButtons(buttons), 0);
        if (expected < 0) {
            // Here the mrCancel comes from the handler's own close(), so stayedOpen is what proves
            // that the key did nothing.
            QVERIFY2(stayedOpen, enter ? "Enter closed the dialog" : "Esc closed the dialog");
            QCOMPARE(result, mrCancel);
        } else {
            // Needed beside the result: for OK and Cancel with Esc the expected answer is
            // mrCancel, which close() would give as well, so the result alone could not tell the
            // two apart.
            QVERIFY(!stayedOpen);
            QCOMPARE(result, expected);
        }
    }
}

// A lone Yes does not serve as a cancel button, unlike a lone OK. The state after Esc is stored
// first, then the click on Yes ends the dialog and supplies the answer compared below.
void TestMsgDialog::escapeWithoutCancelButtonLeavesDialogOpen() {
    bool openAfterEsc = false;
    onModalDialog([&](QDialog* d) {
        pressKey(d, Qt::Key_Escape);
        openAfterEsc = d->isVisible();
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Yes")), Qt::LeftButton);
    });
    QCOMPARE(MsgDialog("Kyll\xE4?", mtConfirmation, msgButton(mbYes), 0), mrYes);
    QVERIFY(openAfterEsc);
}

// Help has the result 0, which closes nothing. The mrOk at the end therefore comes from the second
// click, and openAfterHelp shows that the dialog was still there to receive it.
void TestMsgDialog::helpButtonDoesNotClose() {
    bool openAfterHelp = false;
    onModalDialog([&](QDialog* d) {
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Help")), Qt::LeftButton);
        openAfterHelp = d->isVisible();
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    });
    QCOMPARE(MsgDialog("Apua", mtInformation, mbOKOnly | msgButton(mbHelp), 7), mrOk);
    QVERIFY(openAfterHelp);
}

// The three lists run parallel and are indexed by button bit, so a new button needs an entry at
// the same place in each. Bit 3, for example, is "Cancel" with result 2 and the caption "Peruuta".
// Each button is built alone in a form of its own.
void TestMsgDialog::everyButtonHasItsNameCaptionAndResult() {
    const QStringList names{"Yes",    "No",  "OK",      "Cancel",   "Abort", "Retry",
                            "Ignore", "All", "NoToAll", "YesToAll", "Help"};
    const QList<int> results{6, 7, 1, 2, 3, 4, 5, 8, 9, 10, 0};
    const QStringList finnish{"Kyll\u00e4", "Ei",    "OK",     "Peruuta",     "Luovu",
                              "Uudelleen",  "Ohita", "Kaikki", "Ei kaikkiin", "Kyll\u00e4 kaikkiin",
                              "Ohjeet"};
    for (int bit = 0; bit < kMsgButtonCount; ++bit) {
        QCOMPARE(QString::fromLatin1(msgButtonName(bit)), names[bit]);
        QCOMPARE(msgButtonResult(bit), results[bit]);
        auto form = build("x", mtWarning, msgButton(bit));
        auto* button = form->findChild<QPushButton*>(names[bit]);
        QVERIFY2(button, qPrintable(names[bit]));
        QCOMPARE(button->text(), finnish[bit]);
        // Help stops here, since a click on it would leave the form open.
        if (results[bit] == 0)
            continue;
        // Clicking it closes the form with its result.
        form->show();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), results[bit]);
    }
}

// A custom message takes its title from the application's display name, so the test sets a name of
// its own before building. With no icon the text begins right at the left margin.
void TestMsgDialog::customKindHasApplicationTitleAndNoIcon() {
    QGuiApplication::setApplicationDisplayName(QStringLiteral("tst_msgdialog-ohjelma"));
    auto form = build("Tasokirjuri\r\n\r\nVersio 1.00", mtCustom, mbOKOnly);
    QCOMPARE(form->windowTitle(), QStringLiteral("tst_msgdialog-ohjelma"));
    QVERIFY(form->findChild<QLabel*>(QStringLiteral("Image")) == nullptr);
    const Measures m = measuresOf(form->font());
    auto* label = form->findChild<QLabel*>(QStringLiteral("Message"));
    QVERIFY(label);
    QCOMPARE(label->x(), m.hMargin);
    QCOMPARE(label->y(), m.vMargin);
    // Each "\r\n" pair becomes a single line break, not two.
    QCOMPARE(label->text(), QStringLiteral("Tasokirjuri\n\nVersio 1.00"));
}

// The kind serves as an index into the lists, so the test relies on the order warning, error,
// information, confirmation, counted from 0. With a character 8 pixels wide the text starts at 16
// + 32 + 20 = 68.
void TestMsgDialog::kindsHaveTheirCaptionsAndIcons() {
    const QStringList finnish{"Varoitus", "Virhe", "Tiedote", "Varmistus"};
    const QStringList english{"Warning", "Error", "Information", "Confirm"};
    const QStyle::StandardPixmap icons[] = {
        QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical,
        QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxQuestion};
    for (int kind = mtWarning; kind <= mtConfirmation; ++kind) {
        auto fi = build("x", kind, mbOKOnly, kMsgLangFinnish);
        QCOMPARE(fi->windowTitle(), finnish[kind]);
        auto en = build("x", kind, mbOKOnly, kMsgLangEnglish);
        QCOMPARE(en->windowTitle(), english[kind]);
        auto* image = fi->findChild<QLabel*>(QStringLiteral("Image"));
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(32, 32));
        const Measures m = measuresOf(fi->font());
        QCOMPARE(image->pos(), QPoint(m.hMargin, m.vMargin));
        const QImage shown = image->pixmap().toImage();
        // The expected picture is asked of the form's own style, so the test holds under whichever
        // style the platform supplies.
        const QImage expected =
            fi->style()->standardIcon(icons[kind], nullptr, fi.get()).pixmap(32, 32).toImage();
        // Must come before the comparison: two null images would compare as equal, and a missing
        // icon would pass.
        QVERIFY(!shown.isNull());
        // Both sides are brought to one pixel format, because images with the same look but
        // different formats need not compare as equal.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
        // The text stands right of the icon.
        auto* label = fi->findChild<QLabel*>(QStringLiteral("Message"));
        QCOMPARE(label->x(), m.hMargin + 32 + m.hSpacing);
    }
}

// Sixty words make the text far wider than half a screen, so the width of the label comes from the
// wrapping limit and the width of the form from the label, not from its one button.
void TestMsgDialog::longTextWrapsAtHalfTheScreen() {
    QString words;
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "pelaaja" + std::to_string(i) + " ";
    auto form = build(text, mtWarning, mbOKOnly);
    const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
    auto* label = form->findChild<QLabel*>(QStringLiteral("Message"));
    QVERIFY(label);
    const QFontMetrics fm(form->font());
    // Wrapped: no wider than half the screen, and close to it (a word at most short).
    QVERIFY2(label->width() <= half, qPrintable(QString::number(label->width())));
    // A line breaks when the next word no longer fits, so the widest line falls short of the limit
    // by less than one word and its space. A two-digit word stands for the longest of them.
    QVERIFY2(label->width() > half - fm.horizontalAdvance(QStringLiteral("pelaaja00 ")),
             qPrintable(QString::number(label->width())));
    // The label is made twice as high as its text, so the tests halve its height to get the text
    // height that the form's layout uses.
    const int th = label->height() / 2;
    QVERIFY2(th >= 3 * fm.height(), qPrintable(QString::number(th)));
    const Measures m = measuresOf(form->font());
    QCOMPARE(form->width(), label->width() + 32 + m.hSpacing + 2 * m.hMargin);
    // The text height stands alone here, without the icon's 32 pixels, because three or more lines
    // are taller than the icon.
    QCOMPARE(form->height(), th + m.vSpacing + m.buttonHeight + 2 * m.vMargin);
    // Every word is still there.
    QCOMPARE(label->text(), QString::fromStdString(text));
}

// A lone "\r" counts as one line break, so the pair in the middle leaves an empty line between the
// sentences.
void TestMsgDialog::lineBreaksOfTheProgramTextsBreakTheLabel() {
    auto twoCr = build("Pelaajalistaa ei ole tallennettu!\r\rTallennetaanko?", mtConfirmation,
                       mbYesNoCancel);
    auto oneLine = build("Pelaajalistaa ei ole tallennettu!", mtConfirmation, mbYesNoCancel);
    auto* label = twoCr->findChild<QLabel*>(QStringLiteral("Message"));
    QCOMPARE(label->text(), QStringLiteral("Pelaajalistaa ei ole tallennettu!\n\nTallennetaanko?"));
    // The height of one line is measured on a second form, so it comes from the same code as the
    // height under test.
    const int lineHeight = oneLine->findChild<QLabel*>(QStringLiteral("Message"))->height() / 2;
    // Three lines, with the font's leading between them (none in some fonts).
    const int leading = std::max(0, QFontMetrics(twoCr->font()).leading());
    // Leading lies between lines, so three lines have two of them: with a line of 16 and a leading
    // of 1 the text is 48 + 2 = 50 high.
    QCOMPARE(label->height() / 2, 3 * lineHeight + 2 * leading);
}

// The mask has a bit set for each button: with eleven of them (1 << 11) - 1 is 2047. The text is
// short, so the row decides the width. With a character 8 pixels wide the row is 11 * 100 + 10 * 8
// = 1180, and the form 1180 + 2 * 16 = 1212.
void TestMsgDialog::manyButtonsSetTheWidth() {
    const MsgButtons all = MsgButtons((1u << kMsgButtonCount) - 1);
    auto form = build("Ok?", mtConfirmation, all);
    const Measures m = measuresOf(form->font());
    const int row = 11 * m.buttonWidth + 10 * m.buttonSpacing;
    QCOMPARE(form->width(), row + 2 * m.hMargin);
    const auto buttons = buttonsLeftToRight(form.get());
    QCOMPARE(namesOf(buttons), (QStringList{"Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore",
                                            "All", "NoToAll", "YesToAll", "Help"}));
    // The row fills the form between its margins, so centring it puts the first button exactly on
    // the left margin.
    QCOMPARE(buttons.first()->x(), m.hMargin);
    for (int i = 1; i < buttons.size(); ++i)
        QCOMPARE(buttons[i]->x() - buttons[i - 1]->x(), m.buttonWidth + m.buttonSpacing);
    // Default OK (the set holds OK), cancel Cancel.
    QVERIFY(form->findChild<QPushButton*>(QStringLiteral("OK"))->isDefault());
    QCOMPARE(form->cancelButton(), form->findChild<QPushButton*>(QStringLiteral("Cancel")));
}

// Without buttons the width depends on the icon and text alone, and neither Enter nor Esc has
// anything to press. The handler's close() ends the dialog and gives mrCancel.
void TestMsgDialog::emptyButtonSetEndsOnlyByCloseBox() {
    auto form = build("Odota", mtInformation, 0);
    QVERIFY(form->findChildren<QPushButton*>().isEmpty());
    const Measures m = measuresOf(form->font());
    auto* label = form->findChild<QLabel*>(QStringLiteral("Message"));
    QCOMPARE(form->width(), label->width() + 32 + m.hSpacing + 2 * m.hMargin);

    bool openAfterKeys = false;
    onModalDialog([&](QDialog* d) {
        pressKey(d, Qt::Key_Return);
        pressKey(d, Qt::Key_Escape);
        openAfterKeys = d->isVisible();
        d->close();
    });
    QCOMPARE(MsgDialog("Odota", mtInformation, 0, 0), mrCancel);
    QVERIFY(openAfterKeys);
}

// Works the layout through from the font. With a character of 8 by 16 and a text no higher than
// the icon, the row is 208 wide and the block 32 high. The form is then 208 + 32 = 240 wide and 32
// + 20 + 28 + 32 = 112 high, and Yes stands at x 16, y 68.
void TestMsgDialog::layoutFollowsTheMeasures() {
    auto form = build("Lyhyt", mtWarning, mbYesNo);
    const Measures m = measuresOf(form->font());
    auto* label = form->findChild<QLabel*>(QStringLiteral("Message"));
    const int tw = label->width();
    const int th = label->height() / 2;
    // As wide as the text, give or take the pixel a font's rounding of its advance may cost.
    const int advance = QFontMetrics(form->font()).horizontalAdvance(QStringLiteral("Lyhyt"));
    QVERIFY2(std::abs(tw - advance) <= 1, qPrintable(QString("%1 / %2").arg(tw).arg(advance)));
    const int blockWidth = tw + 32 + m.hSpacing;
    // The taller of text and icon sets the height of the block, so a short text does not pull the
    // buttons up beside the icon.
    const int blockHeight = std::max(th, 32);
    const int row = 2 * m.buttonWidth + m.buttonSpacing;
    QCOMPARE(form->width(), std::max(blockWidth, row) + 2 * m.hMargin);
    QCOMPARE(form->height(), blockHeight + m.vSpacing + m.buttonHeight + 2 * m.vMargin);
    auto* yes = form->findChild<QPushButton*>(QStringLiteral("Yes"));
    QCOMPARE(yes->geometry(), QRect((form->width() - row) / 2, blockHeight + m.vMargin + m.vSpacing,
                                    m.buttonWidth, m.buttonHeight));
    auto* panel = form->findChild<XiPanel*>(QStringLiteral("ThePanel"));
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), QRect(QPoint(0, 0), form->size()));
    QCOMPARE(panel->colorScheme(), Scheme::Sky);
    // The button belongs to the panel, yet its geometry can be compared with form coordinates
    // because the panel starts at 0, 0.
    QCOMPARE(yes->parentWidget(), panel);
    QCOMPARE(label->palette().color(QPalette::WindowText), panel->colorDark());
    // Centred on the screen.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Each half is rounded down on its own before subtracting. For a screen of 1024 and a form of
    // 241 that gives 512 - 120 = 392, while halving the difference would give 391.
    QCOMPARE(form->pos(), QPoint(screen.width() / 2 - form->frameGeometry().width() / 2,
                                 screen.height() / 2 - form->frameGeometry().height() / 2));
    // The program's font, whatever family stands in for Tahoma here.
    QVERIFY(form->font().bold());
    QCOMPARE(form->font().pointSize(), 10);
    // family() returns the name that was asked for, not the font the system found for it, so this
    // passes on a machine without Tahoma.
    QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
}

// The handler reads the position while the dialog is still open and then closes it, hence mrCancel
// although OK is the only button.
void TestMsgDialog::dialogAtPlacesTheForm() {
    QPoint shownAt;
    QPoint centred;
    onModalDialog([&](QDialog* d) {
        shownAt = d->pos();
        d->close();
    });
    QCOMPARE(MsgDialogAt("Paikka", mtWarning, mbOKOnly, 0, 30, 40, kMsgLangFinnish), mrCancel);
    QCOMPARE(shownAt, QPoint(30, 40));

    auto form = build("Paikka", mtWarning, mbOKOnly);
    // A form that is built but not shown tells where the same message stands when centred.
    centred = form->pos();
    onModalDialog([&](QDialog* d) {
        shownAt = d->pos();
        d->close();
    });
    MsgDialogAt("Paikka", mtWarning, mbOKOnly, 0, -1, 55, kMsgLangFinnish);
    // -1 leaves that axis centred, and the other still takes the given value.
    QCOMPARE(shownAt, QPoint(centred.x(), 55));
}

// The message holds one byte, 0xE4, for each umlaut and must arrive as U+00E4. The hex escapes end
// where they should because the next character, such as "i" or a space, is not a hex digit.
void TestMsgDialog::finnishLettersShow() {
    auto form = build("P\xE4ivit\xE4 pelot?", mtConfirmation, mbYesNoCancel);
    auto* yes = form->findChild<QPushButton*>(QStringLiteral("Yes"));
    QCOMPARE(yes->text(), QString::fromUtf8("Kyll\u00e4"));
    // Index 4 is the last letter of the five. Text decoded wrongly from UTF-8 would have two
    // characters in its place, the first of them another code.
    QCOMPARE(yes->text().at(4).unicode(), ushort(0xE4));
    QVERIFY(QFontMetrics(yes->font()).inFont(QChar(0xE4)));
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Message"))->text(),
             QString::fromUtf8("P\u00e4ivit\u00e4 pelot?"));
    // "Kyllä" and "Kylla" draw differently: the umlaut is really painted.
    form->show();
    const QImage withUmlaut = yes->grab().toImage();
    // The same button is used again, so size, colours and state stay the same and the pictures can
    // differ by the caption alone.
    yes->setText(QStringLiteral("Kylla"));
    const QImage without = yes->grab().toImage();
    QVERIFY(withUmlaut != without);
}

// Takes back the program style set by init. With panel and special buttons off, the push buttons
// are children of the form itself.
void TestMsgDialog::moduleDefaultsBuildPlainDialog() {
    MsgSetModuleDefaults();
    auto form = build("Hello", mtInformation, mbOKCancel, kMsgLangEnglish);
    QCOMPARE(form->windowTitle(), QStringLiteral("Information"));
    QVERIFY(form->findChild<XiPanel*>() == nullptr);
    const auto buttons = buttonsLeftToRight(form.get());
    QCOMPARE(namesOf(buttons), (QStringList{"OK", "Cancel"}));
    for (auto* b : buttons) {
        QVERIFY(qobject_cast<XiButton*>(b) == nullptr);
        QCOMPARE(b->parentWidget(), form.get());
    }
    QCOMPARE(buttons[1]->text(), QStringLiteral("Cancel"));
    // With MsgCustomFont off the form uses the font the application keeps for message boxes.
    QCOMPARE(form->font(), QApplication::font("QMessageBox"));
    // The label keeps MsgFont whatever MsgCustomFont says.
    auto* label = form->findChild<QLabel*>(QStringLiteral("Message"));
    QCOMPARE(label->font().family(), QStringLiteral("Verdana"));
    QVERIFY(label->font().bold());
    // Plain push buttons close the form with their results too.
    form->show();
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    QCOMPARE(form->result(), mrCancel);
}

// Starts from the module defaults because they leave the panel off, then switches on the two
// effects one by one. The settings are read during the build, so they are set before it.
void TestMsgDialog::gradientAndRoundCornersWithoutPanel() {
    MsgSetModuleDefaults();
    MsgGradient = true;
    MsgRoundCorners = true;
    MsgCornerSize = 30;
    auto form = build("Liukuv\xE4ri", mtCustom, mbOKOnly);
    const QImage image = form->grab().toImage();
    const int bottom = image.height() - 1;
    QCOMPARE(QColor(image.pixel(image.width() / 2, 0)), QColor(157, 185, 235));
    // This corner pixel lies outside the mask tested below, yet has the gradient's end colour: the
    // gradient is painted over the whole rectangle and the mask cuts the window's outline
    // separately.
    QCOMPARE(QColor(image.pixel(image.width() - 1, bottom)), QColor(61, 149, 255));
    QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
    const QRegion mask = form->mask();
    QVERIFY(!mask.isEmpty());
    // Opposite corners are cut away, while the centre and the middle of the top edge remain, so
    // the mask rounds the form without shrinking it.
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(form->width() - 1, form->height() - 1)));
    QVERIFY(mask.contains(QPoint(form->width() / 2, form->height() / 2)));
    QVERIFY(mask.contains(QPoint(form->width() / 2, 0)));

    // With the panel neither the gradient nor the outline applies.
    MsgXiPanel = true;
    auto panelled = build("Liukuv\xE4ri", mtCustom, mbOKOnly);
    QVERIFY(panelled->mask().isEmpty());
    QVERIFY(!(panelled->windowFlags() & Qt::FramelessWindowHint));
}

void TestMsgDialog::settingsHoldDefaultsAndProgramValues() {
    MsgSetModuleDefaults();
    QCOMPARE(MsgLanguage, 0);
    QVERIFY(!MsgGradient && MsgDialogFrame && !MsgXiButtons && !MsgXiPanel && !MsgCustomFont &&
            !MsgRoundCorners);
    QCOMPARE(MsgCornerSize, 15);
    // Colour values keep red in the lowest byte: 15448477 is 235 * 65536 + 185 * 256 + 157, which
    // is red 157, green 185, blue 235, as the conversion below confirms.
    QCOMPARE(MsgGradientTop, 15448477u);
    QCOMPARE(MsgGradientBottom, 16749885u);
    QCOMPARE(MsgFont.name, std::string("Verdana"));
    QCOMPARE(MsgFont.pointSize, 10);
    QVERIFY(MsgFont.bold);
    QCOMPARE(colorFromColorValue(MsgGradientTop), QColor(157, 185, 235));

    MsgSetProgramStyle();
    QCOMPARE(MsgLanguage, 10);
    // Gradient and round corners are on together with the panel, so they are set but have no
    // effect on the program's dialogs: the panel takes precedence over both.
    QVERIFY(MsgGradient && MsgDialogFrame && MsgXiButtons && MsgXiPanel && MsgCustomFont &&
            MsgRoundCorners);
    QCOMPARE(MsgButtonScheme, Scheme::Sky);
    QCOMPARE(MsgPanelScheme, Scheme::Sky);
    QCOMPARE(MsgCornerSize, 40);
    QCOMPARE(colorFromColorValue(MsgGradientTop), QColor(0, 0, 128));
    QCOMPARE(colorFromColorValue(MsgGradientBottom), QColor(0, 0, 0));
    QCOMPARE(MsgFont.name, std::string("Tahoma"));
    QCOMPARE(MsgFont.pointSize, 10);
    QVERIFY(MsgFont.bold);
}

// Saves a picture of three dialogs as the program shows them. Each handler grabs the dialog before
// its key closes it, and adds a letter only if the file was written.
void TestMsgDialog::shotsOfConfirmationAndInformation() {
    QString saved;
    onModalDialog([&](QDialog* d) {
        if (d->grab().save(shotPath(QStringLiteral("confirmation.png"))))
            saved += "c";
        pressKey(d, Qt::Key_Escape);
    });
    MsgDialog("Pelaajalistaa ei ole tallennettu!\r\rTallennetaanko?", mtConfirmation, mbYesNoCancel,
              0);
    onModalDialog([&](QDialog* d) {
        if (d->grab().save(shotPath(QStringLiteral("information.png"))))
            saved += "i";
        pressKey(d, Qt::Key_Return);
    });
    MsgShow("Pelaaja on jo lis\xE4tty taulukkoon. Valitse toinen pelaaja tai poista rivi "
            "taulukosta ennen kuin lis\xE4\xE4t h\xE4net uudelleen.");
    // The version message is of the custom kind, so its title comes from the display name, which
    // has to be set before the dialog is built.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tasokirjuri"));
    onModalDialog([&](QDialog* d) {
        if (d->grab().save(shotPath(QStringLiteral("version.png"))))
            saved += "v";
        pressKey(d, Qt::Key_Return);
    });
    MsgDialog("Tasokirjuri\r\n\r\nVersio 1.00\r\n\r\nEmail: ", mtCustom, mbOKOnly, 0);
    // A missing letter tells which picture could not be saved: "cv", for example, means that the
    // information message failed.
    QCOMPARE(saved, QStringLiteral("civ"));
}

// Supplies main with an application object and runs the private slots. The include after it is
// needed because a class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestMsgDialog)
#include "tst_msgdialog.moc"
