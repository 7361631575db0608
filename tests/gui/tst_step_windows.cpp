// The two step-by-step windows through the real windows: opened from the dialogs' result fields with the
// dialogs' values, the fields read as the dialogs read theirs and named in every refusal, long numbers wrapped so
// that every column stays in view, rows copied under their titles and tables saved with their suffix.

#include "gui_fixture.h"
#include "support/csv_reader.h"

#include "gui/euclid_window.h"
#include "gui/power_steps_window.h"
#include "gui/practice_windows.h"
#include "gui/widget_table.h"

#include "steps/euclid_steps.h"
#include "steps/power_steps.h"
#include "steps/table_writers.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

const QString failed = "Ошибка где-то...";

// What a step window showed while it was open.
struct Seen {
    QString window;
    QStringList fields;
    int rows = -1;
    QStringList conclusion;
};

Seen seen(QDialog& window, std::initializer_list<const char*> fields)
{
    Seen result{window.objectName(),
                {},
                find<QTableView>(window, "tableSteps")->model()->rowCount(),
                memoLines(window, "memoConclusion")};
    for (const char* field : fields)
        result.fields << editText(window, field);
    return result;
}

// Opens the field's context menu as a right click does and returns it.
QMenu* openContextMenu(QWidget& field)
{
    emit field.customContextMenuRequested(QPoint(2, 2));
    const QList<QMenu*> menus = field.findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    if (menus.isEmpty())
        qFatal("no context menu on %s", qPrintable(field.objectName()));
    return menus.last();
}

QString cell(const QDialog& window, int row, int column)
{
    const QAbstractItemModel* model = find<QTableView>(window, "tableSteps")->model();
    return model->data(model->index(row, column)).toString();
}

QAction* action(const QWidget& window, const char* name) { return window.findChild<QAction*>(name); }

// The cell's whole text fits in its cell, wrapped at blanks as the view wraps it.
bool wholeTextShown(const QTableView& view, int row, int column)
{
    const QModelIndex index = view.model()->index(row, column);
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const QRect room(0, 0, view.columnWidth(column) - 2 * margin, 1 << 20);
    const QRect needed = QFontMetrics(view.font()).boundingRect(room, Qt::TextWordWrap, index.data().toString());
    return needed.width() <= room.width() && needed.height() <= view.rowHeight(row);
}

// Every column lies in the view, with no scrolling sideways, and every cell shows its whole text.
void expectEveryColumnInView(const QTableView& view)
{
    const QAbstractItemModel& model = *view.model();
    const int last = model.columnCount() - 1;
    QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
    QVERIFY(view.columnViewportPosition(last) + view.columnWidth(last) <= view.viewport()->width());
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column <= last; ++column)
            QVERIFY2(wholeTextShown(view, row, column), qPrintable(QString("row %1, column %2").arg(row).arg(column)));
}

} // namespace

class StepWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void equationDialogOpensTheEuclidTable();
    void powerDialogOpensThePowerTable();
    void practiceMenuOpensBothTablesKeepingTheirFields();
    void euclidFieldsReadAsTheEquationDialogReads_data();
    void euclidFieldsReadAsTheEquationDialogReads();
    void powerFieldsReadAsThePowerDialogReads_data();
    void powerFieldsReadAsThePowerDialogReads();
    void aTwoHundredDigitExponentOpensAtOnce();
    void selectedRowsAreCopiedTabSeparatedUnderTheTitles();
    void tablesAreSavedAsCsvOrText();
    void aNameWithoutSuffixGetsTheFormats();
    void longNumbersWrapAndEveryColumnStaysInView_data();
    void longNumbersWrapAndEveryColumnStaysInView();
};

