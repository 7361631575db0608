// The main window's file commands through the real window: encrypting and decrypting whole files with the key
// in the edits, the key file, the dialogs' titles and remembered names, and the progress bar. Every file lives
// in the fixture's temporary working directory.

#include "gui_fixture.h"

#include "gui/widget_table.h"
#include "support/plain_power.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// P = 65521, Q = 65519: R = P * Q, S * X = 1 (mod (P - 1)(Q - 1)).
const QString keyR = "4292870399";
const QString keyS = "65537";
const QString keyX = "1475213633";

const QString writeKeysTitle = "Записать ключи R, S, X в файл (умолчание = Keys.txt)";
const QString readKeysTitle = "Прочесть ключи R, S, X из файла (умолчание = Keys.txt)";
const QString openPlainTitle = "Выберите исходный файл для шифрования";
const QString saveCipherTitle = "Определите имя файла для шифрованных данных";
const QString openCipherTitle = "Выберите исходный файл для расшифровки";
const QString saveDecryptedTitle = "Определите имя файла для хранения расшифрованных данных";
const QString somewhere = "Ошибка где-то";

QString wrongAt(int position, const char* window)
{
    return "Неправильное в позиции " + QString::number(position) + " число в окошке " + window;
}

enum class Command { Encrypt, Decrypt };

const char* button(Command command) { return command == Command::Encrypt ? "btnSaveShifr" : "btnDecode"; }

std::uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes[at + i])} << (8 * i);
    return value;
}

// Bytes of every value, with zero bytes here and there and a whole block of zeros at block 5.
QByteArray mixedBytes(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 7 == 3 ? 0 : (i * 37 + 11) % 256);
    for (qsizetype i = 15; i < 18 && i < size; ++i)
        bytes[i] = '\0';
    if (size > 0)
        bytes[size - 1] = 'z';
    return bytes;
}

struct FileCommands : GuiFixture {
    TForm1& form = form1();
    QProgressBar* bar = find<QProgressBar>(form, "ProgressBar1");

    FileCommands() { setKey(keyR, keyS, keyX); }

    void setKey(const QString& r, const QString& s, const QString& x)
    {
        type(form, "edR", r);
        type(form, "edS", s);
        type(form, "edX", x);
    }
    QString path(const QString& name) const { return workingDirectory.filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) const { workingDirectory.writeFile(name, bytes); }
    int permissions(const QString& name) const
    {
        return static_cast<int>(std::filesystem::status(nativePath(name)).permissions() & std::filesystem::perms::mask);
    }
    void setPermissions(const QString& name, int bits) const
    {
        std::filesystem::permissions(nativePath(name), static_cast<std::filesystem::perms>(bits));
    }
    std::filesystem::path nativePath(const QString& name) const { return QFile::encodeName(path(name)).toStdString(); }
    QStringList files() const
    {
        return QDir(workingDirectory.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Runs a command with the answers of its two dialogs queued: a file name each, or nothing to cancel.
    void run(Command command, std::optional<QString> source, std::optional<QString> target = std::nullopt)
    {
        services.fileAnswers = {source ? std::optional(path(*source)) : std::nullopt,
                                target ? std::optional(path(*target)) : std::nullopt};
        click(form, button(command));
        services.fileAnswers.clear();
    }
    QStringList titles() const
    {
        QStringList shown;
        for (const auto& dialog : services.fileDialogs)
            shown.append(dialog.title);
        return shown;
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto& shown : services.shown)
            texts.append(shown.text);
        return texts;
    }
    QStringList edits() const { return {editText(form, "edR"), editText(form, "edS"), editText(form, "edX")}; }
};

// Every (value, maximum) the bar takes, in order.
struct BarLog {
    explicit BarLog(QProgressBar* bar)
    {
        QObject::connect(bar, &QProgressBar::valueChanged, bar,
                         [this, bar](int value) { changes.emplace_back(value, bar->maximum()); });
    }
    // The maxima in order, each once per run of changes.
    QList<int> maxima() const
    {
        QList<int> result;
        for (const auto& [value, maximum] : changes)
            if (result.isEmpty() || result.constLast() != maximum)
                result.append(maximum);
        return result;
    }
    std::vector<std::pair<int, int>> changes;
};

// The paints of one widget: the value and range it showed each time.
class PaintLog : public QObject {
public:
    explicit PaintLog(QProgressBar* bar) : m_bar(bar) { bar->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.emplace_back(m_bar->value(), m_bar->maximum());
        return false;
    }
    std::vector<std::pair<int, int>> painted;

private:
    QProgressBar* m_bar;
};

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void keyCheckBeforeAnyDialog_data();
    void keyCheckBeforeAnyDialog();
    void roundTrip_data();
    void roundTrip();
    void progressShowsTheLoopThenTheWriting_data();
    void progressShowsTheLoopThenTheWriting();
    void windowPaintsEveryPhase_data();
    void windowPaintsEveryPhase();
    void cancelledDialogs_data();
    void cancelledDialogs();
    void dialogsKeepTheirTitlesAndNames();
    void wrongKeyStillWritesAFile();
    void savingOverTheInputFile_data();
    void savingOverTheInputFile();
    void refusedInputs_data();
    void refusedInputs();
    void specialInputsAreRefused_data();
    void specialInputsAreRefused();
    void outputsFollowSymbolicLinks();
    void keyFileRead_data();
    void keyFileRead();
    void keyFileReadCancelledEmptiesTheEdits();
    void keyFileWrite();
    void keyFileWriteCancelled();
    void keyFileReplaceQuestion_data();
    void keyFileReplaceQuestion();
    void writeFailures_data();
    void writeFailures();
};

