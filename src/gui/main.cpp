#include "cipher/file_io.h"
#include "gui/qt_translations.h"
#include "gui/startup.h"
#include "gui/ui_services.h"
#include "gui/widget_table.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    cipher::ignoreFileSizeSignal();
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
