#pragma once

// "Подпись…": sign a file and verify a signature with the main window's key, and the two forgeries that a hash cut to
// R allows — a signature without a hash, and two texts with one h. The work is the core's (signatures/).

#include "gui/key_edits_source.h"
#include "gui/practice_window_setup.h"
#include "gui/ui_services.h"
#include "signatures/collision.h"
#include "signatures/signature_report.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BackgroundWork;
class QLineEdit;
class QPlainTextEdit;

class SignatureWindow : public QDialog {
    Q_OBJECT

public:
    SignatureWindow(UiServices& services, KeyEditsSource keyEdits, QWidget* parent = nullptr);
    ~SignatureWindow() override;

    // Takes R, S and X from the main window again.
    void takeKeyEdits();
    // While a file is hashed or a collision searched, off the window's thread.
    bool isWorking() const;

private:
    void btnSignClick();
    void btnVerifyClick();
    void btnForgeClick();
    void btnCollideClick();
    void btnSaveVariantsClick();
    void btnStopClick();
    void btnCopyClick();

    // The file the user picks in that dialog under that title; nothing when cancelled.
    std::optional<QString> chooseFile(FileDialogState& dialog, const char* title);
    // Hashes the file off the window's thread and hands the result to `then` on it.
    void hashFile(const QString& path, std::function<void(const signatures::FileFacts&)> then);
    void signHashed(const QString& path, const signatures::FileFacts& file, const cipher::BlockKey& secretKey,
                    std::uint64_t publicExponent);
    void showReport(const std::vector<std::string>& lines, const char* explanation);

    UiServices& m_services;
    KeyEditsSource m_keyEdits;
    FileDialogState m_fileDialog;
    FileDialogState m_signatureDialog;
    FileDialogState m_saveDialog;
    std::optional<signatures::Collision> m_collision; // the last one found, for saving
    KeyEditFields m_keys;
    QLineEdit* edForgedS = nullptr;
    QPlainTextEdit* memoText = nullptr;
    QPlainTextEdit* memoResult = nullptr;
    std::unique_ptr<BackgroundWork> m_work; // last: destroyed, and waited for, first
};
