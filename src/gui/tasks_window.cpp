#include "gui/tasks_window.h"

#include "gui/background_work.h"
#include "gui/file_dialog_texts.h"
#include "gui/handler_guard.h"
#include "gui/paint/task_sheets.h"
#include "gui/qt_text.h"
#include "gui/tasks_window_texts.h"
#include "gui/widget_table.h"

#include "files/atomic_file_writer.h"
#include "tasks/sheets.h"
#include "tasks/student_list.h"
#include "tasks/task_folder.h"
#include "tasks/task_texts.h"
#include "tasks/text_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <array>

namespace {

using Kind = ControlKind;
namespace texts = tasks_window_texts;

constexpr int clientWidth = 980;
constexpr int clientHeight = 640;
constexpr int previewWidth = 516;

constexpr std::array controls{
    ControlSpec{"edSeed", Kind::PasswordEdit, 104, 8, 200, 24, ""},
    ControlSpec{"btnOpenList", Kind::Button, 270, 38, 130, 26, texts::OpenList},
    ControlSpec{"memoStudents", Kind::Memo, 8, 68, 392, 290, ""},
    ControlSpec{"grpLevel", Kind::GroupBox, 8, 364, 392, 50, texts::Level},
    ControlSpec{"grpKinds", Kind::GroupBox, 8, 420, 392, 100, texts::Kinds},
    ControlSpec{"btnMake", Kind::Button, 8, 530, 124, 28, texts::Make},
    ControlSpec{"btnPrint", Kind::Button, 140, 530, 124, 28, texts::Print},
    ControlSpec{"btnCheck", Kind::Button, 272, 530, 128, 28, texts::Check},
    ControlSpec{"ProgressBar1", Kind::ProgressBar, 8, 568, 300, 22, ""},
    ControlSpec{"btnStop", Kind::Button, 316, 566, 84, 26, practice_window_texts::Stop},
    ControlSpec{"labelStatus", Kind::Label, 8, 602, 860, 32, ""},
    ControlSpec{"btnClose", Kind::Button, 880, 606, 92, 26, practice_window_texts::Close},
    ControlSpec{"Label1", Kind::Label, 8, 12, 0, 0, texts::LabelSeed},
    ControlSpec{"Label2", Kind::Label, 8, 44, 0, 0, texts::LabelStudents},
};

constexpr std::array runButtons{"btnMake", "btnCheck"};

struct KindBox {
    tasks::Kind kind;
    const char* objectName;
    const char* text;
};

constexpr std::array<KindBox, 6> kindBoxes{{
    {tasks::Kind::Key, "chkKey", texts::KindKey},
    {tasks::Kind::Inverse, "chkInverse", texts::KindInverse},
    {tasks::Kind::Power, "chkPower", texts::KindPower},
    {tasks::Kind::Encrypt, "chkEncrypt", texts::KindEncrypt},
    {tasks::Kind::Decrypt, "chkDecrypt", texts::KindDecrypt},
    {tasks::Kind::Break, "chkBreak", texts::KindBreak},
}};

template <class Widget>
Widget* placed(Widget* widget, const char* objectName, QRect geometry)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setGeometry(geometry);
    return widget;
}

// A set made and painted off the window's thread.
struct Made {
    tasks::TaskSet set;
    tasks::FolderDocuments documents;
};

struct Checked {
    std::optional<tasks::Marking> marking;
    std::string refusal; // an answer file that cannot be marked
};

} // namespace

