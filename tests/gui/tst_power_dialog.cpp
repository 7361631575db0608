// The power dialog through the real window: X^N (mod M) in groups of ten digits, its failures, and the texts
// it keeps from one showing to the next.

#include "gui_fixture.h"

#include "gui/qt_translations.h"
#include "gui/widget_table.h"

#include <QTest>

namespace {

const QString failed = "Ошибка где-то...";
const QString empty = "число пустое ";

struct PowerDialog : GuiFixture {
    Tstepen& dialog = power();

    void compute(const QString& x, const QString& n, const QString& m)
    {
        type(dialog, "Edit1", x);
        type(dialog, "Edit2", n);
        type(dialog, "Edit3", m);
        services.clearLog();
        click(dialog, "BitBtn1");
    }
    QString result() const { return labelText(dialog, "Label5"); }
};

} // namespace

class PowerDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutes();
        installQtTranslations(*QCoreApplication::instance());
    }

    void initialTextsGiveZero();
    void compute_data();
    void compute();
    void emptyField_data();
    void emptyField();
    void clearEmptiesTheFieldsOnly();
    void rangeErrorEndsTheClick_data();
    void rangeErrorEndsTheClick();
    void resultIsCopiedWithoutBlanks();
    void textsPersistBetweenShowings();
    void realModalShowing();
};

void PowerDialogTest::initialTextsGiveZero()
{
    PowerDialog window;
    click(window.dialog, "BitBtn1");
    QCOMPARE(window.result(), "0 ");
    QVERIFY(window.services.shown.empty());
}

void PowerDialogTest::compute_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("result"); // "***" where the previous text stays
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("2^10 mod 1000") << "2"
                                   << "10"
                                   << "1000"
                                   << "24 " << QStringList();
    QTest::newRow("5^6 mod 7") << "5"
                               << "6"
                               << "7"
                               << "1 " << QStringList();
    QTest::newRow("ten digits") << "1234567890"
                                << "1"
                                << "10000000000"
                                << "1234567890 " << QStringList();
    QTest::newRow("eleven digits") << "12345678901"
                                   << "1"
                                   << "100000000000"
                                   << "1 2345678901 " << QStringList();
    QTest::newRow("25 digits") << "1234567890123456789012345"
                               << "1"
                               << "10000000000000000000000000"
                               << "12345 6789012345 6789012345 " << QStringList();
    QTest::newRow("block of the help's example") << "4407873"
                                                 << "65537"
                                                 << "100160063"
                                                 << "69890284 " << QStringList();
    QTest::newRow("zero of length 2") << "10"
                                      << "3"
                                      << "100"
                                      << "00 " << QStringList();
    QTest::newRow("N = 0 gives 1 mod M") << "5"
                                         << "0"
                                         << "7"
                                         << "1 " << QStringList();
    QTest::newRow("N = 0, M = 1") << "5"
                                  << "0"
                                  << "1"
                                  << "0 " << QStringList();
    QTest::newRow("blanks only read as zero") << "5"
                                              << "   "
                                              << "7"
                                              << "1 " << QStringList();
    QTest::newRow("typed leading zeros are values") << "002"
                                                    << "010"
                                                    << "01000"
                                                    << "24 " << QStringList();
    QTest::newRow("blanks around digits") << " 2 "
                                          << "10 "
                                          << " 1000"
                                          << "24 " << QStringList();
    QTest::newRow("M = 0") << "5"
                           << "3"
                           << "0"
                           << "***" << QStringList{"Dividik: деление на ноль", failed};
    QTest::newRow("letter in X") << "12a4"
                                 << "1"
                                 << "7"
                                 << "***" << QStringList{"Ошибка в 3-й позиции числа", failed};
    QTest::newRow("blank inside N") << "2"
                                    << "1 0"
                                    << "7"
                                    << "***" << QStringList{"Ошибка в 2-й позиции числа", failed};
    QTest::newRow("M is read before N") << "2"
                                        << "x"
                                        << "-7"
                                        << "***" << QStringList{"Ошибка в 1-й позиции числа", failed};
    QTest::newRow("Cyrillic letter counts as one character")
        << "1Ж"
        << "1"
        << "7"
        << "***" << QStringList{"Ошибка в 2-й позиции числа", failed};
}

void PowerDialogTest::compute()
{
    QFETCH(QString, x);
    QFETCH(QString, n);
    QFETCH(QString, m);
    QFETCH(QString, result);
    QFETCH(QStringList, messages);
    PowerDialog window;
    window.compute(x, n, m);
    QCOMPARE(window.result(), result);
    QCOMPARE(window.services.messages(), messages);
    QCOMPARE(window.services.errors(), QStringList());
}

