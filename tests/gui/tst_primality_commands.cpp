// The main window's primality commands through the real window: the range search, the full and the fast
// check, the abort button, and a command started from inside a running one.

#include "gui_fixture.h"

#include "gui/widget_table.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString theEnd = "-- The end --";
const QString aborted = "Прервано";

// A prime whose full check would run for years: only the abort button ends it.
const QString hugePrime = "2305843009213693951";

QString primeMessage(const QString& n) { return "Число " + n + " простое. "; }

bool isPrimeByTrialDivision(qint64 n)
{
    if (n < 2)
        return false;
    for (qint64 d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

struct Primality : GuiFixture {
    TForm1& form = form1();

    void search(const QString& min, const QString& max)
    {
        type(form, "edMin", min);
        type(form, "edMax", max);
        click(form, "Button1");
    }
    void check(const char* button, const QString& number)
    {
        type(form, "edCislo", number);
        click(form, button);
    }
    QStringList memo() const { return memoLines(form, "Memo1"); }
    QString cislo() const { return editText(form, "edCislo"); }
};

} // namespace

class PrimalityCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void searchListsThePrimesOfTheRange_data();
    void searchListsThePrimesOfTheRange();
    void searchShowsItsProgressInTheNumberEdit();
    void searchAnnouncesNumbersAboveTheThreshold();
    void searchLimits_data();
    void searchLimits();
    void fastCheck_data();
    void fastCheck();
    void fullCheck_data();
    void fullCheck();
    void fullCheckShowsItsProgress();
    void abortStopsASearch();
    void fullCheckStops_data();
    void fullCheckStops();
    void abortWhileNothingRunsIsForgotten();
    void commandStartedInsideARunningSearch();
};

void PrimalityCommandsTest::searchListsThePrimesOfTheRange_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QStringList>("primes");

    QTest::newRow("defaults") << "100000000"
                              << "100000100" << QStringList{"100000007", "100000037", "100000039",
                                                            "100000049", "100000073", "100000081"};
    QTest::newRow("2..30") << "2"
                           << "30" << QStringList{"2", "3", "5", "7", "11", "13", "17", "19", "23", "29"};
    QTest::newRow("Min > Max: nothing tested") << "50"
                                               << "40" << QStringList();
    QTest::newRow("1 and negatives are not primes") << "-10"
                                                    << "3" << QStringList{"2", "3"};
    QTest::newRow("841 = 29 * 29") << "839"
                                   << "853" << QStringList{"839", "853"};
}

void PrimalityCommandsTest::searchListsThePrimesOfTheRange()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QStringList, primes);
    Primality window;
    window.search(min, max);
    QCOMPARE(window.memo(), primes + QStringList{theEnd});
    QCOMPARE(window.cislo(), primes.isEmpty() ? QString() : primes.constLast());
    QVERIFY(window.services.shown.empty());
}

void PrimalityCommandsTest::searchShowsItsProgressInTheNumberEdit()
{
    Primality window;
    QSignalSpy shown(find<QLineEdit>(window.form, "edCislo"), &QLineEdit::textChanged);
    window.search("100000000", "100000035");
    QStringList texts;
    for (const QList<QVariant>& change : shown)
        texts.append(change.constFirst().toString());
    // Cleared, every next number that is a multiple of ten, then the largest prime found.
    QCOMPARE(texts, (QStringList{"", "100000010", "100000020", "100000030", "100000007"}));
}

void PrimalityCommandsTest::searchAnnouncesNumbersAboveTheThreshold()
{
    Primality window;
    window.search("10000000000030", "10000000000040");
    QCOMPARE(window.memo(), (QStringList{">10000000000036", ">10000000000037", "10000000000037", ">10000000000038",
                                         ">10000000000039", ">10000000000040", ">10000000000041", theEnd}));
    QCOMPARE(window.cislo(), ">10000000000041");
}

void PrimalityCommandsTest::searchLimits_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("memo");

    const QString limit = "8070450532247928832";
    const QString above = "8070450532247928833";
    QTest::newRow("Min at the limit") << limit << "5" << QStringList() << QStringList{theEnd};
    QTest::newRow("Max at the limit") << limit << limit << QStringList() << QStringList{">8070450532247928833", theEnd};
    QTest::newRow("Min above") << above << "5" << QStringList{"Недопустимо: Min > 8070450532247928832"}
                               << QStringList();
    QTest::newRow("Max above") << "5" << above << QStringList{"Недопустимо: Max > 8070450532247928832"}
                               << QStringList();
    QTest::newRow("both above: Min first")
        << above << above << QStringList{"Недопустимо: Min > 8070450532247928832"} << QStringList();
}

void PrimalityCommandsTest::searchLimits()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, memo);
    Primality window;
    window.services.clearLog();
    window.search(min, max);
    QCOMPARE(window.services.messages(), messages);
    QCOMPARE(window.memo(), memo);
}

