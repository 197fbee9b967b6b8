// The input dialog: its buttons in every language, the edit box, and the answers of
// MsgInputQuery and MsgInputDialog when the real dialog is confirmed or cancelled.
#include "DialogDriver.h"

#include "dialogs/CodePages.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/MsgDrawing.h"
#include "dialogs/MsgInput.h"
#include "dialogs/MsgTexts.h"
#include "dialogs/TMessageForm.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tk;
using tktest::onModalDialog;
using tktest::pressKey;

namespace {

// The caller owns the form, which is destroyed with the returned pointer. Pointers to its child
// widgets must not be used after that.
std::unique_ptr<TMessageForm> buildInput(const std::string& value, int language) {
    return std::unique_ptr<TMessageForm>(
        MsgBuildInputDialog("Osakilpailu", "Osakilpailun numero:", value, language));
}

// The search by object name goes through all levels, so it finds the edit although its parent is
// the panel and not the form. It gives null if there is no such child.
QLineEdit* editOf(QWidget* form) {
    return form->findChild<QLineEdit*>(QStringLiteral("Edit"));
}

// Types any characters, one key event each (QTest's key clicks know only ASCII).
void typeText(QWidget* target, const QString& text) {
    // The key is Key_unknown, so the edit can go only by the event's text. sendEvent delivers at
    // once, which is why events on the stack are fine. A character outside the basic plane would
    // arrive as two halves.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &release);
    }
}

} // namespace

// Some tests inspect a form from buildInput without running it. The others call the real blocking
// functions and act on the dialog from a handler given to onModalDialog beforehand.
class TestMsgInput : public QObject {
    Q_OBJECT
  private slots:
    // QtTest calls init and cleanup around every test function and every data row, so no test
    // depends on the settings another one left.
    void init() { MsgSetProgramStyle(); }
    void cleanup() { MsgSetModuleDefaults(); }

    void buttonsReadOkAndTheLanguagesCancel();
    void layoutFollowsTheMeasures();
    void editHoldsValueSelectedAndTakesAtMost255();
    void editRefusesCharactersOutsideTheCodePage();
    void queryConfirmedReturnsEditedText_data();
    void queryConfirmedReturnsEditedText();
    void queryCancelledLeavesDefaultText_data();
    void queryCancelledLeavesDefaultText();
    void inputDialogCancelLeavesValueUnchanged();
    void finnishLettersRoundTrip();
    void shotOfInputDialog();
};

void TestMsgInput::buttonsReadOkAndTheLanguagesCancel() {
    for (int language = 0; language < kMsgLanguageCount; ++language) {
        auto form = buildInput("", language);
        auto* ok = form->findChild<QPushButton*>(QStringLiteral("OK"));
        auto* cancel = form->findChild<QPushButton*>(QStringLiteral("Cancel"));
        QVERIFY(ok && cancel);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // The table holds bytes in the language's own code page, so they are converted before the
        // comparison with Qt's text.
        QCOMPARE(cancel->text(), QString::fromStdString(codePageToUtf8(
                                     msgCodePage(language), MsgTexts[language].InputCancel)));
        QVERIFY(ok->isDefault());
        QCOMPARE(form->cancelButton(), cancel);
    }
    // The loop takes its expectation from the table itself; these literals also pin the table's
    // content and the language numbers. The temporary form lives until the end of the statement,
    // and text() returns a copy.
    QCOMPARE(
        buildInput("", kMsgLangFinnish)->findChild<QPushButton*>(QStringLiteral("Cancel"))->text(),
        QStringLiteral("Peruuta"));
    QCOMPARE(buildInput("", 1)->findChild<QPushButton*>(QStringLiteral("Cancel"))->text(),
             QString::fromUtf8("\u041E\u0442\u043C\u0435\u043D\u0430")); // Russian
}

