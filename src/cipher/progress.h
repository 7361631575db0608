#pragma once

// Progress of a long loop, as the window's progress bar shows it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace cipher {

// Receives (position, maximum) of a bar running from 0 to maximum. The loops call it with position 0 when they
// start and then only when the shown value, the whole percentage position * 100 / maximum, changes; the last call
// of a loop that ran to its end has position = maximum. An empty function receives nothing.
// A function given a heartbeat is also called again with the values it last received whenever that long has passed
// without a call: a window that paints from it stays painted however long one percent takes.
class ProgressFn {
public:
    using Show = std::function<void(std::int64_t position, std::int64_t maximum)>;

    ProgressFn() = default;
    // Type traits, not <concepts>: Qt's moc reads this header through the windows' and cannot parse <concepts>.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, ProgressFn> && std::is_invocable_v<F&, std::int64_t, std::int64_t>)
        ProgressFn(F show)
        : m_show(std::move(show))
    {
    }
    ProgressFn(Show show, std::chrono::milliseconds heartbeat) : m_show(std::move(show)), m_heartbeat(heartbeat) {}

    explicit operator bool() const { return static_cast<bool>(m_show); }
    void operator()(std::int64_t position, std::int64_t maximum) const { m_show(position, maximum); }
    // Zero: called on changes only.
    std::chrono::milliseconds heartbeat() const { return m_heartbeat; }

private:
    Show m_show;
    std::chrono::milliseconds m_heartbeat{0};
};

// Turns the positions of one loop into those calls.
class ProgressReporter {
public:
    // Reports (0, maximum) at once.
    ProgressReporter(ProgressFn progress, std::int64_t maximum);

    // Cheap to call for every position; reports only when the percentage changes or a heartbeat is due.
    void advanceTo(std::int64_t position)
    {
        if (position >= m_nextReport)
            report(position);
        else if (m_paced)
            repeatIfDue();
    }

private:
    using Clock = std::chrono::steady_clock;

    void report(std::int64_t position);
    void repeatIfDue();

    ProgressFn m_progress;
    std::int64_t m_maximum;
    std::int64_t m_nextReport;
    std::int64_t m_reported = 0;
    bool m_paced;
    Clock::time_point m_lastCall;
};

} // namespace cipher
