#include "gui/weak_rsa_window.h"

#include "gui/background_work.h"
#include "gui/handler_guard.h"
#include "gui/qt_text.h"
#include "gui/weak_rsa_texts.h"
#include "gui/widget_table.h"

#include "attacks/block_repeats.h"
#include "attacks/codebook_attack.h"
#include "attacks/factoring.h"
#include "longnum/int_text.h"

#include <QPlainTextEdit>

#include <array>

namespace {

using Kind = ControlKind;
using Font = ControlFont;
namespace texts = weak_rsa_texts;

constexpr int clientWidth = 600;
constexpr int clientHeight = 402;

constexpr std::array topControls = introductionAndPublicKey("labelWarning", texts::Warning);

constexpr std::array controls{
    ControlSpec{"btnFactor", Kind::Button, 8, 80, 190, 28, texts::Factor},
    ControlSpec{"btnCodebook", Kind::Button, 206, 80, 190, 28, texts::Codebook},
    ControlSpec{"btnRepeats", Kind::Button, 404, 80, 188, 28, texts::Repeats},
    ControlSpec{"btnStop", Kind::Button, 496, 112, 96, 24, practice_window_texts::Stop},
    ControlSpec{"memoResult", Kind::Memo, 8, 142, 584, 220, "", nullptr, Font::Mono12},
    ControlSpec{"btnClose", Kind::Button, 500, 368, 92, 26, practice_window_texts::Close},
    ControlSpec{"ProgressBar1", Kind::ProgressBar, 8, 114, 480, 20, ""},
};

constexpr std::array runButtons{"btnFactor", "btnCodebook", "btnRepeats"};

// What X of the main window is to the secret exponent found from R and S.
const char* comparisonWithEdX(attacks::SecretMatch match)
{
    switch (match) {
    case attacks::SecretMatch::Same:
        return texts::SameAsEdX;
    case attacks::SecretMatch::Equivalent:
        return texts::EquivalentToEdX;
    case attacks::SecretMatch::Different:
        break;
    }
    return texts::DiffersFromEdX;
}

} // namespace

WeakRsaWindow::WeakRsaWindow(UiServices& services, KeyEditsSource keyEdits, QWidget* parent)
    : PracticeWorkWindow(services, std::move(keyEdits), {"WeakRsa", texts::Caption, {clientWidth, clientHeight}},
                         {topControls, controls}, {runButtons, "memoResult"}, parent)
{
    memoResult = control<QPlainTextEdit>(*this, "memoResult");
    m_openDialog.title = qtText(texts::OpenCipherTitle);
    m_saveDialog.kind = FileDialogState::Kind::Save;
    m_saveDialog.title = qtText(texts::SaveAttackedTitle);
    connectClicks(*this, services,
                  {
                      {"btnFactor", [this] { btnFactorClick(); }},
                      {"btnCodebook", [this] { btnCodebookClick(); }},
                      {"btnRepeats", [this] { btnRepeatsClick(); }},
                  });
}

void WeakRsaWindow::showLines(const QStringList& lines) { memoResult->setPlainText(lines.join(u'\n')); }

std::optional<cipher::BlockKey> WeakRsaWindow::readPublicKey()
{
    std::optional<cipher::BlockKey> key = keys().publicKey();
    if (!key)
        memoResult->clear();
    return key;
}

std::optional<QString> WeakRsaWindow::openCipherFile() { return services().openFileName(this, m_openDialog); }

// A report comes back only from a work that was not stopped, and a work gives none only when stopped.
template <class Report>
void WeakRsaWindow::runReport(std::function<std::optional<Report>(const attacks::KeepGoing&)> job)
{
    memoResult->clear();
    work().start<std::optional<Report>>(std::move(job), [this](std::optional<Report>& report) {
        if (report)
            showLines(qtLines(attacks::reportLines(*report)));
    });
}

void WeakRsaWindow::btnFactorClick()
{
    const auto key = readPublicKey();
    if (!key)
        return;
    const attacks::FactorReport report = attacks::factorReport(key->modulus, key->exponent);
    QStringList lines = qtLines(attacks::reportLines(report));
    const longnum::Int64Parse given = longnum::parseInt64Text(mainWindowKeys().x);
    if (report.secret && given.errorPos == 0 && given.value > 0)
        lines << qtText(comparisonWithEdX(attacks::compareSecret(report.factors, key->exponent, *report.secret,
                                                                 static_cast<std::uint64_t>(given.value))));
    showLines(lines);
}

void WeakRsaWindow::btnCodebookClick()
{
    const auto key = readPublicKey();
    if (!key)
        return;
    const std::optional<QString> input = openCipherFile();
    if (!input)
        return;
    const std::optional<QString> output = services().saveFileName(this, m_saveDialog);
    if (!output)
        return;
    runReport<attacks::CodebookAttackReport>(
        [key = *key, in = filePath(*input), out = filePath(*output)](const attacks::KeepGoing& keepGoing) {
            return attacks::runCodebookAttack(key, in, out, keepGoing);
        });
}

void WeakRsaWindow::btnRepeatsClick()
{
    const auto key = readPublicKey();
    if (!key)
        return;
    const std::optional<QString> input = openCipherFile();
    if (!input)
        return;
    runReport<attacks::RepeatsReport>([key = *key, file = filePath(*input)](const attacks::KeepGoing& keepGoing) {
        return attacks::repeatsReport(key, file, keepGoing);
    });
}
