// The game-type switch on the real window: the two save questions, the title rule, the
// presets of each type, the register loaded, the tab shown, and text typed into the box.
#include "app/Unit1.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/FileDialogs.h"
#include "register/PlayerList.h"
#include "register/ui/RegisterUi.h"
#include "support/PageUiHelpers.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/QtText.h"
#include "widgets/XiButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>

using namespace tk;
using namespace tk::pageui;

namespace {

// The tests compare this text whole, so the two carriage returns that part the statement from the
// question must match the program's string exactly.
const char* const kListQuestion = "Pelaajalistaa ei ole tallennettu!\r\rTallennetaanko?";
const char* const kTableQuestion = "Taulukkoa ei ole tallennettu!\r\rTallennetaanko?";
// The \xE4 escapes are single Latin-1 bytes. A hex escape in C++ takes in as many hex digits as
// follow it, so text edited here must not put a digit or a letter from a to f straight after one
// without splitting the literal.
const char* const kDateMessage =
    "Aseta p\xE4iv\xE4m\xE4\xE4r\xE4 oikein (p\xE4iv\xE4.kuukausi.vuosi)";

using Names = std::vector<std::string>;

// A data folder with both registers, so a switch asks nothing by itself.
void writeBothRegisters(const TempDataDir& data) {
    // The two files share no name, and only this one has a passive player. The names in the lists
    // therefore tell which register was loaded, and a passive list that should have been replaced
    // shows up as a leftover "Passiivi Pekka".
    data.write("pikapeli.dat", registerFile({"Aapo Esimerkki,ABC,1700"}, {"Passiivi Pekka,,1400"}));
    data.write("muukilpailu.dat", registerFile({"Muu Pelaaja,QSK,1500"}));
}

// What a game type presets, as the window shows it.
struct Layout {
    // One width for each column of the results table, in grid order, so a column that is added or
    // moved shifts the expected widths in the data rows below.
    std::vector<int> tableWidths;
    int listClubWidth = 0;
    int passiveClubWidth = 0;
    int listsWidth = 0;
    bool ratingButtons = false;
    bool updateButton = false;
    std::string linkPrefix;
    int roundMode = 0;
    bool roundModeEnabled = false;
    bool fullCountShown = false;
    bool partialCountShown = false;

