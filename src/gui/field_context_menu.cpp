#include "gui/field_context_menu.h"

#include "gui/step_windows_texts.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

QMenu* buildContextMenu(QWidget& field, const QList<QAction*>& extra)
{
    auto* edit = qobject_cast<QLineEdit*>(&field);
    QMenu* menu = edit ? edit->createStandardContextMenu() : new QMenu(&field);
    if (!menu->isEmpty())
        menu->addSeparator();
    menu->addActions(extra);
    return menu;
}

void appendToContextMenu(QWidget& field, const QList<QAction*>& extra)
{
    field.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&field, &QWidget::customContextMenuRequested, &field, [&field, extra](const QPoint& position) {
        QMenu* menu = buildContextMenu(field, extra);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(field.mapToGlobal(position));
    });
}

QAction* makeShowStepsAction(QWidget& dialog)
{
    auto* action = new QAction(QString::fromUtf8(step_windows_texts::showSteps), &dialog);
    action->setObjectName(QStringLiteral("actShowSteps"));
    return action;
}
