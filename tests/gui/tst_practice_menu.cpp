// The practice menu's windows that work from the key edits, opened as a user opens them: through the menu item; and
// their buttons that start a work, which take no clicks while one runs.

#include "gui_fixture.h"

#include "gui/key_wizard.h"
#include "gui/practice_work_window.h"
#include "gui/weak_rsa_window.h"
#include "gui/widget_table.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QTest>

namespace {

void typeKeys(TForm1& form, const QString& r, const QString& s, const QString& x)
{
    type(form, "edR", r);
    type(form, "edS", s);
    type(form, "edX", x);
}

void triggerItem(const TForm1& form, const char* name)
{
    auto* item = form.findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(item && form.practiceMenu()->actions().contains(item), name);
    item->trigger();
}

template <class Window>
Window* shownWindow(const TForm1& form, const char* name)
{
    auto* window = form.findChild<Window*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    return window && window->isVisible() ? window : nullptr;
}

} // namespace

class PracticeMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void itemsComeAfterTheStepTablesWithUniqueAccelerators();
    void keyWizardTakesTheCheckedNumberAndFillsTheKeyEdits();
    void weakRsaComparesWithTheMainWindowsX();
    void reopenedWindowRereadsTheKeyEdits_data();
    void reopenedWindowRereadsTheKeyEdits();
    void runButtonsWaitForTheWork_data();
    void runButtonsWaitForTheWork();
};

void PracticeMenuTest::itemsComeAfterTheStepTablesWithUniqueAccelerators()
{
    GuiFixture fixture;
    const QList<QAction*> items = fixture.form1().practiceMenu()->actions();
    QStringList texts;
    for (const QAction* item : items)
        texts << item->text();
    const qsizetype wizard = texts.indexOf("&Мастер ключей…");
    QVERIFY(wizard >= 2);
    QCOMPARE(texts.mid(wizard, 3), (QStringList{"&Мастер ключей…", "&Почему учебный RSA слаб…", "&Блоки файла…"}));
    for (const QString later : {"По&дпись…", "&Уроки RSA…", "&Картинка через шифр…", "&Задания для группы…"})
        QVERIFY2(texts.indexOf(later) > wizard + 2, qPrintable(later));

    QSet<QChar> accelerators;
    for (const QAction* item : items) {
        const qsizetype amp = item->text().indexOf(u'&');
        QVERIFY2(amp >= 0 && amp + 1 < item->text().size(), qPrintable(item->text()));
        const QChar letter = item->text().at(amp + 1).toLower();
        QVERIFY2(!accelerators.contains(letter), qPrintable(item->text()));
        accelerators.insert(letter);
    }
}

void PracticeMenuTest::keyWizardTakesTheCheckedNumberAndFillsTheKeyEdits()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    form.show();
    type(form, "edCislo", "10007");
    triggerItem(form, "actionKeyWizard");
    auto* wizard = shownWindow<KeyWizard>(form, "KeyWizard");
    QVERIFY(wizard);
    click(*wizard, "btnTake");
    QCOMPARE(editText(*wizard, "edP"), "10007");
    type(*wizard, "edQ", "10009");
    click(*wizard, "btnTransfer");
    QCOMPARE(editText(form, "edR"), "100160063");
    QCOMPARE(editText(form, "edS"), "65537");
    QCOMPARE(editText(form, "edX"), "35910881");
    QCOMPARE(fixture.services.messages().size(), 1); // what was transferred
    QVERIFY(fixture.services.messages().front().startsWith("Перенесено в главное окно:"));
}

void PracticeMenuTest::weakRsaComparesWithTheMainWindowsX()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    form.show();
    typeKeys(form, "4292870399", "65537", "1475213633");
    triggerItem(form, "actionWeakRsa");
    auto* weak = shownWindow<WeakRsaWindow>(form, "WeakRsa");
    QVERIFY(weak);
    click(*weak, "btnFactor");
    QCOMPARE(memoLines(*weak, "memoResult").last(), "Совпадает с X в главном окне");
}

void PracticeMenuTest::reopenedWindowRereadsTheKeyEdits_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("edits"); // of R, S, X, the ones the window shows
    QTest::newRow("weak RSA") << "actionWeakRsa"
                              << "WeakRsa" << QStringList{"edR", "edS"};
    QTest::newRow("block inspector") << "actionBlockInspector"
                                     << "BlockInspector" << QStringList{"edR", "edS", "edX"};
    QTest::newRow("signature") << "actionSignature"
                               << "Signature" << QStringList{"edR", "edS", "edX"};
    QTest::newRow("lessons") << "actionRsaLessons"
                             << "RsaLessons" << QStringList{"edR", "edS"};
    QTest::newRow("picture") << "actionPictureLesson"
                             << "PictureLesson" << QStringList{"edR", "edS"};
}

