#include "gui/euclid_window.h"

#include "gui/step_windows_texts.h"

#include "steps/euclid_steps.h"

EuclidWindow::EuclidWindow(UiServices& services, QWidget* parent)
    : StepWindow(services, parent, "euclidSteps", step_windows_texts::EuclidCaption, {{"edA", "A"}, {"edM", "M"}})
{
}

std::unique_ptr<steps::StepTable> EuclidWindow::buildTable()
{
    const mpz_class A = readField(0);
    return std::make_unique<steps::EuclidSteps>(A, readField(1));
}
