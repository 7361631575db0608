// The windows "Почему учебный RSA слаб" and "Блоки файла" through their buttons: factoring R, the codebook attack
// and the repeated blocks on a thread of their own (stopped by "Прервать" and by closing either window), and the
// block table of a plaintext and of a cipher file, with the blocks that the cipher leaves as they are marked.

#include "gui_fixture.h"

#include "gui/block_inspector_window.h"
#include "gui/qt_text.h"
#include "gui/weak_rsa_window.h"
#include "gui/widget_table.h"

#include "attacks/block_inspector.h"
#include "support/cipher_test_support.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QProgressBar>
#include <QTableView>
#include <QTest>

namespace {

// R = 65521 · 65519.
const cipher::KeyTexts Keys{"4292870399", "65537", "1475213633"};
const cipher::BlockKey PublicKey{4292870399u, 65537};

// Long enough for the work of any run of these tests.
constexpr int WorkTimeoutMs = 60'000;

// Encrypts a plaintext with the keys above into a cipher file with one filler byte 0x99.
void writeCipherFile(const QString& plainName, const QString& cipherName)
{
    testing_support::encryptFileForTest(filePath(plainName), filePath(cipherName), PublicKey,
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

    // A plaintext and its cipher file in the working directory.
    void writeFiles(const QByteArray& plain) const
    {
        fixture.workingDirectory.writeFile("plain.txt", plain);
        writeCipherFile(file("plain.txt"), file("plain.rsa"));
    }
    QString file(const char* name) const { return fixture.workingDirectory.filePath(name); }

    GuiFixture fixture;
    cipher::KeyTexts keys = Keys;
    WeakRsaWindow weak;
    BlockInspectorWindow inspector;
};

// A run has ended when the button that started it takes clicks again.
bool waitForTheWork(const QWidget& window, const char* button)
{
    auto* started = find<QPushButton>(window, button);
    return QTest::qWaitFor([started] { return started->isEnabled(); }, WorkTimeoutMs);
}

QString cell(const BlockInspectorWindow& inspector, int row, attacks::BlockColumn column, int role = Qt::DisplayRole)
{
    const QAbstractItemModel* model = find<QTableView>(inspector, "tableBlocks")->model();
    return model->data(model->index(row, static_cast<int>(column)), role).toString();
}

int rowCount(const BlockInspectorWindow& inspector)
{
    return find<QTableView>(inspector, "tableBlocks")->model()->rowCount();
}

} // namespace

class WeakRsaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void factorShowsTheSecretAndComparesItWithX();
    void factorCallsAPrimeRPrime();
    void codebookDecryptsWithoutTheSecret();
    void codebookWritesNothingForBlocksNotInTheCodebook();
    void codebookRefusesItsInputAsOutput();
    void longWorkStops_data();
    void longWorkStops();
    void repeatsListTheMostFrequentBlocksAsLetters();
    void inspectorShowsThePlaintextBlocks();
    void inspectorShowsCyrillicAsLetters();
    void inspectorMarksBlocksThatStayThemselves();
    void inspectorDecryptsACipherFileAndGoesToABlock();
    void inspectorThroughTheCodebookStopsAndClearsTheOldFile();
    void inspectorRefusesAShortCipherFile();
    void inspectorGrowsWithItsWindow();
    void renders();
};

