// "Задания для группы…" through its buttons: a folder for three students (and the question before files are
// replaced), the preview, printing through the print dialog, checking a CSV of answers and saving the marks, stopping,
// the tab order.

#include "gui_fixture.h"

#include "gui/qt_text.h"
#include "gui/tasks_window.h"
#include "gui/widget_table.h"

#include "tasks/marking.h"
#include "tasks/task_items.h"
#include "tasks/variant.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace {

const QString Word = "осень-2025";
const QStringList Students{"Иванов Иван", "Петрова Анна", "Сидоров Пётр"};

std::vector<std::string> students()
{
    std::vector<std::string> lines;
    for (const QString& student : Students)
        lines.push_back(coreText(student));
    return lines;
}

tasks::TaskSet expectedSet(tasks::Level level = tasks::Level::Tool)
{
    return tasks::makeTaskSet(coreText(Word), students(), level, {});
}

struct Window {
    Window() : window(fixture.services, &fixture.form1())
    {
        type(window, "edSeed", Word);
        find<QPlainTextEdit>(window, "memoStudents")->setPlainText("  " + Students.join("\n\n") + "\n");
    }

    QString path(const QString& name) const { return fixture.workingDirectory.filePath(name); }

    void clickAndWait(const char* button)
    {
        click(window, button);
        window.waitForWork();
    }

    GuiFixture fixture;
    TasksWindow window;
};

int pdfPages(const QByteArray& pdf) { return static_cast<int>(pdf.count("/Type /Page\n")); }

} // namespace

class TasksWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void opensFromThePracticeMenu();
    void makesAFolderAndAsksBeforeReplacingIt();
    void refusesWhatIsMissing();
    void previewShowsTheChosenStudentsSheet();
    void printsThroughThePrintDialog();
    void checksAnswersAndSavesTheMarks();
    void aLongNameLeavesTheMarksInView();
    void stopEndsTheWorkWithNothingWritten();
    void opensAListFromACsvFile();
    void neverWritesOverTheOpenedList();
    void tabGoesDownTheLeftHalfThenTheRight();
    void renders();
};

void TasksWindowTest::opensFromThePracticeMenu()
{
    GuiFixture fixture;
    auto* item = fixture.form1().findChild<QAction*>("actionTasks");
    QVERIFY(item && fixture.form1().practiceMenu()->actions().contains(item));
    QCOMPARE(item->text(), "&Задания для группы…");
    item->trigger();
    auto* window = fixture.form1().findChild<TasksWindow*>("TasksWindow");
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), "Задания для группы");
}

void TasksWindowTest::makesAFolderAndAsksBeforeReplacingIt()
{
    Window w;
    const QString folder = w.path("lab");
    w.fixture.services.fileAnswers = {folder};
    w.clickAndWait("btnMake");
    QCOMPARE(w.fixture.services.fileDialogs.back().kind, FileDialogState::Kind::Folder);
    QCOMPARE(w.fixture.services.shown.size(), 0u);
    const tasks::TaskSet set = expectedSet();
    QCOMPARE(fileBytes(folder + "/answers.csv"), QByteArray::fromStdString(tasks::answersCsv(set)));
    QCOMPARE(pdfPages(fileBytes(folder + "/tasks.pdf")), 3);
    QVERIFY(fileBytes(folder + "/answers.pdf").startsWith("%PDF"));
    QVERIFY(QFile::exists(folder + "/" + qtText(set.variants[2].breaking->fileName)));
    QCOMPARE(labelText(w.window, "labelStatus"), "Папка «" + folder + "»: 3 варианта");

    w.fixture.workingDirectory.writeFile("lab/tasks.pdf", "mine");
    const QString question = "В папке «" + folder + "» уже есть файлы заданий: files/" + qtText(set.variants[0].code)
                             + ".rsa, files/" + qtText(set.variants[1].code) + ".rsa, files/"
                             + qtText(set.variants[2].code) + ".rsa, answers.csv, answers.pdf, tasks.pdf. Заменить их?";
    w.fixture.services.fileAnswers = {folder};
    w.fixture.services.confirmAnswers = {false};
    w.clickAndWait("btnMake");
    QCOMPARE(w.fixture.services.texts(FakeUiServices::Kind::Question), QStringList{question});
    QCOMPARE(fileBytes(folder + "/tasks.pdf"), QByteArray("mine"));
    QCOMPARE(labelText(w.window, "labelStatus"), "Ничего не записано");

    w.fixture.services.fileAnswers = {folder};
    w.fixture.services.confirmAnswers = {true};
    w.clickAndWait("btnMake");
    QVERIFY(fileBytes(folder + "/tasks.pdf").startsWith("%PDF"));

    // One file there: the question speaks of one.
    QVERIFY(QDir(w.path(".")).mkdir("lab-2"));
    w.fixture.workingDirectory.writeFile("lab-2/tasks.pdf", "mine");
    w.fixture.services.clearLog();
    w.fixture.services.fileAnswers = {w.path("lab-2")};
    w.clickAndWait("btnMake");
    QCOMPARE(w.fixture.services.texts(FakeUiServices::Kind::Question),
             QStringList{"В папке «" + w.path("lab-2") + "» уже есть файл заданий: tasks.pdf. Заменить его?"});
}