void FileCommandsTest::keyCheckBeforeAnyDialog_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QStringList>("messages"); // empty: the key passes and the open dialog shows

    const auto E = Command::Encrypt;
    const auto D = Command::Decrypt;
    const QString rangeR = "Число в окошке R должно быть больше $FFFFFF (16777215) и не больше $FFFFFFFF (4294967295)";
    QTest::newRow("empty R") << E << "" << keyS << keyX << QStringList{wrongAt(1, "R")};
    QTest::newRow("S 12a") << E << keyR << "12a" << keyX << QStringList{wrongAt(3, "S")};
    QTest::newRow("trailing blank fails at the blank")
        << D << keyR + " " << keyS << keyX << QStringList{wrongAt(11, "R")};
    QTest::newRow("X checked by decrypt") << D << keyR << keyS << "7 7" << QStringList{wrongAt(2, "X")};
    QTest::newRow("R checked before the exponent") << E << ""
                                                   << "" << keyX << QStringList{wrongAt(1, "R")};
    QTest::newRow("encrypt does not look at X") << E << keyR << keyS << "junk" << QStringList();
    QTest::newRow("decrypt does not look at S") << D << keyR << "junk" << keyX << QStringList();
    QTest::newRow("leading blank passes") << E << " " + keyR << " " + keyS << keyX << QStringList();
    QTest::newRow("$FF passes the check, not the reader")
        << E << keyR << "$FF" << keyX << QStringList{"Ошибка в 1-й позиции числа", somewhere};
    QTest::newRow("a sign passes the check, not the reader")
        << D << "+" + keyR << keyS << keyX << QStringList{"Ошибка в 1-й позиции числа", somewhere};
    QTest::newRow("R = $FFFFFF") << E << "16777215" << keyS << keyX << QStringList{rangeR};
    QTest::newRow("R = 0") << D << "0" << keyS << keyX << QStringList{rangeR};
    QTest::newRow("R = $100000000") << E << "4294967296" << keyS << keyX << QStringList{rangeR};
    QTest::newRow("R = $FFFFFFFF passes") << D << "4294967295" << keyS << keyX << QStringList();
    QTest::newRow("typed leading zeros pass") << E << "00" + keyR << "0" + keyS << keyX << QStringList();
    QTest::newRow("S = 0") << E << keyR << "0" << keyX << QStringList{"Число в окошке S не может быть нулём"};
    QTest::newRow("X = 000") << D << keyR << keyS << "000" << QStringList{"Число в окошке X не может быть нулём"};
}

void FileCommandsTest::keyCheckBeforeAnyDialog()
{
    QFETCH(Command, command);
    QFETCH(QString, r);
    QFETCH(QString, s);
    QFETCH(QString, x);
    QFETCH(QStringList, messages);
    FileCommands window;
    window.setKey(r, s, x);
    window.run(command, std::nullopt);
    QCOMPARE(window.services.messages(), messages);
    QCOMPARE(window.services.errors(), QStringList());
    QCOMPARE(window.services.fileDialogs.size(), std::size_t{messages.isEmpty() ? 1u : 0u});
}

void FileCommandsTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("restored");

    const QByteArray mixed = mixedBytes(3001);
    QTest::newRow("zero bytes inside, size 3k+1") << mixed << mixed;
    QTest::newRow("size 3k+2") << mixed.left(3000) + "yz" << mixed.left(3000) + "yz";
    QTest::newRow("one byte") << QByteArray("A") << QByteArray("A");
    QTest::newRow("three zero bytes only") << QByteArray(3, '\0') + "q" << QByteArray(3, '\0') + "q";
    // The decrypted file cannot tell padding from up to two zero bytes that end the last block.
    QTest::newRow("a final zero byte is taken for padding") << QByteArray("abcd\0", 5) << QByteArray("abcd");
    QTest::newRow("a final block of zeros keeps its first") << QByteArray("abc\0\0\0", 6) << QByteArray("abc\0", 4);
}

void FileCommandsTest::roundTrip()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, restored);
    FileCommands window;
    window.writeFile("plain.bin", plain);
    window.run(Command::Encrypt, "plain.bin", "cipher.bin");
    window.run(Command::Decrypt, "cipher.bin", "restored.bin");
    QCOMPARE(window.shownTexts(), QStringList());
    QCOMPARE(fileBytes(window.path("restored.bin")), restored);
    QCOMPARE(window.services.processEventsCalls, 4); // once after each dialog

    const QByteArray cipher = fileBytes(window.path("cipher.bin"));
    const qsizetype blocks = (plain.size() + 2) / 3;
    QVERIFY2(cipher.size() >= 4 * blocks && cipher.size() <= 4 * blocks + 3,
             qPrintable(QString::number(cipher.size())));
    QByteArray padded = plain;
    padded.append(3 * blocks - plain.size(), '\0');
    for (qsizetype i = 0; i < blocks; ++i)
        QCOMPARE(littleEndian(cipher, 4 * i, 4),
                 static_cast<std::uint32_t>(testing_support::plainPowMod(littleEndian(padded, 3 * i, 3),
                                                                         keyS.toULongLong(), keyR.toULongLong())));
}

void FileCommandsTest::progressShowsTheLoopThenTheWriting_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("plainSize");
    QTest::addColumn<int>("loadMaximum"); // 0: the loading is not shown; -1: the cipher file's size - 1
    QTest::addColumn<int>("loopMaximum");
    QTest::addColumn<int>("writeMaximum"); // -1: the cipher file's size - 1

    QTest::newRow("encrypt") << Command::Encrypt << 300000 << 0 << 99999 << 399999;
    QTest::newRow("decrypt") << Command::Decrypt << 300000 << 0 << 99999 << -1;
    // A loop of one block is complete at once: a full bar, never a range of 0 to 0 (a busy indicator).
    QTest::newRow("encrypt one block") << Command::Encrypt << 3 << 0 << 1 << 3;
    QTest::newRow("decrypt one block") << Command::Decrypt << 3 << 0 << 1 << -1;
    // Files of more than 1 MiB show their loading first.
    QTest::newRow("encrypt 1.5 MiB") << Command::Encrypt << 1572864 << 1572863 << 524287 << 2097151;
    QTest::newRow("decrypt 1.5 MiB") << Command::Decrypt << 1572864 << -1 << 524287 << -1;
}