TasksWindow::TasksWindow(UiServices& services, QWidget* parent)
    : PracticeWorkWindow(services, {}, {"TasksWindow", texts::Caption, {clientWidth, clientHeight}}, {controls},
                         {runButtons, "labelStatus"}, parent)
{
    edSeed = control<QLineEdit>(*this, "edSeed");
    memoStudents = control<QPlainTextEdit>(*this, "memoStudents");
    labelStatus = control<QLabel>(*this, "labelStatus");
    labelStatus->setWordWrap(true);
    auto* showSeed = placed(new QCheckBox(qtText(texts::ShowSeed), this), "chkShowSeed", {312, 10, 88, 20});
    connect(showSeed, &QCheckBox::toggled, this,
            [this](bool shown) { edSeed->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });
    buildKindsAndLevel();
    buildTabs();

    m_folderDialog.kind = FileDialogState::Kind::Folder;
    m_folderDialog.title = qtText(texts::ChooseFolderTitle);
    m_listDialog.title = qtText(texts::OpenListTitle);
    m_answersDialog.title = qtText(texts::OpenAnswersTitle);
    m_marksDialog = FileDialogState::saveAs(texts::SaveMarksTitle, file_dialog_texts::CsvFilter, "csv");
    m_marksDialog.lastFileName = qtText(texts::MarksFileName);

    connectClicks(*this, services,
                  {
                      {"btnOpenList", [this] { btnOpenListClick(); }},
                      {"btnPreview", [this] { preview(true); }},
                      {"btnMake", [this] { btnMakeClick(); }},
                      {"btnPrint", [this] { btnPrintClick(); }},
                      {"btnCheck", [this] { btnCheckClick(); }},
                      {"btnSaveMarks", [this] { btnSaveMarksClick(); }},
                  });
    // Picking a student or the answers shows the sheet as it is: a question about the fields would come out of the
    // blue.
    connectGuarded(cbStudent, &QComboBox::activated, this, services, [this] { preview(false); });
    connectGuarded(chkAnswers, &QCheckBox::toggled, this, services, [this] { preview(false); });
    connect(memoStudents, &QPlainTextEdit::textChanged, this, &TasksWindow::listStudents);
    applyTabOrder(*this, {"edSeed",      "chkShowSeed", "btnOpenList", "memoStudents", "rbHand",
                          "rbTool",      "chkKey",      "chkInverse",  "chkPower",     "chkEncrypt",
                          "chkDecrypt",  "chkBreak",    "btnMake",     "btnPrint",     "btnCheck",
                          "btnStop",     "tabs",        "cbStudent",   "chkAnswers",   "btnPreview",
                          "previewArea", "tableMarks",  "memoNotes",   "btnSaveMarks", "btnClose"});
}

void TasksWindow::buildKindsAndLevel()
{
    auto* level = control<QGroupBox>(*this, "grpLevel");
    rbHand = placed(new QRadioButton(qtText(texts::LevelHand), level), "rbHand", {12, 22, 180, 20});
    rbTool = placed(new QRadioButton(qtText(tasks::texts::LevelTool), level), "rbTool", {200, 22, 180, 20});
    rbTool->setChecked(true);
    auto* kinds = control<QGroupBox>(*this, "grpKinds");
    for (std::size_t i = 0; i < kindBoxes.size(); ++i) {
        const KindBox& box = kindBoxes[i];
        const QRect geometry(i < 3 ? 12 : 200, 22 + 24 * static_cast<int>(i % 3), 184, 20);
        auto* check = placed(new QCheckBox(qtText(box.text), kinds), box.objectName, geometry);
        check->setChecked(true);
        m_kindBoxes.emplace_back(box.kind, check);
    }
    QCheckBox* breakBox = m_kindBoxes.back().second;
    connect(rbTool, &QRadioButton::toggled, breakBox, &QCheckBox::setEnabled);
}

void TasksWindow::buildTabs()
{
    tabs = placed(new QTabWidget(this), "tabs", {412, 8, 560, 590});
    auto* preview = new QWidget;
    placed(new QLabel(qtText(texts::LabelStudent), preview), "Label3", {8, 10, 60, 20});
    cbStudent = placed(new QComboBox(preview), "cbStudent", {70, 6, 300, 24});
    chkAnswers = placed(new QCheckBox(qtText(texts::ShowAnswers), preview), "chkAnswers", {380, 8, 80, 20});
    auto* previewButton = placed(new QPushButton(qtText(texts::Preview), preview), "btnPreview", {462, 5, 84, 26});
    previewButton->setAutoDefault(false);
    auto* area = placed(new QScrollArea(preview), "previewArea", {8, 38, 538, 516});
    labelPreview = new QLabel;
    labelPreview->setObjectName(QStringLiteral("labelPreview"));
    area->setWidget(labelPreview);
    tabs->addTab(preview, qtText(texts::PreviewTab));

    auto* marks = new QWidget;
    tableMarks = placed(new QTableWidget(marks), "tableMarks", {8, 8, 538, 380});
    tableMarks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableMarks->verticalHeader()->hide();
    memoNotes = placed(new QPlainTextEdit(marks), "memoNotes", {8, 394, 538, 124});
    memoNotes->setReadOnly(true);
    placed(new QPushButton(qtText(texts::SaveMarks), marks), "btnSaveMarks", {396, 524, 150, 28})
        ->setAutoDefault(false);
    tabs->addTab(marks, qtText(texts::MarksTab));
}

