#include "gui/event_pacer.h"

EventPacer::EventPacer(UiServices& services) : m_services(services), m_lastProcessed(std::chrono::steady_clock::now())
{
}

void EventPacer::processIfDue()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastProcessed < interval)
        return;
    m_services.processEvents();
    m_lastProcessed = std::chrono::steady_clock::now();
}
