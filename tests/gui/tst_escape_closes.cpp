// Escape closes the windows a director opens from the menus and then wants out of: the
// player import's preview, the restore of a backup and the print preview, wherever their
// focus stands, by a real key press; nothing is imported, restored or printed.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "register/Backups.h"
#include "register/ui/PlayerImportDialog.h"
#include "register/ui/RestoreBackupDialog.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QTest>
#include <QTimer>

using namespace tk;

namespace {

constexpr const char* kRegister = "A:Aino Esimerkki,QSK,1525\r\n";

void trigger(TForm1& w, const char* action) {
    auto* a = w.findChild<QAction*>(action);
    if (!a)
        qFatal("no action %s", action);
    a->trigger();
}

// What one Escape did to a modal dialog shown by exec(): checked from inside its event loop.
// A dialog that stays is closed afterwards, so a failure cannot leave the test waiting.
struct EscapeInModal {
    QString shownClass;       // the class of the dialog that was shown, "" when none
    QString focusedClass;     // where the key went
    bool closedByKey = false; // hidden right after the key
    bool activated = false;   // the dialog became the active window before the key

    // Arms a check for the next modal dialog; `focus` may move the focus inside it first.
    void arm(std::function<void(QWidget*)> focus = {}) {
        QTimer::singleShot(0, [this, focus] { pressIn(focus); });
    }

  private:
    void pressIn(const std::function<void(QWidget*)>& focus) {
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (!dialog) {
            QTimer::singleShot(10, [this, focus] { pressIn(focus); }); // not up yet
            return;
        }
        shownClass = dialog->metaObject()->className();
        dialog->activateWindow();
        activated =
            QTest::qWaitFor([&dialog] { return !dialog || dialog->isActiveWindow(); }, 2000);
        if (focus)
            focus(dialog);
        QWidget* target = QApplication::focusWidget();
        if (!target || !dialog->isAncestorOf(target))
            target = dialog;
        focusedClass = target->metaObject()->className();
        QTest::keyClick(target, Qt::Key_Escape);
        closedByKey = !dialog || !dialog->isVisible();
        if (dialog && dialog->isVisible())
            dialog->close();
    }
};

} // namespace

class EscapeClosesTest : public QObject {
    Q_OBJECT
  private slots:
    void importPreview_data();
    void importPreview();
    void restoreWindow();
    void printPreview_data();
    void printPreview();
};

void EscapeClosesTest::importPreview_data() {
    QTest::addColumn<QString>("focusOn"); // the object name of the control with the focus
    QTest::addColumn<QString>("focusClass");
    QTest::newRow("the rows") << "importTable"
                              << "QTableView";
    QTest::newRow("a button") << "importApply"
                              << "tk::XiButton";
    QTest::newRow("as it opens") << ""
                                 << "";
}

void EscapeClosesTest::importPreview() {
    QFETCH(QString, focusOn);
    QFETCH(QString, focusClass);
    TempDataDir data;
    data.write("pikapeli.dat", kRegister);
    data.write("uudet.csv", "Nimi;Seura;Pelo\r\nAapo Uusi;QSK;1700\r\n");
    auto w = openMainWindow(data);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    ScriptedFileDialogs files;
    files.choose(data.file("uudet.csv"));
    EscapeInModal escape;
    escape.arm([focusOn](QWidget* dialog) {
        if (focusOn.isEmpty())
            return;
        auto* control = dialog->findChild<QWidget*>(focusOn);
        QVERIFY2(control, qPrintable(focusOn));
        control->setFocus(Qt::TabFocusReason);
    });
    trigger(*w, "TuoPelaajia1");
    QTRY_COMPARE(escape.shownClass, QString("tk::PlayerImportDialog"));
    QVERIFY(escape.activated);
    if (!focusClass.isEmpty())
        QCOMPARE(escape.focusedClass, focusClass);
    QVERIFY2(escape.closedByKey, qPrintable(escape.focusedClass));
    QCOMPARE(w->state().sg1Data.rowCount(), 2); // Aino alone
    QCOMPARE(w->state().sg1Data.cell(0, 1), std::string("Aino Esimerkki"));
    QVERIFY(w->state().PlayerListSaved);
}

// The restore window opens without blocking; Escape in its list of copies closes it.
void EscapeClosesTest::restoreWindow() {
    TempDataDir data;
    data.write("pikapeli.dat", kRegister);
    backupBeforeWrite(data.file("pikapeli.dat"), BackupTime{2026, 12, 16, 18, 5, 0});
    data.write("pikapeli.dat", "A:Aino Esimerkki,QSK,1600\r\n");
    const std::string before = data.read("pikapeli.dat");
    auto w = openMainWindow(data);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    trigger(*w, "Palautavarmuuskopio1");
    RestoreBackupDialog* d = nullptr;
    QTRY_VERIFY((d = w->findChild<RestoreBackupDialog*>()) && d->isVisible());
    QPointer<RestoreBackupDialog> restore = d;
    d->activateWindow();
    QTRY_VERIFY(d->isActiveWindow());
    d->copies->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->copies));
    QTest::keyClick(d->copies, Qt::Key_Escape);
    QTRY_VERIFY(!restore || !restore->isVisible());
    QVERIFY(dialogs.requests().empty());
    QCOMPARE(data.read("pikapeli.dat"), before);
}

void EscapeClosesTest::printPreview_data() {
    QTest::addColumn<bool>("inZoomField");
    QTest::newRow("as it opens") << false;
    QTest::newRow("in the zoom field") << true;
}

void EscapeClosesTest::printPreview() {
    QFETCH(bool, inZoomField);
    TempDataDir data;
    data.write("pikapeli.dat", kRegister);
    auto w = openMainWindow(data);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    EscapeInModal escape;
    escape.arm([inZoomField](QWidget* dialog) {
        if (!inZoomField)
            return;
        auto* zoom = dialog->findChild<QLineEdit*>();
        QVERIFY(zoom);
        zoom->setFocus(Qt::TabFocusReason);
    });
    trigger(*w, "Tulosta1");
    QTRY_COMPARE(escape.shownClass, QString("QPrintPreviewDialog"));
    QVERIFY(escape.activated);
    if (inZoomField) // the zoom field is the edit of a drop-down, which takes the key
        QCOMPARE(escape.focusedClass, QString("QComboBox"));
    QVERIFY2(escape.closedByKey, qPrintable(escape.focusedClass));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(dialogs.requests().empty());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EscapeClosesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_escape_closes.moc"