void StepWindowsTest::equationDialogOpensTheEuclidTable()
{
    GuiFixture fixture;
    Seen shown;
    QStringList menuItems;
    fixture.services.modalActions = {
        [&](QDialog& dialog) {
            type(dialog, "Edit1", "17");
            type(dialog, "Edit2", " 120 ");
            click(dialog, "BitBtn1");
            QMenu* menu = openContextMenu(*find<QLineEdit>(dialog, "Edit3"));
            for (const QAction* item : menu->actions())
                menuItems << item->text();
            menu->actions().last()->trigger();
            menu->close();
            return 1;
        },
        [&](QDialog& window) {
            shown = seen(window, {"edA", "edM"});
            render(window, "euclidSteps.png");
            return 1;
        },
    };
    click(fixture.form1(), "btnSolve");
    QCOMPARE(fixture.services.modalDialogs, (QStringList{"uravnen1", "euclidSteps"}));
    QVERIFY(menuItems.size() > 1); // the edit's own items come first
    QCOMPARE(menuItems.last(), "Показать по шагам");
    QCOMPARE(shown.fields, (QStringList{"17", " 120 "}));
    QCOMPARE(shown.rows, 4);
    QCOMPARE(shown.conclusion, (QStringList{"НОД(A, M) = 1", "X = -7 mod 120 = 113", "Проверка: A·X mod M = 1"}));
    QCOMPARE(editText(fixture.equation(), "Edit3"), "113 "); // the same X
    QCOMPARE(fixture.services.messages(), QStringList());
}

void StepWindowsTest::powerDialogOpensThePowerTable()
{
    GuiFixture fixture;
    Seen shown;
    QString binary;
    QString menuItem;
    fixture.services.modalActions = {
        [&](QDialog& dialog) {
            type(dialog, "Edit1", "4407873");
            type(dialog, "Edit2", "65537");
            type(dialog, "Edit3", "100160063");
            click(dialog, "BitBtn1");
            QMenu* menu = openContextMenu(*find<QLabel>(dialog, "Label5"));
            menuItem = menu->actions().last()->text();
            menu->actions().last()->trigger();
            menu->close();
            return 1;
        },
        [&](QDialog& window) {
            shown = seen(window, {"edX", "edN", "edM"});
            binary = memoLines(window, "memoInputs").last();
            render(window, "powerSteps.png");
            return 1;
        },
    };
    click(fixture.form1(), "btnStep");
    QCOMPARE(fixture.services.modalDialogs, (QStringList{"stepen", "powerSteps"}));
    QCOMPARE(menuItem, "Показать по шагам");
    QCOMPARE(shown.fields, (QStringList{"4407873", "65537", "100160063"}));
    QCOMPARE(shown.rows, 17);
    QCOMPARE(binary, "N в двоичной записи: 10000000000000001");
    QCOMPARE(labelText(fixture.power(), "Label5"), "69890284 ");
    QCOMPARE(shown.conclusion, QStringList{"X^N mod M = 69890284"});
}

void StepWindowsTest::practiceMenuOpensBothTablesKeepingTheirFields()
{
    GuiFixture fixture;
    const QList<QAction*> items = fixture.form1().practiceMenu()->actions();
    QVERIFY(items.size() >= 2);
    QCOMPARE(items[0]->text(), "Алгоритм &Евклида по шагам…");
    QCOMPARE(items[1]->text(), "&Возведение в степень по шагам…");

    QStringList rows;
    fixture.services.modalActions = {
        [&](QDialog& window) {
            type(window, "edA", "17");
            type(window, "edM", "120");
            click(window, "btnCompute");
            rows << QString::number(find<QTableView>(window, "tableSteps")->model()->rowCount());
            return 1;
        },
        [&](QDialog& window) {
            rows << editText(window, "edA") + "," + editText(window, "edM");
            return 1;
        },
        [&](QDialog& window) {
            type(window, "edX", "2");
            type(window, "edN", "10");
            type(window, "edM", "1000");
            click(window, "btnCompute");
            rows << memoLines(window, "memoConclusion");
            return 1;
        },
    };
    items[0]->trigger();
    items[0]->trigger();
    items[1]->trigger();
    QCOMPARE(fixture.services.modalDialogs, (QStringList{"euclidSteps", "euclidSteps", "powerSteps"}));
    QCOMPARE(rows, (QStringList{"4", "17,120", "X^N mod M = 24"}));
    QCOMPARE(fixture.services.messages(), QStringList());
}

