#pragma once

// How the windows sit on the desktop: the buttons of their title bars, and where a window opens beside another.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

enum class TitleBarButtons {
    Close,                 // a fixed window: the system menu and the close button only
    MinimiseMaximiseClose, // a window that may grow
};

// Exactly the title-bar buttons asked for. Without Qt::CustomizeWindowHint a platform adds its defaults to the flags
// (Windows gives every window minimise and maximise); with it, the flags reach the window manager as they are (on X11
// as the Motif hints and the window type that most window managers honour).
Qt::WindowFlags windowFrameFlags(TitleBarButtons buttons, Qt::WindowType type = Qt::Dialog);

// The top left corner of a window frame of frameSize beside anchorFrame: to its right, else to its left, below or
// above it, the first of these that fits on the screen. Where none fits, the one of them, moved onto the screen, that
// covers least of avoid (and then least of the anchor). Never off the screen; a window larger than the screen sits
// at the screen's top left corner.
QPoint positionBeside(const QRect& anchorFrame, const QRect& avoid, const QSize& frameSize, const QRect& screen);

// Moves a top-level window beside anchor's window, on anchor's screen, keeping off avoid (global coordinates).
void placeBeside(QWidget& window, const QWidget& anchor, const QRect& avoid);
