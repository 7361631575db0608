#include "gui/calculator_dialog.h"

#include "gui/widget_table.h"

#include <QKeyEvent>

CalculatorDialog::CalculatorDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void CalculatorDialog::showEvent(QShowEvent* event)
{
    centreOnScreen(*this);
    QDialog::showEvent(event);
}

void CalculatorDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