void TestMsgInput::layoutFollowsTheMeasures() {
    auto form = buildInput("3", kMsgLangFinnish);
    const QSize avg = MeasureAverageChar(form->font());
    const int w = avg.width();
    const int h = avg.height();
    // Measures are in dialog units: quarters of the average letter's width and eighths of its
    // height. With w = 6 and h = 13 the form would be 180 * 6 / 4 = 270 wide and 63 * 13 / 8 =
    // 102.4, so 102 high.
    QCOMPARE(form->size(), QSize(MulDiv(180, w, 4), MulDiv(63, h, 8)));
    QCOMPARE(form->windowTitle(), QStringLiteral("Osakilpailu"));
    auto* prompt = form->findChild<QLabel*>(QStringLiteral("Prompt"));
    QCOMPARE(prompt->text(), QStringLiteral("Osakilpailun numero:"));
    QCOMPARE(prompt->pos(), QPoint(MulDiv(8, w, 4), MulDiv(8, h, 8)));
    auto* edit = editOf(form.get());
    QCOMPARE(edit->x(), prompt->x());
    QCOMPARE(edit->y(), MulDiv(19, h, 8));
    QCOMPARE(edit->width(), MulDiv(164, w, 4));
    const QSize buttonSize(MulDiv(50, w, 4), MulDiv(14, h, 8));
    QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("OK"))->geometry(),
             QRect(QPoint(MulDiv(38, w, 4), MulDiv(41, h, 8)), buttonSize));
    // Cancel starts at 92 and OK ends at 38 + 50 = 88, which leaves a gap of 4 units.
    QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("Cancel"))->geometry(),
             QRect(QPoint(MulDiv(92, w, 4), MulDiv(41, h, 8)), buttonSize));
    auto* panel = form->findChild<XiPanel*>(QStringLiteral("ThePanel"));
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), QRect(QPoint(0, 0), form->size()));
    // The edit's coordinates are relative to the panel. They equal form coordinates only because
    // the panel starts at (0, 0).
    QCOMPARE(edit->parentWidget(), panel);
    QVERIFY(qobject_cast<XiButton*>(form->findChild<QPushButton*>(QStringLiteral("OK"))));
}

void TestMsgInput::editHoldsValueSelectedAndTakesAtMost255() {
    auto form = buildInput("12", kMsgLangFinnish);
    auto* edit = editOf(form.get());
    QCOMPARE(edit->maxLength(), 255);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QCOMPARE(edit->selectedText(), QStringLiteral("12"));
    form->show();
    edit->setFocus();
    // Drops the selection and puts the cursor at the end; otherwise the first x would replace
    // "12". Of the 300 typed letters 253 then fit, since 2 + 253 = 255.
    edit->end(false);
    QTest::keyClicks(edit, QString(300, QLatin1Char('x')));
    QCOMPARE(edit->text().size(), 255);
}

void TestMsgInput::editRefusesCharactersOutsideTheCodePage() {
    auto form = buildInput("", kMsgLangFinnish);
    auto* edit = editOf(form.get());
    form->show();
    edit->setFocus();
    // The refused letter stands between two accepted ones, which shows that it is dropped alone
    // and does not stop the typing after it.
    typeText(edit, QString::fromUtf8("\u00c4\u0142\u20ac")); // Ä ł €
    // "ł" has no windows-1252 byte; "Ä" and "€" do.
    QCOMPARE(edit->text(), QString::fromUtf8("\u00c4\u20ac"));
}

void TestMsgInput::queryConfirmedReturnsEditedText_data() {
    QTest::addColumn<bool>("byClick");
    QTest::newRow("Enter") << false;
    QTest::newRow("click OK") << true;
}

