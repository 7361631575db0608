#include "gui/signature_window.h"

#include "gui/background_work.h"
#include "gui/file_dialog_texts.h"
#include "gui/handler_guard.h"
#include "gui/qt_text.h"
#include "gui/signature_window_texts.h"
#include "gui/widget_table.h"

#include "cipher/block_key.h"
#include "files/atomic_file_writer.h"
#include "files/input_file.h"
#include "files/text_fill.h"
#include "signatures/forgery.h"
#include "signatures/signature.h"
#include "signatures/signature_file.h"
#include "signatures/signature_texts.h"
#include "wording/russian_numbers.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <array>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace {

using Kind = ControlKind;
using Font = ControlFont;
namespace texts = signature_window_texts;
namespace practice = practice_window_texts;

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
    ControlSpec{"btnStop", Kind::Button, 616, 246, 96, 26, practice::Stop},
    ControlSpec{"memoResult", Kind::Memo, 8, 282, 704, 280, "", nullptr, Font::Mono12},
    ControlSpec{"btnCopy", Kind::Button, 8, 570, 170, 26, texts::Copy},
    ControlSpec{"btnClose", Kind::Button, 620, 570, 92, 26, practice::Close},
    ControlSpec{"ProgressBar1", Kind::ProgressBar, 384, 250, 224, 18, ""},
    ControlSpec{"labelWarning", Kind::Label, 8, 8, 0, 0, texts::Warning},
    ControlSpec{"Label1", Kind::Label, 8, 62, 0, 0, practice::LabelR},
    ControlSpec{"Label2", Kind::Label, 176, 62, 0, 0, practice::LabelS},
    ControlSpec{"Label3", Kind::Label, 344, 62, 0, 0, practice::LabelX},
    ControlSpec{"Label4", Kind::Label, 554, 98, 0, 0, texts::LabelForgedS},
    ControlSpec{"labelText", Kind::Label, 8, 128, 0, 0, texts::LabelText},
};

constexpr std::array runButtons{"btnSign", "btnVerify", "btnCollide"};

std::string fileName(const QString& path) { return coreText(QFileInfo(path).fileName()); }

QString signatureBeside(const QString& path) { return qtText(signatures::usualSignaturePath(coreText(path)).string()); }

bool isBlank(const QLineEdit* edit) { return edit->text().trimmed().isEmpty(); }

// One name, or two names of one existing file (a link to it).
bool sameFile(const QString& first, const QString& second)
{
    std::error_code error;
    return QDir::cleanPath(QFileInfo(first).absoluteFilePath()) == QDir::cleanPath(QFileInfo(second).absoluteFilePath())
           || std::filesystem::equivalent(filePath(first), filePath(second), error);
}

} // namespace

SignatureWindow::SignatureWindow(UiServices& services, KeyEditsSource keyEdits, QWidget* parent)
    : PracticeWorkWindow(services, std::move(keyEdits), {"Signature", texts::Caption, {clientWidth, clientHeight}},
                         {controls}, {runButtons, "memoResult"}, parent),
      m_saveSignatureDialog(
          FileDialogState::saveAs(texts::SaveSignatureTitle, file_dialog_texts::SignatureFilter, "sig")),
      m_saveVariantDialog(FileDialogState::saveAs(texts::SaveFirstTitle, file_dialog_texts::TextFilter, "txt"))
{
    edForgedS = control<QLineEdit>(*this, "edForgedS");
    memoText = control<QPlainTextEdit>(*this, "memoText");
    memoResult = control<QPlainTextEdit>(*this, "memoResult");

    connectClicks(*this, services,
                  {
                      {"btnSign", [this] { btnSignClick(); }},
                      {"btnVerify", [this] { btnVerifyClick(); }},
                      {"btnForge", [this] { btnForgeClick(); }},
                      {"btnCollide", [this] { btnCollideClick(); }},
                      {"btnSaveVariants", [this] { btnSaveVariantsClick(); }},
                      {"btnCopy", [this] { btnCopyClick(); }},
                  });
}

