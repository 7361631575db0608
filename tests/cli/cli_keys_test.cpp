#include "cli_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::CliResult;
using testing_support::runCliInProcess;

TEST(CliKeygen, BuildsTheKeyOfTheGivenPrimes)
{
    const CliResult made = runCliInProcess({"keygen", "-P", "10007", "-Q", "10009"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "100160063\n65537\n35910881\n");
    EXPECT_EQ(made.err.substr(0, made.err.find("φ = 100140048\n") + 15), "P = 10007\nQ = 10009\nφ = 100140048\n");

    const CliResult otherS = runCliInProcess({"keygen", "-P", "10009", "-Q", "10007", "-S", "5"});
    ASSERT_EQ(otherS.status, 0) << otherS.err;
    EXPECT_EQ(otherS.out, "100160063\n5\n60084029\n");
}

// Each refusal on its own line, worded as in the window; nothing on stdout. What cannot be judged (φ of a composite
// P) follows from a refusal and is not repeated.
TEST(CliKeygen, PrintsEveryRefusal)
{
    struct Row {
        std::vector<std::string> args;
        std::string err;
    };
    const std::vector<Row> rows = {
        {{"keygen", "-P", "10001", "-Q", "10009"}, "P = 10001 — не простое: делится на 73\n"},
        {{"keygen", "-P", "4093", "-Q", "4099"},
         "R = P·Q = 16777207 — мало: нужно R > $FFFFFF (16777215), чтобы любой блок из 3 байт был меньше R\n"},
        {{"keygen", "-P", "10007", "-Q", "10007", "-S", "1"},
         "P = Q: нужны два разных простых числа, иначе R = P·P раскладывается извлечением корня\n"
         "S = 1 — мало: нужно 1 < S < φ\n"},
        {{"keygen", "-P", "10007", "-Q", "10009", "-S", "65535"},
         "НОД(S, φ) = 3: S и φ должны быть взаимно простыми, иначе секретного ключа X нет; ближайшее подходящее "
         "S = 65537\n"},
        {{"keygen", "-P", "10007", "-Q", "10009", "-S", "100140048"},
         "S = 100140048 — велико: нужно S < φ = 100140048\n"
         "НОД(S, φ) = 100140048: S и φ должны быть взаимно простыми, иначе секретного ключа X нет; S должно быть "
         "меньше φ = 100140048\n"},
        {{"keygen", "-S", "4"}, "Для S = 4 не подобрать P и Q: S должно быть нечётным, больше 1 и меньше φ\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args[2]);
        const CliResult refused = runCliInProcess(row.args);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, row.err);
    }
}

// What the lessons' attacks do to a key goes to stderr after P, Q and φ; the key is made all the same.
TEST(CliKeygen, WarnsOfWhatTheLessonsBreak)
{
    const std::string fixed27 =
        "Блоков, которые шифр оставляет неизменными (m^S = m mod R): 27. Это больше неизбежных 9: у S − 1 "
        "с P − 1 или с Q − 1 общий делитель больше 2, такое S лучше сменить\n";
    const std::string smallX =
        "X = 43 < R^¼/3 ≈ 76,2: такой малый X атака Винера находит по одному открытому ключу (R, S)\n";
    struct Row {
        std::vector<std::string> args;
        std::string out;
        std::string warnings;
    };
    const std::vector<Row> rows = {
        {{"keygen", "-P", "10007", "-Q", "10009"},
         "100160063\n65537\n35910881\n",
         fixed27
             + "P и Q слишком близки: метод Ферма раскладывает R за 1 шаг, возьмите P и Q подальше друг от друга\n"},
        {{"keygen", "-P", "45077", "-Q", "60689", "-S", "1017887363"}, "2735678053\n1017887363\n43\n", smallX},
        {{"keygen", "--small-x", "--seed", "3"}, "2735678053\n1017887363\n43\n", smallX},
        {{"keygen", "-P", "32771", "-Q", "65519", "-S", "59"},
         "2147123149\n59\n1346439319\n",
         "Блоков, которые шифр оставляет неизменными (m^S = m mod R): 177. Это больше неизбежных 9: у S − 1 с P − 1 или с "
         "Q − 1 общий делитель больше 2, такое S лучше сменить\n"},
        {{"keygen", "-P", "32771", "-Q", "65519"}, "2147123149\n65537\n1657353673\n", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args[1] + " " + row.args[2]);
        const CliResult made = runCliInProcess(row.args);
        EXPECT_EQ(made.status, 0);
        EXPECT_EQ(made.out, row.out);
        const std::size_t afterPhi = made.err.find('\n', made.err.find("φ = ")) + 1;
        EXPECT_EQ(made.err.substr(0, 4), "P = ");
        EXPECT_EQ(made.err.substr(afterPhi), row.warnings);
    }
}

TEST(CliKeygen, DrawsPrimesForTheGivenExponent)
{
    const CliResult made = runCliInProcess({"keygen", "-S", "3"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_NE(made.out.find("\n3\n"), std::string::npos) << made.out;
}

TEST(CliKeygen, HalfAPairOrANonNumberIsAUsageError)
{
    struct Row {
        std::vector<std::string> args;
        std::string reason;
    };
    const std::vector<Row> rows = {
        {{"keygen", "-P", "10007"}, "rsadesk-cli: -P указывается только вместе с -Q\n"},
        {{"keygen", "-Q", "10007"}, "rsadesk-cli: -Q указывается только вместе с -P\n"},
        {{"keygen", "-S", "abc"}, "rsadesk-cli: открытый ключ S: «abc» не является целым числом\n"},
        {{"keygen", "-P", "10007", "-Q", "1e5"}, "rsadesk-cli: простое число Q: «1e5» не является целым числом\n"},
        {{"keygen", "-P", "99999999999999999999", "-Q", "7"},
         "rsadesk-cli: простое число P: больше 9223372036854775807\n"},
        {{"keygen", "10007"}, "rsadesk-cli: лишний аргумент: 10007\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args.back());
        const CliResult refused = runCliInProcess(row.args);
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.err.find(row.reason), std::string::npos) << refused.err;
    }
}

} // namespace
