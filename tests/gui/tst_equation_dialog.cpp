// The equation dialog through the real window: A·X = 1 (mod M), the verdict line, X in groups of three, the
// not-coprime text, and the texts it keeps from one showing to the next.

#include "gui_fixture.h"

#include "gui/qt_translations.h"
#include "gui/widget_table.h"

#include <QTest>

namespace {

const QString failed = "Ошибка где-то...";
const QString solved = "Решено ПРАВИЛЬНО";
const QString noSolution = "Уравнение не имеет решения";
const QString notCoprime = "Вероятно, А и М не являются взаимно простыми";
const QString waiting = "Подождите немного, решаю...";

struct EquationDialog : GuiFixture {
    Turavnen1& dialog = equation();

    void solve(const QString& a, const QString& m)
    {
        type(dialog, "Edit1", a);
        type(dialog, "Edit2", m);
        services.clearLog();
        click(dialog, "BitBtn1");
    }
    QString verdict() const { return labelText(dialog, "Label4"); }
    QString x() const { return editText(dialog, "Edit3"); }
};

} // namespace

class EquationDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutes();
        installQtTranslations(*QCoreApplication::instance());
    }

    void solve_data();
    void solve();
    void verdictLineFitsItsText();
    void waitingTextIsShownWhileSolving();
    void xIsCopiedWithoutBlanks_data();
    void xIsCopiedWithoutBlanks();
    void textsPersistBetweenShowings();
    void realModalShowing();
};

void EquationDialogTest::solve_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("verdict"); // "  " and X "1": nothing changed
    QTest::addColumn<QString>("x");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("initial texts 1, 1") << "1"
                                        << "1" << noSolution << notCoprime << QStringList();
    QTest::newRow("3/7") << "3"
                         << "7" << solved << "5 " << QStringList();
    QTest::newRow("17/120") << "17"
                            << "120" << solved << "113 " << QStringList();
    QTest::newRow("the help's example") << "65537"
                                        << "100140048" << solved << "35 910 881 " << QStringList();
    QTest::newRow("seven digits") << "3"
                                  << "10000000" << solved << "6 666 667 " << QStringList();
    QTest::newRow("A above M") << "100"
                               << "3" << solved << "1 " << QStringList();
    QTest::newRow("4/6: not coprime") << "4"
                                      << "6" << noSolution << notCoprime << QStringList();
    QTest::newRow("blanks around digits") << "  3 "
                                          << " 7  " << solved << "5 " << QStringList();
    QTest::newRow("blank inside A") << "1 7"
                                    << "120"
                                    << "  "
                                    << "1" << QStringList{"Ошибка в 2-й позиции числа", failed};
    QTest::newRow("sign in M") << "3"
                               << "+7"
                               << "  "
                               << "1" << QStringList{"Ошибка в 1-й позиции числа", failed};
    QTest::newRow("A = 0") << "0"
                           << "7" << noSolution << notCoprime << QStringList{"Dividik: деление на ноль"};
    QTest::newRow("M = 0") << "3"
                           << "0" << noSolution << notCoprime << QStringList{"Dividik: деление на ноль"};
    QTest::newRow("empty A reads as zero")
        << ""
        << "7" << noSolution << notCoprime << QStringList{"Dividik: деление на ноль"};
}

void EquationDialogTest::solve()
{
    QFETCH(QString, a);
    QFETCH(QString, m);
    QFETCH(QString, verdict);
    QFETCH(QString, x);
    QFETCH(QStringList, messages);
    EquationDialog window;
    window.solve(a, m);
    QCOMPARE(window.verdict(), verdict);
    QCOMPARE(window.x(), x);
    QCOMPARE(window.services.messages(), messages);
    QCOMPARE(window.services.errors(), QStringList());
}

void EquationDialogTest::verdictLineFitsItsText()
{
    EquationDialog window;
    for (const auto& [a, m] : {std::pair{"3", "7"}, std::pair{"4", "6"}}) {
        window.solve(a, m);
        const auto* label = find<QLabel>(window.dialog, "Label4");
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
        QVERIFY(label->geometry().right() < find<QPushButton>(window.dialog, "BitBtn1")->x());
    }
}

// The solver processes no events, so the waiting text must already be painted when it starts.
void EquationDialogTest::waitingTextIsShownWhileSolving()
{
    EquationDialog window;
    QString duringSolve;
    window.services.onShown = [&](const FakeUiServices::Shown&) { duringSolve = window.verdict(); };
    window.solve("0", "7");
    QCOMPARE(duringSolve, waiting);
    QCOMPARE(window.verdict(), noSolution);
}

void EquationDialogTest::xIsCopiedWithoutBlanks_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("copied");

    QTest::newRow("the help's example") << "65537"
                                        << "100140048"
                                        << "35910881";
    QTest::newRow("one digit") << "3"
                               << "7"
                               << "5";
    QTest::newRow("the not-coprime text stays as it is") << "4"
                                                         << "6" << notCoprime;
}

// X pasted into edX must be digits only: the main window's key check refuses a blank.
void EquationDialogTest::xIsCopiedWithoutBlanks()
{
    QFETCH(QString, a);
    QFETCH(QString, m);
    QFETCH(QString, copied);
    EquationDialog window;
    window.solve(a, m);
    const QString shown = window.x();
    const CopiedTexts texts = copyEveryWay(*find<QLineEdit>(window.dialog, "Edit3"));
    QCOMPARE(texts.wholeFromMenu, copied);
    QCOMPARE(texts.selectAllCopy, copied);
    QCOMPARE(texts.controlC, copied);
    QCOMPARE(texts.menuItems.mid(0, 2), (QStringList{"Копировать без пробелов", "-"}));
    QVERIFY2(texts.menuItems.contains("Копировать"), qPrintable(texts.menuItems.join(u'|')));
    QVERIFY2(texts.menuItems.contains("Выделить всё"), qPrintable(texts.menuItems.join(u'|')));
    QCOMPARE(window.x(), shown);
}

void EquationDialogTest::textsPersistBetweenShowings()
{
    EquationDialog window;
    QStringList reopened;
    window.services.modalActions = {
        [&](QDialog&) {
            window.solve("17", "120");
            return 1;
        },
        [&](QDialog&) {
            reopened = {editText(window.dialog, "Edit1"), editText(window.dialog, "Edit2"), window.x(),
                        window.verdict()};
            return 1;
        },
    };
    click(window.form1(), "btnSolve");
    click(window.form1(), "btnSolve");
    QCOMPARE(reopened, (QStringList{"17", "120", "113 ", solved}));
}

// One showing through a real exec(): Enter in a field presses the default button, "Выход" closes with OK.
void EquationDialogTest::realModalShowing()
{
    EquationDialog window;
    QString afterEnter;
    const Showing showing = showForReal(window, "btnSolve", window.dialog, [&]() {
        type(window.dialog, "Edit1", "3");
        type(window.dialog, "Edit2", "7");
        QTest::keyClick(find<QLineEdit>(window.dialog, "Edit2"), Qt::Key_Return);
        afterEnter = window.x();
        click(window.dialog, "BitBtn2");
    });
    QVERIFY(showing.visible);
    QCOMPARE(showing.focused, find<QLineEdit>(window.dialog, "Edit1"));
    QCOMPARE(afterEnter, "5 ");
    QVERIFY(!window.dialog.isVisible());
    QCOMPARE(window.dialog.result(), 1);
    QCOMPARE(window.verdict(), solved);
}

QTEST_MAIN(EquationDialogTest)
#include "tst_equation_dialog.moc"
