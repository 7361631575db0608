// The main window's menu bar: its menus and commands with their accelerators, saving the list of primes, the
// about box, and the practice menu that other windows fill.

#include "gui_fixture.h"

#include "gui/widget_table.h"
#include "version.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString saveTitle = "Сохранить список простых чисел";

QAction* action(const TForm1& form, const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); }

QString pathIn(const GuiFixture& fixture, const QString& name) { return fixture.workingDirectory.filePath(name); }

void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Lists the primes of [11, 13] in Memo1 through the window's own search.
void searchSmallRange(GuiFixture& fixture)
{
    type(fixture.form1(), "edMin", "11");
    type(fixture.form1(), "edMax", "13");
    click(fixture.form1(), "Button1");
}

} // namespace

class MenuBarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void menusAndCommands();
    void practiceMenuTakesItemsFromOtherWindows();
    void saveWritesTheListAsUtf8();
    void saveReplacesAFileWholeOrNotAtAll();
    void saveWithNothingToSave();
    void aboutNamesVersionPurposeAndLicence();
    void quitClosesTheWindow();
    void f10OpensTheFirstMenu();
    void acceleratorsAnswerTheKeysOfTheRussianLayout_data();
    void acceleratorsAnswerTheKeysOfTheRussianLayout();
    void numbersInTheTextsHaveNoDecimalPoint();
};

void MenuBarTest::menusAndCommands()
{
    GuiFixture fixture;
    const TForm1& form = fixture.form1();
    QStringList titles;
    for (const QAction* menu : form.menuBar()->actions())
        titles.append(menu->text());
    QCOMPARE(titles, (QStringList{"&Файл", "&Практикум", "&Справка"}));

    struct Command {
        const char* name;
        QString text;
        QKeySequence shortcut;
        const char* menu;
    };
    const Command commands[] = {
        {"actionSavePrimes", "&Сохранить список простых чисел…", QKeySequence("Ctrl+S"), "menuFile"},
        {"actionQuit", "В&ыход", QKeySequence("Ctrl+Q"), "menuFile"},
        {"actionAbout", "&О программе…", QKeySequence(), "menuHelp"},
    };
    for (const Command& command : commands) {
        const QAction* found = action(form, command.name);
        QVERIFY2(found, command.name);
        QCOMPARE(found->text(), command.text);
        QCOMPARE(found->shortcut(), command.shortcut);
        QVERIFY(found->isEnabled());
        QVERIFY(form.findChild<QMenu*>(command.menu)->actions().contains(const_cast<QAction*>(found)));
    }
}

void MenuBarTest::practiceMenuTakesItemsFromOtherWindows()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    QMenu* practice = form.practiceMenu();
    QCOMPARE(practice->title(), "&Практикум");
    QCOMPARE(form.menuBar()->actions().at(1)->menu(), practice);
    bool opened = false;
    QAction* item = practice->addAction("Алгоритм Евклида по шагам…");
    connect(item, &QAction::triggered, [&opened]() { opened = true; });
    item->trigger();
    QVERIFY(opened);
    QCOMPARE(find<QWidget>(form, "Button1")->mapTo(form.centralWidget(), QPoint(0, 0)), QPoint(4 + 48, 4 + 68));
}

