// The key wizard through the real window: the check's lines and the lessons' warnings, Enter in a field, the refusals
// of a field, the draw (random, from a seed, of a size, with a small X), the number taken from the prime check, the
// transfer into the key edits and the key file (mode 0600, through the save dialog that asks before it replaces a
// file), and the Euclid table behind X.

#include "gui_fixture.h"

#include "gui/key_wizard.h"
#include "gui/widget_table.h"

#include "keys/key_draw.h"
#include "keys/seeded_bits.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QSet>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <bit>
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
    "!   Блоков, которые шифр оставляет неизменными (m^S = m mod R): 27. Это больше неизбежных 9: у S − 1 с P − 1 или с "
    "Q − 1 общий делитель больше 2, такое S лучше сменить",
    "!   P и Q слишком близки: метод Ферма раскладывает R за 1 шаг, возьмите P и Q подальше друг от друга",
};
const QString keyRefused = "Ключ не прошёл проверку: исправьте P, Q или S";
const QString factorLimit = "простое число от 2 до 2147483647";
const QString transferred = "Перенесено в главное окно:\n"
                            "в окошко «R = P * Q» — модуль R = 100160063\n"
                            "в окошко «S - откр ключ» — открытый ключ S = 65537\n"
                            "в окошко «X - секр ключ» — секретный ключ X = 35910881";

struct Wizard {
    Wizard()
        : window(services,
                 {[this] { return checkedNumber; }, [this](const cipher::KeyTexts& keys) { filled.push_back(keys); },
                  [this](const QStringList& values) { euclidSteps.push_back(values); }},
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
    QStringList lessonLines() const { return findings().mid(static_cast<qsizetype>(std::size(goodKeyLines)) - 2); }
    QStringList drawnKey() const { return {editText(window, "edP"), editText(window, "edQ"), editText(window, "edS")}; }

    ScopedWorkingDirectory workingDirectory;
    FakeUiServices services;
    QString checkedNumber = " 1000000007";
    std::vector<cipher::KeyTexts> filled;
    std::vector<QStringList> euclidSteps;
    KeyWizard window;
};

} // namespace

class KeyWizardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void checkListsEveryCondition();
    void checkNamesEachFault();
    void checkSaysWhatTheLessonsBreak_data();
    void checkSaysWhatTheLessonsBreak();
    void enterInAFieldChecksTheTypedKey_data();
    void enterInAFieldChecksTheTypedKey();
    void aRefusedFieldIsNamedAndClearsTheFindings_data();
    void aRefusedFieldIsNamedAndClearsTheFindings();
    void drawFillsPAndQWithAKeyThatPasses();
    void aSeedDrawsTheSameKeyAgain();
    void aSeedThatIsNoNumberIsRefused_data();
    void aSeedThatIsNoNumberIsRefused();
    void smallSecretKeyPassesWithTheWienerWarning();
    void showStepsOpensTheEuclidTableOfSAndPhi();
    void controlsStayInsideAndApart();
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
    // (P−1)·(Q−1) of a composite P is no φ of R, so nothing about S is said to hold.
    const QStringList expected = {
        "НЕТ P = 10001 — не простое: делится на 73",
        "НЕТ Q = 10001 — не простое: делится на 73",
        "НЕТ P = Q: нужны два разных простых числа, иначе R = P·P раскладывается извлечением корня",
        "да  R = P·Q = 100020001 — в пределах $FFFFFF (16777215) < R ≤ $FFFFFFFF (4294967295)",
        "?   φ = (P−1)·(Q−1) не считается: формула верна только для простых P и Q",
        "?   S = 4: S < φ не проверить без φ",
        "?   НОД(S, φ) не проверить без φ",
    };
    QCOMPARE(wizard.findings(), expected);
    QVERIFY(wizard.services.shown.empty());
    render(wizard.window, "key_wizard_composite.png");

    wizard.enter("10007", "10009", "100140048");
    click(wizard.window, "btnCheck");
    QCOMPARE(wizard.findings().mid(5), (QStringList{"НЕТ S = 100140048 — велико: нужно S < φ = 100140048",
                                                    "НЕТ НОД(S, φ) = 100140048: S и φ должны быть взаимно простыми, "
                                                    "иначе секретного ключа X нет; S должно быть меньше φ = "
                                                    "100140048"}));
}

