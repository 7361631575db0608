// Every whole-number argument of every command is read by one reader: a value that is no whole number, or lies beyond
// the argument's limits, is a usage error (exit 2) named by the argument, in one phrasing, with nothing on stdout.

#include "cli_support.h"

#include "support/scratch_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::CliResult;
using testing_support::runCliInProcess;

const std::string R = "4292870399";
const std::string S = "65537";
const std::string X = "1475213633";

struct Refusal {
    std::vector<std::string> args;
    std::string message;
};

void expectUsageErrors(const std::vector<Refusal>& rows)
{
    for (const Refusal& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.args));
        const CliResult result = runCliInProcess(row.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "rsadesk-cli: " + row.message + '\n');
    }
}

TEST(CliUsage, AValueThatIsNoWholeNumberIsAUsageErrorInEveryCommand)
{
    const std::string no = "«12a» не является целым числом";
    expectUsageErrors({
        {{"powmod", "12a", "2", "7"}, "основание X: " + no},
        {{"powmod", "3", "12a", "7"}, "показатель N: " + no},
        {{"powmod", "3", "2", "12a"}, "модуль M: " + no},
        {{"inverse", "12a", "7"}, "коэффициент A: " + no},
        {{"inverse", "3", "12a"}, "модуль M: " + no},
        {{"isprime", "12a"}, "число N: " + no},
        {{"primes", "12a", "7"}, "начало отрезка MIN: " + no},
        {{"primes", "--count", "1", "12a"}, "конец отрезка MAX: " + no},
        {{"steps", "inverse", "12a", "7"}, "коэффициент A: " + no},
        {{"steps", "--csv", "powmod", "3", "12a", "7"}, "показатель N: " + no},
        {{"encrypt", "-R", "12a", "-S", S, "in", "out"}, "модуль R: " + no},
        {{"encrypt", "-R", R, "-S", "12a", "in", "out"}, "открытый ключ S: " + no},
        {{"decrypt", "-R", R, "-X", "12a", "in", "out"}, "секретный ключ X: " + no},
        {{"keygen", "-P", "12a", "-Q", "10009"}, "простое число P: " + no},
        {{"keygen", "-S", "12a"}, "открытый ключ S: " + no},
        {{"attack", "factor", "12a"}, "модуль R: " + no},
        {{"attack", "factor", R, "-S", "12a"}, "открытый ключ S: " + no},
        {{"attack", "codebook", "-R", "12a", "-S", S, "in", "out"}, "модуль R: " + no},
        {{"attack", "codebook", "-R", R, "-S", "12a", "in", "out"}, "открытый ключ S: " + no},
        {{"inspect", "-R", "12a", "-S", S, "file"}, "модуль R: " + no},
        {{"inspect", "-R", R, "-X", "12a", "--cipher", "file"}, "секретный ключ X: " + no},
        {{"inspect", "-R", R, "-S", S, "--from", "12a", "file"}, "первый блок N: " + no},
        {{"inspect", "-R", R, "-S", S, "--count", "12a", "file"}, "число блоков K: " + no},
    });
}

// The keys' limits are those of a key that brings every block back: $FFFFFF < R <= $FFFFFFFF, exponents from 1.
TEST(CliUsage, AKeyBeyondItsLimitsNamesTheArgumentAndTheLimit)
{
    const std::string digits201(201, '7');
    expectUsageErrors({
        {{"encrypt", "-R", "16777215", "-S", S, "in", "out"}, "модуль R: меньше 16777216"},
        {{"encrypt", "-R", "4294967296", "-S", S, "in", "out"}, "модуль R: больше 4294967295"},
        {{"encrypt", "-R", digits201, "-S", S, "in", "out"}, "модуль R: больше 4294967295"},
        {{"encrypt", "-R", R, "-S", "0", "in", "out"}, "открытый ключ S: меньше 1"},
        {{"encrypt", "-R", R, "-S", digits201, "in", "out"}, "открытый ключ S: больше 9223372036854775807"},
        {{"decrypt", "-R", R, "-X", "-5", "in", "out"}, "секретный ключ X: меньше 1"},
        {{"decrypt", "-R", R, "-X", digits201, "in", "out"}, "секретный ключ X: больше 9223372036854775807"},
        {{"attack", "codebook", "-R", "0x1000000000", "-S", S, "in", "out"}, "модуль R: больше 4294967295"},
        {{"inspect", "-R", "-" + digits201, "-S", S, "file"}, "модуль R: меньше 16777216"},
        {{"inspect", "-R", R, "-S", S, "--count", "-1", "file"}, "число блоков K: меньше 0"},
        {{"powmod", "-3", "2", "7"}, "основание X: меньше 0"},
    });
}

// "-" names the standard input for -k as for every input, and one command reads it once.
TEST(CliUsage, TheKeyFileAndAnInputAreNeverBothTheStandardInput)
{
    const std::string both = "rsadesk-cli: файл ключей и входной файл не могут оба быть стандартным вводом\n";
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"encrypt", "-k", "-", "-", "out"},
             {"decrypt", "-k", "-", "-", "out"},
             {"sign", "-k", "-", "-", "-o", "out.sig"},
             {"verify", "-k", "-", "-", "in.sig"},
             {"verify", "-k", "-", "in", "-"},
             {"picture", "-k", "-", "-", "out.png"},
         }) {
        SCOPED_TRACE(testing::PrintToString(args));
        const CliResult result = runCliInProcess(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with(both)) << result.err;
    }
}

// A key is a whole number as every other: leading zeros beyond 200 digits, a sign or hexadecimal digits, in an argument
// or in a key file.
TEST(CliUsage, KeysAreWrittenAsEveryWholeNumber)
{
    const std::string padded = std::string(250, '0') + R;
    const CliResult factors = runCliInProcess({"attack", "factor", padded, "-S", "+0x10001"});
    EXPECT_EQ(factors.status, 0) << factors.err;
    EXPECT_NE(factors.out.find("\nX = S⁻¹ mod φ = " + X + " — "), std::string::npos) << factors.out;

    const testing_support::ScratchDir dir;
    const std::string plain = "Открытый текст";
    testing_support::writeText(dir / "plain", plain);
    testing_support::writeText(dir / "Keys.txt", padded + "\r\n$10001\r\n+" + X + "\r\n");
    const CliResult encrypted = runCliInProcess(
        {"encrypt", "-R", padded, "-S", "0x10001", (dir / "plain").string(), (dir / "cipher").string()});
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    const CliResult decrypted = runCliInProcess(
        {"decrypt", "-k", (dir / "Keys.txt").string(), (dir / "cipher").string(), (dir / "back").string()});
    EXPECT_EQ(decrypted.status, 0) << decrypted.err;
    EXPECT_EQ(testing_support::readText(dir / "back"), plain);
}

} // namespace