void WeakRsaTest::factorShowsTheSecretAndComparesItWithX()
{
    Windows windows;
    QCOMPARE(editText(windows.weak, "edR"), QString("4292870399"));
    click(windows.weak, "btnFactor");
    const QStringList lines = memoLines(windows.weak, "memoResult");
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.value(0), QString("R = 4292870399 = P · Q, P = 65519, Q = 65521"));
    QCOMPARE(lines.value(1), QString("φ = (P − 1)·(Q − 1) = 4292739360"));
    QCOMPARE(lines.value(2), QString("X = S⁻¹ mod φ = 1475213633 — секретный ключ по одному открытому"));
    QCOMPARE(lines.value(3), QString("Пробное деление R на простые числа 2, 3, 5, … по очереди, не дальше √R ≈ "
                                     "65520,0: первый делитель 65519"));
    QVERIFY2(lines.value(4).startsWith("Работа: 6595 делений; время: 0,") && lines.value(4).endsWith("с"),
             qPrintable(lines.value(4)));
    QCOMPARE(lines.value(5), QString("Совпадает с X в главном окне"));

    windows.keys = cipher::KeyTexts{Keys.r, Keys.s, std::string(1, '1')};
    click(windows.weak, "btnFactor");
    QCOMPARE(memoLines(windows.weak, "memoResult").last(),
             QString("X в главном окне не расшифровывает: он не обратен S"));
}

void WeakRsaTest::factorCallsAPrimeRPrime()
{
    Windows windows;
    type(windows.weak, "edR", "4294967291");
    click(windows.weak, "btnFactor");
    const QStringList lines = memoLines(windows.weak, "memoResult");
    QCOMPARE(lines.value(0),
             QString("R = 4294967291 — простое число, а не произведение двух простых: φ(R) = R − 1 = 4294967290"));
    QCOMPARE(lines.value(1), QString("Пробное деление R на простые числа 2, 3, 5, … до √R ≈ 65536,0: делителя "
                                     "меньше R нет, значит, R простое"));
    QVERIFY(lines.value(2).startsWith("Работа: 6542 деления; время: "));
    QCOMPARE(lines.size(), 3);

    // A refused R: the message over this window, and no report of the last R under it.
    windows.weak.show();
    windows.weak.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&windows.weak));
    type(windows.weak, "edR", "");
    windows.fixture.services.clearLog();
    click(windows.weak, "btnFactor");
    QCOMPARE(windows.fixture.services.messages(), QStringList{"Неправильное в позиции 1 число в окошке R"});
    QCOMPARE(windows.fixture.services.messageParentGeometries, std::vector<QRect>{windows.weak.geometry()});
    QCOMPARE(memoLines(windows.weak, "memoResult"), QStringList());
}

// The old results go at once, the window shows that it is busy, and the report comes when the work is done.
void WeakRsaTest::codebookDecryptsWithoutTheSecret()
{
    Windows windows;
    const QByteArray plain = QByteArray("Textbook RSA leaks every block. ").repeated(50) + "end";
    windows.writeFiles(plain);
    click(windows.weak, "btnFactor");
    windows.fixture.services.fileAnswers = {windows.file("plain.rsa"), windows.file("attacked.txt")};
    click(windows.weak, "btnCodebook");
    QVERIFY(memoLines(windows.weak, "memoResult").isEmpty());
    QCOMPARE(windows.weak.cursor().shape(), Qt::BusyCursor);
    QVERIFY(!find<QPushButton>(windows.weak, "btnFactor")->isEnabled());
    QVERIFY(waitForTheWork(windows.weak, "btnCodebook"));

    QCOMPARE(fileBytes(windows.file("attacked.txt")), plain);
    const QStringList lines = memoLines(windows.weak, "memoResult");
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.value(0).startsWith("Словарь: все 16 777 216 блоков зашифрованы ключом (R, S) за "),
             qPrintable(lines.join('\n')));
    QVERIFY(lines.value(1).startsWith("Файл расшифрован поиском в словаре, без X и без разложения R: 535 блоков за "));
    QCOMPARE(lines.value(2), QString("Результат совпадает байт в байт с расшифровкой секретным ключом X"));
    QCOMPARE(find<QProgressBar>(windows.weak, "ProgressBar1")->value(), 0);
    QCOMPARE(windows.weak.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(windows.fixture.services.errors().isEmpty());
}

