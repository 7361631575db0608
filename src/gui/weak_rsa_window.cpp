#include "gui/weak_rsa_window.h"

#include "gui/handler_guard.h"
#include "gui/qt_text.h"
#include "gui/weak_rsa_texts.h"
#include "gui/widget_table.h"
#include "gui/window_frame.h"

#include "attacks/block_repeats.h"
#include "attacks/codebook_attack.h"
#include "attacks/factoring.h"
#include "longnum/int_text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <array>

namespace {

using Kind = ControlKind;
using Font = ControlFont;
namespace texts = weak_rsa_texts;

constexpr int clientWidth = 600;
constexpr int clientHeight = 402;

constexpr std::array controls{
    ControlSpec{"edR", Kind::Edit, 40, 46, 150, 24, "", nullptr, Font::Mono13},
    ControlSpec{"edS", Kind::Edit, 232, 46, 150, 24, "", nullptr, Font::Mono13},
    ControlSpec{"btnFactor", Kind::Button, 8, 80, 190, 28, texts::Factor},
    ControlSpec{"btnCodebook", Kind::Button, 206, 80, 190, 28, texts::Codebook},
    ControlSpec{"btnRepeats", Kind::Button, 404, 80, 188, 28, texts::Repeats},
    ControlSpec{"btnStop", Kind::Button, 496, 112, 96, 24, texts::Stop},
    ControlSpec{"memoResult", Kind::Memo, 8, 142, 584, 220, "", nullptr, Font::Mono12},
    ControlSpec{"btnClose", Kind::Button, 500, 368, 92, 26, texts::Close},
    ControlSpec{"ProgressBar1", Kind::ProgressBar, 8, 114, 480, 20, ""},
    ControlSpec{"labelWarning", Kind::Label, 8, 8, 0, 0, texts::Warning},
    ControlSpec{"Label1", Kind::Label, 8, 50, 0, 0, texts::LabelR},
    ControlSpec{"Label2", Kind::Label, 200, 50, 0, 0, texts::LabelS},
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
    : QDialog(parent, windowFrameFlags(TitleBarButtons::Close)),
      m_services(services), m_keyEdits(std::move(keyEdits))
{
    setObjectName(QStringLiteral("WeakRsa"));
    setWindowTitle(qtText(texts::Caption));
    setFont(windowFont());
    buildControls(*this, controls);
    setFixedSize(clientWidth, clientHeight);
    edR = control<QLineEdit>(*this, "edR");
    edS = control<QLineEdit>(*this, "edS");
    memoResult = control<QPlainTextEdit>(*this, "memoResult");
    memoResult->setReadOnly(true);
    m_openDialog.title = qtText(texts::OpenCipherTitle);
    m_saveDialog.kind = FileDialogState::Kind::Save;
    m_saveDialog.title = qtText(texts::SaveAttackedTitle);

    m_work.emplace(m_services, *this, control<QProgressBar>(*this, "ProgressBar1"));
    connect(&*m_work, &BackgroundWork::started, this, [this]() { setRunning(true); });
    connect(&*m_work, &BackgroundWork::finished, this, [this]() { setRunning(false); });
    connect(&*m_work, &BackgroundWork::stopped, this, [this]() { showLines({qtText(texts::Stopped)}); });
    connectClicks(*this, m_services,
                  {
                      {"btnFactor", [this] { btnFactorClick(); }},
                      {"btnCodebook", [this] { btnCodebookClick(); }},
                      {"btnRepeats", [this] { btnRepeatsClick(); }},
                      {"btnStop", [this] { m_work->stop(); }},
                  });
    connect(control<QPushButton>(*this, "btnClose"), &QPushButton::clicked, this, &QDialog::close);
    takeKeyEdits();
}

void WeakRsaWindow::takeKeyEdits()
{
    const cipher::KeyTexts keys = m_keyEdits();
    edR->setText(qtText(keys.r));
    edS->setText(qtText(keys.s));
}

std::optional<cipher::BlockKey> WeakRsaWindow::publicKey()
{
    return cipher::readEncryptKey(latin1Bytes(edR->text()), latin1Bytes(edS->text()));
}

void WeakRsaWindow::showLines(const QStringList& lines) { memoResult->setPlainText(lines.join(QLatin1Char('\n'))); }

std::optional<QString> WeakRsaWindow::openCipherFile() { return m_services.openFileName(this, m_openDialog); }

void WeakRsaWindow::setRunning(bool running)
{
    for (const char* button : runButtons)
        control<QPushButton>(*this, button)->setEnabled(!running);
}

template <class Report>
void WeakRsaWindow::runReport(std::function<std::optional<Report>(const attacks::KeepGoing&)> work)
{
    memoResult->clear();
    m_work->start<std::optional<Report>>(std::move(work), [this](std::optional<Report>& report) {
        showLines(report ? qtLines(attacks::reportLines(*report)) : QStringList{qtText(texts::Stopped)});
    });
}

void WeakRsaWindow::btnFactorClick()
{
    const auto key = publicKey();
    if (!key)
        return;
    const attacks::FactorReport report = attacks::factorReport(key->modulus, key->exponent);
    QStringList lines = qtLines(attacks::reportLines(report));
    const longnum::Int64Parse given = longnum::parseInt64Text(m_keyEdits().x);
    if (report.secret && given.errorPos == 0 && given.value > 0)
        lines << qtText(comparisonWithEdX(attacks::compareSecret(report.factors, key->exponent, *report.secret,
                                                                 static_cast<std::uint64_t>(given.value))));
    showLines(lines);
}

void WeakRsaWindow::btnCodebookClick()
{
    const auto key = publicKey();
    if (!key)
        return;
    const std::optional<QString> input = openCipherFile();
    if (!input)
        return;
    const std::optional<QString> output = m_services.saveFileName(this, m_saveDialog);
    if (!output)
        return;
    runReport<attacks::CodebookAttackReport>(
        [key = *key, in = filePath(*input), out = filePath(*output)](const attacks::KeepGoing& keepGoing) {
            return attacks::runCodebookAttack(key, in, out, keepGoing);
        });
}

void WeakRsaWindow::btnRepeatsClick()
{
    const auto key = publicKey();
    if (!key)
        return;
    const std::optional<QString> input = openCipherFile();
    if (!input)
        return;
    runReport<attacks::RepeatsReport>([key = *key, file = filePath(*input)](const attacks::KeepGoing& keepGoing) {
        return attacks::repeatsReport(key, file, keepGoing);
    });
}
