#include "gui/window_frame.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Between a window and the one it opens beside.
constexpr int gap = 8;

int overlapArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

// Onto the screen along one axis; a window longer than the screen starts where the screen does.
int ontoScreen(int start, int length, int screenStart, int screenLength)
{
    return std::max(screenStart, std::min(start, screenStart + screenLength - length));
}

} // namespace

Qt::WindowFlags windowFrameFlags(TitleBarButtons buttons, Qt::WindowType type)
{
    Qt::WindowFlags flags =
        type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (buttons == TitleBarButtons::MinimiseMaximiseClose)
        flags |= Qt::WindowMinMaxButtonsHint;
    return flags;
}

QPoint positionBeside(const QRect& anchorFrame, const QRect& avoid, const QSize& frameSize, const QRect& screen)
{
    const int width = frameSize.width();
    const int height = frameSize.height();
    const std::array<QPoint, 4> sides{
        QPoint(anchorFrame.right() + 1 + gap, anchorFrame.top()),
        QPoint(anchorFrame.left() - gap - width, anchorFrame.top()),
        QPoint(anchorFrame.left(), anchorFrame.bottom() + 1 + gap),
        QPoint(anchorFrame.left(), anchorFrame.top() - gap - height),
    };
    for (const QPoint& side : sides)
        if (screen.contains(QRect(side, frameSize)))
            return side;
    std::array<QPoint, 4> onScreen{};
    std::transform(sides.begin(), sides.end(), onScreen.begin(), [&](const QPoint& side) {
        return QPoint(ontoScreen(side.x(), width, screen.left(), screen.width()),
                      ontoScreen(side.y(), height, screen.top(), screen.height()));
    });
    const auto covered = [&](const QPoint& corner) {
        const QRect placed(corner, frameSize);
        return std::pair(overlapArea(placed, avoid), overlapArea(placed, anchorFrame));
    };
    return *std::min_element(onScreen.begin(), onScreen.end(),
                             [&](const QPoint& a, const QPoint& b) { return covered(a) < covered(b); });
}

void placeBeside(QWidget& window, const QWidget& anchor, const QRect& avoid)
{
    const QWidget& anchorWindow = *anchor.window();
    const QScreen* screen = anchorWindow.screen();
    if (!screen)
        return;
    // Before its first showing a window's frame is not known: it is taken to be as wide as the anchor's.
    const QRect anchorFrame = anchorWindow.frameGeometry();
    const QRect anchorClient = anchorWindow.geometry();
    const QSize frame =
        window.isVisible() ? window.frameGeometry().size() : window.size() + anchorFrame.size() - anchorClient.size();
    window.move(positionBeside(anchorFrame, avoid, frame, screen->availableGeometry()));
}
