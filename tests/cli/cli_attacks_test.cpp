#include "cli_support.h"

#include "support/cipher_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::Bytes;
using testing_support::CliResult;
using testing_support::runCliExecutable;
using testing_support::runCliInProcess;
using testing_support::ScratchDir;

// R = 65521 · 65519, S = 65537, X = 1475213633.
const std::string R = "4292870399";
const std::string S = "65537";
const std::string X = "1475213633";

const std::string Factored = "R = 4292870399 = P · Q, P = 65519, Q = 65521\nφ = (P − 1)·(Q − 1) = 4292739360\n";
const std::string Trial = "Пробное деление R на простые числа 2, 3, 5, … ";
const std::string NotWritten = "Блоков, которых нет в словаре (файл повреждён или ключ не тот): 1 из 1\n"
                               "Расшифрованный файл не записан: без этих блоков он был бы неверным\n";

// The report without its times, which differ from run to run: "за 0,42 с" becomes "за …", and "время: 0,42 с"
// "время: …".
std::string withoutTimes(const std::string& text)
{
    static const std::regex time("(за|время:) [0-9]+,[0-9]+ (мс|с)");
    return std::regex_replace(text, time, "$1 …");
}

class CliAttacks : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::writeText(path("plain"), "Привет, мир! Это учебный RSA.");
        testing_support::writeText(path("Keys.txt"), R + "\r\n" + S + "\r\n" + X + "\r\n");
        ASSERT_EQ(runCliInProcess({"encrypt", "-k", path("Keys.txt"), path("plain"), path("cipher")}).status, 0);
        testing_support::writeBytes(path("unknown"), Bytes{0xFF, 0xFF, 0xFF, 0xFF}); // 0xFFFFFFFF >= R
        testing_support::writeBytes(path("short"), Bytes{1, 2, 3});
        testing_support::writeText(path("old"), "old");
        std::filesystem::create_hard_link(path("cipher"), path("hard link"));
    }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    std::vector<std::string> names() const { return m_dir.names(); }

private:
    ScratchDir m_dir;
};

