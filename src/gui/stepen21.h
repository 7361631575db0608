#pragma once

// The power dialog: X^N (mod M) on long numbers for one block by hand, shown in groups of ten digits.

#include "gui/calculator_dialog.h"
#include "gui/ui_services.h"

#include <QStringList>

class GroupedNumberField;
class QLabel;
class QLineEdit;

class Tstepen : public CalculatorDialog {
    Q_OBJECT

public:
    explicit Tstepen(UiServices& services, QWidget* parent = nullptr);

signals:
    // "Показать по шагам" on the result field: the step-by-step window for the fields' texts.
    void stepsRequested(const QStringList& values);

private:
    void BitBtn1Click();
    void BitBtn3Click();
    void fail(); // the closing message after any failure

    UiServices& m_services;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label5 = nullptr;
    GroupedNumberField* m_resultField = nullptr; // copies the result without its blanks
};