    // The defaulted comparison takes in new members by itself, but layoutOf() does not. A member
    // that is not filled there keeps its default on both sides and compares equal, so extend
    // layoutOf() and layoutText() together with the struct.
    bool operator==(const Layout&) const = default;
};

// Column widths come from the grid data in the window's state, the rest from the widgets
// themselves. isVisible() is true only while the parents are visible too, so the window must be on
// screen when this is called.
Layout layoutOf(const TForm1& w) {
    Layout l;
    for (int c = 0; c < w.state().sg2Data.colCount(); ++c)
        l.tableWidths.push_back(w.state().sg2Data.colWidth(c));
    l.listClubWidth = w.state().sg1Data.colWidth(1);
    l.passiveClubWidth = w.state().sg3Data.colWidth(1);
    l.listsWidth = w.PageControl1->width();
    l.ratingButtons = w.laske->isVisible();
    l.updateButton = w.ppelot->isVisible();
    l.linkPrefix = fromQ(w.pelopolku->text());
    l.roundMode = w.ComboBox2->currentIndex();
    l.roundModeEnabled = w.ComboBox2->isEnabled();
    l.fullCountShown = w.taysikierroksia->isVisible();
    l.partialCountShown = w.vajaakierroksia->isVisible();
    return l;
}

// Gives a failed comparison one readable line. For "Pikapeli" it reads "widths 20 110 -1 ... |
// list club -1/-1 lists 168 | rating buttons 1/1 | prefix '../pelot/pelo.php?nimi=' | mode 0
// locked | full 1 partial 0". The booleans print as 0 or 1 because std::to_string promotes them to
// int.
char* layoutText(const Layout& l) {
    std::string s = "widths";
    for (int width : l.tableWidths)
        s += " " + std::to_string(width);
    s += " | list club " + std::to_string(l.listClubWidth) + "/" +
         std::to_string(l.passiveClubWidth) + " lists " + std::to_string(l.listsWidth) +
         " | rating buttons " + std::to_string(l.ratingButtons) + "/" +
         std::to_string(l.updateButton) + " | prefix '" + l.linkPrefix + "' | mode " +
         std::to_string(l.roundMode) + (l.roundModeEnabled ? " free" : " locked") + " | full " +
         std::to_string(l.fullCountShown) + " partial " + std::to_string(l.partialCountShown);
    // Qt Test releases the text of a toString() result with delete[], so it must be a qstrdup()
    // copy and not a pointer into the local string.
    return qstrdup(s.c_str());
}

// Selects a type the way a user picks it from the list.
void pickType(TForm1& w, int type) {
    // The change signal is sent inside this call, so the dialogs a switch will raise must be
    // scripted before it. Setting the index the box already has sends no signal, and then no
    // switch runs.
    w.Pelityyppi->setCurrentIndex(type);
}

// Opens the box's list with a click on its arrow and clicks the type's item in it.
void clickType(TForm1& w, int type) {
    // initFrom() copies only what all widgets share, such as the rectangle, state and font. The
    // editable flag belongs to the combo box option and is set by hand, so that the style works
    // out the arrow for a box with an edit field.
    QStyleOptionComboBox option;
    option.initFrom(w.Pelityyppi);
    option.editable = true;
    const QRect arrow = w.Pelityyppi->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, w.Pelityyppi);
    // The click must land on the arrow: in an editable box a click on the text only places the
    // cursor.
    QTest::mouseClick(w.Pelityyppi, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* view = w.Pelityyppi->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // The list takes no click that comes as soon as it opens, as a double click would.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The item's row in the list is its type number. visualRect() answers in viewport coordinates,
    // which is why the click goes to the viewport and not to the view.
    const QRect item = view->visualRect(view->model()->index(type, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!view->window()->isVisible());
}

// Types text of its own into the box's edit field, then presses Enter if asked.
void typeType(TForm1& w, const char* text, bool pressEnter = true) {
    // An editable combo box owns this field. With all its text selected, the first key typed
    // replaces the old type name instead of adding to it.
    QLineEdit* edit = w.Pelityyppi->lineEdit();
    w.Pelityyppi->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // Without Enter the text is only typed, and the caller decides when to commit it by moving the
    // focus away, as typedItemNameSwitchesOnce does.
    if (pressEnter)
        QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

namespace QTest {
// QCOMPARE looks for this specialization in namespace QTest, and it must be declared before the
// first comparison of two Layouts. Without it a failure could not print the two values.
template <> char* toString(const Layout& l) {
    return layoutText(l);
}
} // namespace QTest

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it fills the table for the slot of the same name, which then runs once for each
// row. The tests share no window or folder; each builds its own, so they can run alone or in
// another order.
class GameTypeTest : public QObject {
    Q_OBJECT
  private slots:
    void yesSavesTheLeftRegisterThenLoadsTheOther();
    void noStillSwitchesAndDropsTheChanges();
    void tableQuestionRunsTheSaveButNeverStopsTheSwitch();
    void chainToOtherReloadsTheSameFile();
    void switchBackTakesTheKeptListsWhileTheirFileStands();
    void defaultTitlesFollowTheType_data();
    void defaultTitlesFollowTheType();
    void eachTypePresetsItsLayout_data();
    void eachTypePresetsItsLayout();
    void backToRapidRestoresTheStartLayout();
    void passiveTabEndsOnTheActiveTab();
    void missingRegisterKeepsTheLists();
    void typedTextReloadsTheCurrentRegisterOnce();
    void typedItemNameSwitchesOnce();
    void failedRegisterSaveKeepsTheType();
    void refusedRegisterKeepsTheOldType_data();
    void refusedRegisterKeepsTheOldType();
};

// Checks the order as well as the result: the old lists must reach their own file before the new
// ones replace them in the grids.
void GameTypeTest::yesSavesTheLeftRegisterThenLoadsTheOther() {
    TempDataDir data;
    writeBothRegisters(data);
    auto w = openMainWindow(data);
    addPlayerRow(w->state().sg1Data, "Uusi Pelaaja", "QSK", "1525");
    // The row goes straight into the grid data, so the test marks the list unsaved itself. This
    // flag is what makes the switch ask.
    w->state().PlayerListSaved = false;
    ScriptedDialogs dialogs;
    dialogs.answer(mrYes);
    pickType(*w, 2);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().text, std::string(kListQuestion));
    QCOMPARE(dialogs.last().dlgType, mtConfirmation);
    QCOMPARE(dialogs.last().buttons, mbYesNoCancel);
    const std::string rapid = data.read("pikapeli.dat");
    QVERIFY2(rapid.find("A:Uusi Pelaaja,QSK,1525\r\n") != std::string::npos, rapid.c_str());
    // Had the other register been loaded before the save, its player would now stand in the rapid
    // file.
    QVERIFY2(rapid.find("Muu Pelaaja") == std::string::npos, rapid.c_str());
    QCOMPARE(listNames(w->state().sg1Data), (Names{"Muu Pelaaja"}));
    // The other register has no passive players, so the passive list must end up empty: loading
    // replaces both lists and merges nothing.
    QCOMPARE(listNames(w->state().sg3Data), Names{});
    QCOMPARE(w->state().playerListPath, data.file("muukilpailu.dat"));
    QVERIFY(w->state().PlayerListSaved);
}

// "Ei" switches without saving; "Peruuta" (tst_save_questions) cancels the switch.
void GameTypeTest::noStillSwitchesAndDropsTheChanges() {
    {
        const int answer = mrNo;
        TempDataDir data;
        writeBothRegisters(data);
        // Taken before the window opens, so the later comparison covers the whole file byte for
        // byte and would catch a save of unchanged lists as well.
        const std::string rapidBefore = data.read("pikapeli.dat");
        auto w = openMainWindow(data);
        addPlayerRow(w->state().sg1Data, "Uusi Pelaaja", "QSK", "1525");
        w->state().PlayerListSaved = false;
        ScriptedDialogs dialogs;
        dialogs.answer(answer);
        pickType(*w, 2);
        QCOMPARE(dialogs.requests().size(), std::size_t(1));
        QCOMPARE(data.read("pikapeli.dat"), rapidBefore);
        QCOMPARE(w->Pelityyppi->currentIndex(), 2);
        QCOMPARE(listNames(w->state().sg1Data), (Names{"Muu Pelaaja"}));
        // The lists now hold what was just read from the other file, so nothing is unsaved
        // although the changes to the old ones were dropped.
        QVERIFY(w->state().PlayerListSaved);
        QVERIFY(!w->laske->isVisible());
    }
}

// Every answer but "Peruuta" goes on with the switch, whatever the save did.
void GameTypeTest::tableQuestionRunsTheSaveButNeverStopsTheSwitch() {
    // What the file dialog is expected to do. None means that it must not open at all, which is
    // checked through the number of its requests.
    enum class File { None, Chosen, Cancelled };
    // One path through the table question. "written" says whether the page exists afterwards, and
    // "dateMessage" whether a second dialog follows the question.
    struct Case {
        const char* name;
        int answer;
        const char* date;
        File file;
        bool written;
        bool dateMessage;
    };
    // The second row shows the order inside the save: the date "14.12.20" is refused before a file
    // is asked for. It therefore expects two messages, no file dialog and no page, where the first
    // row expects one message, one file dialog and a page.
    const Case cases[] = {
        {"yes, saved", mrYes, "14.12.2026", File::Chosen, true, false},
        {"yes, bad date", mrYes, "14.12.20", File::None, false, true},
        {"yes, dialog cancelled", mrYes, "14.12.2026", File::Cancelled, false, false},
        {"no", mrNo, "14.12.2026", File::None, false, false},
    };
    for (const Case& c : cases) {
        TempDataDir data;
        writeBothRegisters(data);
        auto w = openMainWindow(data);
        putResults(*w, {{"Aapo Esimerkki", "", "", "1", "1700", "", "", "", ""}});
        w->paivays->setText(c.date);
        w->state().TableSaved = false;
        ScriptedDialogs dialogs;
        dialogs.answer(c.answer);
        // The date message needs its own answer, queued after the one to the question because
        // answers are used up in order.
        if (c.dateMessage)
            dialogs.answer(mrOk);
        ScriptedFileDialogs files;
        if (c.file == File::Chosen)
            files.choose(data.file("taulukko.html"));
        else if (c.file == File::Cancelled)
            files.cancel();
        pickType(*w, 1);
        QCOMPARE(dialogs.requests().size(), std::size_t(c.dateMessage ? 2 : 1));
        QVERIFY2(dialogs.requests().front().text == kTableQuestion, c.name);
        if (c.dateMessage)
            QCOMPARE(dialogs.last().text, std::string(kDateMessage));
        QCOMPARE(files.requests().size(), std::size_t(c.file == File::None ? 0 : 1));
        QCOMPARE(data.exists("taulukko.html"), c.written);
        // The table now has the new type, which no page of it holds.
        QVERIFY(!w->state().TableSaved);
        // The switch went through in every case; the table stays.
        QCOMPARE(w->Pelityyppi->currentIndex(), 1);
        QCOMPARE(w->state().playerListPath, data.file("muukilpailu.dat"));
        QCOMPARE(w->state().sg2Data.cell(w->state().cols.colPlayer, 1),
                 std::string("Aapo Esimerkki"));
    }
}

// Types 1 and 2 use the same file, muukilpailu.dat. With unsaved changes and the answer "Ei", a
// switch between them must still read that file again, or the dropped row would stay in the list.
void GameTypeTest::chainToOtherReloadsTheSameFile() {
    TempDataDir data;
    writeBothRegisters(data);
    auto w = openMainWindow(data);
    {
        // This script ends with its block, before the next one with a queued answer is set up. The
        // first switch has nothing unsaved and must ask nothing.
        ScriptedDialogs quiet(ScriptedDialogs::OnUnexpected::Record);
        pickType(*w, 1);
        QVERIFY(quiet.requests().empty());
    }
    QCOMPARE(listNames(w->state().sg1Data), (Names{"Muu Pelaaja"}));
    addPlayerRow(w->state().sg1Data, "Ei Tallennettu", "", "1525");
    w->state().PlayerListSaved = false;
    // The file changes after it was loaded, so the new name can appear only if the second switch
    // really reads the disk.
    data.write("muukilpailu.dat",
               registerFile({"Muu Pelaaja,QSK,1500", "Levylt\xE4 Luettu,OSY,1450"}));
    ScriptedDialogs dialogs;
    dialogs.answer(mrNo);
    pickType(*w, 2);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(w->state().playerListPath, data.file("muukilpailu.dat"));
    // The expected order is alphabetical, not that of the file, where "Muu Pelaaja" comes first.
    QCOMPARE(listNames(w->state().sg1Data), (Names{"Levylt\xE4 Luettu", "Muu Pelaaja"}));
    QVERIFY(w->state().PlayerListSaved);
}

// The register left with nothing unsaved stays aside: a switch back shows it again, but a
// file changed on disk meanwhile is read, and lists left with changes are never kept.
void GameTypeTest::switchBackTakesTheKeptListsWhileTheirFileStands() {
    TempDataDir data;
    writeBothRegisters(data);
    auto w = openMainWindow(data);
    ScriptedDialogs quiet(ScriptedDialogs::OnUnexpected::Record);
    // True only if both lists match and the register counts as saved, so each use below also
    // proves that the switch left no unsaved mark.
    const auto shows = [&w](const Names& active, const Names& passive) {
        return listNames(w->state().sg1Data) == active &&
               listNames(w->state().sg3Data) == passive && w->state().PlayerListSaved;
    };
    pickType(*w, 2);
    QVERIFY(shows({"Muu Pelaaja"}, {}));
    pickType(*w, 0);
    QVERIFY(shows({"Aapo Esimerkki"}, {"Passiivi Pekka"}));
    QCOMPARE(w->state().playerListPath, data.file("pikapeli.dat"));
    // A save of the lists taken back goes into their own file, and nothing else changes.
    w->registerUi().savePlayerList();
    QCOMPARE(data.read("pikapeli.dat"),
             registerFile({"Aapo Esimerkki,ABC,1700"}, {"Passiivi Pekka,,1400"}));
    QCOMPARE(data.read("muukilpailu.dat"), registerFile({"Muu Pelaaja,QSK,1500"}));

    // Another program changes the register kept aside, and the one shown.
    pickType(*w, 2);
    // The window shows the other register here, so the lists kept aside for this file are now out
    // of date. The new version has one more active player and no passive one, and both differences
    // must show after the switch back.
    data.write("pikapeli.dat", registerFile({"Aapo Esimerkki,ABC,1700", "Toinen Ohjelma,,1450"}));
    pickType(*w, 0);
    QVERIFY(shows({"Aapo Esimerkki", "Toinen Ohjelma"}, {}));
    data.write("muukilpailu.dat",
               registerFile({"Muu Pelaaja,QSK,1500", "Muutettu Levyll\xE4,,1400"}));
    pickType(*w, 2);
    QVERIFY(shows({"Muu Pelaaja", "Muutettu Levyll\xE4"}, {}));
    // The same file for another type: unchanged and saved, the lists stay as they are.
    w->state().sg1Data.setCurrent(0, 2);
    pickType(*w, 1);
    QVERIFY(shows({"Muu Pelaaja", "Muutettu Levyll\xE4"}, {}));
    // The current row was moved to 2 before the switch. Finding it there shows that the grid was
    // left alone, which the names by themselves could not tell.
    QCOMPARE(w->state().sg1Data.row(), 2);
    // Covers all the switches so far: nothing was unsaved at any of them, so neither question nor
    // error may have come up.
    QVERIFY(quiet.requests().empty());

    // Lists left with changes are dropped ("Ei"), never kept to come back.
    addPlayerRow(w->state().sg1Data, "Ei Tallennettu", "", "1525");
    w->state().PlayerListSaved = false;
    {
        ScriptedDialogs dialogs;
        dialogs.answer(mrNo);
        pickType(*w, 0);
    }
    // If the unsaved lists had been put aside on leaving, this switch would bring "Ei Tallennettu"
    // back.
    pickType(*w, 2);
    QVERIFY(shows({"Muu Pelaaja", "Muutettu Levyll\xE4"}, {}));
}

// Each row gives a starting title, the types picked one after another and the title expected after
// each pick. The two lists must be equally long, since the test reads them with one index.
void GameTypeTest::defaultTitlesFollowTheType_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QStringList>("titles");
    // The window starts on type 0. Picking 2 turns "Pikapeli" into "Muu", and since that is again
    // a default, the next pick of 0 can replace it in turn. A chain of picks therefore tests that
    // each new default is recognised later.
    QTest::newRow("defaults follow")
        << "Pikapeli" << QList<int>{2, 0, 1, 2, 0}
        << QStringList{"Muu", "Pikapeli", "Ketjukilpailu", "Muu", "Pikapeli"};
    QTest::newRow("own title kept")
        << "Syyskisa" << QList<int>{2, 0, 1} << QStringList{"Syyskisa", "Syyskisa", "Syyskisa"};
    QTest::newRow("any case counts") << "PIKAPELI" << QList<int>{1} << QStringList{"Ketjukilpailu"};
    QTest::newRow("empty kept") << "" << QList<int>{2, 1} << QStringList{"", ""};
    // Only the defaults of the other types count: "muu" is the target's own default.
    QTest::newRow("own default kept")
        << "muu" << QList<int>{2, 1} << QStringList{"muu", "Ketjukilpailu"};
    // The trailing space makes this a title of the user's own: the comparison ignores case but
    // does not trim.
    QTest::newRow("near default kept") << "Pikapeli " << QList<int>{2} << QStringList{"Pikapeli "};
}

void GameTypeTest::defaultTitlesFollowTheType() {
    QFETCH(QString, start);
    QFETCH(QList<int>, types);
    QFETCH(QStringList, titles);
    TempDataDir data;
    writeBothRegisters(data);
    auto w = openMainWindow(data);
    ScriptedDialogs quiet(ScriptedDialogs::OnUnexpected::Record);
    w->otsikko->setText(start);
    for (int i = 0; i < types.size(); ++i) {
        pickType(*w, types[i]);
        QCOMPARE(w->otsikko->text(), titles[i]);
    }
    QVERIFY(quiet.requests().empty());
}

// The label shows the points given and, in brackets, the points expected. The given ones are 4 + 3
// + 1.5 + 1 + 0.5 = 10. Five players meeting once play 10 games, so two full rounds make 20. In
// the chain type the count is 5 partial rounds and the expected sum 15, or 3 a round.
void GameTypeTest::eachTypePresetsItsLayout_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("listClub");
    QTest::addColumn<bool>("ratingButtons");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("modeFree");
    QTest::addColumn<bool>("fullShown");
    QTest::addColumn<QString>("partialCount");
    QTest::addColumn<QString>("label");
    // Columns: Nr, Pelaaja, Seura, Ryhmä, Pisteet, Vanha pelo, Uusi pelo, Muutos, Vertailu,
    // Sija, parking. Five players with 10 points; the window started with 2 full rounds and
    // 9 partial ones.
    QTest::newRow("Pikapeli") << 0 << QList<int>{20, 110, -1, 40, 40, 60, 60, 45, -1, 35, -1} << -1
                              << true << "../pelot/pelo.php?nimi=" << 0 << false << true << "9"
                              << "10(20)";
    QTest::newRow("Ketjukilpailu") << 1 << QList<int>{20, 110, 50, -1, 40, -1, -1, -1, 45, -1, -1}
                                   << 41 << false << "" << 1 << false << false << "5"
                                   << "10(15)";
    QTest::newRow("Muu kilpailu") << 2 << QList<int>{20, 110, 50, -1, 40, -1, -1, -1, 45, 35, -1}
                                  << 41 << false << "" << 0 << true << true << "9"
                                  << "10(20)";
}