// Every case of the attack and inspect commands: the exit status, the standard output (its times left out) and
// the standard error.
TEST_F(CliAttacks, ExitStatusAndMessages)
{
    const std::string overInput = "»: запись результата в него уничтожила бы исходные данные. Выберите другое имя\n";
    const std::string inspectUsage = "Использование: rsadesk-cli inspect (-k ФАЙЛ | -R R (-S S | -X X)) [--cipher] "
                                     "[--from N] [--count K] FILE\nСправка: rsadesk-cli help inspect\n";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err; // its start
    };
    const Case cases[] = {
        {{"attack", "factor", R, "-S", S},
         0,
         Factored + "X = S⁻¹ mod φ = " + X + " — секретный ключ по одному открытому\n" + Trial
             + "по очереди, не дальше √R ≈ 65520,0: первый делитель 65519\nРабота: 6595 делений; время: …\n",
         ""},
        {{"attack", "factor", R},
         0,
         Factored + Trial
             + "по очереди, не дальше √R ≈ 65520,0: первый делитель 65519\nРабота: 6595 делений; время: …\n",
         ""},
        {{"attack", "factor", "4294967291"},
         1,
         "R = 4294967291 — простое число, а не произведение двух простых: φ(R) = R − 1 = 4294967290\n" + Trial
             + "до √R ≈ 65536,0: делителя меньше R нет, значит, R простое\nРабота: 6542 деления; время: …\n",
         ""},
        {{"attack", "factor", R, "-S", "65520"},
         1,
         Factored + "У S нет обратного по модулю φ: с таким S блоки не расшифровать\n" + Trial
             + "по очереди, не дальше √R ≈ 65520,0: первый делитель 65519\nРабота: 6595 делений; время: …\n",
         ""},
        {{"attack", "factor", "4294967296"}, 2, "", "rsadesk-cli: модуль R: больше 4294967295\n"},
        {{"attack", "factor", "1"}, 2, "", "rsadesk-cli: модуль R: меньше 2\n"},
        {{"attack", "factor", R, "-S", "-1"}, 2, "", "rsadesk-cli: открытый ключ S: меньше 0\n"},
        {{"attack", "factor"},
         2,
         "",
         "rsadesk-cli: не хватает аргумента R\nИспользование: rsadesk-cli attack factor R [-S S]\n"
         "Справка: rsadesk-cli help attack factor\n"},
        {{"attack", "guess"}, 2, "", "rsadesk-cli: неизвестная команда: guess\nИспользование: rsadesk-cli attack ("},
        {{"attack"}, 2, "", "rsadesk-cli: не указана команда\nИспользование: rsadesk-cli attack ("},

        {{"attack", "codebook", "-R", R, "-S", S, path("cipher"), path("attacked")},
         0,
         "Словарь: все 16 777 216 блоков зашифрованы ключом (R, S) за …, в памяти 1 МиБ\n"
         "Файл расшифрован поиском в словаре, без X и без разложения R: 16 блоков за …\n"
         "Результат совпадает байт в байт с расшифровкой секретным ключом X\n",
         ""},
        {{"attack", "codebook", "-R", R, "-S", S, path("unknown"), path("old")},
         1,
         "Словарь: все 16 777 216 блоков зашифрованы ключом (R, S) за …, в памяти 1 МиБ\n" + NotWritten,
         ""},
        {{"attack", "codebook", "-R", R, "-S", S, path("cipher"), path("cipher")},
         1,
         "",
         "rsadesk-cli: Файл «" + path("cipher") + "» — это исходный файл «" + path("cipher") + overInput},
        {{"attack", "codebook", "-R", R, "-S", S, path("cipher"), path("hard link")},
         1,
         "",
         "rsadesk-cli: Файл «" + path("hard link") + "» — это исходный файл «" + path("cipher") + overInput},
        {{"attack", "codebook", "-R", R, "-S", S, path("short"), path("attacked")},
         1,
         "",
         "rsadesk-cli: Файл «" + path("short") + "» короче 4 байт: в нём нет ни одного шифрованного блока\n"},

        {{"inspect", "-R", R, "-S", S, "--cipher", path("short")},
         1,
         "",
         "rsadesk-cli: Файл «" + path("short") + "» короче 4 байт: в нём нет ни одного шифрованного блока\n"},
        {{"inspect", "-R", R, "-S", S, "-"},
         2,
         "",
         "rsadesk-cli: inspect: «-» — это стандартный ввод, а блоки файла читаются с любого места: дайте имя файла "
         "(файл с именем «-» — ./-)\n"
             + inspectUsage},
        {{"inspect", "-R", R, "-X", X, path("plain")},
         2,
         "",
         "rsadesk-cli: inspect: блоки открытого текста шифруются ключом S: дайте -S S или файл ключей со строкой S "
         "(для шифрованного файла — --cipher)\n"
             + inspectUsage},
        {{"inspect", "-R", R, "file"}, 2, "", "rsadesk-cli: inspect: дайте -k KEYFILE или -R R с -S S или -X X"},
        {{"inspect", "-R", R, "-S", S, "-X", X, "file"}, 2, "", "rsadesk-cli: -S нельзя указывать вместе с -X"},
        {{"inspect", "-k", "keys", "-R", R, "file"}, 2, "", "rsadesk-cli: -k нельзя указывать вместе с -R"},
        {{"inspect", "-R", R, "-S", S}, 2, "", "rsadesk-cli: не хватает аргумента FILE"},
        {{"inspect", "-R", R, "-S", S, "--count", "-1", "file"}, 2, "", "rsadesk-cli: число блоков K: меньше 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " … " + c.args.back());
        const CliResult result = runCliInProcess(c.args);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(withoutTimes(result.out), c.out);
        EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
    }
    EXPECT_EQ(testing_support::readText(path("attacked")), "Привет, мир! Это учебный RSA.");
    EXPECT_EQ(testing_support::readText(path("old")), "old");
    EXPECT_EQ(names(), (std::vector<std::string>{"Keys.txt", "attacked", "cipher", "hard link", "old", "plain", "short",
                                                 "unknown"}));
}

