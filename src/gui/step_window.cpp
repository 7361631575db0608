#include "gui/step_window.h"

#include "gui/file_dialog_texts.h"
#include "gui/handler_guard.h"
#include "gui/long_edit.h"
#include "gui/practice_window_texts.h"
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
#include <QEvent>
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
#include <QResizeEvent>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

namespace texts = step_windows_texts;

constexpr int monoPixelSize = 13;
constexpr int inputLines = 4;
constexpr int conclusionLines = 3;
constexpr QSize initialSize(820, 560);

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

// Columns that want more than an equal share of the available width get the same share of what the narrower ones
// leave; none gets less than its floor.
std::vector<int> sharedWidths(const std::vector<int>& wanted, const std::vector<int>& floors, int available)
{
    std::vector<std::size_t> narrowFirst(wanted.size());
    std::iota(narrowFirst.begin(), narrowFirst.end(), std::size_t{0});
    std::ranges::stable_sort(narrowFirst, {}, [&](std::size_t column) { return wanted[column]; });
    std::vector<int> widths = wanted;
    for (std::size_t i = 0; i < narrowFirst.size(); ++i) {
        const int share = available / static_cast<int>(narrowFirst.size() - i);
        if (wanted[narrowFirst[i]] > share) {
            for (std::size_t j = i; j < narrowFirst.size(); ++j)
                widths[narrowFirst[j]] = std::max(share, floors[narrowFirst[j]]);
            break;
        }
        available -= wanted[narrowFirst[i]];
    }
    return widths;
}

} // namespace

StepWindow::StepWindow(UiServices& services, QWidget* parent, const char* objectName, const char* caption,
                       std::initializer_list<Field> fields)
    : QDialog(parent, windowFrameFlags(TitleBarButtons::MinimiseMaximiseClose)),
      m_services(services), m_csv{FileDialogState::saveAs(texts::SaveCsvTitle, file_dialog_texts::CsvFilter, "csv"),
                                  &steps::toCsv},
      m_text{FileDialogState::saveAs(texts::SaveTextTitle, file_dialog_texts::TextFilter, "txt"), &steps::toPlainText}
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(qtText(caption));
    setFont(windowFont());
    resize(initialSize);

    auto* fieldGrid = new QGridLayout;
    for (const Field& entry : fields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(entry.objectName));
        edit->setFont(monoFont(monoPixelSize));
        const int row = static_cast<int>(m_fields.size());
        fieldGrid->addWidget(new QLabel(QString::fromLatin1(entry.name) + qtText(texts::LabelTail), this), row, 0);
        fieldGrid->addWidget(edit, row, 1);
        m_fields.push_back(edit);
        m_fieldNames.push_back(entry.name);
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
    m_view->setWordWrap(true);
    m_view->setTextElideMode(Qt::ElideNone);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel); // rows of long numbers are many lines high
    m_view->verticalHeader()->hide();
    m_view->viewport()->installEventFilter(this);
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
    auto* closeButton = button(*this, "btnClose", practice_window_texts::Close);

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
    connectGuarded(saveCsv, &QAction::triggered, this, m_services, [this]() { save(m_csv); });
    connectGuarded(saveText, &QAction::triggered, this, m_services, [this]() { save(m_text); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    m_fields.front()->setFocus();
}

void StepWindow::showSteps(const QStringList& values)
{
    for (std::size_t i = 0; i < m_fields.size() && i < static_cast<std::size_t>(values.size()); ++i)
        m_fields[i]->setText(values[static_cast<qsizetype>(i)]);
    runGuarded(m_services, this, [this]() { compute(); });
}

bool StepWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width())
            fitColumns();
    }
    return QDialog::eventFilter(watched, event);
}

mpz_class StepWindow::readField(std::size_t index) const
{
    return steps::readNamedNumber(fieldName(index), editBytes(field(index)));
}

void StepWindow::compute()
{
    std::unique_ptr<steps::StepTable> table;
    try {
        table = buildTable();
    } catch (const steps::InputError& error) {
        m_services.message(this, qtText(error.what()));
        m_services.message(this, qtText(texts::Failed));
        return;
    }
    m_model->setTable(std::move(table));
    m_view->resizeColumnsToContents(); // the width of each column's cells on one line
    m_contentWidths.clear();
    for (int column = 0; column < m_model->columnCount(); ++column)
        m_contentWidths.push_back(m_view->columnWidth(column));
    fitColumns();
    showSummary();
}

void StepWindow::fitColumns()
{
    if (m_contentWidths.empty())
        return;
    std::vector<int> floors;
    for (int column = 0; column < m_model->columnCount(); ++column)
        floors.push_back(m_view->horizontalHeader()->sectionSizeHint(column));
    const std::vector<int> widths = sharedWidths(m_contentWidths, floors, m_view->viewport()->width());
    for (int column = 0; column < m_model->columnCount(); ++column)
        m_view->setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
    m_view->resizeRowsToContents();
}

void StepWindow::showSummary()
{
    const steps::StepTable& table = *m_model->table();
    m_inputs->setPlainText(qtLines(table.preamble()).join(u'\n'));
    m_conclusion->setPlainText(qtLines(table.conclusion()).join(u'\n'));
}

// The column titles, then the selected rows in table order; with none selected, every row.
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

void StepWindow::save(SaveFormat& format)
{
    const steps::StepTable* table = m_model->table();
    if (!table) {
        m_services.message(this, qtText(texts::NothingToSave));
        return;
    }
    if (const std::optional<QString> name = chooseSaveTarget(m_services, this, format.dialog))
        files::writeTextFile(filePath(*name), format.write(*table));
}
