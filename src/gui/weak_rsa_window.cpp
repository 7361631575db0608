#include "gui/weak_rsa_window.h"

#include "gui/handler_guard.h"
#include "gui/qt_text.h"
#include "gui/weak_rsa_texts.h"
#include "gui/widget_table.h"
#include "gui/window_frame.h"

#include "attacks/attack_texts.h"
#include "attacks/block_inspector.h"
#include "attacks/block_repeats.h"
#include "attacks/codebook_attack.h"
#include "attacks/factoring.h"
#include "cipher/block_bytes.h"
#include "cipher/block_files.h"
#include "cipher/block_power.h"
#include "longnum/int_text.h"

#include <QElapsedTimer>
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

QString seconds(double value) { return QString::number(value, 'f', 2); }

// The plaintext of a cipher block with the secret exponent recovered from the public key, as "41 42 43 «ABC»".
QString plaintextOf(std::uint32_t cipherBlock, const cipher::BlockPower& decrypt)
{
    std::array<std::uint8_t, 3> bytes{};
    cipher::writeBlockValue(bytes.data(), bytes.size(), decrypt(cipherBlock));
    return qtText(texts::RepeatPlain).arg(qtText(attacks::hexBytes(bytes)), qtText(attacks::printableText(bytes)));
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
    m_work.emplace(m_services, *control<QProgressBar>(*this, "ProgressBar1"));
    m_openDialog.title = qtText(texts::OpenCipherTitle);
    m_saveDialog.kind = FileDialogState::Kind::Save;
    m_saveDialog.title = qtText(texts::SaveAttackedTitle);

    connectClicks(*this, m_services,
                  {
                      {"btnFactor", [this] { btnFactorClick(); }},
                      {"btnCodebook", [this] { btnCodebookClick(); }},
                      {"btnRepeats", [this] { btnRepeatsClick(); }},
                      {"btnStop", [this] { btnStopClick(); }},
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
    return cipher::readEncryptKey(coreText(edR->text()), coreText(edS->text()));
}

void WeakRsaWindow::show(const QStringList& lines) { memoResult->setPlainText(lines.join(QLatin1Char('\n'))); }

std::optional<QString> WeakRsaWindow::openCipherFile() { return m_services.openFileName(this, m_openDialog); }

void WeakRsaWindow::btnStopClick() { m_work->stop(); }

void WeakRsaWindow::btnFactorClick()
{
    const auto key = publicKey();
    if (!key)
        return;
    QElapsedTimer timer;
    timer.start();
    const attacks::ModulusFactors factors = attacks::factorModulus(key->modulus);
    const std::optional<std::uint64_t> secret = attacks::recoverSecretExponent(factors, key->exponent);
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    QStringList lines;
    if (!factors.twoDistinctPrimes) {
        lines << qtText(texts::NotTwoPrimes).arg(key->modulus).arg(factors.p).arg(factors.phi);
    } else {
        lines << qtText(texts::Factored).arg(key->modulus).arg(factors.p).arg(factors.q);
        lines << qtText(texts::Phi).arg(factors.phi);
        lines << (secret ? qtText(texts::SecretFound).arg(*secret) : qtText(attacks::texts::NoSecret));
    }
    const longnum::Int64Parse given = longnum::parseInt64Text(m_keyEdits().x);
    if (secret && given.errorPos == 0 && given.value > 0) {
        switch (attacks::compareSecret(factors, key->exponent, *secret, static_cast<std::uint64_t>(given.value))) {
        case attacks::SecretMatch::Same:
            lines << qtText(texts::SameAsEdX);
            break;
        case attacks::SecretMatch::Equivalent:
            lines << qtText(texts::EquivalentToEdX);
            break;
        case attacks::SecretMatch::Different:
            lines << qtText(texts::DiffersFromEdX);
            break;
        }
    }
    lines << qtText(texts::Elapsed).arg(QString::number(elapsed, 'f', 6));
    show(lines);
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
    m_work->run([&](const attacks::KeepGoing& keepGoing) {
        const auto report = attacks::runCodebookAttack(*key, filePath(*input), filePath(*output), keepGoing);
        if (!report) {
            show({qtText(texts::Stopped)});
            return;
        }
        QStringList lines{
            qtText(texts::TableBuilt).arg(seconds(report->tableSeconds)).arg(report->tableMebibytes()),
            qtText(attacks::texts::FileDecrypted).arg(report->decryption.blockCount).arg(seconds(report->totalSeconds)),
        };
        if (report->decryption.unknownBlocks > 0)
            lines << qtText(texts::UnknownBlocks).arg(report->decryption.unknownBlocks);
        if (!report->matchesSecretKey)
            lines << qtText(attacks::texts::CannotCompare);
        else
            lines << qtText(*report->matchesSecretKey ? attacks::texts::MatchesSecret
                                                      : attacks::texts::DiffersFromSecret);
        show(lines);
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
    QElapsedTimer timer;
    timer.start();
    cipher::BlockBuffers buffers;
    cipher::loadCipherFile(buffers, filePath(*input));
    const attacks::BlockRepeats repeats = attacks::countRepeats(attacks::cipherBlocks(buffers));
    buffers.release();

    QStringList lines{qtText(texts::RepeatSummary)
                          .arg(repeats.blockCount)
                          .arg(repeats.distinctBlocks)
                          .arg(repeats.repeatedValues)
                          .arg(repeats.blocksInRepeats)};
    if (repeats.mostFrequent.empty())
        lines << qtText(texts::NoRepeats);
    const attacks::ModulusFactors factors = attacks::factorModulus(key->modulus);
    const std::optional<std::uint64_t> secret = attacks::recoverSecretExponent(factors, key->exponent);
    std::optional<cipher::BlockPower> decrypt;
    if (secret)
        decrypt.emplace(key->modulus, *secret);
    for (const attacks::RepeatedBlock& block : repeats.mostFrequent) {
        QString line = qtText(texts::RepeatLine).arg(block.count).arg(block.cipherBlock).arg(block.firstIndex);
        if (decrypt)
            line += plaintextOf(block.cipherBlock, *decrypt);
        lines << line;
    }
    lines << qtText(texts::RepeatHint);
    lines << qtText(texts::Elapsed).arg(seconds(static_cast<double>(timer.nsecsElapsed()) / 1e9));
    show(lines);
}