void GameTypeTest::eachTypePresetsItsLayout() {
    QFETCH(int, type);
    QFETCH(QList<int>, widths);
    QFETCH(int, listClub);
    QFETCH(bool, ratingButtons);
    QFETCH(QString, prefix);
    QFETCH(int, mode);
    QFETCH(bool, modeFree);
    QFETCH(bool, fullShown);
    QFETCH(QString, partialCount);
    QFETCH(QString, label);
    TempDataDir data;
    writeBothRegisters(data);
    auto w = openMainWindow(data);
    putResults(*w, {{"A", "", "", "4", "", "", "", "", ""},
                    {"B", "", "", "3", "", "", "", "", ""},
                    {"C", "", "", "1.5", "", "", "", "", ""},
                    {"D", "", "", "1", "", "", "", "", ""},
                    {"E", "", "", "0.5", "", "", "", "", ""}});
    // The two counts are set to 2 and 9 before the switch. The full count must survive every type,
    // while the partial one stays at 9 except in the chain type, which sets it to 5.
    w->taysikierroksia->setCurrentIndex(1);
    w->vajaakierroksia->setCurrentIndex(4);
    // Enabled on purpose, so that finding it disabled at the end proves that the switch turned it
    // off.
    w->ppelot->setEnabled(true);
    // Measured while the window still has its starting type, whose player lists show no club
    // column. The expected width after the switch is worked out from this.
    const int tableWidth = w->sg2->width();
    w->state().TableSaved = true; // as if the table had been opened: no question
    ScriptedDialogs quiet(ScriptedDialogs::OnUnexpected::Record);
    // The window already starts on type 0, and picking it again would run nothing. The detour
    // leaves the table marked unsaved, so the flag is set again or the second switch would ask
    // about it.
    if (type == 0) {
        pickType(*w, 2); // from another type, so that the switch to "Pikapeli" happens
        w->state().TableSaved = true;
    }
    pickType(*w, type);
    QVERIFY(quiet.requests().empty());

    const Layout l = layoutOf(*w);
    QCOMPARE(QList<int>(l.tableWidths.begin(), l.tableWidths.end()), widths);
    QCOMPARE(l.listClubWidth, listClub);
    QCOMPARE(l.passiveClubWidth, listClub);
    // The club column is 41 wide, and the lists grow by just that, from 168 to 209. The results
    // table gives up the same 41, so the two together keep their width.
    QCOMPARE(l.listsWidth, listClub > 0 ? 209 : 168);
    QCOMPARE(w->sg2->width(), listClub > 0 ? tableWidth - 41 : tableWidth);
    QCOMPARE(l.ratingButtons, ratingButtons);
    QCOMPARE(l.updateButton, ratingButtons);
    QCOMPARE(toQ(l.linkPrefix), prefix);
    QCOMPARE(l.roundMode, mode);
    QCOMPARE(l.roundModeEnabled, modeFree);
    QCOMPARE(l.fullCountShown, fullShown);
    // One of the two count boxes is shown at a time, never both and never neither.
    QCOMPARE(l.partialCountShown, !fullShown);
    QCOMPARE(w->taysikierroksia->currentText(), QString("2"));
    QCOMPARE(w->vajaakierroksia->currentText(), partialCount);
    // The points check ran after the presets.
    QCOMPARE(w->psumma->text(), label);
    QVERIFY(!w->ppelot->isEnabled());
    QCOMPARE(w->Pelityyppi->currentIndex(), type);
    saveShot(w.get(), "gametype-" + std::to_string(type));
}