void TasksWindowTest::refusesWhatIsMissing()
{
    Window w;
    type(w.window, "edSeed", "  ");
    // Picking a student or the answers previews without a word about the fields.
    find<QCheckBox>(w.window, "chkAnswers")->setChecked(true);
    emit find<QComboBox>(w.window, "cbStudent")->activated(1);
    QVERIFY(find<QLabel>(w.window, "labelPreview")->pixmap().isNull());
    click(w.window, "btnPreview");
    type(w.window, "edSeed", Word);
    find<QPlainTextEdit>(w.window, "memoStudents")->setPlainText("Иванов\nПетров\nИванов");
    click(w.window, "btnMake");
    find<QPlainTextEdit>(w.window, "memoStudents")->setPlainText("Иванов");
    find<QRadioButton>(w.window, "rbHand")->setChecked(true);
    QVERIFY(!find<QCheckBox>(w.window, "chkBreak")->isEnabled());
    for (const char* box : {"chkKey", "chkInverse", "chkPower", "chkEncrypt", "chkDecrypt"})
        find<QCheckBox>(w.window, box)->setChecked(false);
    click(w.window, "btnCheck"); // break alone is no task by hand
    click(w.window, "btnSaveMarks");
    QCOMPARE(w.fixture.services.messages(),
             (QStringList{"Слово курса пусто: введите его", "Строка 3 списка студентов повторяет строку 1: «Иванов»",
                          "Выберите хотя бы одно задание", "Сначала проверьте ответы"}));
    QVERIFY(w.fixture.services.fileDialogs.empty());
}

void TasksWindowTest::previewShowsTheChosenStudentsSheet()
{
    Window w;
    auto* students = find<QComboBox>(w.window, "cbStudent");
    QCOMPARE(students->count(), 3);
    QCOMPARE(students->itemText(2), Students[2]);
    students->setCurrentIndex(1);
    find<QRadioButton>(w.window, "rbHand")->setChecked(true);
    click(w.window, "btnPreview");
    const QPixmap tasksPage = find<QLabel>(w.window, "labelPreview")->pixmap();
    QCOMPARE(tasksPage.width(), 516);
    QVERIFY(tasksPage.height() > tasksPage.width());
    find<QCheckBox>(w.window, "chkAnswers")->setChecked(true); // by hand the answers with their tables run over a page
    const QPixmap answersPage = find<QLabel>(w.window, "labelPreview")->pixmap();
    QVERIFY(answersPage.height() > tasksPage.height());
    QCOMPARE(w.fixture.services.shown.size(), 0u);
}

