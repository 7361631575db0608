// Long work on its own thread: the result comes back on the window's thread, "Прервать" and closing the window
// stop it, a failure becomes the general error report, and one runs at a time.

#include "fake_ui_services.h"

#include "gui/background_work.h"

#include "longnum/range_error.h"

#include <QApplication>
#include <QDialog>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Counts until told to stop; the count is its result.
std::int64_t countUntilStopped(const attacks::KeepGoing& keepGoing)
{
    std::int64_t count = 0;
    while (keepGoing(count % 100, 100)) {
        ++count;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return count;
}

} // namespace

class BackgroundWorkTest : public QObject {
    Q_OBJECT

private slots:
    void resultArrivesOnTheWindowsThread();
    void stopAndClosingEndTheWorkWithoutAResult();
    void closingTheWindowItBelongsToStopsTheWork();
    void minimisingLetsTheWorkGoOn();
    void failureBecomesTheErrorReport();
    void oneRunsAtATime();
    void destroyingWhileRunningWaitsForTheWork();
};

void BackgroundWorkTest::resultArrivesOnTheWindowsThread()
{
    FakeUiServices services;
    QWidget window;
    QProgressBar bar(&window);
    BackgroundWork work(services, window, &bar);
    QSignalSpy stopped(&work, &BackgroundWork::stopped);
    QThread* deliveredOn = nullptr;
    int result = 0;
    QVERIFY(work.start<int>(
        [](const attacks::KeepGoing& keepGoing) {
            keepGoing(1, 2);
            return QThread::currentThread() == qApp->thread() ? -1 : 42;
        },
        [&](int& value) {
            result = value;
            deliveredOn = QThread::currentThread();
        }));
    QVERIFY(work.isRunning());
    work.waitForFinished();
    QCOMPARE(result, 42);
    QCOMPARE(deliveredOn, qApp->thread());
    QCOMPARE(bar.value(), 0);
    QVERIFY(services.shown.empty());
    QCOMPARE(stopped.count(), 0);
}

void BackgroundWorkTest::stopAndClosingEndTheWorkWithoutAResult()
{
    for (const bool byClosing : {false, true}) {
        FakeUiServices services;
        QWidget window;
        window.show();
        BackgroundWork work(services, window, nullptr);
        bool delivered = false;
        QSignalSpy finished(&work, &BackgroundWork::finished);
        work.start<std::int64_t>(countUntilStopped, [&](std::int64_t&) { delivered = true; });
        if (byClosing)
            window.close();
        else
            work.stop();
        QVERIFY(finished.wait(5000));
        QVERIFY(!work.isRunning());
        QVERIFY(!delivered);
    }
}

// A practice window's work stops when the main window closes, and says it was stopped.
void BackgroundWorkTest::closingTheWindowItBelongsToStopsTheWork()
{
    FakeUiServices services;
    QWidget mainWindow;
    mainWindow.show();
    QDialog window(&mainWindow);
    window.show();
    BackgroundWork work(services, window, nullptr);
    QSignalSpy stopped(&work, &BackgroundWork::stopped);
    bool delivered = false;
    work.start<std::int64_t>(countUntilStopped, [&](std::int64_t&) { delivered = true; });
    mainWindow.close();
    work.waitForFinished();
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!delivered);
}

void BackgroundWorkTest::minimisingLetsTheWorkGoOn()
{
    FakeUiServices services;
    QWidget window;
    window.show();
    BackgroundWork work(services, window, nullptr);
    std::atomic<bool> release = false;
    bool delivered = false;
    work.start(
        [&](const attacks::KeepGoing& keepGoing) {
            while (!release && keepGoing(0, 1))
                std::this_thread::yield();
        },
        [&]() { delivered = true; });
    window.showMinimized();
    QCoreApplication::processEvents();
    release = true;
    work.waitForFinished();
    QVERIFY(delivered);
}

void BackgroundWorkTest::failureBecomesTheErrorReport()
{
    FakeUiServices services;
    QWidget window;
    BackgroundWork work(services, window, nullptr);
    work.start([](const attacks::KeepGoing&) { throw longnum::RangeError(); }, []() {});
    work.waitForFinished();
    QCOMPARE(services.errors(), QStringList{QStringLiteral("Range check error")});
}

void BackgroundWorkTest::oneRunsAtATime()
{
    FakeUiServices services;
    QWidget window;
    BackgroundWork work(services, window, nullptr);
    int runs = 0;
    QVERIFY(work.start<std::int64_t>(countUntilStopped, [&](std::int64_t&) { ++runs; }));
    QVERIFY(!work.start([](const attacks::KeepGoing&) {}, [&]() { ++runs; }));
    work.stop();
    work.waitForFinished();
    QVERIFY(work.start([](const attacks::KeepGoing&) {}, [&]() { ++runs; }));
    work.waitForFinished();
    QCOMPARE(runs, 1);
}

void BackgroundWorkTest::destroyingWhileRunningWaitsForTheWork()
{
    FakeUiServices services;
    QWidget window;
    std::atomic<bool> ended = false;
    {
        BackgroundWork work(services, window, nullptr);
        work.start(
            [&](const attacks::KeepGoing& keepGoing) {
                countUntilStopped(keepGoing);
                ended = true;
            },
            []() {});
    }
    QVERIFY(ended);
    QCoreApplication::processEvents();
}

QTEST_MAIN(BackgroundWorkTest)
#include "tst_background_work.moc"
