#pragma once

// "Почему учебный RSA слаб…": three demonstrations that break the cipher with the public key alone — factoring R,
// the codebook of all 2^24 blocks, and the repeated cipher blocks of a file. The work and its reports are the
// core's (attacks/); the codebook and the repeats run on a thread of their own.

#include "attacks/work_control.h"
#include "gui/practice_work_window.h"

#include <functional>
#include <optional>

class QPlainTextEdit;

class WeakRsaWindow : public PracticeWorkWindow {
    Q_OBJECT

public:
    WeakRsaWindow(UiServices& services, KeyEditsSource keyEdits, QWidget* parent = nullptr);

private:
    void btnFactorClick();
    void btnCodebookClick();
    void btnRepeatsClick();

    std::optional<QString> openCipherFile();
    // A refused key also clears the report, which would otherwise stand under the refused numbers.
    std::optional<cipher::BlockKey> readPublicKey();
    void showLines(const QStringList& lines);
    // Runs the work with the old results cleared; its report lines come back to the memo.
    template <class Report>
    void runReport(std::function<std::optional<Report>(const attacks::KeepGoing&)> job);

    FileDialogState m_openDialog;
    FileDialogState m_saveDialog;
    QPlainTextEdit* memoResult = nullptr;
};
