// The key wizard through the real window: the check's lines, the draw, the number taken from the prime check,
// the transfer into the key edits and the key file (mode 0600, through the save dialog that asks before it
// replaces a file).

#include "gui_fixture.h"

#include "gui/key_wizard.h"
#include "gui/widget_table.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include <random>
#include <sys/stat.h>

namespace {

const QString goodKeyLines[] = {
    "да  P = 10007 — простое",
    "да  Q = 10009 — простое",
    "да  P ≠ Q",
    "да  R = P·Q = 100160063 — в пределах $FFFFFF (16777215) < R ≤ $FFFFFFFF (4294967295)",
    "да  φ = (P−1)·(Q−1) = 100140048",
    "да  1 < S = 65537 < φ = 100140048",
    "да  НОД(S, φ) = 1",
    "да  X = 35910881 — секретный ключ, решение S·X = 1 (mod φ)",
    "да  Проверка: S·X mod φ = 1",
    "да  Блок «ABC» = 4407873 → шифр 69890284 → снова «ABC»",
};
const QString keyRefused = "Ключ не прошёл проверку: исправьте P, Q или S";

struct Wizard {
    Wizard()
        : window(services,
                 {[this] { return checkedNumber; }, [this](const cipher::KeyTexts& keys) { filled.push_back(keys); }},
                 [random = std::mt19937_64(7)]() mutable { return random(); })
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    void enter(const QString& p, const QString& q, const QString& s = "65537")
    {
        type(window, "edP", p);
        type(window, "edQ", q);
        type(window, "edS", s);
        services.clearLog();
    }
    QStringList findings() const { return memoLines(window, "memoFindings"); }

    ScopedWorkingDirectory workingDirectory;
    FakeUiServices services;
    QString checkedNumber = " 1000000007";
    std::vector<cipher::KeyTexts> filled;
    KeyWizard window;
};

} // namespace

class KeyWizardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void checkListsEveryCondition();
    void checkNamesEachFault();
    void wrongNumberTextIsShownAsTheMainWindowShowsIt();
    void drawFillsPAndQWithAKeyThatPasses();
    void drawTellsWhenNoPairFitsS();
    void takeFillsTheFactorThatHadTheFocus();
    void transferFillsTheKeyEditsOnlyForAGoodKey();
    void writeKeysMakesAnOwnerOnlyKeyFile();
    void fromTheMainWindow();
    void renders();
};

void KeyWizardTest::checkListsEveryCondition()
{
    Wizard wizard;
    wizard.enter("10007", "10009");
    click(wizard.window, "btnCheck");
    QCOMPARE(wizard.findings(), QStringList(std::begin(goodKeyLines), std::end(goodKeyLines)));
    QVERIFY(wizard.services.shown.empty());
}

void KeyWizardTest::checkNamesEachFault()
{
    Wizard wizard;
    wizard.enter("10001", "10001", "4");
    click(wizard.window, "btnCheck");
    const QStringList expected = {
        "НЕТ P = 10001 — не простое: делится на 73",
        "НЕТ Q = 10001 — не простое: делится на 73",
        "НЕТ P = Q: нужны два разных простых числа, иначе R = P·P раскладывается извлечением корня",
        "да  R = P·Q = 100020001 — в пределах $FFFFFF (16777215) < R ≤ $FFFFFFFF (4294967295)",
        "да  φ = (P−1)·(Q−1) = 100000000",
        "да  1 < S = 4 < φ = 100000000",
        "НЕТ НОД(S, φ) = 4: S и φ должны быть взаимно простыми, иначе секретного ключа X нет; ближайшее подходящее "
        "S = 7",
    };
    QCOMPARE(wizard.findings(), expected);
    QVERIFY(wizard.services.shown.empty());
}

void KeyWizardTest::wrongNumberTextIsShownAsTheMainWindowShowsIt()
{
    Wizard wizard;
    wizard.enter("10007", "12a");
    click(wizard.window, "btnCheck");
    QCOMPARE(wizard.services.messages(), QStringList{"Неправильное в позиции 3 число в окошке Q"});
    QVERIFY(wizard.findings().isEmpty());
}

void KeyWizardTest::drawFillsPAndQWithAKeyThatPasses()
{
    Wizard wizard;
    for (int i = 0; i < 20; ++i) {
        click(wizard.window, "btnDraw");
        const QStringList lines = wizard.findings();
        QCOMPARE(lines.size(), 10);
        for (const QString& line : lines)
            QVERIFY2(line.startsWith("да  "), qPrintable(line));
        QCOMPARE(lines.front(), "да  P = " + editText(wizard.window, "edP") + " — простое");
        QCOMPARE(lines[1], "да  Q = " + editText(wizard.window, "edQ") + " — простое");
    }
    QVERIFY(wizard.services.shown.empty());
}

