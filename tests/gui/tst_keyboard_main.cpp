// The main window and the series window from the keyboard: Tab in reading order, the
// shortcuts and their hints, the two panels' focus, Enter and Esc; and the recent pages of
// "Tiedosto" and the folders the page dialogs remember.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessDlgs.h"
#include "dialogs/ProgramSettings.h"
#include "register/PlayerList.h"
#include "series/ui/Unit5.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/MenuKeys.h"
#include "widgets/XiButton.h"
#include "widgets/XiPanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace tk;

namespace {

// The named control that holds the focus (an editable drop-down's inner edit counts as the
// drop-down, the tab bar as the tab control).
QString focusName() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            return w->objectName();
    return "(none)";
}

std::unique_ptr<TForm1> activeWindow(const TempDataDir& data) {
    auto w = openMainWindow(data);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("main window not active");
    return w;
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : QApplication::activeWindow(), Qt::Key(key), modifiers);
}

QAction* recentAction(TForm1& w, int number) {
    return w.findChild<QAction*>(QString("viimeisin%1").arg(number));
}

} // namespace

class KeyboardMainTest : public QObject {
    Q_OBJECT
  private slots:
    void tabWalksInReadingOrder();
    void shortcutsAndTheirHints();
    void shortcutsPressTheButtons();
    void seriesShortcutsPressItsButtons();
    void playerPanelFromTheKeyboard();
    void createPanelFromTheKeyboard();
    void recentPagesOfTiedosto();
    void seriesDialogsRememberTheirOwnFolder();
};

void KeyboardMainTest::tabWalksInReadingOrder() {
    TempDataDir data;
    auto w = activeWindow(data);
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    w->paivays->setText("01.09.2026");
    w->Pelityyppi->setFocus();
    QStringList walked{focusName()};
    for (int i = 0; i < 40; ++i) {
        press(Qt::Key_Tab);
        if (focusName() == walked.front())
            break;
        walked << focusName();
    }
    // At start "Laske pelot", "Päivitä pelot" and the round kind are disabled, the passive
    // list and its buttons hidden: Tab passes them by.
    const QStringList expected{"Pelityyppi",   "otsikko",   "paivays",    "taysikierroksia",
                               "PageControl1", "sg1",       "sg2",        "XiButton1",
                               "XiButton3",    "XiButton4", "XiButton12", "XiButton9",
                               "XiButton8",    "XiButton2"};
    for (const std::string& text : dialogs.unexpected())
        qWarning("message on the way: %s", text.c_str());
    QCOMPARE(dialogs.unexpected().size(), std::size_t(0));
    QCOMPARE(walked, expected);
    QCOMPARE(focusName(), QString("Pelityyppi")); // once round, back at the start
    saveShot(w.get(), "main-window-tab-round");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QString("XiButton2"));
}

namespace {

// Every push button of a window by its name, hidden ones too, checked against `expected`: a
// button missing from the table fails as much as a wrong hint does.
void expectEveryHint(QWidget* window,
                     const std::vector<std::pair<QString, const char*>>& expected) {
    QMap<QString, QString> shown;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (!b->objectName().isEmpty() && !b->objectName().startsWith("qt_"))
            shown[b->objectName()] = b->toolTip();
    QStringList named;
    for (const auto& [name, hint] : expected) {
        named << name;
        QVERIFY2(shown.contains(name), qPrintable(name));
        QCOMPARE(shown[name], QString::fromUtf8(hint));
    }
    for (const QString& name : shown.keys())
        QVERIFY2(named.contains(name), qPrintable("no hint expected for " + name));
}

} // namespace

