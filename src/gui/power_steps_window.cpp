#include "gui/power_steps_window.h"

#include "gui/step_windows_texts.h"

#include "steps/number_input.h"
#include "steps/power_steps.h"
#include "steps/steps_texts.h"

#include <QLineEdit>

namespace {

enum FieldIndex : std::size_t { XIndex, NIndex, MIndex };

} // namespace

PowerStepsWindow::PowerStepsWindow(UiServices& services, QWidget* parent)
    : StepWindow(services, parent, "powerSteps", step_windows_texts::PowerCaption,
                 {{"edX", "X"}, {"edN", "N"}, {"edM", "M"}})
{
}

std::unique_ptr<steps::StepTable> PowerStepsWindow::buildTable()
{
    // As in the power dialog: an empty field is refused before any is read (blanks only read as zero), and the
    // fields are read in the order X, M, N.
    for (const std::size_t index : {XIndex, NIndex, MIndex})
        if (field(index).text().isEmpty())
            throw steps::InputError(steps::namedRefusal(fieldName(index), steps::texts::EmptyNumber));
    const mpz_class X = readField(XIndex);
    const mpz_class M = readField(MIndex);
    return std::make_unique<steps::PowerSteps>(X, readField(NIndex), M);
}
