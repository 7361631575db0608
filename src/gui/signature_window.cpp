#include "gui/signature_window.h"

#include "gui/background_work.h"
#include "gui/handler_guard.h"
#include "gui/practice_window_setup.h"
#include "gui/qt_text.h"
#include "gui/signature_window_texts.h"
#include "gui/widget_table.h"
#include "gui/window_frame.h"

#include "cipher/block_key.h"
#include "files/atomic_file_writer.h"
#include "files/input_file.h"
#include "files/text_fill.h"
#include "longnum/int_text.h"
#include "signatures/forgery.h"
#include "signatures/signature.h"
#include "signatures/signature_file.h"
#include "signatures/signature_texts.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <array>
#include <chrono>

namespace {

using Kind = ControlKind;
using Font = ControlFont;
namespace texts = signature_window_texts;

constexpr int clientWidth = 720;
constexpr int clientHeight = 604;

constexpr std::array controls{
    ControlSpec{"edR", Kind::Edit, 36, 58, 130, 24, "", nullptr, Font::Mono13},
    ControlSpec{"edS", Kind::Edit, 204, 58, 130, 24, "", nullptr, Font::Mono13},
    ControlSpec{"edX", Kind::PasswordEdit, 372, 58, 130, 24, "", nullptr, Font::Mono13},
    ControlSpec{"btnSign", Kind::Button, 8, 92, 170, 26, texts::Sign},
    ControlSpec{"btnVerify", Kind::Button, 186, 92, 170, 26, texts::Verify},
    ControlSpec{"btnForge", Kind::Button, 364, 92, 180, 26, texts::Forge},
    ControlSpec{"edForgedS", Kind::Edit, 582, 93, 130, 24, texts::SampleForgedS, nullptr, Font::Mono13},
    ControlSpec{"memoText", Kind::Memo, 8, 146, 704, 92, texts::SampleText, nullptr, Font::Mono12},
    ControlSpec{"btnCollide", Kind::Button, 8, 246, 190, 26, texts::Collide},
    ControlSpec{"btnSaveVariants", Kind::Button, 206, 246, 170, 26, texts::SaveVariants},
    ControlSpec{"btnStop", Kind::Button, 616, 246, 96, 26, texts::Stop},
    ControlSpec{"memoResult", Kind::Memo, 8, 282, 704, 280, "", nullptr, Font::Mono12},
    ControlSpec{"btnCopy", Kind::Button, 8, 570, 170, 26, texts::Copy},
    ControlSpec{"btnClose", Kind::Button, 620, 570, 92, 26, texts::Close},
    ControlSpec{"ProgressBar1", Kind::ProgressBar, 384, 250, 224, 18, ""},
    ControlSpec{"labelWarning", Kind::Label, 8, 8, 0, 0, texts::Warning},
    ControlSpec{"Label1", Kind::Label, 8, 62, 0, 0, texts::LabelR},
    ControlSpec{"Label2", Kind::Label, 176, 62, 0, 0, texts::LabelS},
    ControlSpec{"Label3", Kind::Label, 344, 62, 0, 0, texts::LabelX},
    ControlSpec{"Label4", Kind::Label, 554, 98, 0, 0, texts::LabelForgedS},
    ControlSpec{"labelText", Kind::Label, 8, 128, 0, 0, texts::LabelText},
};

std::string fileName(const QString& path) { return coreText(QFileInfo(path).fileName()); }

QString signatureBeside(const QString& path) { return qtText(signatures::usualSignaturePath(coreText(path)).string()); }

bool isBlank(const QLineEdit* edit) { return edit->text().trimmed().isEmpty(); }

} // namespace

