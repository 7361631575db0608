#include "gui/key_wizard.h"

#include "gui/handler_guard.h"
#include "gui/key_wizard_texts.h"
#include "gui/qt_text.h"
#include "gui/unit1_texts.h"
#include "gui/widget_table.h"
#include "gui/window_frame.h"

#include "cipher/cipher_texts.h"
#include "files/text_fill.h"
#include "keys/key_texts.h"
#include "longnum/int_text.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>

struct KeyNumberField {
    const char* name;
    const char* limit;             // what the field takes
    const char* wrongNumberSuffix; // for a text that is no number, as the main window words it
};

namespace {

using Kind = ControlKind;
using Font = ControlFont;
namespace texts = key_wizard_texts;

constexpr int clientWidth = 576;
constexpr int clientHeight = 330;

constexpr std::array controls{
    ControlSpec{"edP", Kind::Edit, 36, 8, 160, 24, "", nullptr, Font::Mono13},
    ControlSpec{"edQ", Kind::Edit, 36, 36, 160, 24, "", nullptr, Font::Mono13},
    ControlSpec{"edS", Kind::Edit, 36, 64, 160, 24, texts::InitialS, nullptr, Font::Mono13},
    ControlSpec{"btnDraw", Kind::Button, 208, 8, 200, 24, texts::Draw},
    ControlSpec{"btnTake", Kind::Button, 208, 36, 200, 24, texts::Take},
    ControlSpec{"btnCheck", Kind::Button, 208, 64, 200, 24, texts::Check},
    ControlSpec{"memoFindings", Kind::Memo, 8, 96, 560, 190, "", nullptr, Font::Mono12},
    ControlSpec{"btnTransfer", Kind::Button, 8, 294, 200, 28, texts::Transfer},
    ControlSpec{"btnWriteKeys", Kind::Button, 216, 294, 200, 28, texts::WriteFile},
    ControlSpec{"btnClose", Kind::Button, 476, 294, 92, 28, texts::Close},
    ControlSpec{"Label1", Kind::Label, 8, 12, 0, 0, texts::LabelP},
    ControlSpec{"Label2", Kind::Label, 8, 40, 0, 0, texts::LabelQ},
    ControlSpec{"Label3", Kind::Label, 8, 68, 0, 0, texts::LabelS},
};

constexpr KeyNumberField fieldP{"P", texts::FactorLimit, texts::WrongNumberInP};
constexpr KeyNumberField fieldQ{"Q", texts::FactorLimit, texts::WrongNumberInQ};
constexpr KeyNumberField fieldS{"S", texts::ExponentLimit, cipher::texts::WrongNumberInS};

QString refusal(const KeyNumberField& field, const QString& text, const longnum::Int64Parse& parsed)
{
    if (text.trimmed().isEmpty())
        return qtText(texts::EmptyField).arg(QLatin1String(field.name), qtText(field.limit));
    if (parsed.outOfRange)
        return qtText(texts::TooLongField).arg(QLatin1String(field.name), qtText(field.limit));
    return qtText(cipher::texts::WrongPositionPrefix) + QString::number(parsed.errorPos)
           + qtText(field.wrongNumberSuffix);
}

// The main window's edits that "Перенести" filled, by their labels there.
QString transferredText(const cipher::KeyTexts& key)
{
    return qtText(texts::Transferred)
        .arg(qtText(unit1_texts::LabelR), qtText(key.r), qtText(unit1_texts::LabelS), qtText(key.s),
             qtText(unit1_texts::LabelX), qtText(key.x));
}

} // namespace

