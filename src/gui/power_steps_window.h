#pragma once

// X^N mod M by left-to-right square-and-multiply, step by step; X, N and M are read as the power dialog reads
// them, and N may have up to 200 digits.

#include "gui/step_window.h"

class PowerStepsWindow final : public StepWindow {
    Q_OBJECT

public:
    explicit PowerStepsWindow(UiServices& services, QWidget* parent = nullptr);

private:
    std::unique_ptr<steps::StepTable> buildTable() override;
};