SignatureWindow::SignatureWindow(UiServices& services, KeyEditsSource keyEdits, QWidget* parent)
    : QDialog(parent, windowFrameFlags(TitleBarButtons::Close)), m_services(services), m_keyEdits(std::move(keyEdits))
{
    setUpPracticeWindow(*this, "Signature", texts::Caption, controls, {clientWidth, clientHeight});
    m_keys = KeyEditFields::of(*this);
    edForgedS = control<QLineEdit>(*this, "edForgedS");
    memoText = control<QPlainTextEdit>(*this, "memoText");
    memoResult = control<QPlainTextEdit>(*this, "memoResult");
    memoResult->setReadOnly(true);
    m_saveDialog.kind = FileDialogState::Kind::Save;
    m_work = std::make_unique<BackgroundWork>(m_services, *this, control<QProgressBar>(*this, "ProgressBar1"));

    connectClicks(*this, m_services,
                  {
                      {"btnSign", [this] { btnSignClick(); }},
                      {"btnVerify", [this] { btnVerifyClick(); }},
                      {"btnForge", [this] { btnForgeClick(); }},
                      {"btnCollide", [this] { btnCollideClick(); }},
                      {"btnSaveVariants", [this] { btnSaveVariantsClick(); }},
                      {"btnStop", [this] { btnStopClick(); }},
                      {"btnCopy", [this] { btnCopyClick(); }},
                  });
    connect(control<QPushButton>(*this, "btnClose"), &QPushButton::clicked, this, &QDialog::close);
    takeKeyEdits();
}

SignatureWindow::~SignatureWindow() = default;

void SignatureWindow::takeKeyEdits() { m_keys.show(m_keyEdits()); }

bool SignatureWindow::isWorking() const { return m_work->isRunning(); }

void SignatureWindow::showReport(const std::vector<std::string>& lines, const char* explanation)
{
    QStringList shown;
    for (const std::string& line : lines)
        shown << qtText(line);
    shown << QString() << qtText(explanation);
    memoResult->setPlainText(shown.join(QLatin1Char('\n')));
}

std::optional<QString> SignatureWindow::chooseFile(FileDialogState& dialog, const char* title)
{
    dialog.title = qtText(title);
    if (dialog.kind == FileDialogState::Kind::Save)
        return m_services.saveFileName(this, dialog);
    return m_services.openFileName(this, dialog);
}

void SignatureWindow::hashFile(const QString& path, std::function<void(const signatures::FileFacts&)> then)
{
    const std::filesystem::path file = filePath(path);
    m_work->start<std::optional<signatures::FileDigest>>(
        [file](const attacks::KeepGoing& keepGoing) {
            files::InputFile input(file);
            return signatures::digestFile(input, keepGoing);
        },
        [name = fileName(path), then = std::move(then)](std::optional<signatures::FileDigest>& digest) {
            if (digest)
                then({name, *digest});
        });
}

void SignatureWindow::btnSignClick()
{
    const std::optional<cipher::BlockKey> publicKey = m_keys.publicKey();
    if (!publicKey)
        return;
    const std::optional<cipher::BlockKey> secretKey = m_keys.secretKey();
    if (!secretKey)
        return;
    const std::optional<QString> path = chooseFile(m_fileDialog, texts::OpenSignedTitle);
    if (!path)
        return;
    hashFile(*path, [this, path = *path, secretKey = *secretKey, exponent = publicKey->exponent](
                        const signatures::FileFacts& file) { signHashed(path, file, secretKey, exponent); });
}

// The report first; then, for a signature that verifies, where to keep it.
void SignatureWindow::signHashed(const QString& path, const signatures::FileFacts& file,
                                 const cipher::BlockKey& secretKey, std::uint64_t publicExponent)
{
    const signatures::Signing signing = signatures::signDigest(file.digest.digest, secretKey, publicExponent);
    std::vector<std::string> lines = signatures::signReport(file, secretKey, signing);
    if (!signing.verifies())
        lines.emplace_back(signatures::texts::SignatureNotWritten);
    showReport(lines, texts::SignExplained);
    if (!signing.verifies())
        return;
    m_saveDialog.lastFileName = signatureBeside(path);
    const std::optional<QString> target = chooseFile(m_saveDialog, texts::SaveSignatureTitle);
    if (!target)
        return;
    files::refuseOutputOverInput(filePath(path), filePath(*target));
    signatures::writeSignatureFile(filePath(*target), {secretKey.modulus, publicExponent, signing.s});
    lines.push_back(files::fillIn(signatures::texts::SignatureWritten, fileName(*target)));
    showReport(lines, texts::SignExplained);
}

