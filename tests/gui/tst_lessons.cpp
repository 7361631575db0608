// The windows "Уроки RSA" and "Картинка через шифр" through their buttons: each lesson's table and summary, the
// key with a small X, the stop, the tab order, and the three pictures with their counts, saved as PNG, and stopped.

#include "gui_fixture.h"

#include "gui/lessons_window.h"
#include "gui/paint/picture_files.h"
#include "gui/picture_window.h"
#include "gui/qt_text.h"
#include "gui/widget_table.h"

#include "keys/key_draw.h"
#include "keys/seeded_bits.h"
#include "lessons/lesson_table.h"
#include "lessons/picture_cipher.h"
#include "lessons/wiener.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>
#include <QTest>

namespace {

const cipher::KeyTexts Keys{"4292870399", "65537", "1475213633"};

struct Windows {
    Windows()
        : lessons(
            fixture.services, [] { return Keys; }, keys::seededRandomBits(3), &fixture.form1()),
          picture(
              fixture.services, [] { return Keys; }, keys::seededRandomBits(4), &fixture.form1())
    {
    }

    GuiFixture fixture;
    LessonsWindow lessons;
    PictureWindow picture;
};

void runLesson(LessonsWindow& window, const char* button)
{
    click(window, button);
    window.waitForWork();
}

QString cell(const LessonsWindow& window, int row, int column)
{
    const QAbstractItemModel* model = find<QTableView>(window, "tableSteps")->model();
    return model->data(model->index(row, column)).toString();
}

int rows(const LessonsWindow& window) { return find<QTableView>(window, "tableSteps")->model()->rowCount(); }

bool hasPixmap(const QWidget& window, const char* pane) { return !find<QLabel>(window, pane)->pixmap().isNull(); }

void writePicture(const QString& name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(250, 250, 250));
    for (int y = height / 4; y < height * 3 / 4; ++y)
        for (int x = width / 4; x < width * 3 / 4; ++x)
            image.setPixelColor(x, y, QColor(20, 40, 160));
    QVERIFY(image.save(name));
}

} // namespace

class LessonsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void fermatFactorsCloseFactorsInOneStep();
    void wienerFindsTheXOfTheKeyWithASmallX();
    void fixedBlocksAndProductsOfTheMainWindowsKey();
    void theRunButtonKeepsTheFocus();
    void aBlockOutsideTheModulusOrAWrongRIsRefused();
    void stopEndsALongSearchWithoutAResult();
    void tabGoesDownTheWindow();
    void theExampleShowsFourColoursAndTheRandomByteHidesThem();
    void anOpenedPictureAndItsSavedCipher();
    void aFileThatIsNoPictureAndNothingToSave();
    void pictureLessonStops_data();
    void pictureLessonStops();
    void renders();
};

void LessonsTest::fermatFactorsCloseFactorsInOneStep()
{
    Windows windows;
    QCOMPARE(editText(windows.lessons, "edR"), QString("4292870399"));
    runLesson(windows.lessons, "btnFermat");
    QCOMPARE(labelText(windows.lessons, "labelLesson"), QString("Метод Ферма: R = a² − b² = (a − b)·(a + b)"));
    QCOMPARE(rows(windows.lessons), 1);
    QCOMPARE(cell(windows.lessons, 0, 3), QString("да: b = 1"));
    const QStringList conclusion = memoLines(windows.lessons, "memoConclusion");
    QCOMPARE(conclusion.value(0), QString("P = a − b = 65 519, Q = a + b = 65 521"));
    QVERIFY2(conclusion.last().startsWith("Работа: 1 шаг; время: "), qPrintable(conclusion.last()));
    QVERIFY(memoLines(windows.lessons, "memoInputs").value(0).startsWith("R = 4 292 870 399; a начинается с"));
    QVERIFY(windows.fixture.services.shown.empty());
}

void LessonsTest::wienerFindsTheXOfTheKeyWithASmallX()
{
    Windows windows;
    runLesson(windows.lessons, "btnWiener");
    QVERIFY(memoLines(windows.lessons, "memoConclusion").value(0).startsWith("Ни одна подходящая дробь"));

    click(windows.lessons, "btnSmallKey");
    const keys::CheckedKey key = keys::makeSmallSecretKey(32, keys::seededRandomBits(3));
    QCOMPARE(editText(windows.lessons, "edR"), QString::number(key.r));
    QCOMPARE(editText(windows.lessons, "edS"), QString::number(key.s));
    QVERIFY(memoLines(windows.lessons, "memoConclusion").value(0).contains(", X = " + QString::number(key.x) + " "));
    QCOMPARE(rows(windows.lessons), 0); // the old key's lesson is gone
    QCOMPARE(labelText(windows.lessons, "labelLesson"), QString());
    QCOMPARE(memoLines(windows.lessons, "memoInputs"), QStringList());
    runLesson(windows.lessons, "btnWiener");
    QCOMPARE(memoLines(windows.lessons, "memoConclusion").value(0),
             "X = d = " + qtText(lessons::grouped(key.x)) + " — секретный ключ по одному открытому");
    QCOMPARE(cell(windows.lessons, rows(windows.lessons) - 1, 3), QString::number(key.x));
}

