#pragma once

// A modal window minimised on its own would leave the main window blocked with no visible way back. So every modal
// window of the program (the calculator dialogs, the modal practice windows, message boxes, file dialogs) takes the
// main window down with it, and comes back when the main window does.

#include <QObject>

class QWidget;

class MinimisedModalFollower : public QObject {
public:
    // Watches the whole application for as long as it lives; a child of the main window.
    explicit MinimisedModalFollower(QWidget& mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restoreModalWindows() const;

    QWidget& m_mainWindow;
};