void MenuBarTest::saveWritesTheListAsUtf8()
{
    GuiFixture fixture;
    searchSmallRange(fixture);
    const QStringList lines = memoLines(fixture.form1(), "Memo1");
    QCOMPARE(lines, (QStringList{"11", "13", "-- The end --"}));
    // The list can be typed in, so it may hold any text.
    find<QPlainTextEdit>(fixture.form1(), "Memo1")->appendPlainText("Простые числа: ёж");

    fixture.services.fileAnswers = {pathIn(fixture, "список.txt")};
    action(fixture.form1(), "actionSavePrimes")->trigger();
    QCOMPARE(fixture.services.fileDialogs.size(), std::size_t{1});
    QCOMPARE(fixture.services.fileDialogs[0].kind, FileDialogState::Kind::Save); // asks before replacing
    QCOMPARE(fixture.services.fileDialogs[0].title, saveTitle);
    QCOMPARE(fixture.services.fileDialogs[0].offeredFileName, "primes.txt");
    QCOMPARE(fixture.services.shown.size(), std::size_t{0});
    // The search's closing line is the list's only English text, and marks the end of a run for the eye: the file
    // leaves it out.
    QCOMPARE(fileBytes(pathIn(fixture, "список.txt")), QString("11\n13\nПростые числа: ёж\n").toUtf8());

    // The next showing offers the chosen file again; cancelling writes nothing.
    action(fixture.form1(), "actionSavePrimes")->trigger();
    QCOMPARE(fixture.services.fileDialogs[1].offeredFileName, pathIn(fixture, "список.txt"));
    QCOMPARE(QDir(fixture.workingDirectory.path()).entryList(QDir::Files), (QStringList{"Helpik.txt", "список.txt"}));
}

void MenuBarTest::saveReplacesAFileWholeOrNotAtAll()
{
    GuiFixture fixture;
    searchSmallRange(fixture);
    const QByteArray expected = "11\n13\n";
    fixture.workingDirectory.writeFile("old.txt", "old contents that are longer than the list of primes\n");
    fixture.services.fileAnswers = {pathIn(fixture, "old.txt"), pathIn(fixture, "no such folder/primes.txt")};
    action(fixture.form1(), "actionSavePrimes")->trigger();
    QCOMPARE(fileBytes(pathIn(fixture, "old.txt")), expected);

    action(fixture.form1(), "actionSavePrimes")->trigger();
    QCOMPARE(fixture.services.errors().size(), 1);
    QVERIFY2(fixture.services.errors()[0].startsWith("Не удалось записать файл «" + pathIn(fixture, "no such folder")),
             qPrintable(fixture.services.errors()[0]));
    QCOMPARE(QDir(fixture.workingDirectory.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"Helpik.txt", "old.txt"}));
}

void MenuBarTest::saveWithNothingToSave()
{
    GuiFixture fixture;
    action(fixture.form1(), "actionSavePrimes")->trigger();
    QCOMPARE(fixture.services.messages(), QStringList{"Список простых чисел пуст: сохранять нечего"});
    QCOMPARE(fixture.services.fileDialogs.size(), std::size_t{0});
}

void MenuBarTest::aboutNamesVersionPurposeAndLicence()
{
    GuiFixture fixture;
    action(fixture.form1(), "actionAbout")->trigger();
    QCOMPARE(fixture.services.messages(),
             QStringList{QString("rsadesk ") + rsadesk::Version
                         + "\n\nУчебная программа для RSA на малых ключах: поиск простых чисел, ключи, шифрование "
                           "файлов блоками.\n\nСвободная программа под лицензией MIT.\n"
                           "© 2026 разработчики rsadesk"});
    QVERIFY(
        fileBytes(RSADESK_SOURCE_DIR "/LICENSE").startsWith("MIT License\n\nCopyright (c) 2026 rsadesk developers\n"));
}

void MenuBarTest::quitClosesTheWindow()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form.isVisible());
}

void MenuBarTest::f10OpensTheFirstMenu()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    activate(form);
    QTest::keyClick(find<QLineEdit>(form, "edR"), Qt::Key_F10);
    auto* file = form.findChild<QMenu*>("menuFile");
    QTRY_VERIFY(file->isVisible());
    QCOMPARE(form.menuBar()->activeAction(), file->menuAction());
    render(form, "Form1-F10.png");
    render(*file, "menuFile.png");
    // The keyboard goes on from there as in any menu: to the next menu, and out again.
    QTest::keyClick(file, Qt::Key_Right);
    QTRY_VERIFY(form.practiceMenu()->isVisible());
    QTest::keyClick(form.practiceMenu(), Qt::Key_Escape);
    QTRY_VERIFY(!form.practiceMenu()->isVisible());
}

