#include "gui/qt_text.h"
#include "gui/qt_translations.h"
#include "gui/startup.h"
#include "gui/ui_services.h"
#include "gui/widget_table.h"

#include "files/atomic_file_writer.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char* argv[])
{
    files::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    installQtTranslations(application);
    QApplication::setApplicationName(QStringLiteral("rsadesk"));
    QApplication::setApplicationVersion(qtText(rsadesk::Version));
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.process(application);
    QGuiApplication::setDesktopFileName(QStringLiteral("rsadesk"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("rsadesk")));
    installFontSubstitutes();
    QtUiServices services;
    AppWindows windows(services);
    return windows.run();
}
