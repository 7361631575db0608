#pragma once

// "Почему учебный RSA слаб…": three demonstrations that break the cipher with the public key alone — factoring R,
// the codebook of all 2^24 blocks, and the repeated cipher blocks of a file. The work and its reports are the
// core's (attacks/); the codebook and the repeats run on a thread of their own.

#include "cipher/block_key.h"
#include "gui/background_work.h"
#include "gui/key_edits_source.h"
#include "gui/ui_services.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPlainTextEdit;

class WeakRsaWindow : public QDialog {
    Q_OBJECT

public:
    WeakRsaWindow(UiServices& services, KeyEditsSource keyEdits, QWidget* parent = nullptr);

    // Takes R and S from the main window again.
    void takeKeyEdits();

private:
    void btnFactorClick();
    void btnCodebookClick();
    void btnRepeatsClick();

    std::optional<cipher::BlockKey> publicKey();
    std::optional<QString> openCipherFile();
    void showLines(const QStringList& lines);
    // Runs the work with the old results cleared; its report lines come back to the memo.
    template <class Report>
    void runReport(std::function<std::optional<Report>(const attacks::KeepGoing&)> work);
    void setRunning(bool running);

    UiServices& m_services;
    KeyEditsSource m_keyEdits;
    FileDialogState m_openDialog;
    FileDialogState m_saveDialog;
    QLineEdit* edR = nullptr;
    QLineEdit* edS = nullptr;
    QPlainTextEdit* memoResult = nullptr;
    std::optional<BackgroundWork> m_work; // last: stopped and waited for first
};
