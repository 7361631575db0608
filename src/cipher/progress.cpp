#include "cipher/progress.h"

#include "longnum/int128.h"

#include <limits>

namespace cipher {

namespace {
constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

std::int64_t percentOf(std::int64_t position, std::int64_t maximum)
{
    return maximum > 0 ? static_cast<std::int64_t>(static_cast<longnum::Int128>(position) * 100 / maximum) : 100;
}

// The first position whose percentage exceeds the given one.
std::int64_t firstPositionAbove(std::int64_t percent, std::int64_t maximum)
{
    if (maximum <= 0 || percent >= 100)
        return Never;
    return static_cast<std::int64_t>((static_cast<longnum::Int128>(percent + 1) * maximum + 99) / 100);
}
} // namespace

ProgressReporter::ProgressReporter(ProgressFn progress, std::int64_t maximum)
    : m_progress(std::move(progress)), m_maximum(maximum), m_nextReport(firstPositionAbove(0, maximum)),
      m_paced(m_progress && m_progress.heartbeat().count() > 0), m_lastCall(Clock::now())
{
    if (m_progress)
        m_progress(0, m_maximum);
}

void ProgressReporter::report(std::int64_t position)
{
    const std::int64_t percent = percentOf(position, m_maximum);
    m_nextReport = firstPositionAbove(percent, m_maximum);
    m_reported = position;
    if (!m_progress)
        return;
    m_progress(position, m_maximum);
    if (m_paced)
        m_lastCall = Clock::now();
}

void ProgressReporter::repeatIfDue()
{
    const Clock::time_point now = Clock::now();
    if (now - m_lastCall < m_progress.heartbeat())
        return;
    m_progress(m_reported, m_maximum);
    m_lastCall = Clock::now();
}

} // namespace cipher
