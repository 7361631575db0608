#include "gui/qt_translations.h"
#include "gui/startup.h"
#include "gui/ui_services.h"
#include "gui/widget_table.h"

#include <QApplication>
#include <QIcon>

#include <csignal>

int main(int argc, char* argv[])
{
    // A file-size limit then fails the write (and the output is left as it was) instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    installQtTranslations(application);
    QApplication::setApplicationName(QStringLiteral("rsadesk"));
    QGuiApplication::setDesktopFileName(QStringLiteral("rsadesk"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("rsadesk")));
    installFontSubstitutes();
    QtUiServices services;
    AppWindows windows(services);
    return windows.run();
}
