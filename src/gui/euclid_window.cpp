#include "gui/euclid_window.h"

#include "gui/step_windows_texts.h"

#include "steps/euclid_steps.h"

namespace texts = step_windows_texts;

EuclidWindow::EuclidWindow(UiServices& services, QWidget* parent)
    : StepWindow(services, parent, "euclidSteps", texts::EuclidCaption,
                 {{"edA", texts::LabelA}, {"edM", texts::LabelM}})
{
}

std::unique_ptr<steps::StepTable> EuclidWindow::buildTable()
{
    const std::optional<mpz_class> A = readField(0);
    const std::optional<mpz_class> M = A ? readField(1) : std::nullopt;
    if (!M) {
        fail();
        return nullptr;
    }
    return std::make_unique<steps::EuclidSteps>(*A, *M);
}
