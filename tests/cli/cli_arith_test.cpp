#include "cli_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::CliResult;
using testing_support::runCliExecutable;
using testing_support::runCliInProcess;

namespace {

struct CliCase {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

void expectRun(const CliCase& c, const CliResult& result)
{
    std::string command;
    for (const std::string& arg : c.args)
        command += arg + ' ';
    SCOPED_TRACE(command);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

TEST(CliArith, PowmodPrintsThePowerAsTheWindowShowsIt)
{
    const std::vector<CliCase> cases = {
        {{"powmod", "5", "6", "7"}, 0, "1\n", ""},
        {{"powmod", "2", "10", "1000"}, 0, "24\n", ""},
        {{"powmod", "10", "3", "100"}, 0, "00\n", ""},
        {{"powmod", " 007 ", "2", "10"}, 0, "9\n", ""},
        {{"powmod", "5", "0", "7"}, 0, "1\n", ""},
        {{"powmod", "5", "3", "0"}, 1, "", "Dividik: деление на ноль\n"},
        {{"powmod", "$1F", "+2", "0x3E8"}, 0, "961\n", ""},
        {{"powmod", "1" + std::string(99, '0'), "2", "7"},
         1,
         "",
         "Mnojka: Переполнение при умножении ( более 200 цифр\n"},
        {{"powmod", "3", "633825300114114700748351602687", "1000"}, 0, "387\n", ""}, // 2^99 - 1: 99 bits
        {{"powmod", "3", "633825300114114700748351602688", "1000"},
         2,
         "",
         "rsadesk-cli: показатель N: больше 99 двоичных разрядов\n"},
        {{"powmod", "3", std::string(31, '9'), "1000"},
         2,
         "",
         "rsadesk-cli: показатель N: больше 99 двоичных разрядов\n"},
        {{"powmod", std::string(201, '1'), "3", "1000"}, 2, "", "rsadesk-cli: основание X: больше 200 цифр\n"},
        {{"powmod", "3", std::string(201, '1'), "1000"}, 2, "", "rsadesk-cli: показатель N: больше 200 цифр\n"},
        {{"powmod", "3", "5", std::string(201, '1')}, 2, "", "rsadesk-cli: модуль M: больше 200 цифр\n"},
    };
    for (const CliCase& c : cases)
        expectRun(c, runCliInProcess(c.args));
}

TEST(CliArith, InverseSolvesOrPrintsTheVerdict)
{
    const std::vector<CliCase> cases = {
        {{"inverse", "17", "120"}, 0, "113\n", ""},
        {{"inverse", "3", "7"}, 0, "5\n", ""},
        {{"inverse", "4", "6"}, 1, "", "Уравнение не имеет решения\n"},
        {{"inverse", "1", "1"}, 1, "", "Уравнение не имеет решения\n"},
        {{"inverse", "0", "7"}, 1, "", "Dividik: деление на ноль\nУравнение не имеет решения\n"},
        {{"inverse", std::string(201, '3'), "7"}, 2, "", "rsadesk-cli: коэффициент A: больше 200 цифр\n"},
        {{"inverse", "3", std::string(201, '7')}, 2, "", "rsadesk-cli: модуль M: больше 200 цифр\n"},
    };
    for (const CliCase& c : cases)
        expectRun(c, runCliInProcess(c.args));
}

TEST(CliArith, WrongArgumentCountIsAUsageError)
{
    struct Row {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Row> rows = {
        {{"powmod", "1", "2"}, "не хватает аргумента M"},
        {{"powmod", "1", "2", "3", "4"}, "лишний аргумент: 4"},
        {{"powmod", "1", "2", "3", "4", "5"}, "лишние аргументы: 4 5"},
        {{"powmod", "1", "2", "3", "-4"}, "лишний аргумент: -4"},
        {{"powmod", "1", "2", "3", "-q"}, "неизвестный параметр: -q"},
        {{"inverse", "3"}, "не хватает аргумента M"},
        {{"inverse"}, "не хватает аргумента A"},
    };
    for (const Row& row : rows) {
        const CliResult result = runCliInProcess(row.args);
        const std::string& command = row.args.front();
        const std::string synopsis = command == "powmod" ? "powmod X N M" : "inverse A M";
        EXPECT_EQ(result.status, 2) << row.args.size();
        EXPECT_TRUE(result.out.empty());
        EXPECT_EQ(result.err, "rsadesk-cli: " + row.message + "\nИспользование: rsadesk-cli " + synopsis
                                  + "\nСправка: rsadesk-cli help " + command + "\n");
    }
}

TEST(CliArith, RealExecutableWritesResultsAndMessagesToTheirStreams)
{
    expectRun({{"powmod", "123456789", "987654321", "1000000007"}, 0, "652541198\n", ""},
              runCliExecutable({"powmod", "123456789", "987654321", "1000000007"}));
    expectRun({{"inverse", "10", "20"}, 1, "", "Уравнение не имеет решения\n"},
              runCliExecutable({"inverse", "10", "20"}));
}

} // namespace
