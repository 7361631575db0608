// The lessons' commands: attack fermat, wiener, fixed and multiply, picture, and keygen's draw.

#include "cli_support.h"

#include "support/scratch_files.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::CliResult;
using testing_support::runCliInProcess;

const std::string R = "4292870399"; // 65519 · 65521
const std::string S = "65537";
// keygen --small-x --seed 3: X = 43.
const std::string WeakR = "2735678053";
const std::string WeakS = "1017887363";

struct Case {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> outLines; // lines stdout must hold
    std::string err;                   // what stderr must hold
};

// Each case fails with its status and message, and writes nothing on stdout.
void expectRefusals(const std::vector<Case>& cases)
{
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.args));
        const CliResult result = runCliInProcess(row.args);
        EXPECT_EQ(result.status, row.status);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(row.err), std::string::npos) << result.err;
    }
}

bool hasLine(const std::string& text, const std::string& line)
{
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST(CliLessons, EachCommandPrintsItsTableAndTellsWhetherTheLessonWorked)
{
    const std::vector<Case> cases{
        {{"attack", "fermat", R}, 0, {"  1  65 520       1  да: b = 1", "P = a − b = 65 519, Q = a + b = 65 521"}, ""},
        {{"attack", "fermat", "1000003"},
         1,
         {"Нашлось лишь R = 1 · R (a = (R + 1)/2): R — простое, разложить его нельзя"},
         ""},
        {{"attack", "fermat", "4294967294"},
         1,
         {"R = 4 294 967 294 = 2 · 2 147 483 647 чётно, но не делится на 4: такое R не бывает a² − b², метод Ферма "
          "неприменим"},
         ""},
        {{"attack", "fermat", "1"}, 2, {}, "rsadesk-cli: модуль R: меньше 2\n"},
        {{"attack", "wiener", "-R", WeakR, "-S", WeakS},
         0,
         {"X = d = 43 — секретный ключ по одному открытому", "P = 45 077, Q = 60 689; φ = 2 735 572 288",
          "X = 43 < R^¼/3 ≈ 76,2: такой малый X выдают подходящие дроби S/R"},
         ""},
        {{"attack", "wiener", "-R", R, "-S", S},
         1,
         {"S/R = [0; 65503, 227, 1, 1, 3, 1, 2, 1, 3, 2] (цепная дробь)",
          "Ни одна подходящая дробь не дала ключа: метод Винера к этому ключу неприменим. Он находит X, когда X < "
          "R^¼/3 ≈ 85,3 (и P < Q < 2P)"},
         ""},
        {{"attack", "wiener", "-R", "16777215", "-S", S}, 2, {}, "rsadesk-cli: модуль R: меньше 16777216\n"},
        {{"attack", "fixed", "-R", R, "-S", S},
         0,
         {"НОД(S − 1, P − 1) = 2, НОД(S − 1, Q − 1) = 16", "3  65 520  F0 FF 00  ...       65 520",
          "Таких блоков: (1 + НОД(S − 1, P − 1))·(1 + НОД(S − 1, Q − 1)) = 51",
          "Из них блоков из трёх байт (меньше 2^24): 3; показано: 3"},
         ""},
        {{"attack", "fixed", "-R", "4294967291", "-S", "3"},
         1,
         {"R = 4 294 967 291 — не произведение двух разных простых: P и Q не найти"},
         ""},
        {{"attack", "multiply", "-R", R, "-S", S, "4407873", "12345"},
         0,
         {"c1·c2 mod R = (m1·m2)^S mod R = 2 204 973 473: произведение шифров — шифр произведения",
          "Владелец X расшифровал c' = 2 204 973 473 и не видел c1; его ответ, умноженный на r⁻¹, дал m1 = 4 407 873"},
         ""},
        {{"attack", "multiply", "-R", R, "-S", S, "4292870399", "1"},
         2,
         {},
         "rsadesk-cli: блок M1: больше 4292870398\n"},
        {{"attack", "multiply", "-R", R, "-S", S, "1", "x"},
         2,
         {},
         "rsadesk-cli: блок M2: «x» не является целым числом\n"},
        {{"attack", "multiply", "-R", R, "-S", S, "1"}, 2, {}, "rsadesk-cli: не хватает аргумента M2"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.args));
        const CliResult result = runCliInProcess(row.args);
        EXPECT_EQ(result.status, row.status) << result.err;
        for (const std::string& line : row.outLines)
            EXPECT_TRUE(hasLine(result.out, line)) << line << "\n---\n" << result.out;
        EXPECT_NE(result.err.find(row.err), std::string::npos) << result.err;
        if (row.status == 0) {
            EXPECT_EQ(result.err, "");
            EXPECT_TRUE(result.out.find("\nРабота: ") != std::string::npos) << result.out;
        }
    }
}

