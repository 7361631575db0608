#pragma once

// A long computation of the core run from a window: the bar shows its progress, events are processed while it
// runs so that a stop button can be clicked, and only one runs at a time.

#include "attacks/work_control.h"
#include "gui/ui_services.h"

#include <functional>

class QProgressBar;

class LongWork {
public:
    LongWork(UiServices& services, QProgressBar& bar) : m_services(services), m_bar(bar) {}

    // Runs the command with a KeepGoing that moves the bar and answers false once stop() was called. Does nothing
    // while another command runs. The bar goes back to 0 at the end, also when the command throws.
    void run(const std::function<void(const attacks::KeepGoing&)>& command);
    void stop() { m_stopRequested = true; }

private:
    UiServices& m_services;
    QProgressBar& m_bar;
    bool m_running = false;
    bool m_stopRequested = false;
};
