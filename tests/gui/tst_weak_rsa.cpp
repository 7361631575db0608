// The windows "Почему учебный RSA слаб" and "Блоки файла" through their buttons: factoring R, the codebook attack
// (and its stop), the repeated blocks, and the block table of a plaintext and of a cipher file.

#include "gui_fixture.h"

#include "gui/block_inspector_window.h"
#include "gui/block_table_model.h"
#include "gui/weak_rsa_window.h"
#include "gui/widget_table.h"

#include "gui/qt_text.h"

#include "cipher_test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTableView>
#include <QTest>

namespace {

// R = 65521 · 65519.
const cipher::KeyTexts Keys{"4292870399", "65537", "1475213633"};

QString path(const ScopedWorkingDirectory& dir, const char* name) { return QDir(dir.path()).filePath(name); }

// Encrypts a plaintext with the keys above into a cipher file with one filler byte 0x99.
void writeCipherFile(const QString& plainName, const QString& cipherName)
{
    testing_support::encryptFileForTest(filePath(plainName), filePath(cipherName), {4292870399u, 65537},
                                        testing_support::scriptedFiller(1, 0x99));
}

struct Windows {
    Windows()
        : weak(
            fixture.services, [this] { return keys; }, &fixture.form1()),
          inspector(
              fixture.services, [this] { return keys; }, &fixture.form1())
    {
    }

    GuiFixture fixture;
    cipher::KeyTexts keys = Keys;
    WeakRsaWindow weak;
    BlockInspectorWindow inspector;
};

} // namespace

class WeakRsaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void factorShowsTheSecretAndComparesItWithX();
    void factorTellsWhenRIsNoKeyModulus();
    void codebookDecryptsWithoutTheSecret();
    void codebookStopsWhenAsked();
    void repeatsListTheMostFrequentBlocks();
    void inspectorShowsThePlaintextBlocks();
    void inspectorDecryptsACipherFileAndGoesToABlock();
    void renders();
};

void WeakRsaTest::factorShowsTheSecretAndComparesItWithX()
{
    Windows windows;
    QCOMPARE(editText(windows.weak, "edR"), QString("4292870399"));
    click(windows.weak, "btnFactor");
    const QStringList lines = memoLines(windows.weak, "memoResult");
    QCOMPARE(lines.value(0), QString("R = 4292870399 = P · Q, P = 65519, Q = 65521"));
    QCOMPARE(lines.value(1), QString("φ = (P − 1)·(Q − 1) = 4292739360"));
    QCOMPARE(lines.value(2), QString("X = S⁻¹ mod φ = 1475213633 — секретный ключ по одному открытому"));
    QCOMPARE(lines.value(3), QString("Совпадает с X в главном окне"));

    windows.keys = cipher::KeyTexts{Keys.r, Keys.s, std::string(1, '1')};
    click(windows.weak, "btnFactor");
    QCOMPARE(memoLines(windows.weak, "memoResult").value(3),
             QString("X в главном окне не расшифровывает: он не обратен S"));
}

void WeakRsaTest::factorTellsWhenRIsNoKeyModulus()
{
    Windows windows;
    type(windows.weak, "edR", "4294967291");
    click(windows.weak, "btnFactor");
    QVERIFY(memoLines(windows.weak, "memoResult").value(0).startsWith("R = 4294967291 — не произведение"));

    type(windows.weak, "edR", "");
    windows.fixture.services.clearLog();
    click(windows.weak, "btnFactor");
    QCOMPARE(windows.fixture.services.messages(), QStringList{"Неправильное в позиции 1 число в окошке R"});
}

void WeakRsaTest::codebookDecryptsWithoutTheSecret()
{
    Windows windows;
    const ScopedWorkingDirectory& dir = windows.fixture.workingDirectory;
    const QByteArray plain = QByteArray("Textbook RSA leaks every block. ").repeated(50) + "end";
    dir.writeFile("plain.txt", plain);
    writeCipherFile(path(dir, "plain.txt"), path(dir, "plain.rsa"));
    windows.fixture.services.fileAnswers = {path(dir, "plain.rsa"), path(dir, "attacked.txt")};
    click(windows.weak, "btnCodebook");
    QCOMPARE(fileBytes(path(dir, "attacked.txt")), plain);
    const QStringList lines = memoLines(windows.weak, "memoResult");
    QVERIFY2(lines.value(0).startsWith("Словарь: все 16777216 блоков"), qPrintable(lines.join('\n')));
    QVERIFY(lines.value(1).startsWith("Файл: 535 блоков расшифровано поиском в словаре"));
    QCOMPARE(lines.value(2), QString("Результат совпадает байт в байт с расшифровкой секретным ключом X"));
    QCOMPARE(find<QProgressBar>(windows.weak, "ProgressBar1")->value(), 0);
}

