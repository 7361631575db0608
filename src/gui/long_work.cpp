#include "gui/long_work.h"

#include <QProgressBar>

namespace {

class RunningFlag {
public:
    explicit RunningFlag(bool& running, QProgressBar& bar) : m_running(running), m_bar(bar) { m_running = true; }
    ~RunningFlag()
    {
        m_running = false;
        m_bar.setValue(0);
    }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& m_running;
    QProgressBar& m_bar;
};

} // namespace

void LongWork::run(const std::function<void(const attacks::KeepGoing&)>& command)
{
    if (m_running)
        return;
    const RunningFlag running(m_running, m_bar);
    m_stopRequested = false;
    command([this](std::int64_t done, std::int64_t total) {
        m_bar.setValue(total > 0 ? static_cast<int>(done * m_bar.maximum() / total) : 0);
        m_services.processEvents();
        return !m_stopRequested;
    });
}