// A key that is not the file's: no file of zeros replaces the old output, and the report says why.
void WeakRsaTest::codebookWritesNothingForBlocksNotInTheCodebook()
{
    Windows windows;
    windows.writeFiles(QByteArray("x").repeated(60));
    windows.fixture.workingDirectory.writeFile("attacked.txt", "old");
    type(windows.weak, "edS", "3");
    windows.fixture.services.fileAnswers = {windows.file("plain.rsa"), windows.file("attacked.txt")};
    click(windows.weak, "btnCodebook");
    QVERIFY(waitForTheWork(windows.weak, "btnCodebook"));
    const QStringList lines = memoLines(windows.weak, "memoResult");
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.value(1), QString("Блоков, которых нет в словаре (файл повреждён или ключ не тот): 20 из 20"));
    QCOMPARE(lines.value(2), QString("Расшифрованный файл не записан: без этих блоков он был бы неверным"));
    QCOMPARE(fileBytes(windows.file("attacked.txt")), QByteArray("old"));
}

void WeakRsaTest::codebookRefusesItsInputAsOutput()
{
    Windows windows;
    windows.writeFiles("abc");
    const QByteArray cipher = fileBytes(windows.file("plain.rsa"));
    windows.fixture.services.fileAnswers = {windows.file("plain.rsa"), windows.file("plain.rsa")};
    click(windows.weak, "btnCodebook");
    QVERIFY(waitForTheWork(windows.weak, "btnCodebook"));
    const QString name = windows.file("plain.rsa");
    QCOMPARE(windows.fixture.services.errors(),
             QStringList{"Файл «" + name + "» — это исходный файл «" + name
                         + "»: запись результата в него уничтожила бы исходные данные. Выберите другое имя"});
    QCOMPARE(fileBytes(windows.file("plain.rsa")), cipher);
}

void WeakRsaTest::longWorkStops_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("how"); // "Прервать", closing the window, closing the main window
    for (const char* button : {"btnCodebook", "btnRepeats"})
        for (const char* how : {"stop", "close", "close main"})
            QTest::newRow(qPrintable(QString("%1, %2").arg(button, how))) << button << how;
}

// "Прервать", or closing the window or the main window, stops the work within a moment: it shows no result and
// writes nothing.
void WeakRsaTest::longWorkStops()
{
    QFETCH(QString, button);
    QFETCH(QString, how);
    Windows windows;
    windows.fixture.form1().show();
    windows.weak.show();
    windows.writeFiles(QByteArray("abcdef").repeated(1000));
    windows.fixture.services.fileAnswers = {windows.file("plain.rsa"), windows.file("attacked.txt")};
    click(windows.weak, qPrintable(button));
    if (how == "stop")
        click(windows.weak, "btnStop");
    else if (how == "close")
        windows.weak.close();
    else
        windows.fixture.form1().close();
    QVERIFY(waitForTheWork(windows.weak, qPrintable(button)));
    QCOMPARE(memoLines(windows.weak, "memoResult"), QStringList{"Прервано"});
    QVERIFY(!QFile::exists(windows.file("attacked.txt")));
    QCOMPARE(find<QProgressBar>(windows.weak, "ProgressBar1")->value(), 0);
    QVERIFY(windows.fixture.services.shown.empty());
}

// The plaintext of a repeated block of a Windows-1251 text (as the help text is written) shows as letters.
void WeakRsaTest::repeatsListTheMostFrequentBlocksAsLetters()
{
    Windows windows;
    windows.writeFiles(QByteArray("ABC").repeated(7) + QByteArray("\xD8\xE8\xF4").repeated(3) + "q");
    windows.fixture.services.fileAnswers = {windows.file("plain.rsa")};
    click(windows.weak, "btnRepeats");
    QVERIFY(waitForTheWork(windows.weak, "btnRepeats"));
    const QStringList lines = memoLines(windows.weak, "memoResult");
    QCOMPARE(lines.value(0), QString("Блоков: 11, различных: 3. Повторяющихся значений: 2, блоков с ними: 10"));
    QVERIFY2(lines.value(1).startsWith("7 раз: c = ")
                 && lines.value(1).endsWith("(впервые в блоке 0) — открытый текст 41 42 43 «ABC»"),
             qPrintable(lines.value(1)));
    QVERIFY2(lines.value(2).startsWith("3 раза: c = ") && lines.value(2).endsWith("D8 E8 F4 «Шиф»"),
             qPrintable(lines.value(2)));
    QVERIFY(lines.last().startsWith("Время: "));
}