void PrimalityCommandsTest::fastCheck_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");

    for (const char* prime : {"2", "3", "23", "29", "1000000007", "9223372036854775783"})
        QTest::newRow(prime) << prime << primeMessage(prime);
    for (const char* other : {"0", "1", "-7", "25", "841", "9223372036854775807"})
        QTest::newRow(other) << other << QString("Число ") + other + " очень даже не простое. ";
    QTest::newRow("blanks and sign") << "  +97" << primeMessage("97");
}

void PrimalityCommandsTest::fastCheck()
{
    QFETCH(QString, number);
    QFETCH(QString, message);
    Primality window;
    window.services.clearLog();
    window.check("btnTest2", number);
    QCOMPARE(window.services.messages(), QStringList{message});
    QCOMPARE(window.services.errors(), QStringList());
}

void PrimalityCommandsTest::fullCheck_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("2") << "2" << QStringList{primeMessage("2")};
    QTest::newRow("97") << "97" << QStringList{primeMessage("97")};
    QTest::newRow("91: its smallest divisor") << "91" << QStringList{"Число 91 не простое. Оно делится на 7"};
    QTest::newRow("841") << "841" << QStringList{"Число 841 не простое. Оно делится на 29"};
    QTest::newRow("even") << "1000000" << QStringList{"Число 1000000 не простое. Оно делится на 2"};
    QTest::newRow("0: nothing") << "0" << QStringList();
    QTest::newRow("1: nothing") << "1" << QStringList();
    QTest::newRow("negative: nothing") << "-13" << QStringList();
}

void PrimalityCommandsTest::fullCheck()
{
    QFETCH(QString, number);
    QFETCH(QStringList, messages);
    Primality window;
    window.services.clearLog();
    window.check("btnFullTest", number);
    QCOMPARE(window.services.messages(), messages);
    QCOMPARE(window.services.errors(), QStringList());
}

void PrimalityCommandsTest::fullCheckShowsItsProgress()
{
    Primality window;
    window.services.clearLog();
    const qint64 prime = 300007;
    QVERIFY(isPrimeByTrialDivision(prime));
    window.check("btnFullTest", QString::number(prime));
    QCOMPARE(window.services.messages(), QStringList{primeMessage("300007")});
    QCOMPARE(window.cislo(), "300000"); // the last multiple of 100000 reached, not the number
}

void PrimalityCommandsTest::abortStopsASearch()
{
    Primality window;
    window.services.eventActions = {[] {}, // the search's first look, right after clearing
                                    [&] { click(window.form, "BitBtn1"); }};
    window.search("100000000", "8000000000000000000");
    QCOMPARE(window.cislo(), aborted);
    const QStringList found = window.memo();
    QVERIFY(!found.contains(theEnd));
    for (const QString& line : found)
        QVERIFY2(isPrimeByTrialDivision(line.toLongLong()), qPrintable(line));
    QVERIFY(window.services.processEventsCalls >= 2);
}

void PrimalityCommandsTest::fullCheckStops_data()
{
    QTest::addColumn<bool>("byClosingTheWindow");
    QTest::newRow("abort button") << false;
    QTest::newRow("main window closed") << true;
}

void PrimalityCommandsTest::fullCheckStops()
{
    QFETCH(bool, byClosingTheWindow);
    Primality window;
    window.services.clearLog();
    window.services.eventActions = {[&] {
        if (byClosingTheWindow)
            window.form.close();
        else
            click(window.form, "BitBtn1");
    }};
    window.check("btnFullTest", hugePrime);
    QCOMPARE(window.cislo(), aborted);
    QCOMPARE(window.services.messages(), QStringList());
}

void PrimalityCommandsTest::abortWhileNothingRunsIsForgotten()
{
    Primality window;
    window.services.clearLog();
    click(window.form, "BitBtn1");
    window.check("btnTest2", "7");
    QCOMPARE(window.services.messages(), QStringList{primeMessage("7")});
    click(window.form, "BitBtn1");
    window.search("2", "10");
    QCOMPARE(window.memo(), (QStringList{"2", "3", "5", "7", theEnd}));
}

// No control is disabled: a search started from inside a running one clears Memo1 and AbortFlag, runs to its
// end, and the interrupted search then goes on appending to Memo1.
void PrimalityCommandsTest::commandStartedInsideARunningSearch()
{
    Primality window;
    window.services.eventActions = {
        [] {},
        [&] { window.search("2", "12"); },
        [] {}, // the inner search's first look
        [&] { click(window.form, "BitBtn1"); },
    };
    window.search("100000000", "8000000000000000000");
    const QStringList lines = window.memo();
    QCOMPARE(lines.mid(0, 6), (QStringList{"2", "3", "5", "7", "11", theEnd}));
    QVERIFY(lines.size() > 6);
    QVERIFY(lines.at(6).toLongLong() > 100000000);
    QCOMPARE(window.cislo(), aborted);
}

QTEST_MAIN(PrimalityCommandsTest)
#include "tst_primality_commands.moc"
