#include "gui/lessons_window.h"

#include "gui/background_work.h"
#include "gui/handler_guard.h"
#include "gui/lessons_window_texts.h"
#include "gui/qt_text.h"
#include "gui/step_table_model.h"
#include "gui/widget_table.h"

#include "keys/key_draw.h"
#include "lessons/block_products.h"
#include "lessons/fermat.h"
#include "lessons/fixed_blocks.h"
#include "lessons/wiener.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

#include <array>

namespace {

using Kind = ControlKind;
using Font = ControlFont;
namespace texts = lessons_window_texts;

constexpr int clientWidth = 760;
constexpr int clientHeight = 604;
constexpr QRect tableGeometry(8, 270, 744, 220);

constexpr std::array topControls = introductionAndPublicKey("labelIntro", texts::Intro);

constexpr std::array controls{
    ControlSpec{"btnSmallKey", Kind::Button, 392, 44, 150, 28, texts::SmallKey},
    ControlSpec{"btnFermat", Kind::Button, 8, 80, 180, 28, texts::Fermat},
    ControlSpec{"btnWiener", Kind::Button, 196, 80, 180, 28, texts::Wiener},
    ControlSpec{"btnFixed", Kind::Button, 384, 80, 180, 28, texts::Fixed},
    ControlSpec{"btnMultiply", Kind::Button, 572, 80, 180, 28, texts::Multiply},
    ControlSpec{"Label3", Kind::Label, 384, 120, 0, 0, texts::LabelM1},
    ControlSpec{"edM1", Kind::Edit, 420, 116, 120, 24, texts::InitialM1, nullptr, Font::Mono13},
    ControlSpec{"Label4", Kind::Label, 556, 120, 0, 0, texts::LabelM2},
    ControlSpec{"edM2", Kind::Edit, 592, 116, 120, 24, texts::InitialM2, nullptr, Font::Mono13},
    ControlSpec{"ProgressBar1", Kind::ProgressBar, 8, 150, 640, 20, ""},
    ControlSpec{"btnStop", Kind::Button, 656, 148, 96, 24, practice_window_texts::Stop},
    ControlSpec{"labelLesson", Kind::Label, 8, 180, 744, 16, ""},
    ControlSpec{"memoInputs", Kind::Memo, 8, 198, 744, 66, "", nullptr, Font::Mono12},
    ControlSpec{"memoConclusion", Kind::Memo, 8, 496, 744, 72, "", nullptr, Font::Mono12},
    ControlSpec{"btnClose", Kind::Button, 660, 574, 92, 26, practice_window_texts::Close},
};

constexpr std::array runButtons{"btnFermat", "btnWiener", "btnFixed", "btnMultiply"};

} // namespace

LessonsWindow::LessonsWindow(UiServices& services, KeyEditsSource keyEdits, keys::RandomBits random, QWidget* parent)
    : PracticeWorkWindow(services, std::move(keyEdits), {"RsaLessons", texts::Caption, {clientWidth, clientHeight}},
                         {topControls, controls}, {runButtons, "memoConclusion"}, parent),
      m_random(std::move(random))
{
    edM1 = control<QLineEdit>(*this, "edM1");
    edM2 = control<QLineEdit>(*this, "edM2");
    labelLesson = control<QLabel>(*this, "labelLesson");
    QFont bold = labelLesson->font();
    bold.setBold(true);
    labelLesson->setFont(bold);
    memoInputs = control<QPlainTextEdit>(*this, "memoInputs");
    memoInputs->setReadOnly(true);
    memoConclusion = control<QPlainTextEdit>(*this, "memoConclusion");

    m_model = new StepTableModel(this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("tableSteps"));
    m_view->setGeometry(tableGeometry);
    m_view->setModel(m_model);
    m_view->setFont(monoFont(12));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    // On the screen the table lies between the two memos.
    applyTabOrder(*this, {"memoInputs", "tableSteps", "memoConclusion"});

    connectClicks(*this, services,
                  {
                      {"btnSmallKey", [this] { btnSmallKeyClick(); }},
                      {"btnFermat", [this] { btnFermatClick(); }},
                      {"btnWiener", [this] { btnWienerClick(); }},
                      {"btnFixed", [this] { btnFixedClick(); }},
                      {"btnMultiply", [this] { btnMultiplyClick(); }},
                  });
}

// A lesson shown under numbers that no longer made it would mix two keys on one screen.
void LessonsWindow::clearLesson()
{
    labelLesson->clear();
    memoInputs->clear();
    memoConclusion->clear();
    m_model->setTable(nullptr);
}

void LessonsWindow::btnSmallKeyClick()
{
    clearLesson();
    const keys::CheckedKey key = keys::makeSmallSecretKey(keys::LargestModulusBits, m_random);
    keys().r->setText(QString::number(key.r));
    keys().s->setText(QString::number(key.s));
    memoConclusion->setPlainText(qtText(texts::SmallKeyMade).arg(key.r).arg(key.s).arg(key.x));
}

// Fermat's method needs R alone.
void LessonsWindow::btnFermatClick()
{
    clearLesson();
    const std::optional<std::uint64_t> r = keys().modulus();
    if (!r)
        return;
    run([r = *r](const attacks::KeepGoing& keepGoing) { return lessons::FermatSearch::run(r, keepGoing); });
}

void LessonsWindow::btnWienerClick()
{
    clearLesson();
    const std::optional<cipher::BlockKey> key = keys().publicKey();
    if (!key)
        return;
    run([key = *key](const attacks::KeepGoing&) { return lessons::WienerAttack::run(key.modulus, key.exponent); });
}

void LessonsWindow::btnFixedClick()
{
    clearLesson();
    const std::optional<cipher::BlockKey> key = keys().publicKey();
    if (!key)
        return;
    run([key = *key](const attacks::KeepGoing& keepGoing) { return lessons::FixedBlocks::find(key, keepGoing); });
}

void LessonsWindow::btnMultiplyClick()
{
    clearLesson();
    const std::optional<cipher::BlockKey> key = keys().publicKey();
    if (!key)
        return;
    const std::optional<std::uint64_t> m1 = readNumberBelowModulus(services(), *edM1, "m1", key->modulus);
    if (!m1)
        return;
    const std::optional<std::uint64_t> m2 = readNumberBelowModulus(services(), *edM2, "m2", key->modulus);
    if (!m2)
        return;
    run([key = *key, m1 = *m1, m2 = *m2](const attacks::KeepGoing&) {
        return lessons::BlockProducts::show(key, m1, m2);
    });
}

void LessonsWindow::run(Lesson lesson)
{
    using Table = std::unique_ptr<steps::StepTable>;
    work().start<Table>(std::move(lesson), [this](Table& table) {
        if (table)
            showTable(std::move(table));
    });
}

void LessonsWindow::showTable(std::unique_ptr<steps::StepTable> table)
{
    labelLesson->setText(qtText(table->title()));
    memoInputs->setPlainText(qtLines(table->preamble()).join(u'\n'));
    memoConclusion->setPlainText(qtLines(table->conclusion()).join(u'\n'));
    m_model->setTable(std::move(table));
    m_view->resizeColumnsToContents();
}