void PowerDialogTest::emptyField_data()
{
    QTest::addColumn<QByteArray>("field");
    for (const char* field : {"Edit1", "Edit2", "Edit3"})
        QTest::newRow(field) << QByteArray(field);
}

void PowerDialogTest::emptyField()
{
    QFETCH(QByteArray, field);
    PowerDialog window;
    window.compute("2", "10", "1000");
    QCOMPARE(window.result(), "24 ");
    // The emptiness test comes before any field is read: the other fields' texts are never looked at.
    for (const char* other : {"Edit1", "Edit2", "Edit3"})
        type(window.dialog, other, "x");
    type(window.dialog, field.constData(), "");
    window.services.clearLog();
    click(window.dialog, "BitBtn1");
    QCOMPARE(window.services.messages(), (QStringList{empty, failed}));
    QCOMPARE(window.result(), "24 ");
}

void PowerDialogTest::clearEmptiesTheFieldsOnly()
{
    PowerDialog window;
    window.compute("2", "10", "1000");
    click(window.dialog, "BitBtn3");
    for (const char* field : {"Edit1", "Edit2", "Edit3"})
        QCOMPARE(editText(window.dialog, field), QString());
    QCOMPARE(window.result(), "24 ");
    click(window.dialog, "BitBtn1");
    QCOMPARE(window.services.messages(), (QStringList{empty, failed}));
}

void PowerDialogTest::rangeErrorEndsTheClick_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("n");
    QTest::newRow("X of 201 digits") << QString(201, u'7') << "1";
    QTest::newRow("N = 2^99") << "3"
                              << "633825300114114700748351602688";
}

void PowerDialogTest::rangeErrorEndsTheClick()
{
    QFETCH(QString, x);
    QFETCH(QString, n);
    PowerDialog window;
    window.compute(x, n, "1000");
    QCOMPARE(window.services.errors(), QStringList{"Range check error"});
    QCOMPARE(window.services.messages(), QStringList()); // no closing message: the click was abandoned
    QCOMPARE(window.result(), "***");
    window.compute("2", "10", "1000"); // and the program goes on
    QCOMPARE(window.result(), "24 ");
}

void PowerDialogTest::resultIsCopiedWithoutBlanks()
{
    PowerDialog window;
    window.compute("1234567890123456789012345", "1", "10000000000000000000000000");
    const CopiedTexts copied = copyEveryWay(*find<QLabel>(window.dialog, "Label5"));
    const QString digits = "1234567890123456789012345";
    QCOMPARE(copied.wholeFromMenu, digits);
    QCOMPARE(copied.selectAllCopy, digits);
    QCOMPARE(copied.controlC, digits);
    QCOMPARE(copied.menuItems,
             (QStringList{"Копировать без пробелов", "-", "Копировать", "Выделить всё", "-", "Показать по шагам"}));
    QCOMPARE(window.result(), "12345 6789012345 6789012345 ");
}

void PowerDialogTest::textsPersistBetweenShowings()
{
    PowerDialog window;
    QStringList reopened;
    window.services.modalActions = {
        [&](QDialog&) {
            window.compute("3", "4", "1000");
            return 1;
        },
        [&](QDialog&) {
            reopened = {editText(window.dialog, "Edit1"), editText(window.dialog, "Edit2"),
                        editText(window.dialog, "Edit3"), window.result()};
            return 1;
        },
    };
    click(window.form1(), "btnStep");
    click(window.form1(), "btnStep");
    QCOMPARE(reopened, (QStringList{"3", "4", "1000", "81 "}));
}

// One showing through a real exec(): Enter in a field presses the default button, "Выход" closes with OK.
void PowerDialogTest::realModalShowing()
{
    PowerDialog window;
    QString afterEnter;
    const Showing showing = showForReal(window, "btnStep", window.dialog, [&]() {
        type(window.dialog, "Edit1", "2");
        type(window.dialog, "Edit2", "10");
        type(window.dialog, "Edit3", "1000");
        QTest::keyClick(find<QLineEdit>(window.dialog, "Edit3"), Qt::Key_Return);
        afterEnter = window.result();
        click(window.dialog, "BitBtn2");
    });
    QVERIFY(showing.visible);
    QCOMPARE(showing.focused, find<QLineEdit>(window.dialog, "Edit1"));
    QCOMPARE(afterEnter, "24 ");
    QVERIFY(!window.dialog.isVisible());
    QCOMPARE(window.dialog.result(), 1);
    QCOMPARE(window.result(), "24 ");
}

QTEST_MAIN(PowerDialogTest)
#include "tst_power_dialog.moc"
