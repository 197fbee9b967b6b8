// "Ohje": the user guide opens in the browser from the menu, by Alt+letter and by F1, found
// where the build tree and the installed package put it; a missing guide or a browser that
// does not start is said. "Versio" sits in the same menu. The guide's own links lead to its
// sections, and it has a section for each thing a director asks about.
#include "app/Unit1.h"
#include "common/UserGuide.h"
#include "dialogs/DialogResponder.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/MenuKeys.h"
#include "widgets/QtText.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace tk;

namespace {

// The build tree's program folder, ending in "/".
std::string buildProgramFolder() {
    return std::string(TK_PROGRAM_DIR) + "/";
}

// cleanPath() folds the ".." out of the text, so "/b/bin/../share" becomes "/b/share" and can be
// compared letter for letter with the path the window passes on. It does not look at the disk.
QString buildTreeGuide() {
    return QDir::cleanPath(QString(TK_PROGRAM_DIR) + "/../share/doc/tasokirjuri/kayttoohje.html");
}

// Stands in for the browser: the opener records each path it is given and answers with `opens`, so
// a test sets that to false to play a browser that fails. The lambda keeps a pointer to this
// object, which must therefore stay alive and in place for as long as the window may call it.
struct OpenedGuides {
    std::vector<std::string> paths;
    bool opens = true;
    TForm1::GuideOpener opener() {
        return [this](const std::string& path) {
            paths.push_back(path);
            return opens;
        };
    }
};

// Key presses are sent to the focused widget, and shortcuts need an active window. A window that
// does not become active only gives a warning here; the test goes on and its own checks decide.
std::unique_ptr<TForm1> activeWindow(const TempDataDir& data) {
    auto w = openMainWindow(data);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("main window not active");
    return w;
}

// The letter after the first '&', in upper case as pressLetter() needs it: "&Ohje" gives 'O'.
// Without an '&', indexOf() gives -1 and the first letter is returned.
QChar underlined(const QString& text) {
    return text[text.indexOf('&') + 1].toUpper();
}

// An open menu comes before the focused widget, because the focus can stay in the window while the
// popup takes the keys.
void pressLetter(QChar letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    // Letter keys follow each other from Key_A, so 'O' is Key_A + 14. The letter must be upper
    // case for the sum to land on a key.
    QTest::keyClick(target, Qt::Key(Qt::Key_A + (letter.unicode() - 'A')), modifiers);
}

QString statusLine(TForm1& w) {
    return w.findChild<QLabel*>("tilarivi")->text();
}

// A file that cannot be opened reads as empty text, which the caller's first check on the page's
// content then fails.
QString readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

class HelpMenuTest : public QObject {
    Q_OBJECT
  private slots:
    void ohjeIsTheLastMenuWithTheGuideAndTheVersion();
    void altLetterOpensTheGuideOfTheBuildTree();
    void f1OpensTheGuideOfAnInstalledLayout();
    void missingGuideIsSaid();
    void browserThatDoesNotStartIsSaid();
    void guideLinksLeadToItsSections();
};

void HelpMenuTest::ohjeIsTheLastMenuWithTheGuideAndTheVersion() {
    TempDataDir data;
    auto w = openMainWindow(data);
    const QList<QAction*> titles = w->menuBar()->actions();
    QCOMPARE(titles.last()->text(), QString("&Ohje"));
    QStringList commands;
    // Separators have no command text, and the underline mark is dropped so that a change of
    // access letter does not break the list.
    for (QAction* a : titles.last()->menu()->actions())
        if (!a->isSeparator())
            commands << withoutUnderline(a->text());
    QCOMPARE(commands, QStringList({QString::fromUtf8("Käyttöohje"), "Versio"}));
    // Every menu but the last: the version command must not be left in a second place.
    for (QAction* title : titles.mid(0, titles.size() - 1))
        QVERIFY2(!title->menu()->actions().contains(w->Versio1), qPrintable(title->text()));
    QCOMPARE(w->Kayttoohje1->shortcut(), QKeySequence(Qt::Key_F1));
}

// Alt+O, then the command's letter, as a hand types it: the build tree's copy opens.
void HelpMenuTest::altLetterOpensTheGuideOfTheBuildTree() {
    TempDataDir data;
    auto w = activeWindow(data);
    OpenedGuides opened;
    w->setGuideOpener(opened.opener());
    w->setProgramFolder(buildProgramFolder());
    w->sg1->setFocus();
    pressLetter('O', Qt::AltModifier);
    // The second letter goes to whatever popup is open, so the menu has to be up first; otherwise
    // the key would land in the grid.
    QTRY_VERIFY(QApplication::activePopupWidget());
    // Read from the caption itself, so the test follows a changed access letter.
    pressLetter(underlined(w->Kayttoohje1->text()));
    // A failed comparison leaves the test here, so paths[0] below is not read from an empty list.
    QTRY_COMPARE(opened.paths.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(opened.paths[0]), buildTreeGuide());
    // The opener only records text; this shows that a file is really at that path.
    QVERIFY(QFile::exists(buildTreeGuide()));
    QCOMPARE(statusLine(*w), QString::fromUtf8("Käyttöohje avataan selaimessa: ") +
                                 QDir::toNativeSeparators(buildTreeGuide()));
}

// The package's layout: <prefix>/bin/tasokirjuri and <prefix>/share/doc/tasokirjuri/.
void HelpMenuTest::f1OpensTheGuideOfAnInstalledLayout() {
    QTemporaryDir prefix;
    QVERIFY(QDir().mkpath(prefix.path() + "/usr/bin"));
    QVERIFY(QDir().mkpath(prefix.path() + "/usr/share/doc/tasokirjuri"));
    const QString installed = prefix.path() + "/usr/share/doc/tasokirjuri/kayttoohje.html";
    QVERIFY(QFile::copy(buildTreeGuide(), installed));
    TempDataDir data;
    auto w = activeWindow(data);
    OpenedGuides opened;
    w->setGuideOpener(opened.opener());
    w->setProgramFolder(fromQ(prefix.path()) + "/usr/bin/");
    w->sg1->setFocus();
    QTest::keyClick(w->sg1, Qt::Key_F1);
    QCOMPARE(opened.paths.size(), std::size_t(1));
    // The expected path has no "..", so the window must hand over one already resolved from
    // usr/bin/ to usr/share/.
    QCOMPARE(QString::fromStdString(opened.paths[0]), installed);
}

void HelpMenuTest::missingGuideIsSaid() {
    QTemporaryDir empty;
    TempDataDir data;
    auto w = openMainWindow(data);
    OpenedGuides opened;
    w->setGuideOpener(opened.opener());
    // The bin folder is never created: the folder is only a starting point for the search, and
    // nothing lies beside or below it.
    w->setProgramFolder(fromQ(empty.path()) + "/bin/");
    ScriptedDialogs dialogs;
    // The answer is queued before the trigger, since the dialog is asked for while trigger() is
    // still running.
    dialogs.answer(mrOk);
    w->Kayttoohje1->trigger();
    QVERIFY(opened.paths.empty());
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().dlgType, mtWarning);
    const QString text = toQ(dialogs.last().text);
    QVERIFY2(text.startsWith(QString::fromUtf8("Käyttöohjetta ei löydy.")), qPrintable(text));
    // Shown as the system writes paths (with "\\" on Windows).
    QVERIFY2(text.contains(
                 QDir::toNativeSeparators(empty.path() + "/share/doc/tasokirjuri/kayttoohje.html")),
             qPrintable(text));
}