// "-" is the standard output (the report then goes to the standard error) and the standard input.
TEST_F(CliAttacks, CodebookThroughTheStandardStreams)
{
    const CliResult attacked = runCliExecutable({"attack", "codebook", "-R", R, "-S", S, path("cipher"), "-"});
    EXPECT_EQ(attacked.status, 0) << attacked.err;
    EXPECT_EQ(attacked.out, "Привет, мир! Это учебный RSA.");
    EXPECT_NE(attacked.err.find("Результат совпадает байт в байт"), std::string::npos) << attacked.err;

    const CliResult unknown = runCliExecutable({"attack", "codebook", "-R", R, "-S", S, path("unknown"), "-"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find(NotWritten), std::string::npos) << unknown.err;

    // The standard input here is empty.
    const CliResult fromInput = runCliExecutable({"attack", "codebook", "-R", R, "-S", S, "-", path("attacked")});
    EXPECT_EQ(fromInput.status, 1);
    EXPECT_EQ(fromInput.err, "rsadesk-cli: Файл «стандартный ввод» короче 4 байт: в нём нет ни одного шифрованного "
                             "блока\n");
    EXPECT_EQ(names(),
              (std::vector<std::string>{"Keys.txt", "cipher", "hard link", "old", "plain", "short", "unknown"}));
}

TEST_F(CliAttacks, CodebookWritesWhatDecryptionWithXWrites)
{
    std::mt19937_64 random(testing_support::testSeed(12010));
    Bytes plain = testing_support::randomBytes(random, 2000);
    plain.back() = 'z';
    testing_support::writeBytes(path("random"), plain);
    ASSERT_EQ(runCliInProcess({"encrypt", "-R", R, "-S", S, path("random"), path("random.rsa")}).status, 0);
    ASSERT_EQ(runCliInProcess({"decrypt", "-R", R, "-X", X, path("random.rsa"), path("decrypted")}).status, 0);
    const auto result = runCliInProcess({"attack", "codebook", "-R", R, "-S", S, path("random.rsa"), path("attacked")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(testing_support::readBytes(path("attacked")), testing_support::readBytes(path("decrypted")));
    EXPECT_EQ(testing_support::readBytes(path("attacked")), plain);
}

// The rows asked for, under the columns' titles, every column as wide as its widest cell; Cyrillic text as letters.
TEST_F(CliAttacks, InspectPrintsTheRowsAskedFor)
{
    const std::string c = std::to_string(testing_support::plainPowMod(0xB8D080, 65537, 4292870399u));
    const CliResult plainRows =
        runCliInProcess({"inspect", "-R", R, "-S", S, "--from", "1", "--count", "2", path("plain")});
    ASSERT_EQ(plainRows.status, 0) << plainRows.err;
    const std::string header =
        "Блок  Смещение  Байты текста  Текст         m           c  Неизменен  Байты шифра  Заполнитель\n";
    EXPECT_EQ(plainRows.out.substr(0, plainRows.out.find('\n') + 1), header);
    const std::string rows = plainRows.out.substr(header.size());
    EXPECT_EQ(
        rows.rfind("   1         3  80 D0 B8      и      12112000  " + std::string(10 - c.size(), ' ') + c + "  ", 0),
        0u)
        << rows;
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 2);

    testing_support::writeText(path("padded"), "ABCDEFG");
    const CliResult lastRows = runCliInProcess({"inspect", "-R", R, "-S", S, "--from", "2", path("padded")});
    EXPECT_EQ(lastRows.out.substr(lastRows.out.find('\n') + 1, 36), "   2         6  47 00 00      G..   ")
        << lastRows.out;
    EXPECT_TRUE(lastRows.out.ends_with("  дополнение нулями: 2\n")) << lastRows.out;

    // 65520 and 1 stay themselves under this key.
    testing_support::writeBytes(path("fixed"), {'A', 'B', 'C', 0xF0, 0xFF, 0x00, 0x01, 0, 0});
    const CliResult fixed = runCliInProcess({"inspect", "-R", R, "-S", S, path("fixed")});
    EXPECT_EQ(fixed.status, 0) << fixed.err;
    std::istringstream fixedLines(fixed.out);
    std::vector<std::string> fixedRows;
    for (std::string line; std::getline(fixedLines, line);)
        fixedRows.push_back(line);
    ASSERT_EQ(fixedRows.size(), 4u) << fixed.out;
    EXPECT_EQ(fixedRows[1].find("c = m"), std::string::npos) << fixedRows[1];
    EXPECT_TRUE(fixedRows[2].ends_with("       65520       65520  c = m      F0 FF 00 00")) << fixedRows[2];
    EXPECT_TRUE(fixedRows[3].ends_with("           1           1  c = m      01 00 00 00")) << fixedRows[3];

    const auto withX = runCliInProcess({"inspect", "-R", R, "-X", X, "--cipher", path("cipher")});
    const auto withCodebook = runCliInProcess({"inspect", "-R", R, "-S", S, "--cipher", path("cipher")});
    const auto withKeyFile = runCliInProcess({"inspect", "-k", path("Keys.txt"), "--cipher", path("cipher")});
    EXPECT_EQ(withX.status, 0) << withX.err;
    EXPECT_EQ(withX.out, withCodebook.out);
    EXPECT_EQ(withX.out, withKeyFile.out);
    EXPECT_NE(withX.out.find(" Пр "), std::string::npos) << withX.out;
}

} // namespace