void WeakRsaTest::inspectorShowsThePlaintextBlocks()
{
    Windows windows;
    windows.fixture.workingDirectory.writeFile("plain.txt", "ABCDEFGH");
    windows.fixture.services.fileAnswers = {windows.file("plain.txt")};
    click(windows.inspector, "btnOpen");
    QVERIFY(waitForTheWork(windows.inspector, "btnOpen"));
    QCOMPARE(rowCount(windows.inspector), 3);
    using Column = attacks::BlockColumn;
    QCOMPARE(cell(windows.inspector, 0, Column::PlainBytes), QString("41 42 43"));
    QCOMPARE(cell(windows.inspector, 0, Column::Text), QString("ABC"));
    QCOMPARE(cell(windows.inspector, 0, Column::PlainValue), QString("4407873"));
    QCOMPARE(cell(windows.inspector, 2, Column::Offset), QString("6"));
    QCOMPARE(cell(windows.inspector, 2, Column::PlainBytes), QString("47 48 00"));
    QCOMPARE(cell(windows.inspector, 2, Column::Filler), QString("дополнение нулями: 1"));
    QCOMPARE(cell(windows.inspector, 1, Column::Filler), QString());
    QCOMPARE(labelText(windows.inspector, "labelFile"), QString("plain.txt: 8 байт, 3 блока"));
    const QAbstractItemModel* model = find<QTableView>(windows.inspector, "tableBlocks")->model();
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QString("Текст"));
}

void WeakRsaTest::inspectorShowsCyrillicAsLetters()
{
    const QByteArray utf8 = "Привет, мир!";
    const QByteArray windows1251 = "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0!"; // the same in Windows-1251
    for (const QByteArray& text : {utf8, windows1251}) {
        Windows windows;
        windows.fixture.workingDirectory.writeFile("plain.txt", text);
        windows.fixture.services.fileAnswers = {windows.file("plain.txt")};
        click(windows.inspector, "btnOpen");
        QVERIFY(waitForTheWork(windows.inspector, "btnOpen"));
        QString shown;
        for (int row = 0; row < rowCount(windows.inspector); ++row)
            shown += cell(windows.inspector, row, attacks::BlockColumn::Text);
        QCOMPARE(shown.left(12), QString("Привет, мир!"));
    }
}

// Under this key 65520 and 1 are blocks that stay themselves, and so is the zero-padded last block; a row of its own
// colour shows each, in the plaintext and in its cipher file alike.
void WeakRsaTest::inspectorMarksBlocksThatStayThemselves()
{
    Windows windows;
    windows.writeFiles(QByteArray("ABC\xF0\xFF\x00\x01\x00\x00"
                                  "DEF\x00\x00",
                                  14));
    windows.inspector.show();
    for (const bool cipherFile : {false, true}) {
        find<QCheckBox>(windows.inspector, "chkCipher")->setChecked(cipherFile);
        windows.fixture.services.fileAnswers = {windows.file(cipherFile ? "plain.rsa" : "plain.txt")};
        click(windows.inspector, "btnOpen");
        QVERIFY(waitForTheWork(windows.inspector, "btnOpen"));
        QCOMPARE(rowCount(windows.inspector), 5);
        QStringList marks;
        QList<bool> coloured;
        const QAbstractItemModel* model = find<QTableView>(windows.inspector, "tableBlocks")->model();
        for (int row = 0; row < rowCount(windows.inspector); ++row) {
            marks << cell(windows.inspector, row, attacks::BlockColumn::StaysItself);
            for (int column = 0; column < model->columnCount(); ++column)
                QCOMPARE(model->data(model->index(row, column), Qt::BackgroundRole).isValid(), !marks.last().isEmpty());
            coloured << model->data(model->index(row, 0), Qt::BackgroundRole).isValid();
        }
        QCOMPARE(marks, (QStringList{"", "c = m", "c = m", "", "c = m"}));
        QCOMPARE(coloured, (QList<bool>{false, true, true, false, true}));
        QCOMPARE(cell(windows.inspector, 1, attacks::BlockColumn::CipherValue), QString("65520"));
        QCOMPARE(model->headerData(static_cast<int>(attacks::BlockColumn::StaysItself), Qt::Horizontal).toString(),
                 QString("Неизменен"));
        // The colour is what the view paints: a pixel in the middle of a marked row's empty filler cell.
        auto* table = find<QTableView>(windows.inspector, "tableBlocks");
        const QImage shown = table->viewport()->grab().toImage();
        const QRect marked = table->visualRect(model->index(1, static_cast<int>(attacks::BlockColumn::Filler)));
        const QRect plain = table->visualRect(model->index(0, static_cast<int>(attacks::BlockColumn::Filler)));
        QCOMPARE(shown.pixelColor(marked.center()),
                 model->data(model->index(1, 0), Qt::BackgroundRole).value<QColor>());
        QVERIFY(shown.pixelColor(plain.center()) != shown.pixelColor(marked.center()));
        render(windows.inspector, cipherFile ? "block_inspector_marks_cipher.png" : "block_inspector_marks.png");
    }
}