// Each hint says what the button does, then its key.
void KeyboardMainTest::shortcutsAndTheirHints() {
    TempDataDir data;
    auto w = openMainWindow(data);
    expectEveryHint(w.get(),
                    {
                        {"XiButton1", "Luo uuden pelaajan (Ctrl+N)"},
                        {"XiButton3", "Muokaa pelaajaa"},
                        {"XiButton4", "Siirtää pelaajan passiivi listalle"},
                        {"XiButton5", "Siirtää pelaajan aktiivi listalle"},
                        {"XiButton6", "Poistaa pelaajan kokonaan"},
                        {"XiButton12", "Kierrokset ja ristitaulukko (Ctrl+R)"},
                        {"XiButton9", "Avaa tallennetun kilpailusivun (Ctrl+O)"},
                        {"XiButton8", "Tallentaa kilpailun html-sivuksi (Ctrl+S)"},
                        {"laske", "Laskee uudet pelot, sijat ja ryhmät (F9)"},
                        {"ppelot", "Vie uudet pelot rekisteriin ja pelohistoriaan (Ctrl+U)"},
                        {"XiButton2", "Avaa kokonaiskilpailun ikkunan (Ctrl+K)"},
                        {"XiButton11", "Ottaa asetukset käyttöön ja sulkee paneelin"},
                        {"Luouusipelaaja", "Tallentaa pelaajan (Enter)"},
                        {"XiButton10", "Sulkee paneelin tallentamatta (Esc)"},
                    });
    QCOMPARE(w->XiButton9->text(), QString("Avaa html")); // captions stay as designed
    QCOMPARE(w->lopeta1->shortcut(), QKeySequence("Ctrl+Q"));
    QCOMPARE(w->Kayttoohje1->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(withoutUnderline(w->lopeta1->text()), QString("Lopeta"));

    TForm5 series(w->calls());
    expectEveryHint(&series,
                    {
                        {"XiButton2", "Avaa tallennetun kokonaiskilpailun (Ctrl+O)"},
                        {"XiButton4", "Lisää osakilpailun tallennetulta kilpailusivulta (Ctrl+L)"},
                        {"XiButton3", "Tallentaa kokonaiskilpailun html-sivuksi (Ctrl+S)"},
                        {"XiButton1", "Aloittaa uuden kokonaiskilpailun"},
                        {"XiButton5", "Näyttää tallennetun kokonaiskilpailun selaimessa"},
                        {"XiButton6", "Luo kokonaiskilpailun (Enter)"},
                        {"XiButton7", "Sulkee paneelin luomatta (Esc)"},
                    });
}

// The series window's keys press its buttons, in that window only: the main window's Ctrl+O
// and Ctrl+S stay its own.
void KeyboardMainTest::seriesShortcutsPressItsButtons() {
    TempDataDir data;
    auto w = activeWindow(data);
    TForm5 series(w->calls());
    w->setSeriesWindow(&series);
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    QTest::mouseClick(w->XiButton2, Qt::LeftButton);
    series.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&series));
    series.sg5->setFocus();

    files.cancel();
    press(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(files.requests().size(), std::size_t(1));
    QCOMPARE(files.requests().back().save, false);
    QCOMPARE(files.requests().back().rememberAs, std::string(kSeriesFolder));

    files.cancel();
    press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(files.requests().size(), std::size_t(2));
    QCOMPARE(files.requests().back().save, true);
    QCOMPARE(files.requests().back().rememberAs, std::string(kSeriesFolder));

    // "Lisää osakilpailu" asks the leg's number first, as its click does.
    dialogs.cancelInput();
    press(Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().kind, DialogRequestKind::Input);
    QCOMPARE(files.requests().size(), std::size_t(2));

    // Typing in the title keeps the window's keys.
    series.otsikko->setFocus();
    files.cancel();
    press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(files.requests().size(), std::size_t(3));
    QCOMPARE(files.requests().back().rememberAs, std::string(kSeriesFolder));
}

void KeyboardMainTest::shortcutsPressTheButtons() {
    TempDataDir data;
    auto w = activeWindow(data);
    TForm5 series(w->calls());
    w->setSeriesWindow(&series);
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    w->sg1->setFocus();

    std::vector<std::string> guides;
    w->setGuideOpener([&guides](const std::string& path) {
        guides.push_back(path);
        return true;
    });
    w->setProgramFolder(data.path()); // a guide beside the program, as on Windows
    data.write("kayttoohje.html", "<html></html>");
    press(Qt::Key_F1);
    QCOMPARE(guides, std::vector<std::string>{data.file("kayttoohje.html")});
    QVERIFY(dialogs.requests().empty());

    files.cancel();
    press(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(files.requests().size(), std::size_t(1));
    QCOMPARE(files.requests().back().save, false);
    QCOMPARE(files.requests().back().rememberAs, std::string(kPageFolder));

    // "Laske pelot" is disabled on an empty table: F9 does nothing.
    press(Qt::Key_F9);
    QCOMPARE(dialogs.requests().size(), std::size_t(0));

    // "Tallenna html" without a date: its own message, as a click gives.
    dialogs.answer(mrOk);
    press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(files.requests().size(), std::size_t(1));

    QVERIFY(!series.isVisible());
    press(Qt::Key_K, Qt::ControlModifier);
    QVERIFY(series.isVisible());
    series.hide();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    // Ctrl+Q closes as "Lopeta" does: the register was never saved, so the question comes;
    // Cancel keeps the window.
    dialogs.answer(mrCancel);
    w->sg1->setFocus();
    press(Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QVERIFY(w->isVisible());
}

void KeyboardMainTest::playerPanelFromTheKeyboard() {
    TempDataDir data;
    auto w = activeWindow(data);
    ScriptedDialogs dialogs;
    w->sg1->setFocus();

    press(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(w->uusipelaaja->isVisible());
    QTRY_COMPARE(focusName(), QString("Uudenpelaajannimi"));
    QTest::keyClicks(QApplication::focusWidget(), "Virtanen Ville");
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("Uudenpelaajanpelo"));
    QTest::keyClicks(QApplication::focusWidget(), "1610"); // replaces the selected default
    press(Qt::Key_Return);
    QVERIFY(!w->uusipelaaja->isVisible());
    QTRY_COMPARE(focusName(), QString("sg1")); // back in the list
    bool found = false;
    for (int row = 0; row < w->state().sg1Data.rowCount(); ++row)
        found = found || (w->state().sg1Data.cell(0, row) == "Virtanen Ville" &&
                          w->state().sg1Data.cell(2, row) == "1610");
    QVERIFY(found);
    QVERIFY(!w->state().PlayerListSaved);

    // Esc is "Peruuta": nothing is added.
    const int rows = w->state().sg1Data.rowCount();
    press(Qt::Key_N, Qt::ControlModifier);
    QTRY_COMPARE(focusName(), QString("Uudenpelaajannimi"));
    QTest::keyClicks(QApplication::focusWidget(), "Laine Leena");
    press(Qt::Key_Escape);
    QVERIFY(!w->uusipelaaja->isVisible());
    QCOMPARE(w->state().sg1Data.rowCount(), rows);
    QCOMPARE(dialogs.requests().size(), std::size_t(0));
}

void KeyboardMainTest::createPanelFromTheKeyboard() {
    TempDataDir data;
    auto w = openMainWindow(data);
    TForm5 series(w->calls());
    series.show();
    series.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&series));
    QTest::mouseClick(series.XiButton1, Qt::LeftButton);
    QVERIFY(series.luouusi->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), series.Edit1);
    press(Qt::Key_Escape);
    QVERIFY(!series.luouusi->isVisible());
    QCOMPARE(series.series.legCount, 0);

    QTest::mouseClick(series.XiButton1, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), series.Edit1);
    QTest::keyClicks(series.Edit1, "6");
    press(Qt::Key_Tab);
    QTest::keyClicks(series.Edit2, "4");
    press(Qt::Key_Enter);
    QVERIFY(!series.luouusi->isVisible());
    QCOMPARE(series.series.legCount, 6);
}

