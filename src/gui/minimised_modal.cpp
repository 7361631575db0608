#include "gui/minimised_modal.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

MinimisedModalFollower::MinimisedModalFollower(QWidget& mainWindow) : QObject(&mainWindow), m_mainWindow(mainWindow)
{
    qApp->installEventFilter(this);
}

bool MinimisedModalFollower::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::WindowStateChange && type != QEvent::WindowActivate)
        return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow())
        return false;
    if (window == &m_mainWindow) {
        if (type == QEvent::WindowActivate || !m_mainWindow.isMinimized())
            restoreModalWindows();
        return false;
    }
    // A hidden window is not minimised by the user: the system may report a state change after it closed.
    if (type == QEvent::WindowStateChange && window->isModal() && window->isVisible() && window->isMinimized()
        && m_mainWindow.isVisible() && !m_mainWindow.isMinimized())
        m_mainWindow.showMinimized();
    return false;
}

void MinimisedModalFollower::restoreModalWindows() const
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &m_mainWindow && window->isModal() && window->isVisible() && window->isMinimized()) {
            window->showNormal();
            window->activateWindow();
        }
    }
}