void StepWindowsTest::euclidFieldsReadAsTheEquationDialogReads_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("letter in A") << "12a"
                                 << "7" << QStringList{"A: Ошибка в 3-й позиции числа", failed};
    QTest::newRow("A is read first") << "x"
                                     << "y" << QStringList{"A: Ошибка в 1-й позиции числа", failed};
    QTest::newRow("blank inside M") << "3"
                                    << "1 0" << QStringList{"M: Ошибка в 2-й позиции числа", failed};
    QTest::newRow("201 digits in M") << "3" << QString(201, u'7') << QStringList{"M: больше 200 цифр", failed};
    QTest::newRow("M = 0") << "3"
                           << "0" << QStringList{"Модуль M должен быть больше нуля", failed};
    QTest::newRow("empty M reads as 0") << "3"
                                        << "" << QStringList{"Модуль M должен быть больше нуля", failed};
}

void StepWindowsTest::euclidFieldsReadAsTheEquationDialogReads()
{
    QFETCH(QString, a);
    QFETCH(QString, m);
    QFETCH(QStringList, messages);
    GuiFixture fixture;
    EuclidWindow& window = fixture.windows->practice().window<EuclidWindow>();
    window.showSteps({"3", "7"});
    window.showSteps({a, m});
    QCOMPARE(fixture.services.messages(), messages);
    QCOMPARE(fixture.services.errors(), QStringList());
    QCOMPARE(cell(window, 2, 3), "-2"); // the previous table stays
}

void StepWindowsTest::powerFieldsReadAsThePowerDialogReads_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("empty N before a bad X") << QStringList{"x", "", "7"} << QStringList{"N: число пустое", failed};
    QTest::newRow("empty X") << QStringList{"", "", ""} << QStringList{"X: число пустое", failed};
    QTest::newRow("M is read before N") << QStringList{"2", "x", "-7"}
                                        << QStringList{"M: Ошибка в 1-й позиции числа", failed};
    QTest::newRow("M = 0") << QStringList{"2", "3", "000"} << QStringList{"Модуль M должен быть больше нуля", failed};
    QTest::newRow("201 digits in N") << QStringList{"2", QString(201, u'1'), "7"}
                                     << QStringList{"N: больше 200 цифр", failed};
    QTest::newRow("201 digits in X") << QStringList{QString(201, u'1'), "2", "7"}
                                     << QStringList{"X: больше 200 цифр", failed};
}

void StepWindowsTest::powerFieldsReadAsThePowerDialogReads()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, messages);
    GuiFixture fixture;
    PowerStepsWindow& window = fixture.windows->practice().window<PowerStepsWindow>();
    window.showSteps({"5", "6", "7"});
    window.showSteps(fields);
    QCOMPARE(fixture.services.messages(), messages);
    QCOMPARE(fixture.services.errors(), QStringList());
    QCOMPARE(cell(window, 2, 3), "1");
}

// A model with the rows, not a widget per cell: a 200-digit exponent's 665 rows open without a pause.
void StepWindowsTest::aTwoHundredDigitExponentOpensAtOnce()
{
    GuiFixture fixture;
    PowerStepsWindow& window = fixture.windows->practice().window<PowerStepsWindow>();
    const QString nines(200, u'9');
    window.showSteps({nines, nines, nines.left(199) + "7"});
    const steps::PowerSteps expected(mpz_class(nines.toStdString()), mpz_class(nines.toStdString()),
                                     mpz_class(nines.left(199).toStdString() + "7"));
    QCOMPARE(find<QTableView>(window, "tableSteps")->model()->rowCount(), 665);
    QCOMPARE(memoLines(window, "memoConclusion"), QStringList{QString::fromStdString(expected.conclusion().front())});
    QCOMPARE(fixture.services.shown.size(), 0U);
}

