// Editable drop-down boxes typed into with the keyboard: no typed text becomes an item, no
// prefix is completed, and the selection follows the typed text at once.
#include "widgets/TypedComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace tk;

namespace {

struct Box {
    QWidget window;
    QComboBox* box = nullptr;
    QStringList seen; // "index:text" as each change handler finds the box

    explicit Box(const QStringList& items, bool follow = true) {
        box = new QComboBox(&window);
        box->setEditable(true);
        box->addItems(items);
        if (follow)
            selectByTypedText(box);
        else
            keepTypedText(box);
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [this](int index) {
            seen << QString::number(index) + ":" + box->currentText();
        });
        window.show();
    }

    void retype(const QString& text) {
        box->setFocus();
        box->lineEdit()->selectAll(); // the first key replaces the whole text
        QTest::keyClicks(box->lineEdit(), text);
    }
};

const QStringList kCounts{"5", "6", "7", "8", "9", "10", "11", "12"};

} // namespace

class TestTypedCombo : public QObject {
    Q_OBJECT
  private slots:
    void typedTextSelectsOrClears_data();
    void typedTextSelectsOrClears();
    void changeIsHeardOncePerSelection();
    void keepTypedTextOnlyStopsInsertAndCompletion();
    void keptBoxIsEditableAsSetEditableMakesIt();
    void keptBoxBuildsItsListWhenFirstOpened();
};

void TestTypedCombo::typedTextSelectsOrClears_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<int>("index");
    QTest::newRow("no item, Enter") << QStringList{"1", "2"} << "7" << true << -1;
    QTest::newRow("no item, no Enter") << QStringList{"1", "2"} << "7" << false << -1;
    QTest::newRow("an item's text") << QStringList{"1", "2"} << "2" << false << 1;
    QTest::newRow("prefix of an item is not completed") << kCounts << "1" << true << -1;
    QTest::newRow("the longer item") << kCounts << "10" << false << 5;
    QTest::newRow("count past the items") << kCounts << "20" << true << -1;
    QTest::newRow("words") << QStringList{"T\u00e4ysikierros", "Vajaakierros"} << "xyz" << true
                           << -1;
    QTest::newRow("prefix of a word")
        << QStringList{"Pikapeli", "Ketjukilpailu", "Muu kilpailu"} << "Ket" << true << -1;
}

void TestTypedCombo::typedTextSelectsOrClears() {
    QFETCH(QStringList, items);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(int, index);
    Box b(items);
    b.retype(typed);
    if (enter)
        QTest::keyClick(b.box->lineEdit(), Qt::Key_Return);
    QCOMPARE(b.box->currentIndex(), index);
    QCOMPARE(b.box->currentText(), typed);
    QCOMPARE(b.box->count(), items.size()); // nothing inserted
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(b.box->itemText(i), items[i]);
}

void TestTypedCombo::changeIsHeardOncePerSelection() {
    Box b(kCounts);
    b.retype("1"); // no item: one change, the handler already sees the typed text
    QCOMPARE(b.seen, QStringList{"-1:1"});
    QTest::keyClick(b.box->lineEdit(), Qt::Key_1); // "11" is an item
    QCOMPARE(b.seen, QStringList({"-1:1", "6:11"}));
    QTest::keyClick(b.box->lineEdit(), Qt::Key_1); // "111" is none
    QTest::keyClick(b.box->lineEdit(), Qt::Key_1); // still none: no change to hear
    QCOMPARE(b.seen, QStringList({"-1:1", "6:11", "-1:111"}));
    QCOMPARE(b.box->currentText(), QString("1111"));
    QCOMPARE(b.box->lineEdit()->cursorPosition(), 4);
    // Picking an item from the list still works as ever.
    b.box->setCurrentIndex(2);
    QCOMPARE(b.box->currentText(), QString("7"));
    QCOMPARE(b.seen.last(), QString("2:7"));
}

void TestTypedCombo::keepTypedTextOnlyStopsInsertAndCompletion() {
    Box b({"Pikapeli", "Ketjukilpailu", "Muu kilpailu"}, false);
    b.retype("Ket");
    QCOMPARE(b.box->currentText(), QString("Ket"));
    QTest::keyClick(b.box->lineEdit(), Qt::Key_Return);
    QCOMPARE(b.box->count(), 3);
    QCOMPARE(b.box->currentText(), QString("Ket"));
    QCOMPARE(b.box->currentIndex(), 0); // the box's owner decides when typed text counts
    QVERIFY(b.seen.isEmpty());
}

// keepTypedText makes a fresh box editable with a line edit of its own: the box is the one
// setEditable(true) makes, down to its line edit, its list and that list's scroll bars.
void TestTypedCombo::keptBoxIsEditableAsSetEditableMakesIt() {
    QWidget window;
    auto* kept = new QComboBox(&window);
    auto* plain = new QComboBox(&window);
    plain->setEditable(true);
    plain->setInsertPolicy(QComboBox::NoInsert);
    plain->setCompleter(nullptr);
    keepTypedText(kept);
    for (QComboBox* box : {kept, plain}) {
        box->addItems(kCounts);
        box->setCurrentIndex(2);
        box->resize(60, 21);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(kept->isEditable());
    QCOMPARE(kept->lineEdit()->parent(), kept);
    QCOMPARE(kept->lineEdit()->text(), plain->lineEdit()->text());
    QCOMPARE(kept->lineEdit()->hasFrame(), plain->lineEdit()->hasFrame());
    QCOMPARE(kept->lineEdit()->geometry(), plain->lineEdit()->geometry());
    QCOMPARE(kept->lineEdit()->palette(), plain->lineEdit()->palette());
    QCOMPARE(kept->lineEdit()->focusProxy(), kept);
    QCOMPARE(plain->lineEdit()->focusProxy(), plain);
    QCOMPARE(kept->completer(), nullptr);
    QCOMPARE(kept->insertPolicy(), plain->insertPolicy());
    auto* elsewhere = new QLineEdit(&window); // focus away from both boxes: no caret
    elsewhere->show();
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    QCOMPARE(kept->grab().toImage(), plain->grab().toImage());
    QCOMPARE(kept->view()->verticalScrollBarPolicy(), plain->view()->verticalScrollBarPolicy());
    QCOMPARE(kept->view()->horizontalScrollBarPolicy(), plain->view()->horizontalScrollBarPolicy());
    keepTypedText(kept); // a second call keeps the box's line edit
    QCOMPARE(kept->lineEdit()->text(), QString("7"));
}

// The drop-down list is made when the box is first opened, not when the box is made, and it
// then lists the items and picks the one clicked.
void TestTypedCombo::keptBoxBuildsItsListWhenFirstOpened() {
    QWidget window;
    auto* box = new QComboBox(&window);
    keepTypedText(box);
    box->addItems(kCounts);
    box->resize(60, 21);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(box->findChildren<QAbstractItemView*>().isEmpty());
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), kCounts.size());
    const QRect item = list->visualRect(list->model()->index(3, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentIndex(), 3);
    QCOMPARE(box->currentText(), QString("8"));
}

QTEST_MAIN(TestTypedCombo)
#include "tst_typedcombo.moc"