void GameTypeTest::backToRapidRestoresTheStartLayout() {
    TempDataDir data;
    writeBothRegisters(data);
    auto w = openMainWindow(data);
    const Layout start = layoutOf(*w);
    ScriptedDialogs quiet(ScriptedDialogs::OnUnexpected::Record);
    // Comes back to type 0 from type 1, from type 2 and from 1 by way of 2, so a preset that only
    // one of them changes cannot be left behind unnoticed.
    for (int type : {1, 0, 2, 0, 1, 2, 0}) {
        pickType(*w, type);
        if (type == 0)
            QCOMPARE(layoutOf(*w), start);
        else
            QVERIFY(!(layoutOf(*w) == start));
    }
}

// Starts on the passive tab with its own buttons showing. The switch must change the buttons along
// with the tab, or the active list would stand beside the buttons of the passive one.
void GameTypeTest::passiveTabEndsOnTheActiveTab() {
    TempDataDir data;
    writeBothRegisters(data);
    auto w = openMainWindow(data);
    w->PageControl1->setCurrentIndex(1);
    QVERIFY(w->XiButton5->isVisible());
    ScriptedDialogs quiet(ScriptedDialogs::OnUnexpected::Record);
    pickType(*w, 1);
    QCOMPARE(w->PageControl1->currentIndex(), 0);
    for (XiButton* shown : {w->XiButton1, w->XiButton3, w->XiButton4})
        QVERIFY(shown->isVisible());
    for (XiButton* hidden : {w->XiButton5, w->XiButton6})
        QVERIFY(!hidden->isVisible());
    // Waits for the focus, since it may arrive only once the event loop has run.
    QTRY_VERIFY(w->sg1->hasFocus());
}