void TasksWindowTest::printsThroughThePrintDialog()
{
    Window w;
    const QString printed = w.path("printed.pdf");
    w.fixture.services.printerAnswers = {[&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    }};
    click(w.window, "btnPrint");
    QCOMPARE(w.fixture.services.printDialogs, 1);
    QCOMPARE(pdfPages(fileBytes(printed)), 3);
    QCOMPARE(labelText(w.window, "labelStatus"), "Отправлено на печать: 3 варианта");

    w.fixture.services.printerAnswers.clear(); // the user cancels
    QVERIFY(QFile::remove(printed));
    click(w.window, "btnPrint");
    QCOMPARE(w.fixture.services.printDialogs, 2);
    QVERIFY(!QFile::exists(printed));
}

void TasksWindowTest::checksAnswersAndSavesTheMarks()
{
    Window w;
    const tasks::TaskSet set = expectedSet();
    std::string answers = tasks::answersCsv(set);
    answers.replace(answers.find("R="), 2, "R=1"); // the first student's first answer goes wrong
    answers += "Кузнецов,1,key,,R=1\r\n";
    w.fixture.workingDirectory.writeFile("handed.csv", QByteArray::fromStdString(answers));
    w.fixture.services.fileAnswers = {w.path("handed.csv")};
    w.clickAndWait("btnCheck");
    QCOMPARE(w.fixture.services.shown.size(), 0u);
    const auto* table = find<QTableWidget>(w.window, "tableMarks");
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 8);
    QStringList titles;
    for (int column = 0; column < table->columnCount(); ++column)
        titles << table->horizontalHeaderItem(column)->text();
    QCOMPARE(titles, (QStringList{"Студент", "1. Ключ RSA", "2. Обратный элемент", "3. Степень по модулю",
                                  "4. Шифрование блока", "5. Расшифровка блока", "6. Вскрытие шифра", "Итого"}));
    QCOMPARE(table->item(0, 0)->text(), Students[0]);
    QCOMPARE(table->item(0, 1)->text(), "0");
    QCOMPARE(table->item(0, 7)->text(), "5");
    QCOMPARE(table->item(2, 7)->text(), "6");
    QCOMPARE(memoLines(w.window, "memoNotes"), QStringList{"Строка 20: студента «Кузнецов» нет в списке"});
    QCOMPARE(find<QTabWidget>(w.window, "tabs")->currentIndex(), 1);

    w.fixture.services.fileAnswers = {w.path("marks")};
    click(w.window, "btnSaveMarks");
    QCOMPARE(w.fixture.services.fileDialogs.back().offeredFileName, "marks.csv");
    QCOMPARE(w.fixture.services.fileDialogs.back().nameFilters, (QStringList{"Таблицы CSV (*.csv)", "Все файлы (*)"}));
    QCOMPARE(fileBytes(w.path("marks.csv")),
             QByteArray::fromStdString(tasks::marksCsv(tasks::markAnswers(set, answers))));

    w.fixture.workingDirectory.writeFile("wrong.csv", "name,mark\n");
    w.fixture.services.fileAnswers = {w.path("wrong.csv")};
    w.clickAndWait("btnCheck");
    QCOMPARE(w.fixture.services.messages(),
             QStringList{"В первой строке файла ответов нет столбца «student» (нужны student, task, answer)"});
}

void TasksWindowTest::aLongNameLeavesTheMarksInView()
{
    Window w;
    const QString longName = "Сидоров Пётр Алексеевич-" + QString("Длиннофамильный-").repeated(6);
    find<QPlainTextEdit>(w.window, "memoStudents")->setPlainText(Students[0] + "\n" + longName);
    const tasks::TaskSet set =
        tasks::makeTaskSet(coreText(Word), {coreText(Students[0]), coreText(longName)}, tasks::Level::Tool, {});
    w.fixture.workingDirectory.writeFile("handed.csv", QByteArray::fromStdString(tasks::answersCsv(set)));
    w.fixture.services.fileAnswers = {w.path("handed.csv")};
    w.clickAndWait("btnCheck");
    const auto* table = find<QTableWidget>(w.window, "tableMarks");
    QCOMPARE(table->item(1, 0)->toolTip(), longName);
    QVERIFY(table->columnWidth(0) <= table->width() * 2 / 5);
    QVERIFY(table->columnWidth(0) >= table->fontMetrics().horizontalAdvance(Students[0]));
}

