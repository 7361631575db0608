#include "cli_support.h"

#include "primes/prime_range.h"

#include <gtest/gtest.h>

#include <string>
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

TEST(CliIsPrime, RefusesATextThatIsNoNumber)
{
    for (const std::string argument : {"12a", "", "9223372036854775808", "1 "}) {
        const CliResult result = runCliInProcess({"isprime", argument});
        EXPECT_EQ(result.status, 1) << argument;
        EXPECT_EQ(result.out, "") << argument;
        EXPECT_EQ(result.err.rfind("rsadesk-cli: ", 0), 0u) << result.err;
    }
}

// Min is judged against the limit before Max; the limit itself is allowed.
TEST(CliPrimes, ListsThePrimesOnePerLineWithinTheLimit)
{
    const std::string minRefused = "Недопустимо: Min > 8070450532247928832\n";
    const std::string maxRefused = "Недопустимо: Max > 8070450532247928832\n";
    struct Row {
        std::string min, max;
        int status;
        std::string out, err;
    };
    const std::vector<Row> rows = {
        {"2", "30", 0, "2\n3\n5\n7\n11\n13\n17\n19\n23\n29\n", ""},
        {"100000000", "100000100", 0, "100000007\n100000037\n100000039\n100000049\n100000073\n100000081\n", ""},
        {"-100", "3", 0, "2\n3\n", ""},
        {"-100", "1", 0, "", ""},
        {"30", "2", 0, "", ""},
        {"24", "28", 0, "", ""},
        {"$10", "x14", 0, "17\n19\n", ""},
        {"8070450532247928800", "8070450532247928832", 0, "8070450532247928827\n", ""},
        {"8070450532247928832", "8070450532247928832", 0, "", ""},
        {"8070450532247928833", "8070450532247928900", 1, "", minRefused},
        {"8070450532247928833", "1", 1, "", minRefused},
        {"9223372036854775807", "9223372036854775807", 1, "", minRefused},
        {"1", "8070450532247928833", 1, "", maxRefused},
        {"-5", "9223372036854775807", 1, "", maxRefused},
    };
    for (const Row& row : rows) {
        const CliResult result = runCliInProcess({"primes", row.min, row.max});
        const std::string command = "primes " + row.min + " " + row.max;
        EXPECT_EQ(result.status, row.status) << command;
        EXPECT_EQ(result.out, row.out) << command;
        EXPECT_EQ(result.err, row.err) << command;
    }
}

TEST(CliPrimes, ReadsBothBoundsBeforeJudgingThem)
{
    const CliResult result = runCliInProcess({"primes", "9000000000000000000", "abc"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind("rsadesk-cli: ", 0), 0u) << result.err;
    EXPECT_EQ(result.err.find("Недопустимо"), std::string::npos) << result.err;
}

TEST(CliPrimes, WrongArgumentCountsAreUsageErrors)
{
    const std::vector<std::vector<std::string>> commandLines = {
        {"isprime"}, {"isprime", "7", "11"}, {"primes"}, {"primes", "1"}, {"primes", "1", "2", "3"},
    };
    for (const auto& args : commandLines) {
        const CliResult result = runCliInProcess(args);
        EXPECT_EQ(result.status, 2) << args.size();
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind("rsadesk-cli: ", 0), 0u) << result.err;
    }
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