// With no file for the new type there is nothing to load, so both lists stay and only the path
// moves on. Runs once with the lists saved, where no question may come, and once unsaved, where
// "Ei" is answered.
void GameTypeTest::missingRegisterKeepsTheLists() {
    for (bool savedBefore : {true, false}) {
        TempDataDir data;
        data.write("pikapeli.dat",
                   registerFile({"Aapo Esimerkki,ABC,1700"}, {"Passiivi Pekka,,1400"}));
        auto w = openMainWindow(data);
        w->state().PlayerListSaved = savedBefore;
        ScriptedDialogs dialogs;
        if (!savedBefore)
            dialogs.answer(mrNo);
        pickType(*w, 2);
        QCOMPARE(listNames(w->state().sg1Data), (Names{"Aapo Esimerkki"}));
        QCOMPARE(listNames(w->state().sg3Data), (Names{"Passiivi Pekka"}));
        // The flag keeps its old value: nothing was read that could make the lists saved, and
        // answering "Ei" does not count as saving.
        QCOMPARE(w->state().PlayerListSaved, savedBefore);
        QCOMPARE(w->state().playerListPath, data.file("muukilpailu.dat"));
        // The next save writes them into the new type's file.
        w->registerUi().savePlayerList();
        QCOMPARE(data.read("muukilpailu.dat"),
                 registerFile({"Aapo Esimerkki,ABC,1700"}, {"Passiivi Pekka,,1400"}));
    }
}

