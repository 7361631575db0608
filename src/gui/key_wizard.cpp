#include "gui/key_wizard.h"

#include "gui/handler_guard.h"
#include "gui/key_wizard_texts.h"
#include "gui/practice_window_setup.h"
#include "gui/qt_text.h"
#include "gui/step_windows_texts.h"
#include "gui/unit1_texts.h"
#include "gui/widget_table.h"

#include "cipher/cipher_texts.h"
#include "files/text_fill.h"
#include "keys/key_draw.h"
#include "keys/key_texts.h"
#include "keys/seeded_bits.h"
#include "longnum/int_text.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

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

constexpr int clientWidth = 736;
constexpr int clientHeight = 390;

constexpr std::array controls{
    ControlSpec{"edP", Kind::Edit, 36, 8, 160, 24, "", nullptr, Font::Mono13},
    ControlSpec{"edQ", Kind::Edit, 36, 36, 160, 24, "", nullptr, Font::Mono13},
    ControlSpec{"edS", Kind::Edit, 36, 64, 160, 24, texts::InitialS, nullptr, Font::Mono13},
    ControlSpec{"btnDraw", Kind::Button, 208, 8, 200, 24, texts::Draw},
    ControlSpec{"btnTake", Kind::Button, 208, 36, 200, 24, texts::Take},
    ControlSpec{"btnCheck", Kind::Button, 208, 64, 200, 24, texts::Check},
    ControlSpec{"edSeed", Kind::Edit, 560, 8, 168, 24, "", nullptr, Font::Mono13},
    ControlSpec{"memoFindings", Kind::Memo, 8, 96, 720, 250, "", nullptr, Font::Mono12},
    ControlSpec{"btnTransfer", Kind::Button, 8, 354, 200, 28, texts::Transfer},
    ControlSpec{"btnWriteKeys", Kind::Button, 216, 354, 200, 28, texts::WriteFile},
    ControlSpec{"btnEuclidSteps", Kind::Button, 424, 354, 200, 28, step_windows_texts::ShowSteps},
    ControlSpec{"btnClose", Kind::Button, 636, 354, 92, 28, practice_window_texts::Close},
    ControlSpec{"Label1", Kind::Label, 8, 12, 0, 0, texts::LabelP},
    ControlSpec{"Label2", Kind::Label, 8, 40, 0, 0, texts::LabelQ},
    ControlSpec{"Label3", Kind::Label, 8, 68, 0, 0, practice_window_texts::LabelS},
    ControlSpec{"Label4", Kind::Label, 424, 12, 0, 0, texts::LabelSeed},
    ControlSpec{"Label5", Kind::Label, 424, 40, 0, 0, texts::LabelBits},
};

// The table kinds have no spin box or check box: these two are placed here.
constexpr QRect bitsPlace(560, 36, 64, 24);
constexpr QRect smallSecretPlace(424, 64, 304, 24);

constexpr KeyNumberField fieldP{"P", texts::FactorLimit, texts::WrongNumberInP};
constexpr KeyNumberField fieldQ{"Q", texts::FactorLimit, texts::WrongNumberInQ};
constexpr KeyNumberField fieldS{"S", texts::ExponentLimit, cipher::texts::WrongNumberInS};
constexpr KeyNumberField fieldSeed{texts::SeedName, texts::SeedLimit, texts::WrongNumberInSeed};

QString refusal(const KeyNumberField& field, const QString& text, const longnum::Int64Parse& parsed)
{
    if (text.trimmed().isEmpty())
        return qtText(texts::EmptyField).arg(qtText(field.name), qtText(field.limit));
    if (parsed.outOfRange)
        return qtText(texts::TooLongField).arg(qtText(field.name), qtText(field.limit));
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
    : QDialog(parent, practiceWindowFrame(WindowSizing::Fixed)), m_services(services), m_host(std::move(host)),
      m_random(std::move(random))
{
    setUpPracticeWindow(*this, {"KeyWizard", texts::Caption, {clientWidth, clientHeight}}, {controls});
    edP = control<QLineEdit>(*this, "edP");
    edQ = control<QLineEdit>(*this, "edQ");
    edS = control<QLineEdit>(*this, "edS");
    edSeed = control<QLineEdit>(*this, "edSeed");
    edSeed->setToolTip(qtText(texts::SeedTip));
    memoFindings = control<QPlainTextEdit>(*this, "memoFindings");
    memoFindings->setReadOnly(true);
    spinBits = new QSpinBox(this);
    spinBits->setObjectName(QStringLiteral("spinBits"));
    spinBits->setGeometry(bitsPlace);
    spinBits->setRange(keys::SmallestModulusBits, keys::LargestModulusBits);
    spinBits->setValue(keys::LargestModulusBits);
    chkSmallSecret = new QCheckBox(qtText(texts::SmallSecret), this);
    chkSmallSecret->setObjectName(QStringLiteral("chkSmallSecret"));
    chkSmallSecret->setGeometry(smallSecretPlace);
    chkSmallSecret->setToolTip(qtText(texts::SmallSecretTip));
    applyTabOrder(*this, {"edP", "edQ", "edS", "btnDraw", "btnTake", "btnCheck", "edSeed", "spinBits", "chkSmallSecret",
                          "memoFindings", "btnTransfer", "btnWriteKeys", "btnEuclidSteps", "btnClose"});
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
                      {"btnEuclidSteps", [this] { btnEuclidStepsClick(); }},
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

std::optional<keys::RandomBits> KeyWizard::drawSource()
{
    // A call of m_random's own, so that its state goes on from draw to draw.
    if (edSeed->text().trimmed().isEmpty())
        return [this] { return m_random(); };
    const auto seed = number(*edSeed, fieldSeed);
    if (!seed)
        return std::nullopt;
    if (*seed < 0) {
        refuse(qtText(texts::NegativeField).arg(qtText(fieldSeed.name), qtText(fieldSeed.limit)));
        return std::nullopt;
    }
    return keys::seededRandomBits(static_cast<std::uint64_t>(*seed));
}

// A key with a small X brings its own S.
void KeyWizard::btnDrawClick()
{
    keys::KeyDraw draw{.modulusBits = spinBits->value(), .smallSecret = chkSmallSecret->isChecked()};
    if (!draw.smallSecret) {
        const auto s = number(*edS, fieldS);
        if (!s)
            return;
        draw.s = *s;
    }
    const auto random = drawSource();
    if (!random)
        return;
    const auto candidate = keys::drawKey(draw, *random);
    if (!candidate) {
        refuse(qtText(files::fillIn(keys::texts::NoPairForExponent, std::to_string(draw.s))));
        return;
    }
    edP->setText(QString::number(candidate->p));
    edQ->setText(QString::number(candidate->q));
    edS->setText(QString::number(candidate->s));
    listFindings(*candidate);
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

void KeyWizard::btnEuclidStepsClick()
{
    if (const auto key = acceptedKey())
        m_host.showEuclidSteps({QString::number(key->s), QString::number(key->phi)});
}