void FileCommandsTest::progressShowsTheLoopThenTheWriting()
{
    QFETCH(Command, command);
    QFETCH(int, plainSize);
    QFETCH(int, loadMaximum);
    QFETCH(int, loopMaximum);
    QFETCH(int, writeMaximum);
    FileCommands window;
    window.writeFile("plain.bin", mixedBytes(plainSize));
    window.run(Command::Encrypt, "plain.bin", "cipher.bin");
    const int cipherMaximum = static_cast<int>(fileBytes(window.path("cipher.bin")).size()) - 1;
    if (writeMaximum < 0)
        writeMaximum = cipherMaximum;
    if (loadMaximum < 0)
        loadMaximum = cipherMaximum;

    BarLog log(window.bar);
    std::vector<Qt::CursorShape> cursors;
    QObject::connect(window.bar, &QProgressBar::valueChanged, window.bar, [&cursors]() {
        const QCursor* cursor = QApplication::overrideCursor();
        cursors.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
    });
    window.run(command, command == Command::Encrypt ? "plain.bin" : "cipher.bin", "out.bin");
    QCOMPARE(window.shownTexts(), QStringList());
    QList<int> maxima{loopMaximum, writeMaximum};
    if (loadMaximum > 0)
        maxima.prepend(loadMaximum);
    QCOMPARE(log.maxima(), maxima);
    QCOMPARE(log.changes.back(), std::pair(0, writeMaximum));
    QCOMPARE(window.bar->value(), 0);
    // Each phase climbs to its maximum, changing only with the shown percentage; then the bar goes back to 0.
    std::vector<std::vector<int>> phases;
    for (std::size_t i = 0; i < log.changes.size(); ++i) {
        if (i == 0 || log.changes[i].second != log.changes[i - 1].second)
            phases.emplace_back();
        phases.back().push_back(log.changes[i].first);
    }
    QCOMPARE(phases.size(), static_cast<std::size_t>(maxima.size()));
    for (std::size_t phase = 0; phase < phases.size(); ++phase) {
        std::vector<int>& values = phases[phase];
        // The going back to 0 for the next phase, or at the end, counts with the range it leaves.
        if (values.size() > 1 && values.back() == 0)
            values.pop_back();
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        QCOMPARE(values.back(), maxima[static_cast<qsizetype>(phase)]);
        QVERIFY2(values.size() <= 101, qPrintable(QString::number(values.size())));
    }
    // The busy cursor is up for the whole command, and gone after it.
    QVERIFY(std::all_of(cursors.begin(), cursors.end(), [](Qt::CursorShape shape) { return shape == Qt::WaitCursor; }));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void FileCommandsTest::windowPaintsEveryPhase_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("encrypt") << Command::Encrypt;
    QTest::newRow("decrypt") << Command::Decrypt;
}

// Loading reads 4 MiB at a time: a file of a few reads shows the bar partway through each phase.
constexpr qsizetype PaintedFileSize = 9 << 20;

// The window paints while a file command works, without taking input: the bar is seen filling in the loading,
// the block loop and the writing, and the command still runs to its end.
void FileCommandsTest::windowPaintsEveryPhase()
{
    QFETCH(Command, command);
    FileCommands window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    window.writeFile("plain.bin", mixedBytes(PaintedFileSize));
    window.run(Command::Encrypt, "plain.bin", "cipher.bin");
    window.services.processPaintEventsCalls = 0;
    window.services.processEventsCalls = 0;

    BarLog changes(window.bar);
    PaintLog paints(window.bar);
    window.run(command, command == Command::Encrypt ? "plain.bin" : "cipher.bin", "out.bin");
    QCOMPARE(window.shownTexts(), QStringList());
    QCOMPARE(window.services.processEventsCalls, 2); // still once after each dialog, and nothing more
    QVERIFY(window.services.processPaintEventsCalls > 0);
    const QList<int> maxima = changes.maxima();
    QCOMPARE(maxima.size(), 3);
    for (const int maximum : maxima) {
        const auto full = std::find(paints.painted.begin(), paints.painted.end(), std::pair(maximum, maximum));
        QVERIFY2(full != paints.painted.end(), qPrintable("no full bar painted for " + QString::number(maximum)));
        const auto partway = std::find_if(paints.painted.begin(), paints.painted.end(), [maximum](const auto& shown) {
            return shown.second == maximum && shown.first > 0 && shown.first < maximum;
        });
        QVERIFY2(partway != paints.painted.end(), qPrintable("no bar painted partway to " + QString::number(maximum)));
    }
    if (command == Command::Decrypt)
        QCOMPARE(fileBytes(window.path("out.bin")), mixedBytes(PaintedFileSize));
    else
        QCOMPARE(fileBytes(window.path("out.bin")).size() / 4, fileBytes(window.path("cipher.bin")).size() / 4);
}

void FileCommandsTest::cancelledDialogs_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("atSave");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("encrypt, open") << Command::Encrypt << false << QStringList{openPlainTitle};
    QTest::newRow("encrypt, save") << Command::Encrypt << true << QStringList{openPlainTitle, saveCipherTitle};
    QTest::newRow("decrypt, open") << Command::Decrypt << false << QStringList{openCipherTitle};
    QTest::newRow("decrypt, save") << Command::Decrypt << true << QStringList{openCipherTitle, saveDecryptedTitle};
}