KeyWizard::KeyWizard(UiServices& services, KeyWizardHost host, keys::RandomBits random, QWidget* parent)
    : QDialog(parent, windowFrameFlags(TitleBarButtons::Close)),
      m_services(services), m_host(std::move(host)), m_random(std::move(random))
{
    setObjectName(QStringLiteral("KeyWizard"));
    setWindowTitle(qtText(texts::Caption));
    setFont(windowFont());
    buildControls(*this, controls);
    setFixedSize(clientWidth, clientHeight);
    edP = control<QLineEdit>(*this, "edP");
    edQ = control<QLineEdit>(*this, "edQ");
    edS = control<QLineEdit>(*this, "edS");
    memoFindings = control<QPlainTextEdit>(*this, "memoFindings");
    memoFindings->setReadOnly(true);
    m_lastFactorEdit = edP;
    edP->installEventFilter(this);
    edQ->installEventFilter(this);
    m_saveDialog.kind = FileDialogState::Kind::Save;
    m_saveDialog.title = qtText(texts::SaveTitle);
    m_saveDialog.lastFileName = qtText(texts::DefaultFileName);

    connectClicks(*this, m_services,
                  {
                      {"btnDraw", [this] { btnDrawClick(); }},
                      {"btnTake", [this] { btnTakeClick(); }},
                      {"btnCheck", [this] { btnCheckClick(); }},
                      {"btnTransfer", [this] { btnTransferClick(); }},
                      {"btnWriteKeys", [this] { btnWriteKeysClick(); }},
                  });
    connect(control<QPushButton>(*this, "btnClose"), &QPushButton::clicked, this, &QDialog::close);
    // Enter in P, Q or S checks what was typed; without a default the dialog would take the first button, the draw.
    control<QPushButton>(*this, "btnCheck")->setDefault(true);
}

bool KeyWizard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == edP || watched == edQ))
        m_lastFactorEdit = static_cast<QLineEdit*>(watched);
    return QDialog::eventFilter(watched, event);
}

std::optional<std::int64_t> KeyWizard::number(const QLineEdit& edit, const KeyNumberField& field)
{
    const longnum::Int64Parse parsed = longnum::parseInt64Text(coreText(edit.text()));
    if (parsed.errorPos == 0)
        return parsed.value;
    refuse(refusal(field, edit.text(), parsed));
    return std::nullopt;
}

std::optional<keys::KeyCandidate> KeyWizard::candidateFromEdits()
{
    const auto p = number(*edP, fieldP);
    const auto q = p ? number(*edQ, fieldQ) : std::nullopt;
    const auto s = q ? number(*edS, fieldS) : std::nullopt;
    if (!s)
        return std::nullopt;
    return keys::KeyCandidate{*p, *q, *s};
}

keys::KeyReport KeyWizard::listFindings(const keys::KeyCandidate& candidate)
{
    keys::KeyReport report = keys::checkKey(candidate);
    QStringList lines;
    for (const std::string& line : keys::checkLines(report))
        lines.append(qtText(line));
    memoFindings->setPlainText(lines.join(QLatin1Char('\n')));
    return report;
}

void KeyWizard::refuse(const QString& message)
{
    memoFindings->clear();
    m_services.message(this, message);
}

std::optional<keys::CheckedKey> KeyWizard::acceptedKey()
{
    const auto candidate = candidateFromEdits();
    if (!candidate)
        return std::nullopt;
    const keys::KeyReport report = listFindings(*candidate);
    if (!report.key)
        m_services.message(this, qtText(texts::KeyRefused));
    return report.key;
}

void KeyWizard::btnDrawClick()
{
    const auto s = number(*edS, fieldS);
    if (!s)
        return;
    const auto pair = keys::drawPrimePair(*s, m_random);
    if (!pair) {
        refuse(qtText(files::fillIn(keys::texts::NoPairForExponent, std::to_string(*s))));
        return;
    }
    edP->setText(QString::number(pair->p));
    edQ->setText(QString::number(pair->q));
    listFindings({pair->p, pair->q, *s});
}

void KeyWizard::btnTakeClick() { m_lastFactorEdit->setText(m_host.checkedNumberText().trimmed()); }

void KeyWizard::btnCheckClick()
{
    if (const auto candidate = candidateFromEdits())
        listFindings(*candidate);
}

void KeyWizard::btnTransferClick()
{
    const auto key = acceptedKey();
    if (!key)
        return;
    const cipher::KeyTexts lines = key->texts();
    m_host.fillKeyEdits(lines);
    m_services.message(this, transferredText(lines));
}

void KeyWizard::btnWriteKeysClick()
{
    const auto key = acceptedKey();
    if (!key)
        return;
    // The save dialog asks before it replaces a file.
    const std::optional<QString> target = m_services.saveFileName(this, m_saveDialog);
    if (target)
        cipher::writeKeyFile(filePath(*target), key->texts());
}
