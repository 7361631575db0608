#include "gui/startup.h"

#include "gui/euclid_window.h"
#include "gui/lazy_icon_style.h"
#include "gui/power_steps_window.h"
#include "gui/practice_windows.h"
#include "gui/qt_text.h"
#include "gui/qt_translations.h"
#include "gui/stepen21.h"
#include "gui/unit1.h"
#include "gui/ura1.h"
#include "gui/widget_table.h"

#include "version.h"

#include <QApplication>
#include <QIcon>

void nameApplication(QApplication& application)
{
    installQtTranslations(application);
    QApplication::setApplicationName(QStringLiteral("rsadesk"));
    QApplication::setApplicationVersion(qtText(rsadesk::Version));
}

void prepareWindows()
{
    installLazyIconStyle();
    QGuiApplication::setDesktopFileName(QStringLiteral("rsadesk"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("rsadesk")));
    installFontSubstitutes();
    // The menus' pop-ups and Qt's own dialogs in the windows' font; and an edit, which lays out its text once in the
    // application's font before it takes its own, loads no font of its own for that.
    QApplication::setFont(windowFont());
}

AppWindows::AppWindows(UiServices& services)
    : m_services(services),
      m_hooks({[this](std::string_view text) { m_services.message(messageParent(), qtText(text)); }, {}})
{
    m_form1 = std::make_unique<TForm1>(services);
    m_form1->setDialogs([this]() -> QDialog& { return uravnen1(); }, [this]() -> QDialog& { return stepen(); });
    TForm1& form = *m_form1;
    m_practice = std::make_unique<PracticeWindows>(
        PracticeHost{services, &form, [&form] { return form.keyEdits(); },
                     [&form](const cipher::KeyTexts& keys) { form.setKeyEdits(keys); },
                     [&form] { return form.checkedNumberText(); }, [&form] { return form.keyEditsArea(); }},
        *form.practiceMenu());
}

Turavnen1& AppWindows::uravnen1()
{
    makeDialogs();
    return *m_uravnen1;
}

Tstepen& AppWindows::stepen()
{
    makeDialogs();
    return *m_stepen;
}

void AppWindows::makeDialogs()
{
    if (m_uravnen1)
        return;
    m_uravnen1 = std::make_unique<Turavnen1>(m_services);
    m_stepen = std::make_unique<Tstepen>(m_services);
    QObject::connect(m_uravnen1.get(), &Turavnen1::stepsRequested, m_form1.get(),
                     [this](const QStringList& values) { m_practice->openSteps<EuclidWindow>(values); });
    QObject::connect(m_stepen.get(), &Tstepen::stepsRequested, m_form1.get(),
                     [this](const QStringList& values) { m_practice->openSteps<PowerStepsWindow>(values); });
}

AppWindows::~AppWindows() = default;

int AppWindows::run()
{
    m_form1->show();
    const int result = QApplication::exec();
    m_form1->releaseBlockBuffers();
    return result;
}

QWidget* AppWindows::messageParent() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // A practice window reads the key as the main window does; its refusal belongs over it.
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_form1.get();
}
