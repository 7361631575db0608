#pragma once

// "Уроки RSA…": the lessons that show why a key can be weak, each a table of steps the core makes (lessons/) with
// what it starts from, what it comes to, and its work and time: close primes (Fermat's method), a small X (Wiener's
// attack), the blocks that stay themselves, and products of blocks with blinding. The work runs off the window's
// thread.

#include "attacks/work_control.h"
#include "cipher/block_key.h"
#include "gui/key_edits_source.h"
#include "gui/ui_services.h"
#include "keys/prime_pair.h"
#include "steps/step_table.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class BackgroundWork;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class StepTableModel;

class LessonsWindow : public QDialog {
    Q_OBJECT

public:
    // `random` draws the key with a small X.
    LessonsWindow(UiServices& services, KeyEditsSource keyEdits, keys::RandomBits random, QWidget* parent = nullptr);
    ~LessonsWindow() override;

    // Takes R and S from the main window again.
    void takeKeyEdits();
    // Runs the window's events until the lesson under way has ended.
    void waitForWork();

private:
    using Lesson = std::function<std::unique_ptr<steps::StepTable>(const attacks::KeepGoing&)>;

    void btnSmallKeyClick();
    void btnFermatClick();
    void btnWienerClick();
    void btnFixedClick();
    void btnMultiplyClick();
    void btnStopClick();

    std::optional<cipher::BlockKey> publicKey();
    std::optional<std::uint64_t> block(const QLineEdit& edit, const char* name, std::uint64_t modulus);
    void run(Lesson lesson);
    void show(std::unique_ptr<steps::StepTable> table);

    UiServices& m_services;
    KeyEditsSource m_keyEdits;
    keys::RandomBits m_random;
    QLineEdit* edR = nullptr;
    QLineEdit* edS = nullptr;
    QLineEdit* edM1 = nullptr;
    QLineEdit* edM2 = nullptr;
    QLabel* labelLesson = nullptr;
    QPlainTextEdit* memoInputs = nullptr;
    QPlainTextEdit* memoConclusion = nullptr;
    QTableView* m_view = nullptr;
    StepTableModel* m_model = nullptr;
    std::unique_ptr<BackgroundWork> m_work; // last: it stops and waits first
};
