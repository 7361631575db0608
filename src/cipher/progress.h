#pragma once

// Progress of a long loop, as the window's progress bar shows it.

#include <cstdint>
#include <functional>

namespace cipher {

// Receives (position, maximum) of a bar running from 0 to maximum. The loops call it with position 0 when they
// start and then only when the shown value, the whole percentage position * 100 / maximum, changes; the last call
// of a loop that ran to its end has position = maximum. An empty function receives nothing.
using ProgressFn = std::function<void(std::int64_t position, std::int64_t maximum)>;

// Turns the positions of one loop into those calls.
class ProgressReporter {
public:
    // Reports (0, maximum) at once.
    ProgressReporter(const ProgressFn& progress, std::int64_t maximum);

    // Cheap to call for every position; reports only when the percentage changes.
    void advanceTo(std::int64_t position)
    {
        if (position >= m_nextReport)
            report(position);
    }

private:
    void report(std::int64_t position);

    const ProgressFn& m_progress;
    std::int64_t m_maximum;
    std::int64_t m_nextReport;
};

} // namespace cipher