void FileCommandsTest::cancelledDialogs()
{
    QFETCH(Command, command);
    QFETCH(bool, atSave);
    QFETCH(QStringList, titles);
    FileCommands window;
    window.writeFile("input.bin", mixedBytes(300));
    const QStringList before = window.files();
    window.run(command, atSave ? std::optional<QString>("input.bin") : std::nullopt);
    QCOMPARE(window.titles(), titles);
    QCOMPARE(window.shownTexts(), QStringList());
    QCOMPARE(window.files(), before);
    QCOMPARE(window.bar->value(), 0);
    QCOMPARE(window.services.processEventsCalls, atSave ? 1 : 0);

    // The next run loads the file afresh.
    window.run(command, "input.bin", "output.bin");
    QCOMPARE(window.shownTexts(), QStringList());
    QVERIFY(window.files().contains("output.bin"));
}

// Each dialog keeps its title and the name last chosen in it. The key file has a dialog of its own: after a
// decryption, Enter, Enter at "Записать" must not put the key file over the cipher file.
void FileCommandsTest::dialogsKeepTheirTitlesAndNames()
{
    FileCommands window;
    window.writeFile("plain.bin", "abcdef");
    // Each showing since the last call as "kind | title | offered file name".
    const auto showings = [&]() {
        QStringList shown;
        for (const auto& dialog : std::exchange(window.services.fileDialogs, {}))
            shown.append(QStringList{dialog.kind == FileDialogState::Kind::Save ? "save" : "open", dialog.title,
                                     QFileInfo(dialog.offeredFileName).fileName()}
                             .join(" | "));
        return shown;
    };
    const auto open = [](const QString& title, const QString& offered) { return "open | " + title + " | " + offered; };
    const auto save = [](const QString& title, const QString& offered) { return "save | " + title + " | " + offered; };

    click(window.form, "btnRead"); // cancelled: it empties the edits
    QCOMPARE(showings(), QStringList{open(readKeysTitle, "")});
    window.setKey(keyR, keyS, keyX);
    window.run(Command::Encrypt, "plain.bin", "cipher.bin");
    QCOMPARE(showings(), (QStringList{open(openPlainTitle, ""), save(saveCipherTitle, "")}));
    // The save dialog does not offer the file being decrypted, although it was the name last chosen in it.
    window.run(Command::Decrypt, "cipher.bin", "plain2.bin");
    QCOMPARE(showings(), (QStringList{open(openCipherTitle, "plain.bin"), save(saveDecryptedTitle, "")}));
    click(window.form, "btnWrite"); // cancelled
    QCOMPARE(showings(), QStringList{open(writeKeysTitle, "")});
    QCOMPARE(window.shownTexts(), QStringList{"Выбери файл"});

    window.services.fileAnswers = {window.path("Keys.txt")};
    click(window.form, "btnWrite");
    QCOMPARE(showings(), QStringList{open(writeKeysTitle, "")});
    click(window.form, "btnRead");
    QCOMPARE(showings(), QStringList{open(readKeysTitle, "Keys.txt")});
    window.setKey(keyR, keyS, keyX);
    window.run(Command::Decrypt, "cipher.bin", "plain3.bin");
    QCOMPARE(showings(), (QStringList{open(openCipherTitle, "cipher.bin"), save(saveDecryptedTitle, "plain2.bin")}));
    window.run(Command::Encrypt, "plain.bin", "cipher2.bin");
    QCOMPARE(showings(), (QStringList{open(openPlainTitle, "cipher.bin"), save(saveCipherTitle, "plain3.bin")}));
    QCOMPARE(fileBytes(window.path("plain3.bin")), QByteArray("abcdef")); // the cipher file is still one
}

void FileCommandsTest::wrongKeyStillWritesAFile()
{
    FileCommands window;
    const QByteArray plain = mixedBytes(301);
    window.writeFile("plain.bin", plain);
    window.run(Command::Encrypt, "plain.bin", "cipher.bin");
    window.setKey(keyR, keyS, "1475213631");
    window.run(Command::Decrypt, "cipher.bin", "wrong.bin");
    QCOMPARE(window.shownTexts(), QStringList());
    const QByteArray wrong = fileBytes(window.path("wrong.bin"));
    QVERIFY(wrong.size() >= 3 * 101 - 2 && wrong.size() <= 3 * 101);
    QVERIFY(wrong != plain);
}