void HelpMenuTest::browserThatDoesNotStartIsSaid() {
    TempDataDir data;
    auto w = openMainWindow(data);
    OpenedGuides opened;
    opened.opens = false;
    w->setGuideOpener(opened.opener());
    w->setProgramFolder(buildProgramFolder());
    ScriptedDialogs dialogs;
    dialogs.answer(mrOk);
    w->Kayttoohje1->trigger();
    // The path did reach the opener, which tells this case from the missing guide, where the list
    // stays empty.
    QCOMPARE(opened.paths.size(), std::size_t(1));
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    const QString text = toQ(dialogs.last().text);
    QVERIFY2(text.startsWith(QString::fromUtf8("Käyttöohjetta ei voitu avata selaimessa: ")),
             qPrintable(text));
    // The status line must not claim that the guide is opening when the opener has answered false.
    QVERIFY(!statusLine(*w).contains(QString::fromUtf8("avataan")));
}

// Every link of the guide is to one of its own sections, and every section the contents list
// names is there.
void HelpMenuTest::guideLinksLeadToItsSections() {
    const QString page = readAll(buildTreeGuide());
    QVERIFY(page.contains("<meta charset=\"utf-8\">"));
    QSet<QString> ids;
    const QRegularExpression id("\\bid=\"([^\"]+)\"");
    for (auto m = id.globalMatch(page); m.hasNext();)
        ids.insert(m.next().captured(1));
    QStringList links;
    // Unlike the id pattern, this one also takes an empty value, so href="" is collected and then
    // fails the '#' check below.
    const QRegularExpression href("\\bhref=\"([^\"]*)\"");
    for (auto m = href.globalMatch(page); m.hasNext();)
        links << m.next().captured(1);
    // Without a lower bound, a page with no links would pass the loop below unchecked.
    QVERIFY(links.size() >= 9);
    for (const QString& link : links) {
        QVERIFY2(link.startsWith('#'), qPrintable(link));
        // mid(1) drops the '#': "#lukko" needs an element with the id "lukko". A bare "#" fails,
        // as no empty id is ever collected.
        QVERIFY2(ids.contains(link.mid(1)), qPrintable(link));
    }
    const char* sections[] = {"ilta",   "kierrokset",  "kokonaiskilpailu",
                              "tuonti", "tulostus",    "varmuuskopiot",
                              "lukko",  "nappaimisto", "tiedostot"};
    // Only the link is looked for; that its target exists was settled by the loop above.
    for (const char* section : sections)
        QVERIFY2(links.contains(QString("#") + section), section);
    // Searched in the raw HTML, so a tag or a line break inside one of these phrases counts as
    // missing.
    for (const char* words : {"Kumoa päivitys", "Palauta varmuuskopio", "tasokirjuri.lukko",
                              "Täytä sijat", "Tuo pelaajia", "Tallenna PDF", "F10"})
        QVERIFY2(page.contains(QString::fromUtf8(words)), words);
}

int main(int argc, char** argv) {
    // The application object must exist before any widget is made, and it outlives the test object
    // declared after it.
    QApplication app(argc, argv);
    HelpMenuTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_help_menu.moc"
