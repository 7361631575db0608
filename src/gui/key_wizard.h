#pragma once

// The key wizard: from two primes P, Q and the public exponent S to a checked key, a line per condition and what the
// lessons say of it, then into the main window's key edits or a key file. P and Q are drawn at random or from a seed,
// of a chosen size, or as a key with a small X for the lesson on Wiener's attack; the Euclid table shows how X comes
// from S and φ. The checks and the draw are the core's.

#include "cipher/key_file.h"
#include "gui/ui_services.h"
#include "keys/key_check.h"
#include "keys/prime_pair.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
struct KeyNumberField;

// What the wizard needs from the main window.
struct KeyWizardHost {
    std::function<QString()> checkedNumberText;                // the text of edCislo
    std::function<void(const cipher::KeyTexts&)> fillKeyEdits; // edR, edS, edX
    std::function<void(const QStringList&)> showEuclidSteps;   // A and M into the Euclid table, computed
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
    void btnEuclidStepsClick();

    // The number in an edit; otherwise the refusal, which names the field.
    std::optional<std::int64_t> number(const QLineEdit& edit, const KeyNumberField& field);
    std::optional<keys::KeyCandidate> candidateFromEdits();
    // The seed's generator, or the wizard's random source when the field is empty; nothing after a refusal.
    std::optional<keys::RandomBits> drawSource();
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
    QLineEdit* edSeed = nullptr;
    QSpinBox* spinBits = nullptr;
    QCheckBox* chkSmallSecret = nullptr;
    QLineEdit* m_lastFactorEdit = nullptr; // P or Q, whichever had the focus last
    QPlainTextEdit* memoFindings = nullptr;
};
