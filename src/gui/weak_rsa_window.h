#pragma once

// "Почему учебный RSA слаб…": three demonstrations that break the cipher with the public key alone — factoring R,
// the codebook of all 2^24 blocks, and the repeated cipher blocks of a file. The work is the core's (attacks/).

#include "attacks/work_control.h"
#include "cipher/block_key.h"
#include "gui/key_edits_source.h"
#include "gui/long_work.h"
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
    void btnStopClick();

    std::optional<cipher::BlockKey> publicKey();
    std::optional<QString> openCipherFile();
    void show(const QStringList& lines);

    UiServices& m_services;
    KeyEditsSource m_keyEdits;
    FileDialogState m_openDialog;
    FileDialogState m_saveDialog;
    std::optional<LongWork> m_work; // made once the window has its bar
    QLineEdit* edR = nullptr;
    QLineEdit* edS = nullptr;
    QPlainTextEdit* memoResult = nullptr;
};
