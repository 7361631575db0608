#pragma once

#include "gui/ui_services.h"

#include <chrono>

// Lets a long loop process pending events whenever about 20 ms have passed, so that the window answers
// (and the abort button gets through) without paying for event processing on every cheap step.
class EventPacer {
public:
    explicit EventPacer(UiServices& services);

    // Call once per loop step.
    void step()
    {
        if (++m_stepsSinceLook < stepsPerLook)
            return;
        m_stepsSinceLook = 0;
        processIfDue();
    }

private:
    static constexpr int stepsPerLook = 64; // the clock is read once per this many steps
    static constexpr std::chrono::milliseconds interval{20};

    void processIfDue();

    UiServices& m_services;
    int m_stepsSinceLook = 0;
    std::chrono::steady_clock::time_point m_lastProcessed;
};
