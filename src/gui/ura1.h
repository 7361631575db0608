#pragma once

// The equation dialog: solves A·X = 1 (mod M), which gives the secret exponent X from the public one.

#include "gui/calculator_dialog.h"
#include "gui/ui_services.h"

#include <QStringList>

#include <string_view>

class GroupedNumberField;
class QLabel;
class QLineEdit;

class Turavnen1 : public CalculatorDialog {
    Q_OBJECT

public:
    explicit Turavnen1(UiServices& services, QWidget* parent = nullptr);

signals:
    // "Показать по шагам" on the result field: the step-by-step window for the fields' texts.
    void stepsRequested(const QStringList& values);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BitBtn1Click();
    // The solver's verdict line, painted at once: the solver processes no events while it runs.
    void ShowVerdict(std::string_view text);

    UiServices& m_services;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label4 = nullptr;
    GroupedNumberField* m_solutionField = nullptr; // copies X without its blanks
};
