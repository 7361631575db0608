// The window "Подпись" through its buttons: signing a file and verifying it, the forgery without a hash, the collision
// of the hash cut to R with its two variants saved (in two files), the stop of the search, the copy of the result.

#include "gui_fixture.h"

#include "gui/qt_text.h"
#include "gui/signature_window.h"
#include "gui/widget_table.h"

#include "signatures/signature.h"
#include "support/plain_power.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

namespace {

// R = 65521 · 65519.
const cipher::KeyTexts Keys{"4292870399", "65537", "1475213633"};

struct Window {
    Window()
        : signature(
            fixture.services, [this] { return keys; }, &fixture.form1())
    {
    }

    // Clicks the button and waits for the work it started.
    void run(const char* button)
    {
        click(signature, button);
        signature.waitForWork();
    }
    QStringList result() const { return memoLines(signature, "memoResult"); }
    // The report without the paragraph that explains it.
    QStringList report() const
    {
        const QStringList lines = result();
        const qsizetype blank = lines.indexOf(QString());
        return blank < 0 ? lines : lines.mid(0, blank);
    }
    QString file(const char* name) const { return fixture.workingDirectory.filePath(name); }

    GuiFixture fixture;
    cipher::KeyTexts keys = Keys;
    SignatureWindow signature;
};

} // namespace

class SignatureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void controlsStayInsideAndApart();
    void signsAFileAndVerifiesIt();
    void keysOfTwoPairsWriteNoSignature();
    void forgeryWithoutAHashNeedsNoSecret();
    void collisionGivesTwoTextsWithOneSignature();
    void variantsGoToTwoDifferentFiles();
    void stopEndsTheSearchWithoutAResult();
    void copyTakesTheWholeResult();
    void renders();
};

void SignatureTest::controlsStayInsideAndApart()
{
    Window window;
    window.signature.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.signature));
    QList<QWidget*> controls;
    for (QWidget* child : window.signature.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty())
            controls << child;
    QCOMPARE(controls.size(), 21);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QString name = controls[i]->objectName();
        QVERIFY2(window.signature.rect().contains(controls[i]->geometry()), qPrintable(name + " leaves the window"));
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(name + " overlaps " + controls[j]->objectName()));
    }
    QCOMPARE(editText(window.signature, "edX"), QString("1475213633"));
    QVERIFY(find<QPlainTextEdit>(window.signature, "memoResult")->isReadOnly());
    QVERIFY(labelText(window.signature, "labelWarning").contains("дополняет его до длины модуля"));
}

