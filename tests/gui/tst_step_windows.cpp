// The two step-by-step windows through the real windows: opened from the dialogs' result fields with the
// dialogs' values, the fields read as the dialogs read theirs, rows copied and tables saved.

#include "gui_fixture.h"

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
#include <QItemSelectionModel>
#include <QMenu>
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
    void selectedRowsAreCopiedTabSeparated();
    void tablesAreSavedAsCsvOrText();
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
                                 << "7" << QStringList{"Ошибка в 3-й позиции числа", failed};
    QTest::newRow("A is read first") << "x"
                                     << "y" << QStringList{"Ошибка в 1-й позиции числа", failed};
    QTest::newRow("blank inside M") << "3"
                                    << "1 0" << QStringList{"Ошибка в 2-й позиции числа", failed};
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
    QCOMPARE(cell(window, 2, 3), "-2"); // the previous table stays
}

void StepWindowsTest::powerFieldsReadAsThePowerDialogReads_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("errors");
    const QString empty = "число пустое ";
    QTest::newRow("empty N before a bad X") << QStringList{"x", "", "7"} << QStringList{empty, failed} << QStringList();
    QTest::newRow("M is read before N") << QStringList{"2", "x", "-7"}
                                        << QStringList{"Ошибка в 1-й позиции числа", failed} << QStringList();
    QTest::newRow("M = 0") << QStringList{"2", "3", "000"} << QStringList{"Модуль M должен быть больше нуля", failed}
                           << QStringList();
    QTest::newRow("201 digits") << QStringList{"2", QString(201, u'1'), "7"} << QStringList()
                                << QStringList{"Range check error"};
}

void StepWindowsTest::powerFieldsReadAsThePowerDialogReads()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, errors);
    GuiFixture fixture;
    PowerStepsWindow& window = fixture.windows->practice().window<PowerStepsWindow>();
    window.showSteps({"5", "6", "7"});
    window.showSteps(fields);
    QCOMPARE(fixture.services.messages(), messages);
    QCOMPARE(fixture.services.errors(), errors);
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

void StepWindowsTest::selectedRowsAreCopiedTabSeparated()
{
    GuiFixture fixture;
    EuclidWindow& window = fixture.windows->practice().window<EuclidWindow>();
    window.showSteps({"17", "1200000"});
    auto* view = find<QTableView>(window, "tableSteps");
    view->selectionModel()->select(view->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    click(window, "btnCopyRows");
    QCOMPARE(QGuiApplication::clipboard()->text(), "0\t\t1200000\t0\n2\t4\t4\t-70588\n");
    QCOMPARE(cell(window, 1, 1), "70 588"); // the window shows the groups, the clipboard the bare digits
    view->clearSelection();
    action(window, "actCopyRows")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text().count(u'\n'), view->model()->rowCount());
}

void StepWindowsTest::tablesAreSavedAsCsvOrText()
{
    GuiFixture fixture;
    EuclidWindow& window = fixture.windows->practice().window<EuclidWindow>();
    action(window, "actSaveCsv")->trigger();
    QCOMPARE(fixture.services.messages(), QStringList{"Таблица пуста: сначала нажмите «Вычислить»"});
    QCOMPARE(fixture.services.fileDialogs.size(), 0U);

    window.showSteps({"4", "6"});
    const QString csvPath = QDir(fixture.workingDirectory.path()).filePath("steps.csv");
    const QString textPath = QDir(fixture.workingDirectory.path()).filePath("steps.txt");
    fixture.services.fileAnswers = {csvPath, textPath, std::nullopt};
    action(window, "actSaveCsv")->trigger();
    action(window, "actSaveText")->trigger();
    action(window, "actSaveText")->trigger(); // cancelled: nothing written
    const steps::EuclidSteps expected(4, 6);
    QCOMPARE(fileBytes(csvPath), QByteArray::fromStdString(steps::toCsv(expected)));
    QCOMPARE(fileBytes(textPath), QByteArray::fromStdString(steps::toPlainText(expected)));
    QCOMPARE(fixture.services.fileDialogs.size(), 3U);
    QCOMPARE(fixture.services.fileDialogs[0].title, "Сохранить таблицу в формате CSV");
    QCOMPARE(fixture.services.fileDialogs[2].offeredFileName, textPath); // each format keeps its own last name
    QCOMPARE(fixture.services.errors(), QStringList());
    QCOMPARE(QDir(fixture.workingDirectory.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Helpik.txt", "steps.csv", "steps.txt"})); // no temporary left
}

QTEST_MAIN(StepWindowsTest)
#include "tst_step_windows.moc"
