#include "gui/lessons_window.h"

#include "gui/background_work.h"
#include "gui/handler_guard.h"
#include "gui/lesson_window_texts.h"
#include "gui/lessons_window_texts.h"
#include "gui/qt_text.h"
#include "gui/step_table_model.h"
#include "gui/widget_table.h"

#include "keys/key_draw.h"
#include "lessons/block_products.h"
#include "lessons/fermat.h"
#include "lessons/fixed_blocks.h"
#include "lessons/wiener.h"
#include "longnum/int_text.h"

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
    ControlSpec{"btnStop", Kind::Button, 656, 148, 96, 24, lesson_window_texts::Stop},
    ControlSpec{"labelLesson", Kind::Label, 8, 180, 744, 16, ""},
    ControlSpec{"memoInputs", Kind::Memo, 8, 198, 744, 66, "", nullptr, Font::Mono12},
    ControlSpec{"memoConclusion", Kind::Memo, 8, 496, 744, 72, "", nullptr, Font::Mono12},
    ControlSpec{"btnClose", Kind::Button, 660, 574, 92, 26, lesson_window_texts::Close},
};

QString joined(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts << qtText(line);
    return texts.join(QLatin1Char('\n'));
}

} // namespace

LessonsWindow::LessonsWindow(UiServices& services, KeyEditsSource keyEdits, keys::RandomBits random, QWidget* parent)
    : LessonWindow(services, std::move(keyEdits),
                   {"RsaLessons", texts::Caption, texts::Intro, controls, QSize(clientWidth, clientHeight)},
                   "memoConclusion", parent),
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

    m_model = new StepTableModel(this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("tableSteps"));
    m_view->setGeometry(tableGeometry);
    m_view->setModel(m_model);
    m_view->setFont(monoFont(12));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();

    connectClicks(*this, services,
                  {
                      {"btnSmallKey", [this] { btnSmallKeyClick(); }},
                      {"btnFermat", [this] { btnFermatClick(); }},
                      {"btnWiener", [this] { btnWienerClick(); }},
                      {"btnFixed", [this] { btnFixedClick(); }},
                      {"btnMultiply", [this] { btnMultiplyClick(); }},
                  });
}

// A block from 0 to R − 1; nothing once the user has been told.
std::optional<std::uint64_t> LessonsWindow::block(const QLineEdit& edit, const char* name, std::uint64_t modulus)
{
    const longnum::Int64Parse parsed = longnum::parseInt64Text(coreText(edit.text()));
    if (parsed.errorPos == 0 && parsed.value >= 0 && static_cast<std::uint64_t>(parsed.value) < modulus)
        return static_cast<std::uint64_t>(parsed.value);
    services().message(this, qtText(texts::BlockOutOfRange).arg(QString::fromLatin1(name)).arg(modulus - 1));
    return std::nullopt;
}

void LessonsWindow::btnSmallKeyClick()
{
    const keys::CheckedKey key = keys::makeSmallSecretKey(keys::LargestModulusBits, m_random);
    editR().setText(QString::number(key.r));
    editS().setText(QString::number(key.s));
    report().setPlainText(qtText(texts::SmallKeyMade).arg(key.r).arg(key.s).arg(key.x));
}

// Fermat's method needs R alone; it is checked as every window checks the key's R.
void LessonsWindow::btnFermatClick()
{
    const std::optional<cipher::BlockKey> key = cipher::readEncryptKey(coreText(editR().text()), "1");
    if (!key)
        return;
    run([r = key->modulus](const attacks::KeepGoing& keepGoing) { return lessons::FermatSearch::run(r, keepGoing); });
}

void LessonsWindow::btnWienerClick()
{
    const std::optional<cipher::BlockKey> key = publicKey();
    if (!key)
        return;
    run([key = *key](const attacks::KeepGoing&) { return lessons::WienerAttack::run(key.modulus, key.exponent); });
}

void LessonsWindow::btnFixedClick()
{
    const std::optional<cipher::BlockKey> key = publicKey();
    if (!key)
        return;
    run([key = *key](const attacks::KeepGoing& keepGoing) { return lessons::FixedBlocks::find(key, keepGoing); });
}

void LessonsWindow::btnMultiplyClick()
{
    const std::optional<cipher::BlockKey> key = publicKey();
    if (!key)
        return;
    const std::optional<std::uint64_t> m1 = block(*edM1, "m1", key->modulus);
    if (!m1)
        return;
    const std::optional<std::uint64_t> m2 = block(*edM2, "m2", key->modulus);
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
            show(std::move(table));
    });
}

void LessonsWindow::show(std::unique_ptr<steps::StepTable> table)
{
    labelLesson->setText(qtText(table->title()));
    memoInputs->setPlainText(joined(table->preamble()));
    report().setPlainText(joined(table->conclusion()));
    m_model->setTable(std::move(table));
    m_view->resizeColumnsToContents();
}
