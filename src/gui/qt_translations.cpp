#include "gui/qt_translations.h"

#include "gui/qt_text.h"
#include "gui/unit1_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

bool installQtTranslations(QCoreApplication& application)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_ru"), folder)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(qtText(unit1_texts::NoQtTranslation).arg(folder)));
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