void SignatureTest::signsAFileAndVerifiesIt()
{
    Window window;
    FakeUiServices& services = window.fixture.services;
    const QByteArray text = "Договор займа: 100 рублей до 1 июня.\n";
    window.fixture.workingDirectory.writeFile("d.txt", text);

    services.fileAnswers = {window.file("d.txt"), window.file("d.txt.sig")};
    window.run("btnSign");
    QCOMPARE(services.fileDialogs.size(), std::size_t{2});
    QCOMPARE(services.fileDialogs[1].offeredFileName, window.file("d.txt.sig"));
    QCOMPARE(services.fileDialogs[1].nameFilters, (QStringList{"Файлы подписи (*.sig)", "Все файлы (*)"}));
    const signatures::Signing signing = signatures::signDigest(
        hashing::sha256(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))),
        {4292870399u, 1475213633}, 65537);
    QCOMPARE(fileBytes(window.file("d.txt.sig")), "4292870399\r\n65537\r\n" + QByteArray::number(signing.s) + "\r\n");
    const QStringList signedReport = window.report();
    QCOMPARE(signedReport.value(0), QString("Файл «d.txt»: 61 байт"));
    QCOMPARE(signedReport.value(3), "s = h^X mod R = " + QString::number(signing.s));
    QCOMPARE(signedReport.last(), QString("Подпись записана в файл «d.txt.sig»"));
    QVERIFY(window.result().last().startsWith("Подпись — это h в секретной степени"));

    // A name typed without a suffix gets it.
    services.fileAnswers = {window.file("d.txt"), window.file("mine")};
    window.run("btnSign");
    QCOMPARE(fileBytes(window.file("mine.sig")), fileBytes(window.file("d.txt.sig")));
    QVERIFY(!QFile::exists(window.file("mine")));

    services.fileAnswers = {window.file("d.txt"), window.file("d.txt")};
    window.run("btnSign");
    QVERIFY2(services.errors().value(0).contains("запись результата в него уничтожила бы исходные данные"),
             qPrintable(services.errors().join('\n')));
    QCOMPARE(fileBytes(window.file("d.txt")), text);
    services.clearLog();

    services.fileAnswers = {window.file("d.txt"), window.file("d.txt.sig")};
    window.run("btnVerify");
    QCOMPARE(services.fileDialogs.back().offeredFileName, window.file("d.txt.sig"));
    QCOMPARE(window.report().value(3), QString("Ключ проверяющего: R = 4292870399, S = 65537"));
    QCOMPARE(window.report().last(), QString("Подпись файла «d.txt» верна"));

    window.fixture.workingDirectory.writeFile("d.txt", QByteArray(text).replace("100", "900"));
    services.fileAnswers = {window.file("d.txt"), window.file("d.txt.sig")};
    window.run("btnVerify");
    QVERIFY2(window.report().last().startsWith(
                 "Подпись файла «d.txt» неверна: s^S mod R = " + QString::number(signing.h) + ", а h = "),
             qPrintable(window.report().last()));

    window.fixture.workingDirectory.writeFile("d.txt", text);
    type(window.signature, "edR", "");
    type(window.signature, "edS", "");
    services.fileAnswers = {window.file("d.txt"), window.file("d.txt.sig")};
    window.run("btnVerify");
    QVERIFY(window.report().value(3).startsWith("Ключ (R, S) взят из самого файла подписи"));
    QCOMPARE(window.report().last(), QString("Подпись файла «d.txt» верна"));
    QVERIFY(services.messages().isEmpty());
}

void SignatureTest::keysOfTwoPairsWriteNoSignature()
{
    Window window;
    window.fixture.workingDirectory.writeFile("d.txt", "abc");
    type(window.signature, "edS", "3");
    window.fixture.services.fileAnswers = {window.file("d.txt"), window.file("d.txt.sig")};
    window.run("btnSign");
    QCOMPARE(window.report().last(), QString("Подпись не записана: она не проходит проверку открытым ключом S"));
    QCOMPARE(window.fixture.services.fileDialogs.size(), std::size_t{1});
    QVERIFY(!QFile::exists(window.file("d.txt.sig")));

    type(window.signature, "edS", "65537");
    window.fixture.services.fileAnswers = {window.file("none.txt")};
    window.run("btnSign");
    QVERIFY2(window.fixture.services.errors().value(0).startsWith("Не удалось открыть файл"),
             qPrintable(window.fixture.services.errors().join('\n')));

    window.fixture.services.clearLog();
    type(window.signature, "edR", "12");
    click(window.signature, "btnSign");
    QCOMPARE(window.fixture.services.messages(),
             QStringList{"Число в окошке R должно быть больше $FFFFFF (16777215) и не больше $FFFFFFFF (4294967295)"});
}

void SignatureTest::forgeryWithoutAHashNeedsNoSecret()
{
    Window window;
    type(window.signature, "edX", "");
    click(window.signature, "btnForge");
    const QString m = QString::number(testing_support::plainPowMod(123456789, 65537, 4292870399u));
    const QStringList report = window.report();
    QCOMPARE(report.value(1), QString("Подпись выбрана наугад: s = 123456789"));
    QCOMPARE(report.value(2), "Блок, который она подписывает: m = s^S mod R = " + m);
    QCOMPARE(report.value(4), "Проверка: s^S mod R = " + m + " = m — пара (m, s) проходит проверку, X не понадобился");
    QVERIFY(window.result().last().startsWith("Без хеша подписывают сам блок m"));

    for (const QString& wrong : {QString("4292870399"), QString("-1"), QString("abc")}) {
        window.fixture.services.clearLog();
        type(window.signature, "edForgedS", wrong);
        click(window.signature, "btnForge");
        QCOMPARE(window.fixture.services.messages(),
                 QStringList{"В окошке s должно быть целое число от 0 до R − 1 = 4292870398"});
    }
}