void LessonsTest::fixedBlocksAndProductsOfTheMainWindowsKey()
{
    Windows windows;
    runLesson(windows.lessons, "btnFixed");
    QCOMPARE(rows(windows.lessons), 3);
    QCOMPARE(cell(windows.lessons, 2, 1), QString("65 520"));
    QCOMPARE(memoLines(windows.lessons, "memoConclusion").value(0),
             QString("Таких блоков: (1 + НОД(S − 1, P − 1))·(1 + НОД(S − 1, Q − 1)) = 51"));

    runLesson(windows.lessons, "btnMultiply");
    QCOMPARE(rows(windows.lessons), 11);
    QCOMPARE(cell(windows.lessons, 10, 2), QString("4 407 873"));
    QCOMPARE(memoLines(windows.lessons, "memoConclusion").value(1),
             QString("Владелец X расшифровал c' = 2 204 973 473 и не видел c1; его ответ, умноженный на r⁻¹, дал "
                     "m1 = 4 407 873"));
    QCOMPARE(find<QProgressBar>(windows.lessons, "ProgressBar1")->value(), 0);
}

// Fermat's method reads R alone, checked as the main window checks it; S may be anything.
// Disabled while its lesson runs, the button started from the keyboard has the focus again after it.
void LessonsTest::theRunButtonKeepsTheFocus()
{
    Windows windows;
    windows.lessons.show();
    windows.lessons.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&windows.lessons));
    auto* fixed = find<QPushButton>(windows.lessons, "btnFixed");
    fixed->setFocus();
    QTest::keyClick(fixed, Qt::Key_Space);
    windows.lessons.waitForWork();
    QCOMPARE(rows(windows.lessons), 3);
    QCOMPARE(windows.lessons.focusWidget(), fixed);
}

void LessonsTest::aBlockOutsideTheModulusOrAWrongRIsRefused()
{
    Windows windows;
    type(windows.lessons, "edM2", "4292870399");
    click(windows.lessons, "btnMultiply");
    type(windows.lessons, "edS", "abc");
    for (const char* r : {"", "16777215", "+16777217"}) {
        type(windows.lessons, "edR", r);
        click(windows.lessons, "btnFermat");
    }
    QCOMPARE(windows.fixture.services.messages(),
             (QStringList{"В окошке m2 должно быть целое число от 0 до R − 1 = 4292870398",
                          "Неправильное в позиции 1 число в окошке R",
                          "Число в окошке R должно быть больше $FFFFFF (16777215) и не больше $FFFFFFFF (4294967295)",
                          "Ошибка в 1-й позиции числа", "Ошибка где-то"}));
    QCOMPARE(rows(windows.lessons), 0);
    type(windows.lessons, "edR", "4292870399");
    runLesson(windows.lessons, "btnFermat");
    QCOMPARE(rows(windows.lessons), 1);
}

// A prime R takes Fermat's method about R/2 steps; "Прервать" ends it at once and shows no table.
void LessonsTest::stopEndsALongSearchWithoutAResult()
{
    Windows windows;
    type(windows.lessons, "edR", "4294967291");
    click(windows.lessons, "btnFermat");
    click(windows.lessons, "btnStop");
    windows.lessons.waitForWork();
    QCOMPARE(memoLines(windows.lessons, "memoConclusion"), QStringList{"Прервано"});
    QCOMPARE(rows(windows.lessons), 0);
    QVERIFY(windows.fixture.services.shown.empty());
}

void LessonsTest::tabGoesDownTheWindow()
{
    Windows windows;
    QCOMPARE(tabOrder(windows.lessons, "edR", 14),
             (QStringList{"edR", "edS", "btnSmallKey", "btnFermat", "btnWiener", "btnFixed", "btnMultiply", "edM1",
                          "edM2", "btnStop", "memoInputs", "tableSteps", "memoConclusion", "btnClose"}));
}