void StepWindowsTest::selectedRowsAreCopiedTabSeparatedUnderTheTitles()
{
    GuiFixture fixture;
    EuclidWindow& window = fixture.windows->practice().window<EuclidWindow>();
    window.showSteps({"17", "1200000"});
    auto* view = find<QTableView>(window, "tableSteps");
    view->selectionModel()->select(view->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    click(window, "btnCopyRows");
    const QString titles = "Шаг\tЧастное q\tОстаток r\tКоэффициент x\n";
    QCOMPARE(QGuiApplication::clipboard()->text(), titles + "0\t\t1200000\t0\n2\t4\t4\t-70588\n");
    QCOMPARE(cell(window, 1, 1), "70 588"); // the window shows the groups, the clipboard the bare digits
    view->clearSelection();
    action(window, "actCopyRows")->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.startsWith(titles));
    QCOMPARE(copied.count(u'\n'), view->model()->rowCount() + 1);
}

void StepWindowsTest::tablesAreSavedAsCsvOrText()
{
    GuiFixture fixture;
    EuclidWindow& window = fixture.windows->practice().window<EuclidWindow>();
    action(window, "actSaveCsv")->trigger();
    QCOMPARE(fixture.services.messages(), QStringList{"Таблица пуста: сначала нажмите «Вычислить»"});
    QCOMPARE(fixture.services.fileDialogs.size(), 0U);

    window.showSteps({"4", "6"});
    const QDir folder(fixture.workingDirectory.path());
    const QString csvPath = folder.filePath("steps.csv");
    const QString textPath = folder.filePath("steps.txt");
    fixture.services.fileAnswers = {csvPath, textPath, std::nullopt};
    action(window, "actSaveCsv")->trigger();
    action(window, "actSaveText")->trigger();
    action(window, "actSaveText")->trigger(); // cancelled: nothing written
    const steps::EuclidSteps expected(4, 6);
    QCOMPARE(fileBytes(csvPath), QByteArray::fromStdString(steps::toCsv(expected)));
    QCOMPARE(fileBytes(textPath), QByteArray::fromStdString(steps::toPlainText(expected)));
    QCOMPARE(fixture.services.fileDialogs.size(), 3U);
    QCOMPARE(fixture.services.fileDialogs[0].title, "Сохранить таблицу в формате CSV");
    QCOMPARE(fixture.services.fileDialogs[0].nameFilters, (QStringList{"Таблицы CSV (*.csv)", "Все файлы (*)"}));
    QCOMPARE(fixture.services.fileDialogs[1].title, "Сохранить таблицу текстом");
    QCOMPARE(fixture.services.fileDialogs[1].nameFilters, (QStringList{"Текстовые файлы (*.txt)", "Все файлы (*)"}));
    QCOMPARE(fixture.services.fileDialogs[2].offeredFileName, textPath); // each format keeps its own last name
    QCOMPARE(fixture.services.errors(), QStringList());
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Helpik.txt", "steps.csv", "steps.txt"})); // no temporary left

    // The CSV is one table under a comment with the inputs and the answer.
    const testing_support::CsvTable table = testing_support::readCsvTable(fileBytes(csvPath).toStdString());
    QCOMPARE(table.comments,
             std::vector<std::string>{"# Алгоритм Евклида для A·X = 1 (mod M): A = 4  M = 6  →  Уравнение не имеет "
                                      "решения"});
    QCOMPARE(table.records.front(), (std::vector<std::string>{"Шаг", "Частное q", "Остаток r", "Коэффициент x"}));
    QCOMPARE(table.records.size(), expected.rowCount() + 1);
}

