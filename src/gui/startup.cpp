#include "gui/startup.h"

#include "gui/euclid_window.h"
#include "gui/handler_guard.h"
#include "gui/power_steps_window.h"
#include "gui/qt_text.h"
#include "gui/step_windows_texts.h"
#include "gui/stepen21.h"
#include "gui/unit1.h"
#include "gui/ura1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

AppWindows::AppWindows(UiServices& services)
    : m_services(services),
      m_hooks({[this](std::string_view text) { m_services.message(messageParent(), qtText(text)); }, {}})
{
    m_form1 = std::make_unique<TForm1>(services);
    m_uravnen1 = std::make_unique<Turavnen1>(services);
    m_stepen = std::make_unique<Tstepen>(services);
    m_form1->setDialogs(m_uravnen1.get(), m_stepen.get());
    m_euclidSteps = std::make_unique<EuclidWindow>(services);
    m_powerSteps = std::make_unique<PowerStepsWindow>(services);
    QObject::connect(m_uravnen1.get(), &Turavnen1::stepsRequested, m_euclidSteps.get(),
                     [this](const QStringList& values) { openSteps(*m_euclidSteps, values); });
    QObject::connect(m_stepen.get(), &Tstepen::stepsRequested, m_powerSteps.get(),
                     [this](const QStringList& values) { openSteps(*m_powerSteps, values); });
    addStepsToPracticeMenu();
    m_form1->addKeyWindowsToPracticeMenu();
}

AppWindows::~AppWindows() = default;

void AppWindows::openSteps(StepWindow& window, const QStringList& values)
{
    if (!values.isEmpty())
        window.showSteps(values);
    m_services.runModal(window);
}

// Opened from the menu, a step window keeps the fields of its last showing.
void AppWindows::addStepsToPracticeMenu()
{
    const auto addItem = [this](const char* text, const char* objectName, StepWindow& window) {
        QAction* item = m_form1->practiceMenu()->addAction(qtText(text));
        item->setObjectName(QString::fromLatin1(objectName));
        connectGuarded(item, &QAction::triggered, m_form1.get(), m_services,
                       [this, &window]() { openSteps(window, {}); });
    };
    addItem(step_windows_texts::EuclidMenuItem, "actionEuclidSteps", *m_euclidSteps);
    addItem(step_windows_texts::PowerMenuItem, "actionPowerSteps", *m_powerSteps);
}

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
    return m_form1.get();
}
