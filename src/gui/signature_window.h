#pragma once

// "Подпись…": sign a file and verify a signature with the main window's key, and the two forgeries that a hash cut to
// R allows — a signature without a hash, and two texts with one h. The work is the core's (signatures/).

#include "gui/practice_work_window.h"
#include "signatures/collision.h"
#include "signatures/signature_report.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QPlainTextEdit;

// A file is hashed, and a collision searched, off the window's thread.
class SignatureWindow : public PracticeWorkWindow {
    Q_OBJECT

public:
    SignatureWindow(UiServices& services, KeyEditsSource keyEdits, QWidget* parent = nullptr);

private:
    void btnSignClick();
    void btnVerifyClick();
    void btnForgeClick();
    void btnCollideClick();
    void btnSaveVariantsClick();
    void btnCopyClick();

    // The file the user picks in that dialog under that title; nothing when cancelled.
    std::optional<QString> chooseFile(FileDialogState& dialog, const char* title);
    // The two files for the variants, two different ones; nothing when cancelled or refused.
    std::optional<std::pair<QString, QString>> chooseVariantFiles();
    // Hashes the file off the window's thread and hands the result to `then` on it.
    void hashFile(const QString& path, std::function<void(const signatures::FileFacts&)> then);
    void signHashed(const QString& path, const signatures::FileFacts& file, const cipher::BlockKey& secretKey,
                    std::uint64_t publicExponent);
    void showReport(const std::vector<std::string>& lines, const char* explanation);

    FileDialogState m_fileDialog;
    FileDialogState m_signatureDialog;
    FileDialogState m_saveSignatureDialog;
    FileDialogState m_saveVariantDialog;
    std::optional<signatures::Collision> m_collision; // the last one found, for saving
    QLineEdit* edForgedS = nullptr;
    QPlainTextEdit* memoText = nullptr;
    QPlainTextEdit* memoResult = nullptr;
};