void LessonsTest::theExampleShowsFourColoursAndTheRandomByteHidesThem()
{
    Windows windows;
    click(windows.picture, "btnExample");
    windows.picture.waitForWork();
    for (const char* pane : {"imageOriginal", "imageCipher", "imageRandom"})
        QVERIFY2(hasPixmap(windows.picture, pane), pane);
    const QStringList lines = memoLines(windows.picture, "memoStats");
    QCOMPARE(lines.value(0), QString("Картинка: 480 × 270 точек, столько же блоков"));
    QCOMPARE(lines.value(1), QString("Шифр:"));
    QCOMPARE(lines.value(2), QString("  Цветов в картинке: 4, различных блоков шифра: 4"));
    QCOMPARE(lines.value(3), QString("  Точек, чей блок шифра встречается и в другой точке: 100,0 %"));
    QVERIFY(lines.value(5).startsWith("Со случайным байтом"));
    // Each of the four colours with each of the 256 random bytes.
    QCOMPARE(lines.value(6), QString("  Цветов в картинке: 4, различных блоков шифра: 1 024"));
}

void LessonsTest::anOpenedPictureAndItsSavedCipher()
{
    Windows windows;
    const ScopedWorkingDirectory& dir = windows.fixture.workingDirectory;
    writePicture(dir.filePath("square.png"), 64, 48);
    windows.fixture.services.fileAnswers = {dir.filePath("square.png"), dir.filePath("cipher.png")};
    click(windows.picture, "btnOpen");
    windows.picture.waitForWork();
    QCOMPARE(memoLines(windows.picture, "memoStats").value(2),
             QString("  Цветов в картинке: 2, различных блоков шифра: 2"));
    click(windows.picture, "btnSaveCipher");
    windows.picture.waitForWork();
    const FakeUiServices::FileDialogShowing dialog = windows.fixture.services.fileDialogs.back();
    QCOMPARE(dialog.offeredFileName, QString("шифр.png"));
    QCOMPARE(dialog.nameFilters, (QStringList{"Картинки PNG (*.png)", "Все файлы (*)"}));

    const QImage saved(dir.filePath("cipher.png"));
    QCOMPARE(saved.size(), QSize(64, 48));
    files::InputFile file(filePath(dir.filePath("square.png")));
    const auto cipher = lessons::encryptPicture(paint::readPicture(file), {4292870399u, 65537},
                                                lessons::PictureBlocks::Pixels, keys::seededRandomBits(1));
    QCOMPARE(paint::rgbPicture(saved).bytes, cipher->picture.bytes);

    // A name typed without a suffix gets it.
    windows.fixture.services.fileAnswers = {dir.filePath("original")};
    click(windows.picture, "btnSaveOriginal");
    windows.picture.waitForWork();
    QCOMPARE(QImage(dir.filePath("original.png")).size(), QSize(64, 48));
    QVERIFY(!QFile::exists(dir.filePath("original")));
    QVERIFY(windows.fixture.services.shown.empty());
}

void LessonsTest::aFileThatIsNoPictureAndNothingToSave()
{
    Windows windows;
    const ScopedWorkingDirectory& dir = windows.fixture.workingDirectory;
    dir.writeFile("notes.txt", "just text");
    click(windows.picture, "btnSaveRandom");
    windows.fixture.services.fileAnswers = {dir.filePath("notes.txt")};
    click(windows.picture, "btnOpen");
    windows.picture.waitForWork();
    QCOMPARE(windows.fixture.services.messages(), QStringList{"Сначала откройте картинку или возьмите пример"});
    QCOMPARE(windows.fixture.services.errors(),
             QStringList{"Файл «" + dir.filePath("notes.txt") + "» — не картинка: нужен файл PNG, JPEG или BMP"});
    QVERIFY(!hasPixmap(windows.picture, "imageOriginal"));
}

void LessonsTest::pictureLessonStops_data()
{
    QTest::addColumn<bool>("closing"); // the window, or "Прервать"
    QTest::newRow("Прервать") << false;
    QTest::newRow("closing the window") << true;
}

// Stopped before the work has looked at it, the lesson shows nothing whatever its pace.
void LessonsTest::pictureLessonStops()
{
    QFETCH(bool, closing);
    Windows windows;
    windows.picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.picture));
    click(windows.picture, "btnExample");
    if (closing)
        windows.picture.close();
    else
        click(windows.picture, "btnStop");
    windows.picture.waitForWork();
    QCOMPARE(memoLines(windows.picture, "memoStats"), QStringList{"Прервано"});
    for (const char* pane : {"imageOriginal", "imageCipher", "imageRandom"})
        QVERIFY2(!hasPixmap(windows.picture, pane), pane);
    QCOMPARE(find<QProgressBar>(windows.picture, "ProgressBar1")->value(), 0);
    QVERIFY(find<QPushButton>(windows.picture, "btnExample")->isEnabled());
    QVERIFY(windows.fixture.services.shown.empty());
}

void LessonsTest::renders()
{
    Windows windows;
    runLesson(windows.lessons, "btnFermat");
    render(windows.lessons, "rsa_lessons.png");
    click(windows.picture, "btnExample");
    windows.picture.waitForWork();
    render(windows.picture, "picture_lesson.png");
}

QTEST_MAIN(LessonsTest)
#include "tst_lessons.moc"
