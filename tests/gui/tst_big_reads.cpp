// A federation's files read beside the window: the register at start-up and the history log
// of "Pelohistoria" go to a worker thread with the progress dialog while the window's own
// events run. A cancel of the register's read at start ends the start with nothing written;
// the log's cancel leaves the window as it was.
#include "app/Unit1.h"
#include "common/FileFaults.h"
#include "dialogs/BackgroundWork.h"
#include "dialogs/DialogResponder.h"
#include "dialogs/TMessageForm.h"
#include "register/ui/RatingHistoryWindow.h"
#include "support/WindowFixture.h"
#include "widgets/GridView.h"
#include "widgets/XiButton.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

using namespace tk;

namespace {

// Holds every chunk of a read until `released`, so the dialog is surely seen meanwhile.
class HeldReads {
  public:
    // The hook runs inside the read, on its worker thread, and sleeps there in steps of 1 ms.
    // After 5000 steps, about five seconds, a chunk goes on anyway, so a test that never releases
    // it cannot hang for good. Returning 0 lets the read continue as usual.
    HeldReads() {
        filefaults::setHook([this](filefaults::Step step, const std::string&) {
            if (step == filefaults::Step::ReadChunk)
                for (int i = 0; i < 5000 && !released; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return 0;
        });
    }
    // The hook refers to this object, so it must be removed before the object is gone.
    ~HeldReads() { filefaults::setHook({}); }
    // Set by the window's thread while the worker thread polls it, hence atomic.
    std::atomic<bool> released{false};
};

// The numbers run downwards so that the file is in reverse order: 160000 players start at 260000
// and end at 100001. All of them have six digits, so sorting as text and as numbers agree. The
// last line adds one passive player.
std::string bigRegister(int players) {
    std::string bytes;
    for (int i = 0; i < players; ++i)
        bytes += "A:Pelaaja " + std::to_string(100000 + players - i) + ",Kerho," +
                 std::to_string(1200 + i % 900) + "\r\n";
    bytes += "P:Poissa Oleva,Kerho,1500\r\n";
    return bytes;
}

// Each player gets a first point and eight more, nine in all.
std::string bigLog(int players) {
    std::string bytes;
    for (int i = 0; i < players; ++i) {
        bytes += "*Pelaaja " + std::to_string(i) + ":[1262304000000, 1500]\r\n";
        for (int k = 0; k < 8; ++k)
            bytes += ",[1263513600000, " + std::to_string(1500 + k) + "]\r\n";
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace

class BigReadsTest : public QObject {
    Q_OBJECT
  private slots:
    void bigRegisterIsReadBesideTheWindow();
    void registerReadCancelledAtStartEndsTheStartWritingNothing();
    void bigLogCancelledLeavesTheHistoryWindowAsItWas();
    void ratingUpdateOnABigLogRunsBesideTheWindow();
};

void BigReadsTest::bigRegisterIsReadBesideTheWindow() {
    TempDataDir data;
    const int players = 160000;
    const std::string bytes = bigRegister(players);
    // Only a file above this limit is read with the progress dialog. At 29 bytes a player, 160000
    // players make about 4.6 million bytes; if the limit grows past that, this fails first and
    // shows why.
    QVERIFY(bytes.size() > kBigFileBytes);
    data.write("pikapeli.dat", bytes);
    HeldReads held;
    int ticks = 0;
    bool sawDialog = false, offeredCancel = false;
    QTimer poll;
    // The timer fires only while the window's thread handles events, so the ticks counted during
    // the read show that the window was not blocked.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ++ticks;
        if (QProgressDialog* d = shownProgressDialog()) {
            sawDialog = true;
            offeredCancel = offeredCancel || d->findChild<QPushButton*>() != nullptr;
        }
        // The read is let go only when the dialog has been seen and more than ten ticks have
        // passed, so a fast disk cannot finish it too early.
        if (sawDialog && ticks > 10)
            held.released = true;
    });
    poll.start(5);
    // The register is read inside this call, so all that the timer sees of the dialog happens
    // before it returns.
    auto w = openMainWindow(data);
    poll.stop();
    QVERIFY(sawDialog);
    QVERIFY(offeredCancel);
    QVERIFY(ticks > 5);
    QVERIFY(!w->startCancelled());
    // One row for each active player and one for the heading. The passive player is not counted
    // here, being in sg3.
    QCOMPARE(w->sg1->grid().rowCount(), players + 1);
    QCOMPARE(w->sg1->grid().cell(0, 1), "Pelaaja 100001"); // sorted
    QCOMPARE(w->sg3->grid().cell(0, 1), "Poissa Oleva");
    QVERIFY(w->state().PlayerListSaved);
    QVERIFY(shownProgressDialog() == nullptr);
}

// Escape on the progress dialog at start: the start ends, and nothing in the data folder has
// changed, not even a backup or a temporary file.
void BigReadsTest::registerReadCancelledAtStartEndsTheStartWritingNothing() {
    TempDataDir data;
    const std::string bytes = bigRegister(160000);
    data.write("pikapeli.dat", bytes);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show up
    // in the comparison.
    const auto before = QDir(QString::fromStdString(data.path()))
                            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    HeldReads held;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QProgressDialog* d = shownProgressDialog(); d && !held.released) {
            // Escape is sent while the read is still held, so the cancel surely comes before its
            // end. The flag set next lets the worker go on and keeps the key from being sent
            // twice.
            QTest::keyClick(d, Qt::Key_Escape);
            held.released = true;
        }
    });
    poll.start(5);
    auto w = openMainWindow(data, false);
    poll.stop();
    QVERIFY(held.released);
    QVERIFY(w->startCancelled());
    // The window is destroyed before the folder is compared, so anything written on its way out
    // would be noticed as well.
    w.reset();
    QCOMPARE(data.read("pikapeli.dat"), bytes);
    QCOMPARE(QDir(QString::fromStdString(data.path()))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             before);
}

