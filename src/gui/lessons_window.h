#pragma once

// "Уроки RSA…": the lessons that show why a key can be weak, each a table of steps the core makes (lessons/) with
// what it starts from, what it comes to, and its work and time: close primes (Fermat's method), a small X (Wiener's
// attack), the blocks that stay themselves, and products of blocks with blinding. The work runs off the window's
// thread.

#include "attacks/work_control.h"
#include "gui/practice_work_window.h"
#include "keys/prime_pair.h"
#include "steps/step_table.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class StepTableModel;

class LessonsWindow : public PracticeWorkWindow {
    Q_OBJECT

public:
    // `random` draws the key with a small X.
    LessonsWindow(UiServices& services, KeyEditsSource keyEdits, keys::RandomBits random, QWidget* parent = nullptr);

private:
    using Lesson = std::function<std::unique_ptr<steps::StepTable>(const attacks::KeepGoing&)>;

    void btnSmallKeyClick();
    void btnFermatClick();
    void btnWienerClick();
    void btnFixedClick();
    void btnMultiplyClick();

    void clearLesson();
    void run(Lesson lesson);
    void showTable(std::unique_ptr<steps::StepTable> table);

    keys::RandomBits m_random;
    QLineEdit* edM1 = nullptr;
    QLineEdit* edM2 = nullptr;
    QLabel* labelLesson = nullptr;
    QPlainTextEdit* memoInputs = nullptr;
    QPlainTextEdit* memoConclusion = nullptr;
    QTableView* m_view = nullptr;
    StepTableModel* m_model = nullptr;
};
