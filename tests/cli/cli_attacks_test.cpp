#include "cli_support.h"

#include "cipher_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::Bytes;
using testing_support::runCliInProcess;
using testing_support::ScratchDir;

// R = 65521 · 65519, S = 65537, X = 1475213633.
const std::string R = "4292870399";
const std::string S = "65537";
const std::string X = "1475213633";

TEST(CliAttack, FactorPrintsTheFactorsAndTheSecret)
{
    const auto result = runCliInProcess({"attack", "factor", R, "-S", S});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "P = 65519\nQ = 65521\nφ = 4292739360\nX = " + X + "\n");
    EXPECT_EQ(runCliInProcess({"attack", "factor", R}).out, "P = 65519\nQ = 65521\nφ = 4292739360\n");
}

TEST(CliAttack, FactorRefusals)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errStart;
    };
    const Case cases[] = {
        {{"attack", "factor", "4294967291"}, 1, "R = 4294967291 — не произведение двух разных простых"},
        {{"attack", "factor", R, "-S", "65520"}, 1, "У S нет обратного"},
        {{"attack", "factor", "4294967296"}, 2, "rsadesk-cli: модуль R: больше 4294967295\n"},
        {{"attack", "factor", "1"}, 2, "rsadesk-cli: модуль R: меньше 2\n"},
        {{"attack", "factor", R, "-S", "-1"}, 2, "rsadesk-cli: открытый ключ S: меньше 0\n"},
        {{"attack", "factor"},
         2,
         "rsadesk-cli: не хватает аргумента R\nИспользование: rsadesk-cli attack factor R [-S S]\n"
         "Справка: rsadesk-cli help attack factor\n"},
        {{"attack", "guess"}, 2, "rsadesk-cli: неизвестная команда: guess\nИспользование: rsadesk-cli attack ("},
        {{"attack"}, 2, "rsadesk-cli: не указана команда\nИспользование: rsadesk-cli attack ("},
    };
    for (const Case& c : cases) {
        const auto result = runCliInProcess(c.args);
        EXPECT_EQ(result.status, c.status) << c.args.back();
        EXPECT_EQ(result.err.substr(0, c.errStart.size()), c.errStart) << result.err;
    }
}

TEST(CliAttack, CodebookWritesWhatDecryptionWithXWrites)
{
    const ScratchDir dir;
    std::mt19937_64 random(testing_support::testSeed(12010));
    Bytes plain = testing_support::randomBytes(random, 2000);
    plain.back() = 'z';
    testing_support::writeBytes(dir / "plain", plain);
    ASSERT_EQ(
        runCliInProcess({"encrypt", "-R", R, "-S", S, (dir / "plain").string(), (dir / "cipher").string()}).status, 0);
    ASSERT_EQ(
        runCliInProcess({"decrypt", "-R", R, "-X", X, (dir / "cipher").string(), (dir / "decrypted").string()}).status,
        0);
    const auto result = runCliInProcess(
        {"attack", "codebook", "-R", R, "-S", S, (dir / "cipher").string(), (dir / "attacked").string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Результат совпадает байт в байт"), std::string::npos) << result.out;
    EXPECT_EQ(testing_support::readBytes(dir / "attacked"), testing_support::readBytes(dir / "decrypted"));
    EXPECT_EQ(testing_support::readBytes(dir / "attacked"), plain);
}

TEST(CliInspect, PrintsTheRowsAskedFor)
{
    const ScratchDir dir;
    testing_support::writeBytes(dir / "plain", Bytes{'A', 'B', 'C', 'D', 'E', 'F', 'G'});
    const auto plainRows = runCliInProcess({"inspect", "-R", R, "-S", S, "--from", "1", (dir / "plain").string()});
    ASSERT_EQ(plainRows.status, 0) << plainRows.err;
    const std::string c = std::to_string(testing_support::plainPowMod(0x464544, 65537, 4292870399u));
    const std::string rows = plainRows.out.substr(plainRows.out.find('\n') + 1);
    EXPECT_EQ(rows.rfind("      1            3  44 45 46      DEF       4605252 ", 0), 0u) << rows;
    EXPECT_NE(rows.find(" " + c + "  "), std::string::npos) << rows;
    EXPECT_NE(rows.find("\n      2            6  47 00 00      G..            71 "), std::string::npos) << rows;
    EXPECT_NE(rows.find("дополнение нулями: 2\n"), std::string::npos) << rows;
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 2);

    ASSERT_EQ(
        runCliInProcess({"encrypt", "-R", R, "-S", S, (dir / "plain").string(), (dir / "cipher").string()}).status, 0);
    const auto withX = runCliInProcess({"inspect", "-R", R, "-X", X, "--cipher", (dir / "cipher").string()});
    const auto withCodebook = runCliInProcess({"inspect", "-R", R, "-S", S, "--cipher", (dir / "cipher").string()});
    EXPECT_EQ(withX.status, 0) << withX.err;
    EXPECT_EQ(withX.out, withCodebook.out);
    EXPECT_NE(withX.out.find("47 00 00      G.."), std::string::npos) << withX.out;
}

TEST(CliInspect, UsageErrors)
{
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"inspect", "-R", R, "file"},
             {"inspect", "-R", R, "-S", S, "-X", X, "file"},
             {"inspect", "-k", "keys", "-R", R, "file"},
             {"inspect", "-R", R, "-S", S},
             {"inspect", "-R", R, "-S", S, "--count", "-1", "file"},
         })
        EXPECT_EQ(runCliInProcess(args).status, 2) << args.back();
}

} // namespace