// The combo box follows the list as it is typed: its students are the list's lines without their blanks.
void TasksWindow::listStudents()
{
    const QString current = cbStudent->currentText();
    QStringList students;
    for (const QString& line : memoStudents->toPlainText().split(u'\n')) {
        const std::string student(tasks::trimBlanks(coreText(line)));
        if (!student.empty())
            students << qtText(student);
    }
    cbStudent->clear();
    cbStudent->addItems(students);
    cbStudent->setCurrentIndex(std::max(0, static_cast<int>(students.indexOf(current))));
}

std::optional<TasksWindow::Request> TasksWindow::request(bool tellWhy)
{
    const auto refuse = [&](const char* why) -> std::optional<Request> {
        if (tellWhy)
            services().message(this, qtText(why));
        return std::nullopt;
    };
    Request request;
    request.word = coreText(edSeed->text());
    if (tasks::trimBlanks(request.word).empty())
        return refuse(tasks::texts::EmptyWord);
    try {
        request.students = tasks::readStudentList(coreText(memoStudents->toPlainText()));
    } catch (const tasks::TaskError& error) {
        return refuse(error.what());
    }
    request.level = rbHand->isChecked() ? tasks::Level::Hand : tasks::Level::Tool;
    for (const auto& [kind, box] : m_kindBoxes)
        if (box->isChecked() && tasks::kindFitsLevel(kind, request.level))
            request.kinds.push_back(kind);
    if (request.kinds.empty())
        return refuse(texts::NoKinds);
    return request;
}

std::optional<tasks::TaskSet> TasksWindow::taskSet(bool tellWhy)
{
    const std::optional<Request> asked = request(tellWhy);
    if (!asked)
        return std::nullopt;
    return tasks::makeTaskSet(asked->word, asked->students, asked->level, asked->kinds);
}

void TasksWindow::btnOpenListClick()
{
    const std::optional<QString> name = services().openFileName(this, m_listDialog);
    if (!name)
        return;
    std::vector<std::string> students;
    try {
        students = tasks::loadStudentList(filePath(*name));
    } catch (const tasks::TaskError& error) {
        services().message(this, qtText(error.what()));
        return;
    }
    m_listFiles = {filePath(*name)};
    memoStudents->setPlainText(qtLines(students).join(u'\n'));
}

// The variant of the chosen student, made with the whole list, since a colliding item depends on the earlier lines.
void TasksWindow::preview(bool tellWhy)
{
    const std::optional<tasks::TaskSet> set = taskSet(tellWhy);
    if (!set) {
        labelPreview->clear();
        return;
    }
    const std::string student = coreText(cbStudent->currentText());
    const auto variant = std::find_if(set->variants.begin(), set->variants.end(),
                                      [&](const tasks::Variant& candidate) { return candidate.student == student; });
    if (variant == set->variants.end())
        return;
    const tasks::Sheet sheet =
        chkAnswers->isChecked() ? tasks::answerSheet(*set, *variant) : tasks::taskSheet(*set, *variant);
    labelPreview->setPixmap(QPixmap::fromImage(paint::sheetPicture(sheet, previewWidth)));
    labelPreview->adjustSize();
    tabs->setCurrentIndex(0);
}

std::optional<std::pair<TasksWindow::Request, QString>> TasksWindow::requestFor(FileDialogState& dialog)
{
    std::optional<Request> asked = request(true);
    if (!asked)
        return std::nullopt;
    const std::optional<QString> name = services().openFileName(this, dialog);
    if (!name)
        return std::nullopt;
    labelStatus->clear();
    return std::pair{std::move(*asked), *name};
}

void TasksWindow::btnMakeClick()
{
    const auto asked = requestFor(m_folderDialog);
    if (!asked)
        return;
    work().start<std::optional<Made>>(
        [asked = asked->first](const attacks::KeepGoing& keepGoing) -> std::optional<Made> {
            // The variants are a third of the bar, the two PDFs the rest.
            const auto students = static_cast<std::int64_t>(asked.students.size());
            std::optional<tasks::TaskSet> set =
                tasks::makeTaskSet(asked.word, asked.students, asked.level, asked.kinds,
                                   [&](std::int64_t done, std::int64_t) { return keepGoing(done, 3 * students); });
            if (!set)
                return std::nullopt;
            std::optional<tasks::FolderDocuments> documents = paint::taskDocuments(
                *set, [&](std::int64_t done, std::int64_t) { return keepGoing(students + done, 3 * students); });
            if (!documents)
                return std::nullopt;
            return Made{std::move(*set), std::move(*documents)};
        },
        [this, folder = asked->second](std::optional<Made>& made) {
            if (made)
                writeFolder(folder, made->set, made->documents);
        });
}