void SignatureTest::collisionGivesTwoTextsWithOneSignature()
{
    Window window;
    FakeUiServices& services = window.fixture.services;
    click(window.signature, "btnSaveVariants");
    QCOMPARE(services.messages(), QStringList{"Сначала найдите совпадение хешей"});

    window.run("btnCollide");
    const QStringList report = window.report();
    QVERIFY2(report.value(2).startsWith("Вариант 1: SHA-256 = "), qPrintable(report.join('\n')));
    QVERIFY(report.value(3).startsWith("Вариант 2: SHA-256 = "));
    QVERIFY(report.value(2).mid(10) != report.value(3).mid(10));
    QVERIFY(report.value(4).startsWith("h = SHA-256 mod R у обоих вариантов = "));
    QVERIFY2(report.last().endsWith("= h — подпись верна"), qPrintable(report.last()));

    services.fileAnswers = {window.file("v1.txt"), window.file("v2")};
    click(window.signature, "btnSaveVariants");
    QCOMPARE(window.result().last(), QString("Варианты записаны в файлы «v1.txt» и «v2.txt»"));
    for (const FakeUiServices::FileDialogShowing& dialog : services.fileDialogs)
        QCOMPARE(dialog.nameFilters, (QStringList{"Текстовые файлы (*.txt)", "Все файлы (*)"}));
    const QByteArray first = fileBytes(window.file("v1.txt"));
    const QByteArray second = fileBytes(window.file("v2.txt"));
    QVERIFY(first != second);
    const auto digest = [](const QByteArray& bytes) {
        return hashing::sha256(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    };
    const signatures::Signing signing = signatures::signDigest(digest(first), {4292870399u, 1475213633}, 65537);
    QVERIFY(signatures::verifyDigest(digest(second), {4292870399u, 65537, signing.s}, std::nullopt).valid());

    type(window.signature, "edX", "");
    window.run("btnCollide");
    QCOMPARE(window.report().last(),
             QString("Впишите X, чтобы подписать вариант 1 и проверить этой подписью вариант 2"));
}

// The same file twice would keep one variant and report two; a link to the first file is the same file.
void SignatureTest::variantsGoToTwoDifferentFiles()
{
    Window window;
    FakeUiServices& services = window.fixture.services;
    window.run("btnCollide");
    const QStringList found = window.result();
    window.fixture.workingDirectory.writeFile("mine.txt", "mine");
    QVERIFY(QFile::link(window.file("mine.txt"), window.file("link.txt")));
    const QList<QStringList> twice{{window.file("v.txt"), window.file("v.txt")},
                                   {window.file("v.txt"), window.file("./v.txt")},
                                   {window.file("v.txt"), window.file("v")},
                                   {window.file("mine.txt"), window.file("link.txt")}};
    for (const QStringList& names : twice) {
        services.clearLog();
        services.fileAnswers = {names[0], names[1]};
        click(window.signature, "btnSaveVariants");
        QCOMPARE(services.messages().size(), 1);
        QVERIFY2(services.messages()[0].startsWith("Варианты 1 и 2 нужно записать в разные файлы, а «"),
                 qPrintable(services.messages()[0]));
    }
    QVERIFY(!QFile::exists(window.file("v.txt")));
    QCOMPARE(fileBytes(window.file("mine.txt")), QByteArray("mine"));
    QCOMPARE(window.result(), found);
}

void SignatureTest::stopEndsTheSearchWithoutAResult()
{
    Window window;
    click(window.signature, "btnCollide");
    click(window.signature, "btnStop");
    window.signature.waitForWork();
    QCOMPARE(window.result(), QStringList{"Прервано"});
    click(window.signature, "btnSaveVariants");
    QCOMPARE(window.fixture.services.messages(), QStringList{"Сначала найдите совпадение хешей"});
}

void SignatureTest::copyTakesTheWholeResult()
{
    Window window;
    click(window.signature, "btnForge");
    QGuiApplication::clipboard()->setText("nothing copied");
    click(window.signature, "btnCopy");
    QCOMPARE(QGuiApplication::clipboard()->text(), window.result().join('\n'));
}

void SignatureTest::renders()
{
    Window window;
    window.run("btnCollide");
    render(window.signature, "signature.png");
}

QTEST_MAIN(SignatureTest)
#include "tst_signature.moc"
