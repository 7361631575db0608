#pragma once

// The extended Euclidean algorithm for A·X = 1 (mod M) step by step; A and M are read as the equation dialog
// reads them.

#include "gui/step_window.h"

class EuclidWindow final : public StepWindow {
    Q_OBJECT

public:
    explicit EuclidWindow(UiServices& services, QWidget* parent = nullptr);

private:
    std::unique_ptr<steps::StepTable> buildTable() override;
};