void KeyWizardTest::checkSaysWhatTheLessonsBreak_data()
{
    const QString fixedPrefix = "Блоков, которые шифр оставляет неизменными (m^S = m mod R): ";
    const QString unavoidable =
        ". Это неизбежные 9: по модулю P и по модулю Q неизменными остаются 0, 1 и −1 при любом нечётном S";
    QTest::addColumn<QStringList>("key");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("close primes and 27 blocks that stay themselves")
        << QStringList{"10007", "10009", "65537"} << QStringList(std::end(goodKeyLines) - 2, std::end(goodKeyLines));
    QTest::newRow("a small X") << QStringList{"45077", "60689", "1017887363"}
                               << QStringList{"да  " + fixedPrefix + "9" + unavoidable,
                                              "!   X = 43 < R^¼/3 ≈ 76,2: такой малый X атака Винера находит по одному "
                                              "открытому ключу (R, S)"};
    QTest::newRow("S − 1 sharing 58 with P − 1 and Q − 1")
        << QStringList{"32771", "65519", "59"}
        << QStringList{"!   " + fixedPrefix
                       + "177. Это больше неизбежных 9: у S − 1 с P − 1 или с Q − 1 общий делитель больше 2, такое S "
                         "лучше сменить"};
    QTest::newRow("nothing to warn of") << QStringList{"32771", "65519", "65537"}
                                        << QStringList{"да  " + fixedPrefix + "9" + unavoidable};
}

// A warning follows the checks and is no refusal: the key still goes to the main window.
void KeyWizardTest::checkSaysWhatTheLessonsBreak()
{
    QFETCH(QStringList, key);
    QFETCH(QStringList, lines);
    Wizard wizard;
    wizard.enter(key[0], key[1], key[2]);
    click(wizard.window, "btnTransfer");
    QCOMPARE(wizard.lessonLines(), lines);
    QCOMPARE(wizard.filled.size(), 1u);
    QCOMPARE(wizard.services.messages().size(), 1);
    QVERIFY(wizard.services.messages().front().startsWith("Перенесено в главное окно:"));
}

void KeyWizardTest::enterInAFieldChecksTheTypedKey_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("P") << "edP";
    QTest::newRow("Q") << "edQ";
    QTest::newRow("S") << "edS";
}

// The dialog would otherwise take its first button, which draws new primes over the typed ones.
void KeyWizardTest::enterInAFieldChecksTheTypedKey()
{
    QFETCH(QString, field);
    Wizard wizard;
    wizard.enter("10007", "10009");
    auto* edit = find<QLineEdit>(wizard.window, qPrintable(field));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(wizard.findings(), QStringList(std::begin(goodKeyLines), std::end(goodKeyLines)));
    QCOMPARE(editText(wizard.window, "edP"), "10007");
    QCOMPARE(editText(wizard.window, "edQ"), "10009");
    QVERIFY(wizard.services.shown.empty());

    // Once a button has had the focus, Enter in a field still checks.
    click(wizard.window, "btnDraw");
    wizard.enter("10007", "10009", "5");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(editText(wizard.window, "edP"), "10007");
    QCOMPARE(wizard.findings().size(), 12); // the checks, 15 blocks that stay themselves, Fermat's one step
    QCOMPARE(wizard.findings()[5], "да  1 < S = 5 < φ = 100140048");
}

void KeyWizardTest::aRefusedFieldIsNamedAndClearsTheFindings_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty P") << QStringList{"", "10009", "65537"} << "btnCheck"
                             << "Окошко P пустое: нужно " + factorLimit;
    QTest::newRow("blanks in Q") << QStringList{"10007", "   ", "65537"} << "btnCheck"
                                 << "Окошко Q пустое: нужно " + factorLimit;
    QTest::newRow("empty S") << QStringList{"10007", "10009", ""} << "btnCheck"
                             << "Окошко S пустое: нужно целое число, 1 < S < φ";
    QTest::newRow("P beyond 64 bits") << QStringList{"99999999999999999999", "10009", "65537"} << "btnCheck"
                                      << "В окошке P слишком длинное число: нужно " + factorLimit;
    QTest::newRow("Q beyond 64 bits, negative") << QStringList{"10007", "-9223372036854775809", "65537"} << "btnCheck"
                                                << "В окошке Q слишком длинное число: нужно " + factorLimit;
    QTest::newRow("S beyond 64 bits, for the draw")
        << QStringList{"10007", "10009", "18446744073709551616"} << "btnDraw"
        << "В окошке S слишком длинное число: нужно целое число, 1 < S < φ";
    // A text that is no number is worded as the main window words a wrong key text.
    QTest::newRow("letter in Q") << QStringList{"10007", "12a", "65537"} << "btnCheck"
                                 << "Неправильное в позиции 3 число в окошке Q";
    QTest::newRow("no pair for S") << QStringList{"10007", "10009", "65536"} << "btnDraw"
                                   << "Для S = 65536 не подобрать P и Q: S должно быть нечётным, больше 1 и меньше φ";
}