// "Blitz" matches no item, so the type itself does not change, yet Enter still runs the whole
// switch: both questions are asked and the current register is read again.
void GameTypeTest::typedTextReloadsTheCurrentRegisterOnce() {
    TempDataDir data;
    writeBothRegisters(data);
    auto w = openMainWindow(data);
    const Layout before = layoutOf(*w);
    w->state().PlayerListSaved = false;
    // The table question is asked at every run, so a second run would show.
    w->state().TableSaved = false;
    // The added player exists only on disk, so seeing the name in the list proves the reload.
    data.write("pikapeli.dat",
               registerFile({"Aapo Esimerkki,ABC,1700", "Levylt\xE4 Luettu,,1450"}));
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // Two answers for the two questions, the list's first and the table's second, which is the
    // order checked below.
    dialogs.answer(mrNo).answer(mrNo);
    typeType(*w, "Blitz");
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(dialogs.requests()[0].text, std::string(kListQuestion));
    QCOMPARE(dialogs.requests()[1].text, std::string(kTableQuestion));
    QCOMPARE(w->Pelityyppi->currentText(), QString("Blitz"));
    // An editable combo box can add typed text to its items on Enter. The count of 3 shows that
    // this one does not, so an item's position stays equal to its type number.
    QCOMPARE(w->Pelityyppi->count(), 3);
    QCOMPARE(layoutOf(*w), before);
    QCOMPARE(w->otsikko->text(), QString("Pikapeli"));
    QCOMPARE(w->state().playerListPath, data.file("pikapeli.dat"));
    QCOMPARE(listNames(w->state().sg1Data), (Names{"Aapo Esimerkki", "Levylt\xE4 Luettu"}));
    QVERIFY(w->state().PlayerListSaved);
    // Leaving the box afterwards runs nothing again.
    w->otsikko->setFocus();
    QTRY_VERIFY(w->otsikko->hasFocus());
    // Lets events still waiting be handled first, so that a late second run would be counted by
    // the next check.
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QVERIFY(dialogs.unexpected().empty());
}

