#pragma once

// What the start-up benchmark's two windows share: the process ends once the watched widget's first paint has
// reached the screen, since nothing after it is start-up.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

class EndAtFirstPaint : public QObject {
public:
    explicit EndAtFirstPaint(QWidget& widget) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, []() { std::_Exit(0); });
        return false;
    }
};