void WeakRsaTest::codebookStopsWhenAsked()
{
    Windows windows;
    const ScopedWorkingDirectory& dir = windows.fixture.workingDirectory;
    dir.writeFile("plain.txt", "abc");
    writeCipherFile(path(dir, "plain.txt"), path(dir, "plain.rsa"));
    windows.fixture.services.fileAnswers = {path(dir, "plain.rsa"), path(dir, "attacked.txt")};
    windows.fixture.services.eventActions.push_back([&] { click(windows.weak, "btnStop"); });
    click(windows.weak, "btnCodebook");
    QCOMPARE(memoLines(windows.weak, "memoResult"), QStringList{"Прервано"});
    QVERIFY(!QFile::exists(path(dir, "attacked.txt")));
}

void WeakRsaTest::repeatsListTheMostFrequentBlocks()
{
    Windows windows;
    const ScopedWorkingDirectory& dir = windows.fixture.workingDirectory;
    dir.writeFile("plain.txt", QByteArray("ABC").repeated(7) + QByteArray("xyz").repeated(3) + "q");
    writeCipherFile(path(dir, "plain.txt"), path(dir, "plain.rsa"));
    windows.fixture.services.fileAnswers = {path(dir, "plain.rsa")};
    click(windows.weak, "btnRepeats");
    const QStringList lines = memoLines(windows.weak, "memoResult");
    QCOMPARE(lines.value(0), QString("Блоков: 11, различных: 3. Повторяются 2 значений, на них приходится 10 блоков"));
    QVERIFY2(lines.value(1).startsWith("7 раз: c = ")
                 && lines.value(1).endsWith("(впервые в блоке 0) — открытый текст 41 42 43 «ABC»"),
             qPrintable(lines.value(1)));
    QVERIFY(lines.value(2).startsWith("3 раз: c = ") && lines.value(2).endsWith("«xyz»"));
}

void WeakRsaTest::inspectorShowsThePlaintextBlocks()
{
    Windows windows;
    const ScopedWorkingDirectory& dir = windows.fixture.workingDirectory;
    dir.writeFile("plain.txt", "ABCDEFGH");
    windows.fixture.services.fileAnswers = {path(dir, "plain.txt")};
    click(windows.inspector, "btnOpen");
    const QAbstractItemModel* model = find<QTableView>(windows.inspector, "tableBlocks")->model();
    QCOMPARE(model->rowCount(), 3);
    auto cell = [&](int row, int column) { return model->data(model->index(row, column)).toString(); };
    QCOMPARE(cell(0, BlockTableModel::PlainBytes), QString("41 42 43"));
    QCOMPARE(cell(0, BlockTableModel::Text), QString("ABC"));
    QCOMPARE(cell(0, BlockTableModel::PlainValue), QString("4407873"));
    QCOMPARE(cell(2, BlockTableModel::Offset), QString("6"));
    QCOMPARE(cell(2, BlockTableModel::PlainBytes), QString("47 48 00"));
    QCOMPARE(cell(2, BlockTableModel::Filler), QString("дополнение нулями: 1"));
    QCOMPARE(cell(1, BlockTableModel::Filler), QString());
    QCOMPARE(labelText(windows.inspector, "labelFile"), QString("plain.txt: 8 байт, 3 блоков"));
}

void WeakRsaTest::inspectorDecryptsACipherFileAndGoesToABlock()
{
    Windows windows;
    const ScopedWorkingDirectory& dir = windows.fixture.workingDirectory;
    QByteArray plain;
    for (int i = 0; i < 3000; ++i)
        plain += QByteArray::number(i % 10);
    dir.writeFile("plain.txt", plain);
    writeCipherFile(path(dir, "plain.txt"), path(dir, "plain.rsa"));
    find<QCheckBox>(windows.inspector, "chkCipher")->setChecked(true);
    windows.fixture.services.fileAnswers = {path(dir, "plain.rsa")};
    click(windows.inspector, "btnOpen");
    auto* table = find<QTableView>(windows.inspector, "tableBlocks");
    const QAbstractItemModel* model = table->model();
    QCOMPARE(model->rowCount(), 1000);
    auto cell = [&](int row, int column) { return model->data(model->index(row, column)).toString(); };
    QCOMPARE(cell(700, BlockTableModel::Text), QString(plain.mid(2100, 3)));
    QCOMPARE(cell(999, BlockTableModel::Filler), QString("случайный хвост файла: 99"));
    QCOMPARE(cell(998, BlockTableModel::Filler), QString());

    type(windows.inspector, "edGoto", "700");
    click(windows.inspector, "btnGoto");
    QCOMPARE(table->currentIndex().row(), 700);
    windows.fixture.services.clearLog();
    type(windows.inspector, "edGoto", "1000");
    click(windows.inspector, "btnGoto");
    QCOMPARE(windows.fixture.services.messages(), QStringList{"Номер блока должен быть от 0 до 999"});
}

void WeakRsaTest::renders()
{
    Windows windows;
    click(windows.weak, "btnFactor");
    render(windows.weak, "weak_rsa.png");
    windows.fixture.workingDirectory.writeFile("plain.txt", "Textbook RSA, block by block.");
    windows.fixture.services.fileAnswers = {path(windows.fixture.workingDirectory, "plain.txt")};
    click(windows.inspector, "btnOpen");
    render(windows.inspector, "block_inspector.png");
}

QTEST_MAIN(WeakRsaTest)
#include "files/atomic_file_writer.h"
#include "tst_weak_rsa.moc"