// Enter in the go-to field goes to the block and opens nothing.
void WeakRsaTest::inspectorDecryptsACipherFileAndGoesToABlock()
{
    Windows windows;
    windows.inspector.show();
    QByteArray plain;
    for (int i = 0; i < 3000; ++i)
        plain += QByteArray::number(i % 10);
    windows.writeFiles(plain);
    find<QCheckBox>(windows.inspector, "chkCipher")->setChecked(true);
    windows.fixture.services.fileAnswers = {windows.file("plain.rsa")};
    click(windows.inspector, "btnOpen");
    QVERIFY(waitForTheWork(windows.inspector, "btnOpen"));
    auto* table = find<QTableView>(windows.inspector, "tableBlocks");
    QCOMPARE(rowCount(windows.inspector), 1000);
    QCOMPARE(cell(windows.inspector, 700, attacks::BlockColumn::Text), QString(plain.mid(2100, 3)));
    QCOMPARE(cell(windows.inspector, 999, attacks::BlockColumn::Filler), QString("случайный хвост файла: 99"));
    QCOMPARE(cell(windows.inspector, 998, attacks::BlockColumn::Filler), QString());
    QCOMPARE(labelText(windows.inspector, "labelFile"), QString("plain.rsa: 4001 байт, 1000 блоков"));

    type(windows.inspector, "edGoto", "700");
    const std::size_t dialogsBefore = windows.fixture.services.fileDialogs.size();
    QTest::keyClick(find<QLineEdit>(windows.inspector, "edGoto"), Qt::Key_Return);
    QCOMPARE(table->currentIndex().row(), 700);
    QCOMPARE(windows.fixture.services.fileDialogs.size(), dialogsBefore);
    QVERIFY(windows.inspector.isVisible());
    QVERIFY(find<QPushButton>(windows.inspector, "btnOpen")->isEnabled());

    windows.fixture.services.clearLog();
    type(windows.inspector, "edGoto", "1000");
    click(windows.inspector, "btnGoto");
    QCOMPARE(windows.fixture.services.messages(), QStringList{"Номер блока должен быть от 0 до 999"});
}

