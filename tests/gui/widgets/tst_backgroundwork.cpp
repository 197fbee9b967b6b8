// Work beside the window: the progress dialog while a worker thread reads, its "Peruuta",
// and errors of the work arriving on the window's thread.
#include "common/Errors.h"
#include "dialogs/BackgroundWork.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

using namespace tk;

namespace {

QProgressDialog* shownProgressDialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(top); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

class TestBackgroundWork : public QObject {
    Q_OBJECT
  private slots:
    void cancelStopsTheWorkAndTheWindowRunsMeanwhile();
    void workThatEndsGivesItsResultAndTheDialogGoes();
    void anErrorOfTheWorkArrivesHere();
    void bigFileIsReadWholeSmallFileAtOnce();
    void escapeCancelsAsPeruutaDoes();
};

// The work never ends unless told to stop, and the only one to tell it is the window's own
// event loop: a poll that sees the dialog a few times, then presses "Peruuta". So the work
// ending at all shows that the window ran meanwhile; on a loaded machine the poll may come
// late, so it waits for the work's own progress as well.
void TestBackgroundWork::cancelStopsTheWorkAndTheWindowRunsMeanwhile() {
    std::atomic<int> reports{0};
    int seen = 0; // events of the window's thread with the dialog up
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QProgressDialog* d = shownProgressDialog();
        if (!d)
            return;
        QCOMPARE(d->labelText(), QString("Luetaan iso.html"));
        if (++seen > 3 && reports > 30)
            QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton);
    });
    poll.start(5);
    const bool done = runWithProgress("Luetaan iso.html", 100, [&](const ReadProgress& progress) {
        for (std::size_t i = 0;; ++i) {
            ++reports;
            if (!progress(i % 100, 100))
                throw ReadCancelled();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    poll.stop();
    QVERIFY(!done);
    QVERIFY(shownProgressDialog() == nullptr);
}

void TestBackgroundWork::workThatEndsGivesItsResultAndTheDialogGoes() {
    int result = 0;
    QVERIFY(runWithProgress("Luetaan", 10, [&](const ReadProgress& progress) {
        for (std::size_t i = 1; i <= 10; ++i)
            QVERIFY(progress(i, 10));
        result = 42;
    }));
    QCOMPARE(result, 42);
    QVERIFY(shownProgressDialog() == nullptr);
}

void TestBackgroundWork::anErrorOfTheWorkArrivesHere() {
    try {
        runWithProgress("Luetaan", 10, [](const ReadProgress&) {
            throw FileError("/x/iso.html", "Input/output error");
        });
        QFAIL("no error");
    } catch (const FileError& e) {
        QCOMPARE(std::string(e.what()), std::string("Input/output error: \"/x/iso.html\""));
    }
    QVERIFY(shownProgressDialog() == nullptr);
}

void TestBackgroundWork::bigFileIsReadWholeSmallFileAtOnce() {
    QTemporaryDir dir;
    for (const std::size_t size : {std::size_t(10), kBigFileBytes + 3}) {
        const std::string path = dir.filePath("f.html").toStdString();
        // Lines as a page has them: one line of the whole file would be refused.
        std::string bytes(size, 'q');
        for (std::size_t at = 80; at < size; at += 81)
            bytes[at] = '\n';
        std::ofstream(path, std::ios::binary) << bytes;
        const auto read = readInBackground<std::size_t>(path, [](std::string&& b) {
            return b.find_first_not_of("q\n") == std::string::npos ? b.size() : 0;
        });
        QVERIFY(read.has_value());
        QCOMPARE(*read, size);
    }
    QVERIFY_THROWS_EXCEPTION(
        FileError, readInBackground<std::size_t>(dir.filePath("none.html").toStdString(),
                                                 [](std::string&& b) { return b.size(); }));
}

// Escape is the keyboard's "Peruuta": the work stops and the dialog goes.
void TestBackgroundWork::escapeCancelsAsPeruutaDoes() {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (QProgressDialog* d = shownProgressDialog())
            QTest::keyClick(d, Qt::Key_Escape);
    });
    poll.start(5);
    const bool done = runWithProgress("Luetaan", 100, [](const ReadProgress& progress) {
        for (int i = 0; i < 20000; ++i) {
            if (!progress(1, 100))
                throw ReadCancelled();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    poll.stop();
    QVERIFY(!done);
    QVERIFY(shownProgressDialog() == nullptr);
}

QTEST_MAIN(TestBackgroundWork)
#include "tst_backgroundwork.moc"
