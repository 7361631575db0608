#include "cli_support.h"

#include "primes/prime_range.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::CliResult;
using testing_support::runCliExecutable;
using testing_support::runCliInProcess;

TEST(CliIsPrime, PrintsTheFastCheckTextAndAnswersInTheExitStatus)
{
    struct Row {
        std::string argument;
        int status;
        std::string out;
    };
    const std::vector<Row> rows = {
        {"2", 0, "Число 2 простое. \n"},
        {"23", 0, "Число 23 простое. \n"},
        {"25", 1, "Число 25 очень даже не простое. \n"},
        {"0", 1, "Число 0 очень даже не простое. \n"},
        {"1", 1, "Число 1 очень даже не простое. \n"},
        {"-7", 1, "Число -7 очень даже не простое. \n"},
        {"$1F", 0, "Число 31 простое. \n"},
        {"  +0x65", 0, "Число 101 простое. \n"},
        {"8070450532247928841", 0, "Число 8070450532247928841 простое. \n"},
        {"9223372036854775807", 1, "Число 9223372036854775807 очень даже не простое. \n"},
        {"3825123056546413051", 1, "Число 3825123056546413051 очень даже не простое. \n"},
    };
    for (const Row& row : rows) {
        const CliResult result = runCliInProcess({"isprime", row.argument});
        EXPECT_EQ(result.status, row.status) << row.argument;
        EXPECT_EQ(result.out, row.out) << row.argument;
        EXPECT_EQ(result.err, "") << row.argument;
    }
}

// Exit 2 for bad input, with the argument named and, for a number beyond 64 bits, the limit.
TEST(CliIsPrime, RefusesATextThatIsNoNumberOrBeyondTheLimit)
{
    const std::string above = "rsadesk-cli: число N: больше 9223372036854775807\n";
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"12a", "rsadesk-cli: число N: «12a» не является целым числом\n"},
        {"", "rsadesk-cli: число N: «» не является целым числом\n"},
        {"1 ", "rsadesk-cli: число N: «1 » не является целым числом\n"},
        {"99999999999999999999x", "rsadesk-cli: число N: «99999999999999999999x» не является целым числом\n"},
        {"9223372036854775808", above},
        {"123456789012345678901234567890", above},
        {"0x8000000000000000", above},
        {"-9223372036854775809", "rsadesk-cli: число N: меньше -9223372036854775808\n"},
    };
    for (const auto& [argument, err] : rows) {
        const CliResult result = runCliInProcess({"isprime", argument});
        EXPECT_EQ(result.status, 2) << argument;
        EXPECT_EQ(result.out, "") << argument;
        EXPECT_EQ(result.err, err) << argument;
    }
}

// The whole 64-bit range, beyond the window's limit: the strong tests are exact up to its top.
TEST(CliPrimes, ListsOrCountsThePrimesOfTheRange)
{
    struct Row {
        std::vector<std::string> args;
        std::string out;
    };
    const std::vector<Row> rows = {
        {{"2", "30"}, "2\n3\n5\n7\n11\n13\n17\n19\n23\n29\n"},
        {{"--count", "2", "30"}, "10\n"},
        {{"2", "30", "--count"}, "10\n"},
        {{"100000000", "100000100"}, "100000007\n100000037\n100000039\n100000049\n100000073\n100000081\n"},
        {{"-100", "3"}, "2\n3\n"},
        {{"-100", "1"}, ""},
        {{"--count", "-100", "1"}, "0\n"},
        {{"30", "2"}, ""},
        {{"--count", "30", "2"}, "0\n"},
        {{"24", "28"}, ""},
        {{"$10", "x14"}, "17\n19\n"},
        {{"--count", "0", "1000000000"}, "50847534\n"},
        {{"--count", "-9223372036854775808", "100"}, "25\n"},
        {{"8070450532247928800", "8070450532247928832"}, "8070450532247928827\n"},
        {{"8070450532247928833", "8070450532247928900"}, "8070450532247928841\n8070450532247928899\n"},
        {{"9223372036854775600", "9223372036854775807"}, "9223372036854775643\n9223372036854775783\n"},
        {{"--count", "9223372036854775600", "9223372036854775807"}, "2\n"},
        {{"9223372036854775807", "9223372036854775807"}, ""},
    };
    for (const Row& row : rows) {
        std::vector<std::string> args = {"primes"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const CliResult result = runCliInProcess(args);
        const std::string command = testing::PrintToString(row.args);
        EXPECT_EQ(result.status, 0) << command;
        EXPECT_EQ(result.out, row.out) << command;
        EXPECT_EQ(result.err, "") << command;
    }
}

// A bound beyond 64 bits is named with the limit; MIN is read before MAX, so a refused MIN is the one reported.
TEST(CliPrimes, RefusesABoundThatIsNoNumberOrBeyondTheLimit)
{
    struct Row {
        std::string min, max, err;
    };
    const std::vector<Row> rows = {
        {"1", "9223372036854775808", "rsadesk-cli: конец отрезка MAX: больше 9223372036854775807\n"},
        {"9223372036854775808", "abc", "rsadesk-cli: начало отрезка MIN: больше 9223372036854775807\n"},
        {"-9223372036854775809", "5", "rsadesk-cli: начало отрезка MIN: меньше -9223372036854775808\n"},
        {"9000000000000000000", "abc", "rsadesk-cli: конец отрезка MAX: «abc» не является целым числом\n"},
    };
    for (const Row& row : rows) {
        for (const bool count : {false, true}) {
            std::vector<std::string> args = {"primes", row.min, row.max};
            if (count)
                args.push_back("--count");
            const CliResult result = runCliInProcess(args);
            EXPECT_EQ(result.status, 2) << row.min << ' ' << row.max;
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, row.err);
        }
    }
}

TEST(CliPrimes, WrongArgumentCountsAreUsageErrors)
{
    const std::vector<std::vector<std::string>> commandLines = {
        {"isprime"},
        {"isprime", "7", "11"},
        {"primes"},
        {"primes", "1"},
        {"primes", "1", "2", "3"},
        {"primes", "--count", "1"},
        {"primes", "--count", "--count", "1", "2"},
    };
    for (const auto& args : commandLines) {
        const CliResult result = runCliInProcess(args);
        EXPECT_EQ(result.status, 2) << args.size();
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind("rsadesk-cli: ", 0), 0u) << result.err;
    }
    const CliResult repeated = runCliInProcess({"primes", "--count", "--count", "1", "2"});
    EXPECT_EQ(repeated.err.rfind("rsadesk-cli: --count указан больше одного раза\n", 0), 0u) << repeated.err;
}

// More output than one buffer of the writer holds, through the real executable.
TEST(CliPrimes, TheExecutablePrintsALongListAndTheCheck)
{
    const CliResult list = runCliExecutable({"primes", "1000000000", "1001000000"});
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.err, "");
    std::string expected;
    for (const std::int64_t prime : primes::primesInRange(1000000000, 1001000000))
        expected += std::to_string(prime) + '\n';
    EXPECT_EQ(list.out.size(), expected.size());
    EXPECT_TRUE(list.out == expected);

    const CliResult check = runCliExecutable({"isprime", "1000000007"});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "Число 1000000007 простое. \n");
}

} // namespace