void FileCommandsTest::savingOverTheInputFile_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("target"); // the name chosen in the save dialog

    for (const Command command : {Command::Encrypt, Command::Decrypt}) {
        const QByteArray prefix = command == Command::Encrypt ? "encrypt, " : "decrypt, ";
        QTest::newRow(prefix + "the same name") << command << "input.bin";
        QTest::newRow(prefix + "a hard link") << command << "hard.bin";
        QTest::newRow(prefix + "a symbolic link") << command << "symbolic.bin";
    }
}

void FileCommandsTest::savingOverTheInputFile()
{
    QFETCH(Command, command);
    QFETCH(QString, target);
    FileCommands window;
    const QByteArray input = mixedBytes(100);
    window.writeFile("input.bin", input);
    std::filesystem::create_hard_link(window.nativePath("input.bin"), window.nativePath("hard.bin"));
    std::filesystem::create_symlink("input.bin", window.nativePath("symbolic.bin"));
    const QStringList before = window.files();
    window.run(command, "input.bin", target);
    const QString refusal = "Файл «%2» — это исходный файл «%1»: запись результата в него уничтожила бы исходные "
                            "данные. Выберите другое имя";
    QCOMPARE(window.services.errors(), QStringList{refusal.arg(window.path("input.bin"), window.path(target))});
    QCOMPARE(fileBytes(window.path("input.bin")), input);
    QCOMPARE(window.files(), before);
    QCOMPARE(window.bar->value(), 0);
}

void FileCommandsTest::refusedInputs_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error"); // %1: the file

    QTest::newRow("empty plaintext") << Command::Encrypt << QByteArray() << "Файл «%1» пуст: шифровать нечего";
    QTest::newRow("3-byte cipher file") << Command::Decrypt << QByteArray("abc")
                                        << "Файл «%1» короче 4 байт: в нём нет ни одного шифрованного блока";
    QTest::newRow("empty cipher file") << Command::Decrypt << QByteArray()
                                       << "Файл «%1» короче 4 байт: в нём нет ни одного шифрованного блока";
}

void FileCommandsTest::refusedInputs()
{
    QFETCH(Command, command);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    FileCommands window;
    window.writeFile("input.bin", bytes);
    const QStringList before = window.files();
    window.run(command, "input.bin", "output.bin");
    QCOMPARE(window.services.errors(), QStringList{error.arg(window.path("input.bin"))});
    QCOMPARE(window.services.messages(), QStringList());
    QCOMPARE(window.services.fileDialogs.size(), std::size_t{1}); // no save dialog
    QCOMPARE(window.files(), before);
    QCOMPARE(window.bar->value(), 0);
}

// A FIFO as the file to read would wait for a writer for ever; it is refused at once.
void FileCommandsTest::specialInputsAreRefused_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("source");

    QTest::newRow("plaintext") << "btnSaveShifr"
                               << "fifo";
    QTest::newRow("cipher file") << "btnDecode"
                                 << "fifo";
    QTest::newRow("key file") << "btnRead"
                              << "fifo";
    QTest::newRow("key file through a link") << "btnRead"
                                             << "fifo link";
}