// Typing an item's name picks that item whatever the case, and the box then shows the item's own
// spelling. It is run with Enter and with the focus leaving the box, since either one commits the
// text.
void GameTypeTest::typedItemNameSwitchesOnce() {
    for (bool pressEnter : {true, false}) {
        TempDataDir data;
        // Without the other register the lists stay unsaved, so a second run would ask again.
        data.write("pikapeli.dat", registerFile({"Aapo Esimerkki,ABC,1700"}));
        auto w = openMainWindow(data);
        w->state().PlayerListSaved = false;
        ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
        dialogs.answer(mrNo);
        typeType(*w, "muu kilpailu", pressEnter);
        if (!pressEnter) {
            w->otsikko->setFocus();
            QTRY_VERIFY(!w->Pelityyppi->hasFocus());
        }
        QCOMPARE(w->Pelityyppi->currentIndex(), 2);
        QCOMPARE(w->Pelityyppi->currentText(), QString("Muu kilpailu"));
        QCOMPARE(w->state().playerListPath, data.file("muukilpailu.dat"));
        QVERIFY(!w->laske->isVisible());
        QVERIFY(!w->state().PlayerListSaved);
        // After Enter this is the first time the box loses the focus, which must not commit the
        // same text again. In the other run the focus is already here.
        w->otsikko->setFocus();
        QTRY_VERIFY(w->otsikko->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(dialogs.requests().size(), std::size_t(1));
        QVERIFY(dialogs.unexpected().empty());
    }
}

void GameTypeTest::failedRegisterSaveKeepsTheType() {
    TempDataDir data;
    data.write("muukilpailu.dat", registerFile({"Muu Pelaaja,QSK,1500"}));
    // A folder where the register should be: it can be neither read nor replaced.
    QVERIFY(QDir(QString::fromStdString(data.path())).mkdir("pikapeli.dat"));
    auto w = openRefusingRegister(data, "pikapeli.dat");
    addPlayerRow(w->state().sg1Data, "Aapo Esimerkki", "ABC", "1700");
    const Layout before = layoutOf(*w);
    ScriptedDialogs dialogs;
    // The first answer accepts saving, the second closes the error message that the failed save
    // brings.
    dialogs.answer(mrYes).answer(mrOk);
    pickType(*w, 1);
    QCOMPARE(dialogs.requests().size(), std::size_t(2));
    QCOMPARE(dialogs.last().dlgType, mtError);
    QVERIFY2(dialogs.last().text.find(data.file("pikapeli.dat")) != std::string::npos,
             dialogs.last().text.c_str());
    // The box has already moved to the new item when the save fails, so it must be put back.
    // Index, text and layout are checked separately because each could stay on the new type by
    // itself.
    QCOMPARE(w->Pelityyppi->currentIndex(), 0);
    QCOMPARE(w->Pelityyppi->currentText(), QString("Pikapeli"));
    QCOMPARE(layoutOf(*w), before);
    QCOMPARE(w->otsikko->text(), QString("Pikapeli"));
    QCOMPARE(w->state().playerListPath, data.file("pikapeli.dat"));
    QCOMPARE(listNames(w->state().sg1Data), (Names{"Aapo Esimerkki"}));
    // The lists must still count as unsaved, or the next switch or closing would drop them without
    // asking.
    QVERIFY(!w->state().PlayerListSaved);
}

// The other type's register that cannot be read: the switch is refused with its message, and
// the box, the window's title and both lists stay on the type the window was on.
void GameTypeTest::refusedRegisterKeepsTheOldType_data() {
    // The column holds a short key and not a file, because the file can be made only in the test,
    // once its folder exists.
    QTest::addColumn<QString>("file");
    QTest::addRow("a FIFO") << "fifo";
    QTest::addRow("a line too long") << "long";
}

void GameTypeTest::refusedRegisterKeepsTheOldType() {
    QFETCH(QString, file);
    TempDataDir data;
    data.write("pikapeli.dat", registerFile({"Aapo Esimerkki,ABC,1700"}, {"Passiivi Pekka,,1400"}));
    const std::string other = data.file("muukilpailu.dat");
    if (file == "fifo")
        QVERIFY(makeNonRegularFile(other));
    else
        data.write("muukilpailu.dat", "A:" + std::string(70000, 'n') + ",QSK,1500\r\n");
    auto w = openMainWindow(data);
    const int type = w->Pelityyppi->currentIndex();
    const QString typeText = w->Pelityyppi->currentText();
    const QString title = w->windowTitle();
    const QString tournamentTitle = w->otsikko->text();
    const std::string path = w->state().playerListPath;
    ScriptedDialogs dialogs(ScriptedDialogs::OnUnexpected::Record);
    // One answer is enough: nothing is unsaved, so the error about the other register is the only
    // dialog.
    dialogs.answer(mrOk);
    // Uses real clicks and not pickType(), so the box's own handling of the mouse and its popup
    // list takes part, and the old type must still stand when all of it is over.
    clickType(*w, 2);
    QCOMPARE(dialogs.requests().size(), std::size_t(1));
    QCOMPARE(dialogs.last().dlgType, mtError);
    QVERIFY2(dialogs.last().text.find(other) != std::string::npos, dialogs.last().text.c_str());
    QCOMPARE(w->Pelityyppi->currentIndex(), type);
    QCOMPARE(w->Pelityyppi->currentText(), typeText);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->otsikko->text(), tournamentTitle);
    QCOMPARE(w->state().playerListPath, path);
    QCOMPARE(listNames(w->state().sg1Data), (Names{"Aapo Esimerkki"}));
    QCOMPARE(listNames(w->state().sg3Data), (Names{"Passiivi Pekka"}));
    // Nothing of the refused file was taken in: a save writes the old type's register.
    QVERIFY(w->registerUi().savePlayerList());
    // Both lists come out as they were first written, which also shows that the path still leads
    // to the old type's file.
    QCOMPARE(data.read("pikapeli.dat"),
             registerFile({"Aapo Esimerkki,ABC,1700"}, {"Passiivi Pekka,,1400"}));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(GameTypeTest)
#include "tst_gametype.moc"