void SignatureWindow::btnVerifyClick()
{
    // Both key edits left empty: the signature file's own key, which proves nothing.
    const bool keyFromSignature = isBlank(m_keys.r) && isBlank(m_keys.s);
    std::optional<cipher::BlockKey> key;
    if (!keyFromSignature) {
        key = m_keys.publicKey();
        if (!key)
            return;
    }
    const std::optional<QString> path = chooseFile(m_fileDialog, texts::OpenVerifiedTitle);
    if (!path)
        return;
    m_signatureDialog.lastFileName = signatureBeside(*path);
    const std::optional<QString> signaturePath = chooseFile(m_signatureDialog, texts::OpenSignatureTitle);
    if (!signaturePath)
        return;
    files::InputFile signatureFile(filePath(*signaturePath));
    const signatures::Signature signature = signatures::readSignatureFile(signatureFile);
    hashFile(*path, [this, key, keyFromSignature, signature,
                     signatureName = fileName(*signaturePath)](const signatures::FileFacts& file) {
        const signatures::Verification verification = signatures::verifyDigest(file.digest.digest, signature, key);
        showReport(signatures::verifyReport(file, signatureName, signature, keyFromSignature, verification),
                   texts::VerifyExplained);
    });
}

void SignatureWindow::btnForgeClick()
{
    const std::optional<cipher::BlockKey> key = m_keys.publicKey();
    if (!key)
        return;
    const longnum::Int64Parse s = longnum::parseInt64Text(coreText(edForgedS->text()));
    if (s.errorPos != 0 || s.value < 0 || static_cast<std::uint64_t>(s.value) >= key->modulus) {
        m_services.message(this, qtText(texts::WrongForgedS).arg(key->modulus - 1));
        return;
    }
    const signatures::BlockForgery forgery = signatures::forgeBlockSignature(*key, static_cast<std::uint64_t>(s.value));
    showReport(signatures::forgeryReport(*key, forgery), texts::ForgeryExplained);
}

namespace {

struct FoundCollision {
    std::optional<signatures::Collision> collision;
    std::chrono::duration<double> elapsed{};
};

} // namespace

void SignatureWindow::btnCollideClick()
{
    const std::optional<cipher::BlockKey> publicKey = m_keys.publicKey();
    if (!publicKey)
        return;
    std::optional<cipher::BlockKey> secretKey;
    if (!isBlank(m_keys.x)) {
        secretKey = m_keys.secretKey();
        if (!secretKey)
            return;
    }
    const auto variants = std::make_shared<const signatures::TextVariants>(coreText(memoText->toPlainText()));
    const std::uint64_t modulus = publicKey->modulus;
    m_work->start<FoundCollision>(
        [variants, modulus](const attacks::KeepGoing& keepGoing) {
            const auto started = std::chrono::steady_clock::now();
            std::optional<signatures::Collision> collision = signatures::findCollision(*variants, modulus, keepGoing);
            return FoundCollision{std::move(collision), std::chrono::steady_clock::now() - started};
        },
        [this, variants, publicKey = *publicKey, secretKey](FoundCollision& found) {
            if (!found.collision)
                return;
            std::vector<std::string> lines =
                signatures::collisionReport(*variants, *found.collision, publicKey.modulus, found.elapsed);
            if (secretKey) {
                for (std::string& line :
                     signatures::collisionSignatureLines(*found.collision, *secretKey, publicKey.exponent))
                    lines.push_back(std::move(line));
            } else {
                lines.emplace_back(texts::NoSecretForVariants);
            }
            m_collision = std::move(found.collision);
            showReport(lines, texts::CollisionExplained);
        });
}

void SignatureWindow::btnSaveVariantsClick()
{
    if (!m_collision) {
        m_services.message(this, qtText(texts::NoCollisionYet));
        return;
    }
    m_saveDialog.lastFileName.clear();
    const std::optional<QString> first = chooseFile(m_saveDialog, texts::SaveFirstTitle);
    if (!first)
        return;
    const std::optional<QString> second = chooseFile(m_saveDialog, texts::SaveSecondTitle);
    if (!second)
        return;
    files::writeTextFile(filePath(*first), m_collision->first);
    files::writeTextFile(filePath(*second), m_collision->second);
    memoResult->appendPlainText(
        qtText(files::fillIn(signatures::texts::VariantsWritten, fileName(*first), fileName(*second))));
}

void SignatureWindow::btnStopClick()
{
    if (!m_work->isRunning())
        return;
    m_work->stop();
    memoResult->setPlainText(qtText(texts::Stopped));
}

void SignatureWindow::btnCopyClick() { QGuiApplication::clipboard()->setText(memoResult->toPlainText()); }
