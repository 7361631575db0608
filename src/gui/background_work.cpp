#include "gui/background_work.h"

#include "gui/handler_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// Often enough for a bar that moves smoothly, seldom enough to cost the work nothing.
constexpr int ProgressIntervalMs = 100;

} // namespace

BackgroundWork::BackgroundWork(UiServices& services, QWidget& window, QProgressBar* bar)
    : m_services(services), m_window(&window), m_bar(bar), m_timer(new QTimer(this))
{
    m_timer->setInterval(ProgressIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &BackgroundWork::showProgress);
    window.installEventFilter(this);
    if (QWidget* parent = window.parentWidget()) {
        m_owner = parent->window();
        m_owner->installEventFilter(this);
    }
}

BackgroundWork::~BackgroundWork()
{
    m_stopRequested = true;
    joinWorker();
}

bool BackgroundWork::launch(std::function<void(const attacks::KeepGoing&)> work, std::function<void()> done)
{
    if (m_running)
        return false;
    m_running = true;
    m_stopRequested = false;
    m_position = 0;
    m_total = 0;
    m_done = std::move(done);
    if (m_window)
        m_window->setCursor(Qt::BusyCursor);
    m_timer->start();
    emit started();
    m_worker = std::thread([this, work = std::move(work)]() {
        std::exception_ptr failure;
        try {
            work([this](std::int64_t position, std::int64_t total) {
                m_position = position;
                m_total = total;
                return !m_stopRequested;
            });
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued to this object's thread; dropped if the object is gone by then.
        QMetaObject::invokeMethod(
            this, [this, failure]() { finish(failure); }, Qt::QueuedConnection);
    });
    return true;
}

void BackgroundWork::stop() { m_stopRequested = true; }

void BackgroundWork::waitForFinished()
{
    while (m_running)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, ProgressIntervalMs);
}

bool BackgroundWork::eventFilter(QObject* watched, QEvent* event)
{
    // A spontaneous hide is the window being minimised, which lets the work go on.
    const bool closing = event->type() == QEvent::Close || (event->type() == QEvent::Hide && !event->spontaneous());
    if ((watched == m_window || watched == m_owner) && closing)
        stop();
    return QObject::eventFilter(watched, event);
}

void BackgroundWork::showProgress()
{
    const std::int64_t total = m_total;
    if (m_bar && total > 0)
        m_bar->setValue(static_cast<int>(m_position * m_bar->maximum() / total));
}

void BackgroundWork::finish(std::exception_ptr failure)
{
    joinWorker();
    m_timer->stop();
    if (m_bar)
        m_bar->setValue(0);
    if (m_window)
        m_window->unsetCursor();
    m_running = false;
    const std::function<void()> done = std::exchange(m_done, {});
    if (failure)
        runGuarded(m_services, m_window, [&failure]() { std::rethrow_exception(failure); });
    else if (!m_stopRequested && done)
        runGuarded(m_services, m_window, done);
    else if (m_stopRequested)
        emit stopped();
    emit finished();
}

void BackgroundWork::joinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}
