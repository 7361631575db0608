// The main window as the program starts it, ending at its first paint: one run of bench_startup's measured side.

#include "first_paint_exit.h"

#include "gui/startup.h"
#include "gui/ui_services.h"
#include "gui/unit1.h"

#include <QApplication>

#include <unistd.h>

int main(int argc, char** argv)
{
    // The help text is read from the working folder, as the installed window finds it; no message box waits.
    if (::chdir(RSADESK_SOURCE_DIR) != 0)
        return 1;
    QApplication application(argc, argv);
    nameApplication(application);
    prepareWindows();
    QtUiServices services;
    AppWindows windows(services);
    const EndAtFirstPaint end(windows.Form1());
    return windows.run();
}
