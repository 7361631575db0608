#include "gui/minimised_modal.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Watches the state changes and activations of every window; a child of the main window.
class MinimisedModalFollower final : public QObject {
public:
    explicit MinimisedModalFollower(QWidget& mainWindow) : QObject(&mainWindow), m_mainWindow(mainWindow)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restoreModalWindows() const;

    QWidget& m_mainWindow;
};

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

} // namespace

void followMinimisedModalWindows(QWidget& mainWindow) { new MinimisedModalFollower(mainWindow); }