void TasksWindowTest::stopEndsTheWorkWithNothingWritten()
{
    Window w;
    QStringList many;
    for (int i = 1; i <= 60; ++i)
        many << QString("Студент %1").arg(i);
    find<QPlainTextEdit>(w.window, "memoStudents")->setPlainText(many.join('\n'));
    w.fixture.services.fileAnswers = {w.path("lab")};
    click(w.window, "btnMake");
    QVERIFY(!find<QPushButton>(w.window, "btnMake")->isEnabled()); // at work
    click(w.window, "btnStop");
    w.window.waitForWork();
    QCOMPARE(labelText(w.window, "labelStatus"), "Прервано");
    QVERIFY(!QDir(w.path("lab")).exists());
}

void TasksWindowTest::opensAListFromACsvFile()
{
    Window w;
    w.fixture.workingDirectory.writeFile("class.csv", "\"Орлова, Ольга\",ИБ-1\r\nЗайцев,ИБ-1\r\n");
    w.fixture.services.fileAnswers = {w.path("class.csv")};
    click(w.window, "btnOpenList");
    QCOMPARE(find<QPlainTextEdit>(w.window, "memoStudents")->toPlainText(), "Орлова, Ольга\nЗайцев");
    QCOMPARE(find<QComboBox>(w.window, "cbStudent")->itemText(0), "Орлова, Ольга");
}

// The list opened from the folder's answers.csv stays, edited or not, whatever the answer to replacing files would be.
void TasksWindowTest::neverWritesOverTheOpenedList()
{
    Window w;
    QVERIFY(QDir(w.path(".")).mkdir("lab"));
    const QByteArray list = Students.join("\n").toUtf8() + "\n";
    w.fixture.workingDirectory.writeFile("lab/answers.csv", list);
    const QString listFile = w.path("lab/answers.csv");
    w.fixture.services.fileAnswers = {listFile};
    click(w.window, "btnOpenList");
    find<QPlainTextEdit>(w.window, "memoStudents")->appendPlainText("Орлова Ольга");
    w.fixture.services.fileAnswers = {w.path("lab")};
    w.fixture.services.confirmAnswers = {true};
    w.clickAndWait("btnMake");
    QCOMPARE(w.fixture.services.texts(FakeUiServices::Kind::Question), QStringList{});
    QCOMPARE(w.fixture.services.errors(),
             QStringList{"Файл «" + listFile + "» — это исходный файл «" + listFile
                         + "»: запись результата в него уничтожила бы исходные данные. Выберите другое имя"});
    QCOMPARE(fileBytes(listFile), list);
    QVERIFY(!QFile::exists(w.path("lab/tasks.pdf")));
}

// The right half, on the screen before "Закрыть", comes before it.
void TasksWindowTest::tabGoesDownTheLeftHalfThenTheRight()
{
    Window w;
    QCOMPARE(tabOrder(w.window, "edSeed", 26),
             (QStringList{"edSeed",      "chkShowSeed", "btnOpenList", "memoStudents", "rbHand",
                          "rbTool",      "chkKey",      "chkInverse",  "chkPower",     "chkEncrypt",
                          "chkDecrypt",  "chkBreak",    "btnMake",     "btnPrint",     "btnCheck",
                          "btnStop",     "tabs",        "cbStudent",   "chkAnswers",   "btnPreview",
                          "previewArea", "tableMarks",  "memoNotes",   "btnSaveMarks", "btnClose"}));
}

void TasksWindowTest::renders()
{
    Window w;
    w.window.show();
    click(w.window, "btnPreview");
    render(w.window, "tasksWindow.png");
    w.fixture.workingDirectory.writeFile("handed.csv", QByteArray::fromStdString(tasks::answersCsv(expectedSet())));
    w.fixture.services.fileAnswers = {w.path("handed.csv")};
    w.clickAndWait("btnCheck");
    render(w.window, "tasksWindowMarks.png");
}

QTEST_MAIN(TasksWindowTest)
#include "tst_tasks_window.moc"