void KeyWizardTest::aRefusedFieldIsNamedAndClearsTheFindings()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, button);
    QFETCH(QString, message);
    Wizard wizard;
    wizard.enter("10007", "10009");
    click(wizard.window, "btnCheck");
    QCOMPARE(wizard.findings().size(), std::size(goodKeyLines));

    wizard.enter(fields[0], fields[1], fields[2]);
    click(wizard.window, qPrintable(button));
    QCOMPARE(wizard.services.messages(), QStringList{message});
    QVERIFY(wizard.findings().isEmpty());
    QCOMPARE(editText(wizard.window, "edP"), fields[0]); // nothing drawn over it
}

void KeyWizardTest::drawFillsPAndQWithAKeyThatPasses()
{
    Wizard wizard;
    for (int i = 0; i < 20; ++i) {
        click(wizard.window, "btnDraw");
        const QStringList lines = wizard.findings();
        QVERIFY(lines.size() > 10);
        for (const QString& line : lines.first(10))
            QVERIFY2(line.startsWith("да  "), qPrintable(line));
        for (const QString& line : lines.mid(10)) // the lessons' lines: they may warn, never refuse
            QVERIFY2(line.startsWith("да  ") || line.startsWith("!   "), qPrintable(line));
        QCOMPARE(lines.front(), "да  P = " + editText(wizard.window, "edP") + " — простое");
        QCOMPARE(lines[1], "да  Q = " + editText(wizard.window, "edQ") + " — простое");
    }
    QVERIFY(wizard.services.shown.empty());
}

// The same seed, size and S draw the key keygen --seed draws; an empty field draws at random again.
void KeyWizardTest::aSeedDrawsTheSameKeyAgain()
{
    Wizard wizard;
    auto* bits = find<QSpinBox>(wizard.window, "spinBits");
    QCOMPARE(bits->value(), 32);
    QCOMPARE(bits->minimum(), 25);
    QCOMPARE(bits->maximum(), 32);
    type(wizard.window, "edSeed", "7");
    click(wizard.window, "btnDraw");
    const QStringList first = wizard.drawnKey();
    click(wizard.window, "btnDraw");
    QCOMPARE(wizard.drawnKey(), first);
    const auto expected = keys::drawKey({}, keys::seededRandomBits(7));
    QVERIFY(expected);
    QCOMPARE(first, (QStringList{QString::number(expected->p), QString::number(expected->q), "65537"}));

    bits->setValue(27);
    type(wizard.window, "edS", "3");
    click(wizard.window, "btnDraw");
    const auto smaller = keys::drawKey({3, 27, false}, keys::seededRandomBits(7));
    QCOMPARE(wizard.drawnKey(), (QStringList{QString::number(smaller->p), QString::number(smaller->q), "3"}));
    QCOMPARE(std::bit_width(static_cast<std::uint64_t>(smaller->p * smaller->q)), 27);

    type(wizard.window, "edSeed", " ");
    QStringList drawn;
    for (int i = 0; i < 3; ++i) {
        click(wizard.window, "btnDraw");
        drawn << wizard.drawnKey().join(',');
    }
    QCOMPARE(QSet<QString>(drawn.begin(), drawn.end()).size(), 3);
    QVERIFY(wizard.services.shown.empty());
}

void KeyWizardTest::aSeedThatIsNoNumberIsRefused_data()
{
    const QString limit = "целое число от 0 до 9223372036854775807 или пусто для случайного ключа";
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QString>("message");
    QTest::newRow("negative") << "-1"
                              << "В окошке «Начальное число» отрицательное число: нужно " + limit;
    QTest::newRow("beyond 64 bits") << "9223372036854775808"
                                    << "В окошке «Начальное число» слишком длинное число: нужно " + limit;
    QTest::newRow("a letter") << "4x"
                              << "Неправильное в позиции 2 число в окошке «Начальное число»";
}

void KeyWizardTest::aSeedThatIsNoNumberIsRefused()
{
    QFETCH(QString, seed);
    QFETCH(QString, message);
    Wizard wizard;
    wizard.enter("10007", "10009");
    type(wizard.window, "edSeed", seed);
    click(wizard.window, "btnDraw");
    QCOMPARE(wizard.services.messages(), QStringList{message});
    QCOMPARE(wizard.drawnKey(), (QStringList{"10007", "10009", "65537"}));
    QVERIFY(wizard.findings().isEmpty());
}