void MenuBarTest::acceleratorsAnswerTheKeysOfTheRussianLayout_data()
{
    QTest::addColumn<Qt::Key>("menuKey");  // with Alt, on the main window
    QTest::addColumn<QString>("menuText"); // the letter as the key would type it, empty for a Latin layout's key
    QTest::addColumn<QByteArray>("menu");
    QTest::addColumn<Qt::Key>("itemKey"); // then in the open menu; Qt::Key_unknown: none
    QTest::addColumn<QString>("shown");   // the message the item shows

    const QString empty = "Список простых чисел пуст: сохранять нечего";
    QTest::newRow("Alt+A: Файл") << Qt::Key_A << QString() << QByteArray("menuFile") << Qt::Key_unknown << QString();
    QTest::newRow("Alt+G: Практикум") << Qt::Key_G << QString() << QByteArray("menuPractice") << Qt::Key_unknown
                                      << QString();
    QTest::newRow("Alt+C: Справка") << Qt::Key_C << QString() << QByteArray("menuHelp") << Qt::Key_unknown << QString();
    QTest::newRow("Файл, C: Сохранить") << Qt::Key_A << QString() << QByteArray("menuFile") << Qt::Key_C << empty;
    QTest::newRow("Справка, J: О программе")
        << Qt::Key_C << QString() << QByteArray("menuHelp") << Qt::Key_J << QString("rsadesk ") + rsadesk::Version;
    QTest::newRow("a Russian layout's own Alt+Ф")
        << Qt::Key(u'Ф') << QString("ф") << QByteArray("menuFile") << Qt::Key_C << empty;
}

// The key under the Cyrillic letter on a Russian keyboard chooses it while a Latin layout is on.
void MenuBarTest::acceleratorsAnswerTheKeysOfTheRussianLayout()
{
    QFETCH(Qt::Key, menuKey);
    QFETCH(QString, menuText);
    QFETCH(QByteArray, menu);
    QFETCH(Qt::Key, itemKey);
    QFETCH(QString, shown);
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    activate(form);
    QWidget* focus = find<QLineEdit>(form, "edS");
    focus->setFocus();
    if (menuText.isEmpty())
        QTest::keyClick(focus, menuKey, Qt::AltModifier);
    else
        QTest::sendKeyEvent(QTest::Click, focus, menuKey, menuText, Qt::AltModifier);
    auto* opened = form.findChild<QMenu*>(QString::fromLatin1(menu));
    QTRY_VERIFY(opened->isVisible());
    if (itemKey != Qt::Key_unknown) {
        QTest::keyClick(opened, itemKey);
        QTRY_VERIFY(!opened->isVisible());
        QCOMPARE(fixture.services.messages().size(), 1);
        QVERIFY2(fixture.services.messages().constFirst().startsWith(shown),
                 qPrintable(fixture.services.messages().constFirst()));
    } else {
        QCOMPARE(fixture.services.messages(), QStringList());
        QTest::keyClick(opened, Qt::Key_Escape);
    }
}

// A number with a fraction reads "0,5" in Russian; a point between digits would be an English number.
void MenuBarTest::numbersInTheTextsHaveNoDecimalPoint()
{
    GuiFixture fixture;
    const TForm1& form = fixture.form1();
    QStringList texts{form.windowTitle()};
    for (const QAction* action : form.findChildren<QAction*>())
        texts.append(action->text());
    for (const QLabel* label : form.findChildren<QLabel*>())
        texts.append(label->text());
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        texts.append(button->text());
    for (const QGroupBox* box : form.findChildren<QGroupBox*>())
        texts.append(box->title());
    const QRegularExpression decimalPoint(QStringLiteral("\\d\\.\\d"));
    for (const QString& text : texts)
        QVERIFY2(!decimalPoint.match(text).hasMatch(), qPrintable(text));
}

QTEST_MAIN(MenuBarTest)
#include "tst_menu_bar.moc"
