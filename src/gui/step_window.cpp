#include "gui/step_window.h"

#include "gui/handler_guard.h"
#include "gui/long_edit.h"
#include "gui/qt_text.h"
#include "gui/step_table_model.h"
#include "gui/step_windows_texts.h"
#include "gui/widget_table.h"
#include "gui/window_frame.h"

#include "files/atomic_file_writer.h"
#include "steps/number_input.h"
#include "steps/table_writers.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

namespace texts = step_windows_texts;

constexpr int monoPixelSize = 13;
constexpr int inputLines = 4;
constexpr int conclusionLines = 3;
constexpr int rowPadding = 6;
constexpr QSize initialSize(820, 560);

QString lines(const std::vector<std::string>& texts)
{
    QStringList joined;
    for (const std::string& text : texts)
        joined << qtText(text);
    return joined.join(u'\n');
}

QPlainTextEdit* summaryBox(QWidget& window, const char* objectName, int lineCount)
{
    auto* box = new QPlainTextEdit(&window);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setReadOnly(true);
    box->setFont(monoFont(monoPixelSize));
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const auto margin = static_cast<int>(box->document()->documentMargin());
    // Half a line to spare: the last line's descent and the block spacing need it.
    const int lineSpacing = box->fontMetrics().lineSpacing();
    box->setFixedHeight(lineSpacing * lineCount + lineSpacing / 2 + 2 * (box->frameWidth() + margin));
    return box;
}

QPushButton* button(QWidget& window, const char* objectName, const char* text)
{
    auto* pushButton = new QPushButton(qtText(text), &window);
    pushButton->setObjectName(QString::fromLatin1(objectName));
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

StepWindow::StepWindow(UiServices& services, QWidget* parent, const char* objectName, const char* caption,
                       std::initializer_list<Field> fields)
    : QDialog(parent, windowFrameFlags(TitleBarButtons::MinimiseMaximiseClose)),
      m_services(services)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(qtText(caption));
    setFont(windowFont());
    resize(initialSize);
    for (auto [dialog, title] : {std::pair{&m_csvDialog, texts::SaveCsvTitle}, {&m_textDialog, texts::SaveTextTitle}}) {
        dialog->kind = FileDialogState::Kind::Save;
        dialog->title = qtText(title);
    }

    auto* fieldGrid = new QGridLayout;
    for (const Field& entry : fields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(entry.objectName));
        edit->setFont(monoFont(monoPixelSize));
        const int row = static_cast<int>(m_fields.size());
        fieldGrid->addWidget(new QLabel(qtText(entry.label), this), row, 0);
        fieldGrid->addWidget(edit, row, 1);
        m_fields.push_back(edit);
    }
    auto* computeButton = button(*this, "btnCompute", texts::Compute);
    computeButton->setDefault(true);
    fieldGrid->addWidget(computeButton, static_cast<int>(m_fields.size()) - 1, 2);

    m_inputs = summaryBox(*this, "memoInputs", inputLines);
    m_model = new StepTableModel(this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("tableSteps"));
    m_view->setModel(m_model);
    m_view->setFont(monoFont(monoPixelSize));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + rowPadding);
    m_conclusion = summaryBox(*this, "memoConclusion", conclusionLines);

    auto* copyAction = new QAction(qtText(texts::CopyRows), m_view);
    copyAction->setObjectName(QStringLiteral("actCopyRows"));
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_view->addAction(copyAction);
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* copyButton = button(*this, "btnCopyRows", texts::CopyRows);
    auto* saveButton = button(*this, "btnSave", texts::Save);
    auto* saveMenu = new QMenu(saveButton);
    QAction* saveCsv = saveMenu->addAction(qtText(texts::SaveCsv));
    saveCsv->setObjectName(QStringLiteral("actSaveCsv"));
    QAction* saveText = saveMenu->addAction(qtText(texts::SaveText));
    saveText->setObjectName(QStringLiteral("actSaveText"));
    saveButton->setMenu(saveMenu);
    auto* closeButton = button(*this, "btnClose", texts::Close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copyButton);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fieldGrid);
    layout->addWidget(m_inputs);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_conclusion);
    layout->addLayout(buttons);

    connectGuarded(computeButton, &QPushButton::clicked, this, m_services, [this]() { compute(); });
    connectGuarded(copyAction, &QAction::triggered, this, m_services, [this]() { copyRows(); });
    connectGuarded(copyButton, &QPushButton::clicked, this, m_services, [this]() { copyRows(); });
    connectGuarded(saveCsv, &QAction::triggered, this, m_services, [this]() { save(m_csvDialog, &steps::toCsv); });
    connectGuarded(saveText, &QAction::triggered, this, m_services,
                   [this]() { save(m_textDialog, &steps::toPlainText); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    m_fields.front()->setFocus();
}

void StepWindow::showSteps(const QStringList& values)
{
    for (std::size_t i = 0; i < m_fields.size() && i < static_cast<std::size_t>(values.size()); ++i)
        m_fields[i]->setText(values[static_cast<qsizetype>(i)]);
    runGuarded(m_services, this, [this]() { compute(); });
}

std::optional<mpz_class> StepWindow::readField(std::size_t index) const
{
    return steps::readNumber(editBytes(field(index)));
}

void StepWindow::fail() { m_services.message(this, qtText(texts::Failed)); }

void StepWindow::compute()
{
    std::unique_ptr<steps::StepTable> table;
    try {
        table = buildTable();
    } catch (const steps::InputError& error) {
        m_services.message(this, qtText(error.what()));
        fail();
        return;
    }
    if (!table)
        return;
    m_model->setTable(std::move(table));
    m_view->resizeColumnsToContents();
    showSummary();
}

void StepWindow::showSummary()
{
    const steps::StepTable& table = *m_model->table();
    m_inputs->setPlainText(lines(table.preamble()));
    m_conclusion->setPlainText(lines(table.conclusion()));
}

// The selected rows, in table order; with none selected, every row.
void StepWindow::copyRows() const
{
    const steps::StepTable* table = m_model->table();
    if (!table)
        return;
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        rows.push_back(static_cast<std::size_t>(index.row()));
    std::ranges::sort(rows);
    if (rows.empty()) {
        rows.resize(table->rowCount());
        std::ranges::generate(rows, [row = std::size_t{0}]() mutable { return row++; });
    }
    QGuiApplication::clipboard()->setText(qtText(steps::toTabSeparated(*table, rows)));
}

void StepWindow::save(FileDialogState& dialog, std::string (*write)(const steps::StepTable&))
{
    const steps::StepTable* table = m_model->table();
    if (!table) {
        m_services.message(this, qtText(texts::NothingToSave));
        return;
    }
    const std::optional<QString> name = m_services.saveFileName(this, dialog);
    if (!name)
        return;
    files::writeTextFile(filePath(*name), write(*table));
}
