// The main window's menu bar: its menus and commands with their accelerators, saving the list of primes, the
// about box, and the practice menu that other windows fill.

#include "gui_fixture.h"

#include "gui/widget_table.h"
#include "version.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

const QString saveTitle = "Сохранить список простых чисел";

QAction* action(const TForm1& form, const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); }

QString pathIn(const GuiFixture& fixture, const QString& name)
{
    return QDir(fixture.workingDirectory.path()).filePath(name);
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
    QVERIFY2(lines.contains("11") && lines.contains("13"), qPrintable(lines.join(u'|')));
    // The list can be typed in, so it may hold any text.
    find<QPlainTextEdit>(fixture.form1(), "Memo1")->appendPlainText("Простые числа: ёж");

    fixture.services.fileAnswers = {pathIn(fixture, "список.txt")};
    action(fixture.form1(), "actionSavePrimes")->trigger();
    QCOMPARE(fixture.services.fileDialogs.size(), std::size_t{1});
    QCOMPARE(fixture.services.fileDialogs[0].kind, FileDialogState::Kind::Save); // asks before replacing
    QCOMPARE(fixture.services.fileDialogs[0].title, saveTitle);
    QCOMPARE(fixture.services.fileDialogs[0].offeredFileName, "primes.txt");
    QCOMPARE(fixture.services.shown.size(), std::size_t{0});
    const QStringList saved = lines + QStringList{"Простые числа: ёж"};
    QCOMPARE(fileBytes(pathIn(fixture, "список.txt")), (saved.join(u'\n') + u'\n').toUtf8());

    // The next showing offers the chosen file again; cancelling writes nothing.
    action(fixture.form1(), "actionSavePrimes")->trigger();
    QCOMPARE(fixture.services.fileDialogs[1].offeredFileName, pathIn(fixture, "список.txt"));
    QCOMPARE(QDir(fixture.workingDirectory.path()).entryList(QDir::Files), (QStringList{"Helpik.txt", "список.txt"}));
}

void MenuBarTest::saveReplacesAFileWholeOrNotAtAll()
{
    GuiFixture fixture;
    searchSmallRange(fixture);
    const QByteArray expected = (memoLines(fixture.form1(), "Memo1").join(u'\n') + u'\n').toUtf8();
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
                           "Copyright (c) 2026 rsadesk developers"});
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

QTEST_MAIN(MenuBarTest)
#include "tst_menu_bar.moc"