std::vector<std::string> keyLines(const CliResult& result)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char c : result.out) {
        if (c == '\n')
            lines.push_back(std::exchange(line, {}));
        else
            line += c;
    }
    return lines;
}

// The same seed gives the same key, in this release and the next: the key of seed 42 is pinned.
TEST(CliLessons, KeygenDrawsBalancedKeysAndASeedGivesTheSameOneAgain)
{
    const CliResult first = runCliInProcess({"keygen", "--seed", "42"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "2390437769\n65537\n1507724393\n");
    EXPECT_EQ(first.err, "P = 63611\nQ = 37579\nφ = 2390336580\n");
    EXPECT_EQ(runCliInProcess({"keygen", "--seed", "42"}).out, first.out);
    EXPECT_NE(runCliInProcess({"keygen", "--seed", "43"}).out, first.out);

    for (const std::string bits : {"25", "29", "32"}) {
        const CliResult made = runCliInProcess({"keygen", "--bits", bits, "--seed", "7", "-S", "3"});
        ASSERT_EQ(made.status, 0) << made.err;
        const std::vector<std::string> lines = keyLines(made);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(std::bit_width(std::stoull(lines[0])), std::stoi(bits));
        EXPECT_EQ(lines[1], "3");
    }

    const CliResult weak = runCliInProcess({"keygen", "--small-x", "--seed", "3"});
    ASSERT_EQ(weak.status, 0) << weak.err;
    EXPECT_EQ(weak.out, WeakR + "\n" + WeakS + "\n43\n");
}

TEST(CliLessons, KeygenRefusesADrawItCannotMake)
{
    const std::vector<Case> cases{
        {{"keygen", "--bits", "24"}, 2, {}, "rsadesk-cli: размер R в битах: меньше 25\n"},
        {{"keygen", "--bits", "33"}, 2, {}, "rsadesk-cli: размер R в битах: больше 32\n"},
        {{"keygen", "--seed", "-1"}, 2, {}, "rsadesk-cli: начальное число: меньше 0\n"},
        {{"keygen", "-P", "10007", "-Q", "10009", "--seed", "1"},
         2,
         {},
         "rsadesk-cli: -P нельзя указывать вместе с --seed"},
        {{"keygen", "--small-x", "-S", "3"}, 2, {}, "rsadesk-cli: -S нельзя указывать вместе с --small-x"},
        {{"keygen", "--bits", "25", "-S", "33554431"},
         1,
         {},
         "Для S = 33554431 не подобрать P и Q: S должно быть нечётным, больше 1 и меньше φ\n"},
    };
    expectRefusals(cases);
}

// Two halves of two colours: the cipher picture has two colours too, and the random byte breaks them up.
TEST(CliLessons, PictureWritesTheCipherBlocksAsAPng)
{
    const testing_support::ScratchDir dir;
    QImage image(40, 20, QImage::Format_RGB888);
    image.fill(QColor(10, 20, 30));
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            image.setPixelColor(x, y, QColor(200, 100, 50));
    ASSERT_TRUE(image.save(QString::fromStdString((dir / "in.png").string())));
    testing_support::writeText(dir / "Keys.txt", R + "\r\n" + S + "\r\n1475213633\r\n");

    const CliResult plain = runCliInProcess(
        {"picture", "-k", (dir / "Keys.txt").string(), (dir / "in.png").string(), (dir / "out.png").string()});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_TRUE(hasLine(plain.out, "Цветов в картинке: 2, различных блоков шифра: 2")) << plain.out;
    EXPECT_TRUE(hasLine(plain.out, "Точек, чей блок шифра встречается и в другой точке: 100,0 %")) << plain.out;
    const QImage out(QString::fromStdString((dir / "out.png").string()));
    ASSERT_EQ(out.size(), image.size());
    std::set<QRgb> colours;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            colours.insert(out.pixel(x, y));
    EXPECT_EQ(colours.size(), 2u);
    EXPECT_EQ(out.pixel(0, 0), out.pixel(19, 19));
    EXPECT_NE(out.pixel(0, 0), out.pixel(20, 0));

    const CliResult random = runCliInProcess(
        {"picture", "-R", R, "-S", S, "--random", (dir / "in.png").string(), (dir / "random.png").string()});
    ASSERT_EQ(random.status, 0) << random.err;
    EXPECT_FALSE(hasLine(random.out, "Цветов в картинке: 2, различных блоков шифра: 2")) << random.out;
    EXPECT_TRUE(QImage(QString::fromStdString((dir / "random.png").string())).size() == image.size());
}

// As cron or su runs it: Qt says nothing of its own on the standard error, and the run leaves nothing behind.
TEST(CliLessons, PictureOfTheExecutableWithoutADisplay)
{
    const testing_support::ScratchDir dir;
    QImage image(4, 2, QImage::Format_RGB888);
    image.fill(QColor(10, 20, 30));
    ASSERT_TRUE(image.save(QString::fromStdString((dir / "in.png").string())));
    const testing_support::BareEnvironment bare;
    const CliResult result = testing_support::runCliExecutable(
        {"picture", "-R", R, "-S", S, (dir / "in.png").string(), (dir / "out.png").string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(QImage(QString::fromStdString((dir / "out.png").string())).size(), image.size());
    EXPECT_EQ(bare.temporaryFolder().names(), std::vector<std::string>{});
}

// A cut-off BMP or JPEG still decodes, grey or black where the file ends; it is refused, and only in Russian.
TEST(CliLessons, PictureCutOffIsRefused)
{
    const testing_support::ScratchDir dir;
    QImage image(64, 48, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 4, y * 5, (x * y) % 256));
    for (const char* format : {"BMP", "JPEG"}) {
        SCOPED_TRACE(format);
        const std::string whole = (dir / (std::string("whole.") + format)).string();
        const std::string cut = (dir / (std::string("cut.") + format)).string();
        ASSERT_TRUE(image.save(QString::fromStdString(whole), format));
        const testing_support::Bytes bytes = testing_support::readBytes(whole);
        testing_support::writeBytes(cut, testing_support::Bytes(bytes.begin(), bytes.begin() + bytes.size() / 2));
        const std::string out = (dir / "out.png").string();

        const CliResult wholeRun = testing_support::runCliExecutable({"picture", "-R", R, "-S", S, whole, out});
        EXPECT_EQ(wholeRun.status, 0) << wholeRun.err;
        const CliResult cutRun = testing_support::runCliExecutable({"picture", "-R", R, "-S", S, cut, out});
        EXPECT_EQ(cutRun.status, 1);
        EXPECT_EQ(cutRun.out, "");
        EXPECT_EQ(cutRun.err, "rsadesk-cli: Файл «" + cut
                                  + "» обрезан: картинка в нём кончается раньше, чем сказано в её начале\n");
    }
}

TEST(CliLessons, PictureRefusals)
{
    const testing_support::ScratchDir dir;
    testing_support::writeText(dir / "notes.txt", "not a picture");
    const std::string in = (dir / "notes.txt").string();
    const std::string out = (dir / "out.png").string();
    const std::string photo = (dir / "photo.png").string();
    QImage image(4, 2, QImage::Format_RGB888);
    image.fill(QColor(10, 20, 30));
    ASSERT_TRUE(image.save(QString::fromStdString(photo)));
    const testing_support::Bytes photoBytes = testing_support::readBytes(photo);
    const std::string link = (dir / "link.png").string();
    std::filesystem::create_hard_link(photo, link);
    // Sparse: it takes no memory until it is read, and it is refused before.
    const std::string huge = (dir / "huge.png").string();
    testing_support::writeText(huge, "");
    std::filesystem::resize_file(huge, (std::uint64_t{256} << 20) + 1);
    const auto overInput = [&](const std::string& output) {
        return "rsadesk-cli: Файл «" + output + "» — это исходный файл «" + photo + "»";
    };
    const std::vector<Case> cases{
        {{"picture", "-R", R, "-S", S, in, out},
         1,
         {},
         "rsadesk-cli: Файл «" + in + "» — не картинка: нужен файл PNG, JPEG или BMP\n"},
        {{"picture", "-R", R, "-S", S, (dir / "missing.png").string(), out}, 1, {}, "Не удалось открыть файл"},
        {{"picture", in, out}, 2, {}, "picture: дайте -k ФАЙЛ или -R R с -S S"},
        {{"picture", "-R", "12", "-S", S, in, out}, 2, {}, "rsadesk-cli: модуль R: меньше 16777216\n"},
        {{"picture", "-R", R, "-S", S, huge, out}, 1, {}, "rsadesk-cli: Файл «" + huge + "» больше 256 МиБ"},
        {{"picture", "-R", R, "-S", S, photo, photo}, 1, {}, overInput(photo)},
        {{"picture", "-R", R, "-S", S, photo, link}, 1, {}, overInput(link)},
    };
    expectRefusals(cases);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(testing_support::readBytes(photo), photoBytes);
}

} // namespace