void TasksWindow::writeFolder(const QString& folder, const tasks::TaskSet& set, const tasks::FolderDocuments& documents)
{
    const std::filesystem::path path = filePath(folder);
    tasks::refuseInputsInFolder(set, path, m_listFiles);
    const std::vector<std::filesystem::path> existing = tasks::existingFolderFiles(set, path);
    if (!existing.empty() && !services().confirm(this, qtText(tasks::replaceQuestion(path, existing)))) {
        labelStatus->setText(qtText(texts::NothingWritten));
        return;
    }
    tasks::writeTaskFolder(set, path, documents);
    labelStatus->setText(qtText(tasks::folderMadeText(set, path)));
}

// The sheets the preview shows, tasks or answers, of every student.
void TasksWindow::btnPrintClick()
{
    const std::optional<tasks::TaskSet> set = taskSet(true);
    if (!set)
        return;
    const bool answers = chkAnswers->isChecked();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(qtText(answers ? tasks::texts::AnswersDocumentTitle : tasks::texts::TasksDocumentTitle));
    if (!services().choosePrinter(this, printer))
        return;
    paint::paintSheets(printer, answers ? tasks::answerSheets(*set) : tasks::taskSheets(*set));
    labelStatus->setText(qtText(texts::Printed).arg(qtText(tasks::variantCountText(set->variants.size()))));
}

void TasksWindow::btnCheckClick()
{
    const auto asked = requestFor(m_answersDialog);
    if (!asked)
        return;
    work().start<Checked>(
        [asked = asked->first, path = filePath(asked->second)](const attacks::KeepGoing& keepGoing) {
            Checked checked;
            const std::optional<tasks::TaskSet> set =
                tasks::makeTaskSet(asked.word, asked.students, asked.level, asked.kinds, keepGoing);
            if (!set)
                return checked;
            try {
                checked.marking = tasks::markAnswerFile(*set, path);
            } catch (const tasks::TaskError& error) {
                checked.refusal = error.what();
            }
            return checked;
        },
        [this](Checked& checked) {
            if (checked.marking)
                showMarks(std::move(*checked.marking));
            else
                services().message(this, qtText(checked.refusal));
        });
}

void TasksWindow::showMarks(tasks::Marking marking)
{
    const std::vector<tasks::TaskMark>& columns = marking.students.front().tasks;
    QStringList titles{qtText(texts::StudentColumn)};
    for (const tasks::TaskMark& task : columns)
        titles << qtText(texts::TaskColumn).arg(task.number).arg(qtText(tasks::kindTitle(task.kind)));
    titles << qtText(texts::TotalColumn);
    tableMarks->clear();
    tableMarks->setColumnCount(static_cast<int>(titles.size()));
    tableMarks->setHorizontalHeaderLabels(titles);
    tableMarks->setRowCount(static_cast<int>(marking.students.size()));
    for (int row = 0; row < tableMarks->rowCount(); ++row) {
        const tasks::StudentMarks& student = marking.students[static_cast<std::size_t>(row)];
        QStringList cells{qtText(student.student)};
        for (const tasks::TaskMark& task : student.tasks)
            cells << QString::number(task.right ? 1 : 0);
        cells << QString::number(student.total());
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column > 0)
                item->setTextAlignment(Qt::AlignCenter);
            else
                item->setToolTip(cells[column]);
            tableMarks->setItem(row, column, item);
        }
    }
    tableMarks->resizeColumnsToContents();
    // A long name is cut short, so that the marks stay in view beside it.
    tableMarks->setColumnWidth(0, std::min(tableMarks->columnWidth(0), tableMarks->width() * 2 / 5));
    memoNotes->setPlainText(qtLines(marking.notes).join(u'\n'));
    labelStatus->setText(qtText(texts::Marked).arg(marking.students.size()).arg(marking.notes.size()));
    tabs->setCurrentIndex(1);
    m_marking = std::move(marking);
}

void TasksWindow::btnSaveMarksClick()
{
    if (!m_marking) {
        services().message(this, qtText(texts::NoMarks));
        return;
    }
    const std::optional<QString> name = chooseSaveTarget(services(), this, m_marksDialog);
    if (!name)
        return;
    files::writeTextFile(filePath(*name), tasks::marksCsv(*m_marking));
}
