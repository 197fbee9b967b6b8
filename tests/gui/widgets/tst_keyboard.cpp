// Shortcuts that press a window's buttons, and panels that work as small dialogs.
#include "widgets/KeyboardShortcuts.h"
#include "widgets/XiButton.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

using namespace tk;

namespace {

// An edit with the key bindings of Linux desktops (the offscreen platform has the Windows
// ones): Ctrl+U clears the line, and the edit claims the key before any shortcut.
class LinuxEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    // Qt offers a key to the focused widget as a ShortcutOverride before it looks for a matching
    // shortcut. Accepting it here makes the key come back as an ordinary press, which
    // keyPressEvent() turns into clear(). A plain QAction shortcut would lose Ctrl+U to this edit.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride && isCtrlU(e)) {
            e->accept();
            return true;
        }
        return QLineEdit::event(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (isCtrlU(e))
            clear();
        else
            QLineEdit::keyPressEvent(e);
    }

  private:
    // The cast is unchecked, so callers must hold a key event: event() tests the type first, and
    // keyPressEvent() gets one by signature. The modifiers are compared for equality, so
    // Ctrl+Shift+U does not count.
    static bool isCtrlU(QEvent* e) {
        const auto* k = static_cast<QKeyEvent*>(e);
        return k->key() == Qt::Key_U && k->modifiers() == Qt::ControlModifier;
    }
};

// The members are built in the order they are declared, and that order matters: central needs
// window, the controls need central, and keys takes the window's address. The widgets belong to
// window through their parents, so nothing here deletes them.
struct Window {
    QMainWindow window;
    QWidget* central = new QWidget(&window);
    QLineEdit* edit = new LinuxEdit("Syyskilpailu", central);
    XiButton* open = new XiButton(central);
    XiButton* newPlayer = new XiButton(central);
    QAction* quit = nullptr;
    ButtonShortcuts keys{&window};

    Window() {
        window.setCentralWidget(central);
        edit->setGeometry(0, 0, 120, 20);
        open->setGeometry(0, 30, 73, 20);
        newPlayer->setGeometry(80, 30, 73, 20);
        // One button has a hint before binding and the other has none, which gives the two hint
        // forms the first test expects: the text with the key in brackets, or the key alone.
        newPlayer->setToolTip("Luo uuden pelaajan");
        quit = window.menuBar()->addMenu("Tiedosto")->addAction("Lopeta");
        keys.bind(QKeySequence("Ctrl+O"), open);
        keys.bind(QKeySequence("Ctrl+N"), newPlayer);
        // The target here is a menu action instead of a button. Its key is one that LinuxEdit
        // claims, which sets up the conflict for the second test.
        keys.bind(QKeySequence("Ctrl+U"), quit);
        window.resize(300, 200);
        window.show();
        window.activateWindow();
    }
};

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
  private slots:
    void shortcutClicksItsButtonAndTheHintSaysSo();
    void shortcutWinsOverTheEditsOwnBinding();
    void hiddenOrDisabledButtonIsNotPressed();
    void dialogPanelFocusEnterAndEsc();
};

void TestKeyboard::shortcutClicksItsButtonAndTheHintSaysSo() {
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QSignalSpy opened(w.open, &QAbstractButton::clicked);
    QSignalSpy created(w.newPlayer, &QAbstractButton::clicked);
    QTest::keyClick(w.edit, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(created.count(), 0);
    QCOMPARE(w.open->toolTip(), QString("Ctrl+O"));
    QCOMPARE(w.newPlayer->toolTip(), QString("Luo uuden pelaajan (Ctrl+N)"));
    QCOMPARE(w.quit->shortcut(), QKeySequence("Ctrl+U"));
}

// Ctrl+U clears a whole line in an edit field on Linux desktops; in this window it is the
// window's command, and the typed title stays.
void TestKeyboard::shortcutWinsOverTheEditsOwnBinding() {
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.edit->setFocus();
    QSignalSpy quit(w.quit, &QAction::triggered);
    // The key goes to the edit, which accepts the override. One trigger with the text unchanged
    // shows that the window's binding acted before the edit could clear itself.
    QTest::keyClick(w.edit, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(quit.count(), 1);
    QCOMPARE(w.edit->text(), QString("Syyskilpailu"));
    // In another window the edit keeps its binding.
    QMainWindow other;
    // This window has no ButtonShortcuts, so the same kind of edit gets its key and clears the
    // "x". The first window's count must stay at 1, or its binding would reach beyond its own
    // window.
    LinuxEdit* edit = new LinuxEdit("x", &other);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(quit.count(), 1);
}

// Two refusals are tried in turn: visible but disabled, then enabled but hidden. Enabling the
// button again in between makes the second press depend on hiding alone, and the single count of 0
// covers both.
void TestKeyboard::hiddenOrDisabledButtonIsNotPressed() {
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QSignalSpy opened(w.open, &QAbstractButton::clicked);
    w.open->setEnabled(false);
    QTest::keyClick(w.edit, Qt::Key_O, Qt::ControlModifier);
    w.open->setEnabled(true);
    w.open->hide();
    QTest::keyClick(w.edit, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(opened.count(), 0);
}

void TestKeyboard::dialogPanelFocusEnterAndEsc() {
    Window w;
    QWidget* panel = new QWidget(w.central);
    panel->setGeometry(0, 60, 250, 100);
    auto* name = new QLineEdit(panel);
    auto* rating = new QLineEdit(panel);
    rating->move(0, 25);
    auto* ok = new XiButton(panel);
    ok->move(0, 50);
    auto* cancel = new XiButton(panel);
    cancel->move(80, 50);
    // The panel starts hidden, so each later show() is what must move the focus to the name field.
    panel->hide();
    makeDialogPanel(panel, name, ok, cancel);
    // The panel is hidden by these connections, for OK here and for Cancel below. Giving the focus
    // back afterwards is what the test expects of makeDialogPanel().
    QObject::connect(ok, &QAbstractButton::clicked, panel, &QWidget::hide);
    QSignalSpy oks(ok, &QAbstractButton::clicked);
    QSignalSpy cancels(cancel, &QAbstractButton::clicked);
    QObject::connect(cancel, &QAbstractButton::clicked, panel, &QWidget::hide);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // This is the place the focus must return to after each closing. It also lets the next key
    // press test Enter while the panel is hidden.
    w.edit->setFocus();

    // Enter outside the panel is not the panel's.
    QTest::keyClick(w.edit, Qt::Key_Return);
    QCOMPARE(oks.count(), 0);

    panel->show();
    QTRY_COMPARE(QApplication::focusWidget(), name);
    QTest::keyClicks(name, "Virtanen");
    // No tab order is set, so Qt follows the order of creation, and Tab goes from name to rating.
    // Enter is then pressed in a field other than the first, showing that it works throughout the
    // panel.
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), rating);
    QTest::keyClick(rating, Qt::Key_Enter); // the keypad's Enter too
    QCOMPARE(oks.count(), 1);
    QVERIFY(!panel->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), w.edit); // back where the user was

    panel->show();
    QTRY_COMPARE(QApplication::focusWidget(), name);
    // Showing the panel a second time checks that the focus handling is repeated. Esc must add one
    // Cancel click and leave the OK count at 1 from the first round.
    QTest::keyClick(name, Qt::Key_Escape);
    QCOMPARE(cancels.count(), 1);
    QCOMPARE(oks.count(), 1);
    QVERIFY(!panel->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), w.edit);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
