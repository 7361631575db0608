#pragma once

// Long work of the core run from a window on a thread of its own, so the window keeps painting and answering:
// the bar shows its progress and the window a busy cursor, "Прервать" or hiding the window (closing it) or the
// window it belongs to stops it, and its result comes back on the window's thread. One runs at a time per object.

#include "attacks/work_control.h"
#include "gui/ui_services.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

class QProgressBar;
class QTimer;
class QWidget;

class BackgroundWork : public QObject {
    Q_OBJECT

public:
    // The bar may be null. The work stops when `window`, or the window of its parent (the main window of a practice
    // window), is closed or hidden (not when it is minimised). Make it a member declared after everything the work
    // touches, so that it is destroyed, and waits, first.
    BackgroundWork(UiServices& services, QWidget& window, QProgressBar* bar);
    // Stops the work and waits for its thread; a result not yet delivered is dropped.
    ~BackgroundWork() override;
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Starts `work` on its own thread and returns true; false, doing nothing, while another runs. `work` gets a
    // KeepGoing that records its progress for the bar and answers false once the work is to stop. When it returns,
    // `done` receives its result on the window's thread, unless the work was stopped meanwhile. An exception from
    // `work` becomes the general error report. `done` runs guarded too.
    template <class Result>
    bool start(std::function<Result(const attacks::KeepGoing&)> work, std::function<void(Result&)> done)
    {
        auto result = std::make_shared<Result>();
        return launch(
            [work = std::move(work), result](const attacks::KeepGoing& keepGoing) { *result = work(keepGoing); },
            [done = std::move(done), result]() { done(*result); });
    }
    bool start(std::function<void(const attacks::KeepGoing&)> work, std::function<void()> done)
    {
        return launch(std::move(work), std::move(done));
    }

    bool isRunning() const { return m_running; }
    // Asks the work to stop; it ends within a moment and delivers nothing.
    void stop();
    // Runs the window's events until the work has ended and its result was delivered (for closing and for tests).
    void waitForFinished();

signals:
    void started();
    // After the result was delivered, the error reported or the stop done; the bar is back at 0.
    void finished();
    // Just before finished(), when a stop dropped the result.
    void stopped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool launch(std::function<void(const attacks::KeepGoing&)> work, std::function<void()> done);
    void showProgress();
    void finish(std::exception_ptr failure);
    void joinWorker();

    UiServices& m_services;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_owner; // the window of m_window's parent, if any
    QPointer<QProgressBar> m_bar;
    QTimer* m_timer;
    std::thread m_worker;
    std::function<void()> m_done;
    bool m_running = false;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<std::int64_t> m_position{0};
    std::atomic<std::int64_t> m_total{0};
};