void FileCommandsTest::specialInputsAreRefused()
{
    QFETCH(QString, button);
    QFETCH(QString, source);
    FileCommands window;
    QCOMPARE(::mkfifo(window.nativePath("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("fifo", window.nativePath("fifo link"));
    const QStringList before = window.files();
    const QStringList edits = window.edits();
    window.services.fileAnswers = {window.path(source), window.path("output.bin")};
    click(window.form, button.toLatin1().constData());
    QCOMPARE(window.services.errors(), QStringList{"Не удалось открыть файл «" + window.path(source)
                                                   + "»: это не обычный файл, а канал, устройство или сокет"});
    QCOMPARE(window.services.fileDialogs.size(), std::size_t{1});
    QCOMPARE(window.files(), before);
    QCOMPARE(window.edits(), edits);
}

// A symbolic link as the target: the file it names gets the contents, in its own folder, and the link stays.
void FileCommandsTest::outputsFollowSymbolicLinks()
{
    FileCommands window;
    const QByteArray plain = mixedBytes(300);
    window.writeFile("plain.bin", plain);
    QVERIFY(QDir(window.workingDirectory.path()).mkdir("real"));
    std::filesystem::create_symlink("real/cipher.bin", window.nativePath("cipher link"));
    std::filesystem::create_symlink("real/back.bin", window.nativePath("back link"));
    window.run(Command::Encrypt, "plain.bin", "cipher link");
    window.run(Command::Decrypt, "cipher link", "back link");
    QCOMPARE(window.services.errors() + window.services.messages(), QStringList());
    QCOMPARE(fileBytes(window.path("real/back.bin")), plain);
    QVERIFY(std::filesystem::is_symlink(window.nativePath("cipher link")));
    QVERIFY(std::filesystem::is_symlink(window.nativePath("back link")));
    QCOMPARE(QDir(window.path("real")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"back.bin", "cipher.bin"}));
}

void FileCommandsTest::keyFileRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("edits"); // empty: refused, the edits keep their texts
    QTest::addColumn<QString>("error");     // %1: the file

    const QStringList key{keyR, keyS, keyX};
    const QString tooShort = "В файле ключей «%1» должно быть три строки (R, S, X), а в нём строк: ";
    QTest::newRow("CR LF") << QByteArray("4292870399\r\n65537\r\n1475213633\r\n") << key << "";
    QTest::newRow("LF, last line without an end") << QByteArray("4292870399\n65537\n1475213633") << key << "";
    QTest::newRow("CR") << QByteArray("4292870399\r65537\r1475213633\r") << key << "";
    QTest::newRow("blanks and tabs around") << QByteArray("  4292870399 \r\n\t65537\t\r\n 1475213633  \n") << key << "";
    QTest::newRow("four lines: the first three") << QByteArray("1\n2\n3\n4\n") << QStringList{"1", "2", "3"} << "";
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n\r\n") << QStringList{"", "", ""} << "";
    QTest::newRow("NUL ends the text") << QByteArray("1\n2\n3\0\n4", 8) << QStringList{"1", "2", "3"} << "";
    QTest::newRow("one line") << QByteArray("4292870399\r\n") << QStringList() << tooShort + "1";
    QTest::newRow("NUL on the second line") << QByteArray("1\n2\0\n3\n", 7) << QStringList() << tooShort + "2";
    QTest::newRow("empty file") << QByteArray() << QStringList() << tooShort + "0";
    QTest::newRow("larger than 64 KiB") << QByteArray("1\n2\n3\n") + QByteArray(64 * 1024, ' ') << QStringList()
                                        << "Файл «%1» больше 64 КиБ: это не файл ключей";
}

void FileCommandsTest::keyFileRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, edits);
    QFETCH(QString, error);
    FileCommands window;
    window.setKey("old R", "old S", "old X");
    window.writeFile("Keys.txt", bytes);
    window.services.fileAnswers = {window.path("Keys.txt")};
    click(window.form, "btnRead");
    QCOMPARE(window.edits(), edits.isEmpty() ? (QStringList{"old R", "old S", "old X"}) : edits);
    QCOMPARE(window.services.errors(),
             error.isEmpty() ? QStringList() : QStringList{error.arg(window.path("Keys.txt"))});
    QCOMPARE(window.services.messages(), QStringList());
}

void FileCommandsTest::keyFileReadCancelledEmptiesTheEdits()
{
    FileCommands window;
    click(window.form, "btnRead");
    QCOMPARE(window.edits(), (QStringList{"", "", ""}));
    QCOMPARE(window.shownTexts(), QStringList());
}

void FileCommandsTest::keyFileWrite()
{
    FileCommands window;
    window.setKey(" 4292870399", "65537 ", "секрет 1");
    window.services.fileAnswers = {window.path("Keys.txt")};
    click(window.form, "btnWrite");
    QCOMPARE(window.shownTexts(), QStringList());
    // As typed, the hidden X too, each line ending in CR LF; readable by its owner only.
    QCOMPARE(fileBytes(window.path("Keys.txt")), QString(" 4292870399\r\n65537 \r\nсекрет 1\r\n").toUtf8());
    QCOMPARE(window.permissions("Keys.txt"), 0600);

    window.setKey("", "", "");
    window.services.fileAnswers = {window.path("Empty.txt")};
    click(window.form, "btnWrite");
    QCOMPARE(fileBytes(window.path("Empty.txt")), QByteArray("\r\n\r\n\r\n"));

    // Read back: the blanks around the texts are gone.
    window.services.fileAnswers = {window.path("Keys.txt")};
    click(window.form, "btnRead");
    QCOMPARE(window.edits(), (QStringList{"4292870399", "65537", "секрет 1"}));
    QCOMPARE(window.shownTexts(), QStringList());
}

