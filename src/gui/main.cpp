#include "gui/paint/gui_application_scope.h"
#include "gui/startup.h"
#include "gui/ui_services.h"

#include "files/atomic_file_writer.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    files::ignoreFileSizeSignal();
    paint::fixHashOrder();
    QApplication application(argc, argv);
    nameApplication(application);
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.process(application);
    prepareWindows();
    QtUiServices services;
    AppWindows windows(services);
    return windows.run();
}
