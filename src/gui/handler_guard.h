#pragma once

// Every handler of the windows runs inside runGuarded: an exception that the handler does not handle itself
// ends it and becomes the general error report, and the program goes on. Qt leaves an exception escaping a
// slot undefined, so none may reach it.

#include "gui/ui_services.h"

#include <QObject>

#include <functional>
#include <initializer_list>

class QWidget;

void runGuarded(UiServices& services, QWidget* owner, const std::function<void()>& handler);

// Connects a signal to a handler that runs guarded; the handler is disconnected with owner.
template <class Sender, class Signal, class Handler>
void connectGuarded(Sender* sender, Signal signal, QWidget* owner, UiServices& services, Handler handler)
{
    QObject::connect(sender, signal, owner, [&services, owner, handler]() { runGuarded(services, owner, handler); });
}

// A push button of a window, by object name, and what its click runs.
struct ClickHandler {
    const char* button;
    std::function<void()> handler;
};

// Connects each named push button of window to its handler, run guarded.
void connectClicks(QWidget& window, UiServices& services, std::initializer_list<ClickHandler> handlers);
