#include "gui/field_context_menu.h"

#include "gui/qt_text.h"
#include "gui/step_windows_texts.h"

#include <QAction>
#include <QWidget>

QAction* makeShowStepsAction(QWidget& dialog)
{
    auto* action = new QAction(qtText(step_windows_texts::ShowSteps), &dialog);
    action->setObjectName(QStringLiteral("actShowSteps"));
    return action;
}
