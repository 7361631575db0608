// The main window: start-up with and without its help text, the active height of the number edits, the two
// dialog buttons, the general error report, and the end of the program.

#include "gui_fixture.h"

#include "gui/widget_table.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

namespace {

const QString helpMissing = "Потерялся файл подсказки Helpik.txt";

QList<int> editHeights(const TForm1& form)
{
    QList<int> heights;
    for (const char* name : {"edMin", "edMax", "edCislo"})
        heights.append(find<QLineEdit>(form, name)->height());
    return heights;
}

const QList<int> designHeights{24, 24, 24};
const QList<int> activeHeights{18, 18, 18};

void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void helpText_data();
    void helpText();
    void helpFileThatCannotBeRead();
    void shippedHelpFitsTheMemo();
    void editsTakeTheirActiveHeight();
    void dialogButtonsOpenTheDialogs();
    void errorReportEndsTheHandlerOnly();
    void closingTheMainWindowEndsTheProgram();
};

void MainWindowTest::helpText_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("missing") << false << QByteArray() << QStringList();
    QTest::newRow("empty") << true << QByteArray() << QStringList();
    QTest::newRow("utf-8, CR LF") << true << QString("Простые числа\r\nP и Q\r\n").toUtf8()
                                  << QStringList{"Простые числа", "P и Q"};
    QTest::newRow("utf-8 with byte-order mark")
        << true << QByteArray("\xEF\xBB\xBF") + QString("Ключ\n").toUtf8() << QStringList{"Ключ"};
    // "Привет, Ёж №1" in the single-byte Cyrillic code page: not valid UTF-8.
    QTest::newRow("windows-1251") << true
                                  << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2, \xA8\xE6 \xB9"
                                                "1\r\n")
                                  << QStringList{"Привет, Ёж №1"};
    QTest::newRow("CR, LF and CR LF ends, empty lines kept")
        << true << QByteArray("a\rb\n\nc\r\nd") << QStringList{"a", "b", "", "c", "d"};
    QTest::newRow("NUL ends the text") << true << QByteArray("one\ntwo\0three\n", 14) << QStringList{"one", "two"};
    QTest::newRow("blanks kept") << true << QByteArray("  indented  \n") << QStringList{"  indented  "};
}

void MainWindowTest::helpText()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    GuiFixture fixture(present ? std::optional<QByteArray>(bytes) : std::nullopt);
    QCOMPARE(memoLines(fixture.form1(), "Memo2"), lines);
    QCOMPARE(fixture.services.messages(), present ? QStringList() : QStringList{helpMissing});
    QCOMPARE(fixture.services.errors(), QStringList());
    QCOMPARE(find<QPushButton>(fixture.form1(), "BitBtn1")->text(), QString()); // cleared either way
}

void MainWindowTest::helpFileThatCannotBeRead()
{
    ScopedWorkingDirectory directory;
    QVERIFY(QDir(directory.path()).mkdir("Helpik.txt"));
    FakeUiServices services;
    AppWindows windows(services);
    QCOMPARE(services.errors().size(), 1);
    QVERIFY2(services.errors().constFirst().contains("Helpik.txt"), qPrintable(services.errors().constFirst()));
    QCOMPARE(services.messages(), QStringList());
    QCOMPARE(memoLines(windows.Form1(), "Memo2"), QStringList());
}

// The help walks a newcomer through the whole road, in lines that Memo2 shows without wrapping.
void MainWindowTest::shippedHelpFitsTheMemo()
{
    GuiFixture fixture(fileBytes(QStringLiteral(RSADESK_SOURCE_DIR "/Helpik.txt")));
    auto* memo = find<QPlainTextEdit>(fixture.form1(), "Memo2");
    fixture.form1().show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.form1()));
    const QStringList lines = memoLines(fixture.form1(), "Memo2");
    QVERIFY(lines.size() > 20);
    const QFontMetrics metrics(memo->font());
    const int usable = memo->viewport()->width() - 2 * static_cast<int>(memo->document()->documentMargin());
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= usable, qPrintable(line));
    render(fixture.form1(), "Form1-shipped-help.png");
    const QString text = lines.join(u' ').simplified();
    for (const char* step :
         {"Искать простые числа в диапазоне от Min до Max", "Найти секретный ключ", "RSA (1 блок вручную-без файлов)",
          "Записать", "Прочесть", "Зашифровать и сохранить в файле", "Расшифровать и сохранить в файле", "$FFFFFF",
          "$FFFFFFFF"})
        QVERIFY2(text.contains(QString::fromUtf8(step)), step);
}

void MainWindowTest::editsTakeTheirActiveHeight()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    QCOMPARE(editHeights(form), designHeights);
    activate(form);
    QCOMPARE(editHeights(form), activeHeights);

    // Back from a dialog, the window is active again and the edits are 18 high once more.
    for (const char* name : {"edMin", "edMax", "edCislo"})
        find<QLineEdit>(form, name)->resize(141, 24);
    fixture.services.realModal = true;
    QTimer::singleShot(50, &fixture.power(), [&]() { click(fixture.power(), "BitBtn2"); });
    click(form, "btnStep");
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(editHeights(form), activeHeights);
}

// The two dialogs are made after the main window, the equation dialog first, when one of them is first opened: the
// main window paints without waiting for them.
void MainWindowTest::dialogButtonsOpenTheDialogs()
{
    GuiFixture fixture;
    const auto made = []() {
        QStringList names;
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<const Turavnen1*>(window) || qobject_cast<const Tstepen*>(window))
                names.append(window->objectName());
        return names;
    };
    QCOMPARE(made(), QStringList());
    click(fixture.form1(), "btnStep");
    QCOMPARE(made().size(), 2);
    click(fixture.form1(), "btnSolve");
    click(fixture.form1(), "btnStep");
    QCOMPARE(fixture.services.modalDialogs, (QStringList{"stepen", "uravnen1", "stepen"}));
}

void MainWindowTest::errorReportEndsTheHandlerOnly()
{
    GuiFixture fixture;
    type(fixture.form1(), "edMin", "12x");
    click(fixture.form1(), "Button1");
    QCOMPARE(fixture.services.errors(), QStringList{"«12x» не является целым числом"});
    QCOMPARE(memoLines(fixture.form1(), "Memo1"), QStringList()); // cleared before the conversion
    QCOMPARE(editText(fixture.form1(), "edCislo"), QString());

    fixture.services.clearLog();
    type(fixture.form1(), "edMin", "$B"); // hexadecimal 11
    type(fixture.form1(), "edMax", " 13");
    click(fixture.form1(), "Button1");
    QCOMPARE(fixture.services.errors(), QStringList());
    QCOMPARE(memoLines(fixture.form1(), "Memo1"), (QStringList{"11", "13", "-- The end --"}));
}

void MainWindowTest::closingTheMainWindowEndsTheProgram()
{
    GuiFixture fixture;
    QTimer::singleShot(0, &fixture.form1(), [&]() { fixture.form1().close(); });
    QCOMPARE(fixture.windows->run(), 0);
    QVERIFY(!fixture.form1().isVisible());
    QVERIFY(!fixture.power().isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