void FileCommandsTest::keyFileWriteCancelled()
{
    FileCommands window;
    const QStringList before = window.files();
    click(window.form, "btnWrite");
    QCOMPARE(window.services.messages(), QStringList{"Выбери файл"});
    QCOMPARE(window.services.errors(), QStringList());
    QCOMPARE(window.files(), before);
    QCOMPARE(window.edits(), (QStringList{keyR, keyS, keyX}));
}

void FileCommandsTest::keyFileReplaceQuestion_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void FileCommandsTest::keyFileReplaceQuestion()
{
    QFETCH(bool, answer);
    FileCommands window;
    const QByteArray source = "a file the user chose to write the keys over";
    window.writeFile("plain.bin", source);
    window.setPermissions("plain.bin", 0644);

    window.services.confirmAnswers = {answer};
    window.services.fileAnswers = {window.path("plain.bin")};
    click(window.form, "btnWrite");
    const QString question = "Файл «" + window.path("plain.bin") + "» уже существует. Заменить его?";
    QCOMPARE(window.services.texts(FakeUiServices::Kind::Question), QStringList{question});
    QCOMPARE(window.services.messages() + window.services.errors(), QStringList());
    QCOMPARE(fileBytes(window.path("plain.bin")),
             answer ? QString(keyR + "\r\n" + keyS + "\r\n" + keyX + "\r\n").toUtf8() : source);
    QCOMPARE(window.permissions("plain.bin"), answer ? 0600 : 0644);
}

void FileCommandsTest::writeFailures_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");

    const QString missing = "нет такого файла или папки";
    const QString folder = "это папка";
    const QString notPlain = "это не обычный файл, а канал, устройство или сокет";
    QTest::newRow("key file into a missing folder") << "btnWrite"
                                                    << "missing/Keys.txt" << missing;
    QTest::newRow("key file over a folder") << "btnWrite"
                                            << "folder" << folder;
    QTest::newRow("cipher file into a missing folder") << "btnSaveShifr"
                                                       << "missing/cipher.bin" << missing;
    QTest::newRow("decrypted file over a folder") << "btnDecode"
                                                  << "folder" << folder;
    // Nothing to replace as a whole, and the window never writes straight through.
    QTest::newRow("key file into a FIFO") << "btnWrite"
                                          << "fifo" << notPlain;
    QTest::newRow("cipher file into a FIFO") << "btnSaveShifr"
                                             << "fifo" << notPlain;
    QTest::newRow("decrypted file into a link to a FIFO") << "btnDecode"
                                                          << "fifo link" << notPlain;
}

void FileCommandsTest::writeFailures()
{
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    FileCommands window;
    window.writeFile("input.bin", mixedBytes(30));
    QVERIFY(QDir(window.workingDirectory.path()).mkdir("folder"));
    QCOMPARE(::mkfifo(window.nativePath("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("fifo", window.nativePath("fifo link"));
    const QStringList before = window.files();
    window.services.confirmAnswers = {true};
    window.services.fileAnswers = {window.path(target)};
    if (button != "btnWrite")
        window.services.fileAnswers.push_front(window.path("input.bin"));
    click(window.form, button.toLatin1().constData());

    QCOMPARE(window.services.errors().size(), 1);
    const QString error = window.services.errors().constFirst();
    QCOMPARE(error, "Не удалось записать файл «" + window.path(target) + "»: " + reason);
    QVERIFY(std::filesystem::is_fifo(window.nativePath("fifo")));
    QCOMPARE(window.services.messages(), QStringList());
    QCOMPARE(window.files(), before);
    QVERIFY(QDir(window.path("folder")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QCOMPARE(window.bar->value(), 0);
}

QTEST_MAIN(FileCommandsTest)
#include "tst_file_commands.moc"