void TestMsgInput::queryConfirmedReturnsEditedText() {
    QFETCH(bool, byClick);
    QString shownText;
    // The handler has to be set before the query, because the query returns only after the dialog
    // has closed. Capturing locals by reference works since they outlive that call.
    onModalDialog([&](QDialog* d) {
        auto* edit = editOf(d);
        shownText = edit->text();
        // The whole default is selected, so typing replaces it.
        QTest::keyClicks(edit, QStringLiteral("7"));
        if (byClick)
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        else
            pressKey(d, Qt::Key_Return);
    });
    // The old content differs from the default "5", so the checks can tell that the edit starts
    // from the default and that value is only an output here.
    std::string value = "entinen";
    QVERIFY(MsgInputQuery("Osakilpailu", "Numero:", "5", value));
    QCOMPARE(shownText, QStringLiteral("5"));
    QCOMPARE(value, std::string("7"));
}

void TestMsgInput::queryCancelledLeavesDefaultText_data() {
    QTest::addColumn<int>("action"); // 0 Esc, 1 click Peruuta, 2 close box
    QTest::newRow("Esc") << 0;
    QTest::newRow("Peruuta") << 1;
    QTest::newRow("close box") << 2;
}

// A cancelled query still writes to value: it ends as the default "5", neither the old "entinen"
// nor the typed "muutettu".
void TestMsgInput::queryCancelledLeavesDefaultText() {
    QFETCH(int, action);
    onModalDialog([action](QDialog* d) {
        QTest::keyClicks(editOf(d), QStringLiteral("muutettu"));
        if (action == 0)
            pressKey(d, Qt::Key_Escape);
        else if (action == 1)
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Cancel")), Qt::LeftButton);
        else
            d->close();
    });
    std::string value = "entinen";
    QVERIFY(!MsgInputQuery("Osakilpailu", "Numero:", "5", value));
    QCOMPARE(value, std::string("5"));
}

// Unlike MsgInputQuery, this function has no separate default; on cancel the caller's string keeps
// what it held.
void TestMsgInput::inputDialogCancelLeavesValueUnchanged() {
    onModalDialog([](QDialog* d) {
        QTest::keyClicks(editOf(d), QStringLiteral("muutettu"));
        pressKey(d, Qt::Key_Escape);
    });
    std::string value = "alkuarvo";
    QVERIFY(!MsgInputDialog("Otsikko", "Kehote:", value, kMsgLangFinnish));
    QCOMPARE(value, std::string("alkuarvo"));
}

void TestMsgInput::finnishLettersRoundTrip() {
    QString shown;
    onModalDialog([&](QDialog* d) {
        shown = editOf(d)->text();
        // Without this the whole text would still be selected and the typed letter would replace
        // it instead of being appended.
        editOf(d)->end(false);
        typeText(editOf(d), QString::fromUtf8("\u00f6"));
        pressKey(d, Qt::Key_Return);
    });
    std::string value;
    // Strings go in and come out as single bytes, E4 for ä and F6 for ö, while the edit shows
    // Unicode. In such literals a hex escape must not be followed directly by a letter a to f or a
    // digit, which would be read as part of it.
    QVERIFY(MsgInputQuery("P\xE4iv\xE4ys", "P\xE4iv\xE4:", "P\xE4iv\xE4", value));
    QCOMPARE(shown, QString::fromUtf8("P\u00e4iv\u00e4"));
    QCOMPARE(value, std::string("P\xE4iv\xE4\xF6"));
}

void TestMsgInput::shotOfInputDialog() {
    QDir().mkpath(QStringLiteral("/work/shots"));
    // Stays false if the handler never runs or the file can't be written, so the final check
    // covers both.
    bool saved = false;
    onModalDialog([&](QDialog* d) {
        // The picture is taken before Esc is sent, while the dialog is still open.
        saved = d->grab().save(QStringLiteral("/work/shots/input.png"));
        pressKey(d, Qt::Key_Escape);
    });
    std::string value;
    // The answer is ignored because the handler cancels; only the saved picture matters.
    MsgInputQuery("Uusi osakilpailu", "Osakilpailun p\xE4iv\xE4ys:", "12.03.2024", value);
    QVERIFY(saved);
}

QTEST_MAIN(TestMsgInput)
#include "tst_msginput.moc"