// The demonstration key: its own S, every check holds, and the check says that Wiener's attack finds X.
void KeyWizardTest::smallSecretKeyPassesWithTheWienerWarning()
{
    Wizard wizard;
    find<QCheckBox>(wizard.window, "chkSmallSecret")->setChecked(true);
    type(wizard.window, "edSeed", "3");
    click(wizard.window, "btnDraw");
    QCOMPARE(wizard.drawnKey(), (QStringList{"45077", "60689", "1017887363"})); // keygen --small-x --seed 3
    const QStringList lines = wizard.findings();
    for (const QString& line : lines.first(10))
        QVERIFY2(line.startsWith("да  "), qPrintable(line));
    QCOMPARE(lines.last(),
             "!   X = 43 < R^¼/3 ≈ 76,2: такой малый X атака Винера находит по одному открытому ключу (R, S)");
    render(wizard.window, "key_wizard_small_x.png");

    type(wizard.window, "edSeed", "");
    for (int i = 0; i < 5; ++i) {
        click(wizard.window, "btnDraw");
        QVERIFY2(wizard.findings().last().contains("атака Винера"), qPrintable(wizard.findings().last()));
        click(wizard.window, "btnTransfer");
    }
    QCOMPARE(wizard.filled.size(), 5u);
    QCOMPARE(wizard.services.messages().size(), 5);
}

// From the main window's menu: the Euclid table of A = S, M = φ, computed, comes to the wizard's X.
void KeyWizardTest::showStepsOpensTheEuclidTableOfSAndPhi()
{
    GuiFixture fixture;
    TForm1& form = fixture.form1();
    form.show();
    form.findChild<QAction*>("actionKeyWizard")->trigger();
    auto* wizard = form.findChild<KeyWizard*>("KeyWizard");
    QVERIFY(wizard);
    QStringList fields;
    QStringList conclusion;
    int rows = 0;
    fixture.services.modalActions = {[&](QDialog& window) {
        fields << editText(window, "edA") << editText(window, "edM");
        conclusion = memoLines(window, "memoConclusion");
        rows = find<QTableView>(window, "tableSteps")->model()->rowCount();
        render(window, "key_wizard_euclid_steps.png");
        return 1;
    }};
    type(*wizard, "edP", "10007");
    type(*wizard, "edQ", "10009");
    click(*wizard, "btnEuclidSteps");
    QCOMPARE(fixture.services.modalDialogs, QStringList{"euclidSteps"});
    QCOMPARE(fields, (QStringList{"65537", "100140048"}));
    QVERIFY(rows > 2);
    QCOMPARE(conclusion,
             (QStringList{"НОД(A, M) = 1", "X = 35 910 881 mod 100 140 048 = 35 910 881", "Проверка: A·X mod M = 1"}));
    QVERIFY2(memoLines(*wizard, "memoFindings").contains("да  X = 35910881 — секретный ключ, решение S·X = 1 (mod φ)"),
             qPrintable(memoLines(*wizard, "memoFindings").join('\n')));
    QCOMPARE(fixture.services.messages(), QStringList());

    // A key that fails has no X to show.
    type(*wizard, "edS", "65535");
    click(*wizard, "btnEuclidSteps");
    QCOMPARE(fixture.services.modalDialogs, QStringList{"euclidSteps"});
    QCOMPARE(fixture.services.messages(), QStringList{keyRefused});
}

void KeyWizardTest::controlsStayInsideAndApart()
{
    Wizard wizard;
    QList<QWidget*> controls;
    for (QWidget* child : wizard.window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty())
            controls << child;
    QCOMPARE(controls.size(), 19);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QString name = controls[i]->objectName();
        QVERIFY2(wizard.window.rect().contains(controls[i]->geometry()), qPrintable(name + " leaves the window"));
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(name + " overlaps " + controls[j]->objectName()));
    }
    QCOMPARE(find<QPushButton>(wizard.window, "btnEuclidSteps")->text(), "Показать по шагам");
    QCOMPARE(find<QCheckBox>(wizard.window, "chkSmallSecret")->text(), "ключ с малым X");
    QVERIFY(!find<QCheckBox>(wizard.window, "chkSmallSecret")->isChecked());
    QCOMPARE(editText(wizard.window, "edSeed"), "");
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
    QCOMPARE(wizard.services.messages(), QStringList{transferred});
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
    QCOMPARE(fixture.services.messages(), QStringList{transferred});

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