// A name typed without a suffix gets the format's; one that has a suffix keeps it. The dialog did not ask about the
// name with the suffix added, so the window asks before it replaces that file.
void StepWindowsTest::aNameWithoutSuffixGetsTheFormats()
{
    GuiFixture fixture;
    PowerStepsWindow& window = fixture.windows->practice().window<PowerStepsWindow>();
    window.showSteps({"5", "6", "7"});
    const QDir folder(fixture.workingDirectory.path());
    const steps::PowerSteps expected(5, 6, 7);
    fixture.services.fileAnswers = {folder.filePath("table"), folder.filePath("table"), folder.filePath("notes.v2"),
                                    folder.filePath("table"), folder.filePath("table")};
    action(window, "actSaveCsv")->trigger();
    action(window, "actSaveText")->trigger();
    action(window, "actSaveText")->trigger();
    QCOMPARE(fileBytes(folder.filePath("table.csv")), QByteArray::fromStdString(steps::toCsv(expected)));
    QCOMPARE(fileBytes(folder.filePath("table.txt")), QByteArray::fromStdString(steps::toPlainText(expected)));
    QCOMPARE(fileBytes(folder.filePath("notes.v2")), QByteArray::fromStdString(steps::toPlainText(expected)));
    QCOMPARE(fixture.services.fileDialogs[1].offeredFileName, QString()); // the text dialog's own last name
    QCOMPARE(fixture.services.fileDialogs[2].offeredFileName, folder.filePath("table.txt"));
    QVERIFY(fixture.services.shown.empty());

    // "table.csv" exists: refused, it stays; accepted, it is replaced.
    window.showSteps({"5", "7", "7"});
    fixture.services.confirmAnswers = {false, true};
    action(window, "actSaveCsv")->trigger();
    QCOMPARE(fileBytes(folder.filePath("table.csv")), QByteArray::fromStdString(steps::toCsv(expected)));
    action(window, "actSaveCsv")->trigger();
    QCOMPARE(fileBytes(folder.filePath("table.csv")),
             QByteArray::fromStdString(steps::toCsv(steps::PowerSteps(5, 7, 7))));
    const QString question = "Файл «" + folder.filePath("table.csv") + "» уже существует. Заменить его?";
    QCOMPARE(fixture.services.texts(FakeUiServices::Kind::Question), (QStringList{question, question}));
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Helpik.txt", "notes.v2", "table.csv", "table.txt"}));
}

void StepWindowsTest::longNumbersWrapAndEveryColumnStaysInView_data()
{
    QTest::addColumn<bool>("power");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("wraps");
    const QString nines(200, u'9');
    const QString modulus = nines.left(199) + "7";
    QTest::newRow("power, 200 digits") << true << QStringList{nines, nines, modulus} << true;
    QTest::newRow("euclid, 200 digits") << false << QStringList{nines.left(150) + "1", modulus} << true;
    QTest::newRow("power, short values") << true << QStringList{"4407873", "65537", "100160063"} << false;
}

// Short values keep columns as wide as their cells; 200-digit ones wrap in what the step columns leave, so that
// the step, the bit and the operation stay in view beside them, also once the window is narrowed.
void StepWindowsTest::longNumbersWrapAndEveryColumnStaysInView()
{
    QFETCH(bool, power);
    QFETCH(QStringList, fields);
    QFETCH(bool, wraps);
    GuiFixture fixture;
    StepWindow& window = power ? static_cast<StepWindow&>(fixture.windows->practice().window<PowerStepsWindow>())
                               : fixture.windows->practice().window<EuclidWindow>();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showSteps(fields);
    const QTableView& view = *find<QTableView>(window, "tableSteps");
    const int lineHeight = QFontMetrics(view.font()).lineSpacing();
    const int last = view.model()->columnCount() - 1;
    expectEveryColumnInView(view);
    QCOMPARE(view.rowHeight(0) > 2 * lineHeight || view.rowHeight(view.model()->rowCount() - 1) > 2 * lineHeight,
             wraps);
    if (!wraps) {
        for (int column = 0; column <= last; ++column)
            QCOMPARE(view.columnWidth(column),
                     std::max(static_cast<const QAbstractItemView&>(view).sizeHintForColumn(column),
                              view.horizontalHeader()->sectionSizeHint(column)));
    }
    render(window, QString("%1_%2.png").arg(window.objectName(), wraps ? "long" : "short"));

    window.resize(560, window.height());
    QTRY_COMPARE(view.viewport()->width() < 560, true);
    expectEveryColumnInView(view);
    QCOMPARE(fixture.services.shown.size(), 0U);
}

QTEST_MAIN(StepWindowsTest)
#include "tst_step_windows.moc"