void KeyWizardTest::drawTellsWhenNoPairFitsS()
{
    Wizard wizard;
    wizard.enter("10007", "10009", "65536");
    click(wizard.window, "btnDraw");
    QCOMPARE(wizard.services.messages(),
             QStringList{"Для S = 65536 не подобрать P и Q: S должно быть нечётным, больше 1 и меньше φ"});
    QCOMPARE(editText(wizard.window, "edP"), "10007");
}

void KeyWizardTest::takeFillsTheFactorThatHadTheFocus()
{
    Wizard wizard;
    wizard.enter("", "");
    QTest::mouseClick(find<QLineEdit>(wizard.window, "edQ"), Qt::LeftButton);
    click(wizard.window, "btnTake");
    QCOMPARE(editText(wizard.window, "edQ"), "1000000007");
    QCOMPARE(editText(wizard.window, "edP"), "");

    wizard.checkedNumber = "1000000009";
    QTest::mouseClick(find<QLineEdit>(wizard.window, "edS"), Qt::LeftButton);
    QTest::mouseClick(find<QLineEdit>(wizard.window, "edP"), Qt::LeftButton);
    QTest::mouseClick(find<QLineEdit>(wizard.window, "edS"), Qt::LeftButton);
    click(wizard.window, "btnTake");
    QCOMPARE(editText(wizard.window, "edP"), "1000000009");
    QCOMPARE(editText(wizard.window, "edQ"), "1000000007");
}

void KeyWizardTest::transferFillsTheKeyEditsOnlyForAGoodKey()
{
    Wizard wizard;
    wizard.enter("10007", "10007");
    click(wizard.window, "btnTransfer");
    QCOMPARE(wizard.services.messages(), QStringList{keyRefused});
    QVERIFY(wizard.filled.empty());
    QVERIFY(wizard.findings().contains(
        "НЕТ P = Q: нужны два разных простых числа, иначе R = P·P раскладывается извлечением корня"));

    wizard.enter("10007", "10009");
    click(wizard.window, "btnTransfer");
    QVERIFY(wizard.services.shown.empty());
    QCOMPARE(wizard.filled.size(), 1u);
    QVERIFY((wizard.filled.front() == cipher::KeyTexts{"100160063", "65537", "35910881"}));
}

void KeyWizardTest::writeKeysMakesAnOwnerOnlyKeyFile()
{
    Wizard wizard;
    const QString path = wizard.workingDirectory.path() + "/Keys.txt";
    wizard.enter("4093", "4099");
    wizard.services.fileAnswers.push_back(path);
    click(wizard.window, "btnWriteKeys");
    QCOMPARE(wizard.services.messages(), QStringList{keyRefused});
    QVERIFY(wizard.services.fileDialogs.empty());
    QVERIFY(!QFile::exists(path));

    wizard.enter("10007", "10009");
    click(wizard.window, "btnWriteKeys");
    QCOMPARE(wizard.services.fileDialogs.size(), 1u);
    QCOMPARE(wizard.services.fileDialogs.front().kind, FileDialogState::Kind::Save);
    QCOMPARE(wizard.services.fileDialogs.front().title, "Записать файл ключей");
    QCOMPARE(wizard.services.fileDialogs.front().offeredFileName, "Keys.txt");
    QCOMPARE(fileBytes(path), QByteArray("100160063\r\n65537\r\n35910881\r\n"));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0600u);

    // A cancelled dialog writes nothing.
    wizard.enter("1549", "10831");
    click(wizard.window, "btnWriteKeys");
    QCOMPARE(wizard.services.fileDialogs.size(), 2u);
    QCOMPARE(fileBytes(path), QByteArray("100160063\r\n65537\r\n35910881\r\n"));
}

void KeyWizardTest::fromTheMainWindow()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    form.show();
    type(form, "edCislo", "10007");
    form.findChild<QAction*>("actionKeyWizard")->trigger();
    auto* wizard = form.findChild<KeyWizard*>("KeyWizard");
    QVERIFY(wizard);
    QVERIFY(wizard->isVisible());
    click(*wizard, "btnTake");
    type(*wizard, "edQ", "10009");
    click(*wizard, "btnTransfer");
    QCOMPARE(editText(form, "edR"), "100160063");
    QCOMPARE(editText(form, "edS"), "65537");
    QCOMPARE(editText(form, "edX"), "35910881");
    QVERIFY(fixture.services.shown.empty());

    wizard->close();
    form.findChild<QAction*>("actionKeyWizard")->trigger();
    QCOMPARE(form.findChildren<KeyWizard*>().size(), 1);
    QVERIFY(wizard->isVisible());
    QCOMPARE(editText(*wizard, "edP"), "10007");
}

void KeyWizardTest::renders()
{
    Wizard wizard;
    wizard.enter("10007", "10009");
    click(wizard.window, "btnCheck");
    render(wizard.window, "key_wizard.png");
}

QTEST_MAIN(KeyWizardTest)
#include "tst_key_wizard.moc"
