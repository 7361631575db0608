#include "gui/power_steps_window.h"

#include "gui/qt_text.h"
#include "gui/step_windows_texts.h"

#include "steps/power_steps.h"

#include <QLineEdit>

namespace texts = step_windows_texts;

namespace {

enum FieldIndex : std::size_t { XIndex, NIndex, MIndex };

} // namespace

PowerStepsWindow::PowerStepsWindow(UiServices& services, QWidget* parent)
    : StepWindow(services, parent, "powerSteps", texts::PowerCaption,
                 {{"edX", texts::LabelX}, {"edN", texts::LabelN}, {"edM", texts::LabelM}})
{
}

std::unique_ptr<steps::StepTable> PowerStepsWindow::buildTable()
{
    // As in the power dialog: an empty field is refused before any is read (blanks only read as zero), and the
    // fields are read in the order X, M, N.
    for (const std::size_t index : {XIndex, NIndex, MIndex}) {
        if (field(index).text().isEmpty()) {
            services().message(this, qtText(texts::EmptyNumber));
            fail();
            return nullptr;
        }
    }
    const std::optional<mpz_class> X = readField(XIndex);
    const std::optional<mpz_class> M = X ? readField(MIndex) : std::nullopt;
    const std::optional<mpz_class> N = M ? readField(NIndex) : std::nullopt;
    if (!N) {
        fail();
        return nullptr;
    }
    return std::make_unique<steps::PowerSteps>(*X, *N, *M);
}