void KeyboardMainTest::recentPagesOfTiedosto() {
    TempDataDir data;
    const std::string page = data.file("syksy.html");
    {
        auto w = activeWindow(data);
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!recentAction(*w, i)->isVisible());
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        ScriptedFileDialogs files;
        files.choose(page).cancel();
        w->paivays->setText("01.09.2026");
        w->otsikko->setText("Syyskilpailu");
        // A page of no players is refused when opened: this one has one.
        w->state().sg2Data.setCell(w->state().cols.colPlayer, 1, "Aino Esimerkki");
        QTest::mouseClick(w->XiButton8, Qt::LeftButton);
        QVERIFY(data.exists("syksy.html"));
        QVERIFY(recentAction(*w, 1)->isVisible());
        QCOMPARE(recentAction(*w, 1)->text(), "&1 " + QString::fromStdString(page));
        QVERIFY(!recentAction(*w, 2)->isVisible());
        // "Avaa html" now starts where the page was saved.
        QTest::mouseClick(w->XiButton9, Qt::LeftButton);
        QCOMPARE(files.requests().back().startFolder, data.path());
        for (const std::string& text : dialogs.unexpected())
            qWarning("message on the way: %s", text.c_str());
        QCOMPARE(dialogs.unexpected().size(), std::size_t(0));
    }
    {
        // The next evening: the list is still there, and choosing the page opens it.
        auto w = activeWindow(data);
        QCOMPARE(w->otsikko->text(), QString("Pikapeli"));
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        dialogs.answer(mrNo); // opening a page asks about the unsaved register first
        recentAction(*w, 1)->trigger();
        for (const std::string& text : dialogs.unexpected())
            qWarning("message on the way: %s", text.c_str());
        QCOMPARE(dialogs.unexpected().size(), std::size_t(0));
        QCOMPARE(w->otsikko->text(), QString("Syyskilpailu"));
        QCOMPARE(w->paivays->text(), QString("01.09.2026"));
        QVERIFY(w->state().TableSaved);
    }
    {
        // A page that has gone is taken off the list, with a message naming it.
        QVERIFY(QFile::remove(QString::fromStdString(page)));
        auto w = activeWindow(data);
        ScriptedDialogs dialogs;
        dialogs.answer(mrOk);
        recentAction(*w, 1)->trigger();
        QCOMPARE(dialogs.requests().size(), std::size_t(1));
        QVERIFY(dialogs.last().text.find(page) != std::string::npos);
        QVERIFY(!recentAction(*w, 1)->isVisible());
        QCOMPARE(recentPages(), std::vector<std::string>());
        QCOMPARE(w->otsikko->text(), QString("Pikapeli"));
    }
}

void KeyboardMainTest::seriesDialogsRememberTheirOwnFolder() {
    TempDataDir data;
    auto w = openMainWindow(data);
    TForm5 series(w->calls());
    series.show();
    ScriptedFileDialogs files;
    files.cancel();
    QTest::mouseClick(series.XiButton2, Qt::LeftButton); // "Avaa kokonaiskilpailu"
    QCOMPARE(files.requests().size(), std::size_t(1));
    QCOMPARE(files.requests().front().rememberAs, std::string(kSeriesFolder));
}

QTEST_MAIN(KeyboardMainTest)
#include "tst_keyboard_main.moc"
