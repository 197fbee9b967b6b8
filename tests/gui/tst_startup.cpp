// What the process sets up around its windows: Qt's own dialogs in Finnish, and the icon
// and desktop identity.
#include "app/StartUp.h"
#include "common/ProgramInfo.h"
#include "dialogs/FileDialogs.h"
#include "support/WindowFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tk;

namespace {

QStringList contextMenuTexts() {
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text().section('\t', 0, 0); // without the shortcut
    return texts;
}

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT
  private slots:
    void qtOwnTextsTurnFinnish();
    void fileDialogSpeaksFinnish();
    void iconAndDesktopName();
};

// The same menu of an edit field, before and after the translation.
void StartUpTest::qtOwnTextsTurnFinnish() {
    const QStringList english = contextMenuTexts();
    QVERIFY2(english.contains("&Undo"), qPrintable(english.join(" | ")));
    QVERIFY(installQtFinnish(*qApp));
    const QStringList finnish = contextMenuTexts();
    QCOMPARE(finnish.size(), english.size());
    QVERIFY2(finnish.contains("&Kumoa"), qPrintable(finnish.join(" | ")));
    QVERIFY(!finnish.contains("&Undo"));
    QCOMPARE(QLocale().language(), QLocale::Finnish);
}

// The program's own file dialog, with no responder installed, as the director sees it.
void StartUpTest::fileDialogSpeaksFinnish() {
#ifdef _WIN32
    QSKIP("Windows shows its own file dialog, in the language of the system");
#endif
    installQtFinnish(*qApp);
    QTemporaryDir folder;
    for (const char* name : {"syksy.html", "kevat.html", "muistiinpanot.txt"}) {
        QFile f(folder.path() + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QStringList buttonTexts;
    bool listed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->resize(620, 400);
        // The folder's listing arrives from a worker thread.
        const auto* list = dialog->findChild<QAbstractItemView*>("listView");
        listed = list &&
                 QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) >= 2; });
        saveShot(dialog, "file-dialog-fi");
        for (const QPushButton* b :
             dialog->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
            buttonTexts << b->text();
        dialog->reject();
    });
    FileDialogRequest request;
    request.caption = "Avaa html";
    request.startFolder = folder.path().toStdString();
    request.filter = "html tiedosto|*.html";
    QVERIFY(!runFileDialog(request).has_value());
    QVERIFY(listed);
    QVERIFY2(buttonTexts.size() == 2, qPrintable(buttonTexts.join(" | ")));
    QVERIFY2(!buttonTexts.contains("&Open") && !buttonTexts.contains("Cancel") &&
                 !buttonTexts.contains("&Cancel"),
             qPrintable(buttonTexts.join(" | ")));
}

void StartUpTest::iconAndDesktopName() {
    setDesktopIdentity();
    QCOMPARE(QGuiApplication::desktopFileName(), QString(kDesktopId));
    // Pictures to draw, not only a non-null handle, and all of them in one request of the X
    // window system (at most 65535 words, two of them a picture's size): beyond that X gets
    // no icon at all.
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    QVERIFY(!sizes.isEmpty());
    qint64 words = 0;
    for (const QSize& s : sizes)
        words += 2 + qint64(s.width()) * s.height();
    QVERIFY2(words <= 65535, qPrintable(QString::number(words)));
    QVERIFY(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));
    // The icon inside the program, for desktops whose theme does not have it.
    const QImage built(":/icons/fi.tasokirjuri.Tasokirjuri.png");
    QCOMPARE(built.size(), QSize(256, 256));
    // A window made afterwards carries it.
    QWidget w;
    QVERIFY(!w.windowIcon().pixmap(32, 32).isNull());
}

QTEST_MAIN(StartUpTest)
#include "tst_startup.moc"