void BigReadsTest::bigLogCancelledLeavesTheHistoryWindowAsItWas() {
    TempDataDir data;
    data.write("small.log", "*Aino:[1262304000000, 1500]\r\n,[1263513600000, 1512]\r\n");
    data.write("big.log", bigLog(30000));
    QVERIFY(data.read("big.log").size() > kBigFileBytes);
    RatingHistoryWindow w;
    QVERIFY(w.openFor(data.file("small.log"), "Aino"));
    {
        // The inner block ends the hold and the timer before big.log is opened again, so that
        // second read runs at full speed.
        HeldReads held;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QProgressDialog* d = shownProgressDialog(); d && !held.released) {
                QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton);
                held.released = true;
            }
        });
        poll.start(5);
        // openFor returns false for the cancelled read, and the names checked afterwards are still
        // those of small.log.
        QVERIFY(!w.openFor(data.file("big.log"), "Pelaaja 7"));
        poll.stop();
        QVERIFY(held.released);
    }
    QCOMPARE(w.history().names(), std::vector<std::string>{"Aino"});
    // The same file opens normally now, so the cancel has left nothing behind that blocks a later
    // read.
    QVERIFY(w.openFor(data.file("big.log"), "Pelaaja 7"));
    QCOMPARE(w.history().names().size(), std::size_t{30000});
    QCOMPARE(w.history().points("Pelaaja 7").size(), std::size_t{9});
}

// "Päivitä pelot" on a federation's log: the log is read and both files written beside the
// window, which keeps its events going; the lists take the new ratings at the end.
void BigReadsTest::ratingUpdateOnABigLogRunsBesideTheWindow() {
    TempDataDir data;
    data.write("pikapeli.dat", "A:Pelaaja 1,Kerho,1500\r\nA:Pelaaja 2,Kerho,1500\r\n");
    const std::string log = bigLog(60000);
    QVERIFY(log.size() > kBigFileBytes);
    data.write("pikapeli.log", log);
    auto w = openMainWindow(data);
    StringGrid& sg2 = w->state().sg2Data;
    const ColumnMap& cols = w->state().cols;
    // The heading and two players. The table is filled directly, without picking the players in
    // the window.
    sg2.setRowCount(3);
    for (int r = 1; r <= 2; ++r) {
        sg2.setCell(cols.colPlayer, r, "Pelaaja " + std::to_string(r));
        sg2.setCell(cols.colOldPelo, r, "1500");
    }
    sg2.setCell(cols.colNewPelo, 1, "1516");
    sg2.setCell(cols.colNewPelo, 2, "1484");
    w->paivays->setText("02.01.2027");
    // A disabled widget takes no mouse clicks, so the button has to be enabled before the click
    // below.
    w->ppelot->setEnabled(true);
    // Made after the window, so only the reads of the update are held and not the start's read of
    // the small register.
    HeldReads held;
    int ticks = 0;
    bool sawDialog = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ++ticks;
        sawDialog = sawDialog || shownProgressDialog() != nullptr;
        if (sawDialog && ticks > 10)
            held.released = true;
    });
    poll.start(5);
    {
        ScriptedDialogs dialogs;
        dialogs.answer(mrYes);
        // The click returns when the whole update is done; the timer runs from the events handled
        // in the meantime.
        QTest::mouseClick(w->ppelot, Qt::LeftButton);
    }
    poll.stop();
    QVERIFY(sawDialog);
    QVERIFY(ticks > 5);
    QCOMPARE(std::string(w->state().sg1Data.cell(2, 1)), std::string("1516"));
    QVERIFY(w->state().PlayerListSaved);
    const std::string after = data.read("pikapeli.log");
    QVERIFY(after.size() > log.size());
    // The number is 02.01.2027, the date typed above, at midnight UTC in milliseconds since 1970.
    // The new point of Pelaaja 1 carries it with the new rating.
    QVERIFY(after.find(",[1798848000000, 1516]") != std::string::npos);
}

QTEST_MAIN(BigReadsTest)
#include "tst_big_reads.moc"
