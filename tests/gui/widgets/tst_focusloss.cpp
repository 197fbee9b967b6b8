// A check on leaving a control runs on every focus loss, changed text or not, and a click
// that leaves the control while the check speaks up is spent on the message.
#include "widgets/FocusLoss.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tk;

namespace {

struct Form {
    QWidget window;
    QLineEdit* field = nullptr;
    QLineEdit* other = nullptr;
    QPushButton* button = nullptr;
    int checks = 0;
    int clicks = 0;
    bool speaks = false; // what the check answers

    Form() {
        auto* layout = new QHBoxLayout(&window);
        field = new QLineEdit;
        other = new QLineEdit;
        button = new QPushButton("Go");
        layout->addWidget(field);
        layout->addWidget(other);
        layout->addWidget(button);
        onFocusLoss(field, [this] {
            ++checks;
            return speaks;
        });
        QObject::connect(button, &QPushButton::clicked, button, [this] { ++clicks; });
        window.show();
    }
};

void tap(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace

class TestFocusLoss : public QObject {
    Q_OBJECT
  private slots:
    void everyLossRunsTheCheck();
    void aClickThatLeavesActsUnlessTheCheckSpoke();
    void keyboardLeavingDropsNoLaterClick();
};

void TestFocusLoss::everyLossRunsTheCheck() {
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.field->setFocus();
    QTest::keyClick(f.field, Qt::Key_Tab); // empty, unchanged
    QCOMPARE(f.checks, 1);
    f.field->setFocus();
    QTest::keyClicks(f.field, "5.3.2010");
    QTest::keyClick(f.field, Qt::Key_Return); // Enter is no loss
    QCOMPARE(f.checks, 1);
    QTest::mouseClick(f.other, Qt::LeftButton);
    QCOMPARE(f.checks, 2);
    f.field->setFocus();
    QTest::mouseClick(f.other, Qt::LeftButton); // the same text left again
    QCOMPARE(f.checks, 3);
    f.field->setFocus();
    f.window.hide(); // the window going away is no loss of this control to another
    QCOMPARE(f.checks, 3);
}

void TestFocusLoss::aClickThatLeavesActsUnlessTheCheckSpoke() {
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.field->setFocus();
    tap(f.button);
    QCOMPARE(f.checks, 1);
    QCOMPARE(f.clicks, 1);

    f.speaks = true;
    f.field->setFocus();
    tap(f.button);
    QCOMPARE(f.checks, 2);
    QCOMPARE(f.clicks, 1); // spent on the message
    QVERIFY(!f.button->isDown());
    tap(f.button); // the next click acts: the focus is already here
    QCOMPARE(f.clicks, 2);
}

void TestFocusLoss::keyboardLeavingDropsNoLaterClick() {
    Form f;
    f.speaks = true;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.field->setFocus();
    QTest::keyClick(f.field, Qt::Key_Tab);
    QCOMPARE(f.checks, 1);
    tap(f.button);
    QCOMPARE(f.clicks, 1);
}

QTEST_MAIN(TestFocusLoss)
#include "tst_focusloss.moc"