void SignatureWindow::showReport(const std::vector<std::string>& lines, const char* explanation)
{
    memoResult->setPlainText((qtLines(lines) << QString() << qtText(explanation)).join(u'\n'));
}

std::optional<QString> SignatureWindow::chooseFile(FileDialogState& dialog, const char* title)
{
    dialog.title = qtText(title);
    if (dialog.kind == FileDialogState::Kind::Save)
        return chooseSaveTarget(services(), this, dialog);
    return services().openFileName(this, dialog);
}

void SignatureWindow::hashFile(const QString& path, std::function<void(const signatures::FileFacts&)> then)
{
    const std::filesystem::path file = filePath(path);
    work().start<std::optional<signatures::FileDigest>>(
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
    const std::optional<cipher::BlockKey> publicKey = keys().publicKey();
    if (!publicKey)
        return;
    const std::optional<cipher::BlockKey> secretKey = keys().secretKey();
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
    m_saveSignatureDialog.lastFileName = signatureBeside(path);
    const std::optional<QString> target = chooseFile(m_saveSignatureDialog, texts::SaveSignatureTitle);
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
    const bool keyFromSignature = isBlank(keys().r) && isBlank(keys().s);
    std::optional<cipher::BlockKey> key;
    if (!keyFromSignature) {
        key = keys().publicKey();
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
    const std::optional<cipher::BlockKey> key = keys().publicKey();
    if (!key)
        return;
    const std::optional<std::uint64_t> s = readNumberBelowModulus(services(), *edForgedS, "s", key->modulus);
    if (!s)
        return;
    const signatures::BlockForgery forgery = signatures::forgeBlockSignature(*key, *s);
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
    const std::optional<cipher::BlockKey> publicKey = keys().publicKey();
    if (!publicKey)
        return;
    std::optional<cipher::BlockKey> secretKey;
    if (!isBlank(keys().x)) {
        secretKey = keys().secretKey();
        if (!secretKey)
            return;
    }
    const auto variants = std::make_shared<const signatures::TextVariants>(coreText(memoText->toPlainText()));
    const std::uint64_t modulus = publicKey->modulus;
    work().start<FoundCollision>(
        [variants, modulus](const attacks::KeepGoing& keepGoing) {
            const wording::Stopwatch watch;
            std::optional<signatures::Collision> collision = signatures::findCollision(*variants, modulus, keepGoing);
            return FoundCollision{std::move(collision), watch.elapsed()};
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
        services().message(this, qtText(texts::NoCollisionYet));
        return;
    }
    const std::optional<std::pair<QString, QString>> names = chooseVariantFiles();
    if (!names)
        return;
    files::writeTextFile(filePath(names->first), m_collision->first);
    files::writeTextFile(filePath(names->second), m_collision->second);
    memoResult->appendPlainText(
        qtText(files::fillIn(signatures::texts::VariantsWritten, fileName(names->first), fileName(names->second))));
}

// The second variant written over the first would leave one of them, and a report of two.
std::optional<std::pair<QString, QString>> SignatureWindow::chooseVariantFiles()
{
    m_saveVariantDialog.lastFileName.clear();
    const std::optional<QString> first = chooseFile(m_saveVariantDialog, texts::SaveFirstTitle);
    if (!first)
        return std::nullopt;
    const std::optional<QString> second = chooseFile(m_saveVariantDialog, texts::SaveSecondTitle);
    if (!second)
        return std::nullopt;
    if (sameFile(*first, *second)) {
        services().message(this, qtText(texts::SameFileForVariants).arg(*second));
        return std::nullopt;
    }
    return std::pair{*first, *second};
}

void SignatureWindow::btnCopyClick() { QGuiApplication::clipboard()->setText(memoResult->toPlainText()); }
