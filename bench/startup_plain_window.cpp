// A plain Qt window with one label, ending at its first paint: bench_startup's reference. It links Qt Widgets and
// nothing of the program, as any small Qt program a user starts beside it.

#include "first_paint_exit.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(562, 345);
    auto* label = new QLabel(QStringLiteral("Простое окно Qt"), &window);
    label->move(8, 8);
    const EndAtFirstPaint end(window);
    window.show();
    return QApplication::exec();
}
