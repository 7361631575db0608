#pragma once

// The key wizard: from two primes P, Q and the public exponent S to a checked key, a line per condition, then
// into the main window's key edits or a key file. The checks and the draw of P and Q are the core's.

#include "cipher/key_file.h"
#include "gui/ui_services.h"
#include "keys/key_check.h"
#include "keys/prime_pair.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
struct KeyNumberField;

// What the wizard needs from the main window.
struct KeyWizardHost {
    std::function<QString()> checkedNumberText;                // the text of edCislo
    std::function<void(const cipher::KeyTexts&)> fillKeyEdits; // edR, edS, edX
};

class KeyWizard : public QDialog {
    Q_OBJECT

public:
    KeyWizard(UiServices& services, KeyWizardHost host, keys::RandomBits random, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnDrawClick();
    void btnTakeClick();
    void btnCheckClick();
    void btnTransferClick();
    void btnWriteKeysClick();

    // The number in an edit; otherwise the refusal, which names the field.
    std::optional<std::int64_t> number(const QLineEdit& edit, const KeyNumberField& field);
    std::optional<keys::KeyCandidate> candidateFromEdits();
    // Checks the candidate and lists the findings, a line each.
    keys::KeyReport listFindings(const keys::KeyCandidate& candidate);
    // Says why nothing was checked, and clears the findings, which would pass for those of the new numbers.
    void refuse(const QString& message);
    // The key of the edits when every condition holds; otherwise the findings and a message.
    std::optional<keys::CheckedKey> acceptedKey();

    UiServices& m_services;
    KeyWizardHost m_host;
    keys::RandomBits m_random;
    FileDialogState m_saveDialog;
    QLineEdit* edP = nullptr;
    QLineEdit* edQ = nullptr;
    QLineEdit* edS = nullptr;
    QLineEdit* m_lastFactorEdit = nullptr; // P or Q, whichever had the focus last
    QPlainTextEdit* memoFindings = nullptr;
};