// Open, a window keeps what the user typed into it; closed and opened again, it reads the main window anew.
void PracticeMenuTest::reopenedWindowRereadsTheKeyEdits()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QStringList, edits);
    const QStringList first{"4292870399", "65537", "1475213633"};
    const QStringList second{"100160063", "65537", "35910881"};
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    form.show();
    typeKeys(form, first[0], first[1], first[2]);
    triggerItem(form, qPrintable(item));
    auto* shown = shownWindow<QDialog>(form, qPrintable(window));
    QVERIFY(shown);
    for (qsizetype i = 0; i < edits.size(); ++i)
        QCOMPARE(editText(*shown, qPrintable(edits[i])), first[i]);

    type(*shown, "edR", "123");
    triggerItem(form, qPrintable(item));
    QCOMPARE(editText(*shown, "edR"), "123");

    shown->close();
    typeKeys(form, second[0], second[1], second[2]);
    triggerItem(form, qPrintable(item));
    QCOMPARE(form.findChildren<QDialog*>(window).size(), 1);
    QVERIFY(shown->isVisible());
    for (qsizetype i = 0; i < edits.size(); ++i)
        QCOMPARE(editText(*shown, qPrintable(edits[i])), second[i]);
    QVERIFY(fixture.services.shown.empty());
}

void PracticeMenuTest::runButtonsWaitForTheWork_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("starter");
    QTest::addColumn<QStringList>("runButtons");
    QTest::newRow("weak RSA") << "actionWeakRsa"
                              << "WeakRsa"
                              << "btnRepeats" << QStringList{"btnFactor", "btnCodebook", "btnRepeats"};
    QTest::newRow("block inspector") << "actionBlockInspector"
                                     << "BlockInspector"
                                     << "btnOpen" << QStringList{"btnOpen"};
    QTest::newRow("signature") << "actionSignature"
                               << "Signature"
                               << "btnCollide" << QStringList{"btnSign", "btnVerify", "btnCollide"};
    QTest::newRow("lessons") << "actionRsaLessons"
                             << "RsaLessons"
                             << "btnFixed" << QStringList{"btnFermat", "btnWiener", "btnFixed", "btnMultiply"};
    QTest::newRow("picture") << "actionPictureLesson"
                             << "PictureLesson"
                             << "btnExample" << QStringList{"btnOpen",         "btnExample",    "btnEncrypt",
                                                            "btnSaveOriginal", "btnSaveCipher", "btnSaveRandom"};
    QTest::newRow("tasks") << "actionTasks"
                           << "TasksWindow"
                           << "btnMake" << QStringList{"btnMake", "btnCheck"};
}

// A click on one of them meanwhile would open its dialog and then do nothing.
void PracticeMenuTest::runButtonsWaitForTheWork()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, starter);
    QFETCH(QStringList, runButtons);
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    form.show();
    typeKeys(form, "4292870399", "65537", "1475213633");
    triggerItem(form, qPrintable(item));
    auto* shown = shownWindow<PracticeWorkWindow>(form, qPrintable(window));
    QVERIFY(shown);
    // What the works open: a file, or the folder for the tasks.
    fixture.workingDirectory.writeFile("blocks.bin", "abcdefgh");
    fixture.services.fileAnswers = {fixture.workingDirectory.filePath("blocks.bin")};
    if (find<QLineEdit>(*shown, "edSeed")) {
        type(*shown, "edSeed", "осень");
        find<QPlainTextEdit>(*shown, "memoStudents")->setPlainText("Иванов");
        fixture.services.fileAnswers = {fixture.workingDirectory.filePath("lab")};
    }

    click(*shown, qPrintable(starter));
    const std::size_t dialogs = fixture.services.fileDialogs.size();
    for (const QString& button : runButtons) {
        QVERIFY2(!find<QPushButton>(*shown, qPrintable(button))->isEnabled(), qPrintable(button));
        click(*shown, qPrintable(button));
    }
    QCOMPARE(fixture.services.fileDialogs.size(), dialogs);
    shown->waitForWork();
    for (const QString& button : runButtons)
        QVERIFY2(find<QPushButton>(*shown, qPrintable(button))->isEnabled(), qPrintable(button));
    QVERIFY2(fixture.services.errors().isEmpty(), qPrintable(fixture.services.errors().join('\n')));
}

QTEST_MAIN(PracticeMenuTest)
#include "tst_practice_menu.moc"