void WeakRsaTest::inspectorThroughTheCodebookStopsAndClearsTheOldFile()
{
    Windows windows;
    windows.keys.x.clear();
    windows.inspector.takeKeyEdits();
    windows.writeFiles("abcdefgh");
    find<QCheckBox>(windows.inspector, "chkCipher")->setChecked(true);
    windows.fixture.services.fileAnswers = {windows.file("plain.rsa"), windows.file("plain.rsa")};
    click(windows.inspector, "btnOpen");
    QVERIFY(waitForTheWork(windows.inspector, "btnOpen"));
    QCOMPARE(cell(windows.inspector, 1, attacks::BlockColumn::Text), QString("def"));
    QVERIFY2(labelText(windows.inspector, "labelFile")
                 .startsWith("plain.rsa: 13 байт, 3 блока; расшифровано словарём "
                             "(построен за "),
             qPrintable(labelText(windows.inspector, "labelFile")));

    click(windows.inspector, "btnOpen");
    QCOMPARE(rowCount(windows.inspector), 0);
    QCOMPARE(labelText(windows.inspector, "labelFile"), QString());
    click(windows.inspector, "btnStop");
    QVERIFY(waitForTheWork(windows.inspector, "btnOpen"));
    QCOMPARE(labelText(windows.inspector, "labelFile"), QString("Прервано"));
    QCOMPARE(rowCount(windows.inspector), 0);
}

void WeakRsaTest::inspectorRefusesAShortCipherFile()
{
    Windows windows;
    windows.fixture.workingDirectory.writeFile("short.rsa", "abc");
    find<QCheckBox>(windows.inspector, "chkCipher")->setChecked(true);
    windows.fixture.services.fileAnswers = {windows.file("short.rsa")};
    click(windows.inspector, "btnOpen");
    QVERIFY(waitForTheWork(windows.inspector, "btnOpen"));
    QCOMPARE(
        windows.fixture.services.errors(),
        QStringList{"Файл «" + windows.file("short.rsa") + "» короче 4 байт: в нём нет ни одного шифрованного блока"});
    QCOMPARE(rowCount(windows.inspector), 0);
}

// The table grows with the window, the filler can be read whole, and Tab goes through the window as it is laid out.
void WeakRsaTest::inspectorGrowsWithItsWindow()
{
    Windows windows;
    BlockInspectorWindow& inspector = windows.inspector;
    inspector.show();
    auto* table = find<QTableView>(inspector, "tableBlocks");
    const QRect table0 = table->geometry();
    const QRect close0 = find<QPushButton>(inspector, "btnClose")->geometry();
    inspector.resize(inspector.size() + QSize(200, 100));
    QCOMPARE(table->geometry(), table0.adjusted(0, 0, 200, 100));
    QCOMPARE(find<QPushButton>(inspector, "btnClose")->geometry(), close0.translated(200, 100));
    QVERIFY(table->horizontalHeader()->stretchLastSection());

    windows.writeFiles("abcdefgh");
    find<QCheckBox>(inspector, "chkCipher")->setChecked(true);
    windows.fixture.services.fileAnswers = {windows.file("plain.rsa")};
    click(inspector, "btnOpen");
    QVERIFY(waitForTheWork(inspector, "btnOpen"));
    QCOMPARE(cell(inspector, 2, attacks::BlockColumn::Filler, Qt::ToolTipRole), QString("случайный хвост файла: 99"));

    QCOMPARE(tabOrder(inspector, "edR", 11), (QStringList{"edR", "edS", "edX", "btnOpen", "btnStop", "chkCipher",
                                                          "edGoto", "btnGoto", "tableBlocks", "btnClose"}));
}

void WeakRsaTest::renders()
{
    Windows windows;
    click(windows.weak, "btnFactor");
    render(windows.weak, "weak_rsa.png");
    windows.fixture.workingDirectory.writeFile("plain.txt", "Учебный RSA, блок за блоком: Textbook RSA.");
    windows.fixture.services.fileAnswers = {windows.file("plain.txt")};
    click(windows.inspector, "btnOpen");
    QVERIFY(waitForTheWork(windows.inspector, "btnOpen"));
    render(windows.inspector, "block_inspector.png");
    windows.inspector.resize(windows.inspector.size() + QSize(160, 120));
    render(windows.inspector, "block_inspector_larger.png");
}

QTEST_MAIN(WeakRsaTest)
#include "tst_weak_rsa.moc"
