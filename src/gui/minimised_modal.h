#pragma once

// A modal window minimised on its own would leave the main window blocked with no visible way back. So every modal
// window of the program (the calculator dialogs, the modal practice windows, message boxes, file dialogs) takes the
// main window down with it, and comes back when the main window does.

class QWidget;

// For as long as the main window lives.
void followMinimisedModalWindows(QWidget& mainWindow);
