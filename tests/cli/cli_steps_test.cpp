#include "cli_support.h"

#include "steps/euclid_steps.h"
#include "steps/power_steps.h"
#include "steps/table_writers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::CliResult;
using testing_support::runCliExecutable;
using testing_support::runCliInProcess;

namespace {

TEST(CliSteps, PrintsTheTablesAsTheWindowsSaveThem)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    };
    const std::string notCoprime = steps::toPlainText(steps::EuclidSteps(4, 6));
    const std::vector<Case> cases = {
        {{"steps", "inverse", "17", "120"}, 0, steps::toPlainText(steps::EuclidSteps(17, 120)), ""},
        {{"steps", "inverse", " 17", "120 ", "--csv"}, 0, steps::toCsv(steps::EuclidSteps(17, 120)), ""},
        {{"steps", "inverse", "4", "6"}, 1, notCoprime, ""},
        {{"steps", "--csv", "inverse", "4", "6"},
         1,
         steps::toCsv(steps::EuclidSteps(4, 6)),
         "Уравнение не имеет решения\n"},
        {{"steps", "powmod", "5", "6", "7"}, 0, steps::toPlainText(steps::PowerSteps(5, 6, 7)), ""},
        {{"steps", "powmod", "5", "6", "7", "--csv"}, 0, steps::toCsv(steps::PowerSteps(5, 6, 7)), ""},
        // M is read before N, as the power dialog reads them.
        {{"steps", "powmod", "2", "x", "-7"}, 2, "", "rsadesk-cli: модуль M: меньше 0\n"},
        {{"steps", "inverse", "3", "0"}, 1, "", "rsadesk-cli: Модуль M должен быть больше нуля\n"},
        {{"steps", "powmod", "2", std::string(201, '1'), "7"}, 2, "", "rsadesk-cli: показатель N: больше 200 цифр\n"},
        {{"steps", "powmod", std::string(201, '1'), "2", "7"}, 2, "", "rsadesk-cli: основание X: больше 200 цифр\n"},
        {{"steps", "powmod", "2", "3", std::string(201, '1')}, 2, "", "rsadesk-cli: модуль M: больше 200 цифр\n"},
        {{"steps", "inverse", std::string(201, '1'), "7"}, 2, "", "rsadesk-cli: коэффициент A: больше 200 цифр\n"},
        {{"steps", "inverse", "3", std::string(201, '7')}, 2, "", "rsadesk-cli: модуль M: больше 200 цифр\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.args[2] + " " + c.args[3]);
        const CliResult result = runCliInProcess(c.args);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
    }
}

TEST(CliSteps, WrongArgumentsAreAUsageError)
{
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"steps"}, {"steps", "inverse", "3"}, {"steps", "powmod", "1", "2"}, {"steps", "gcd", "3", "7"}}) {
        const CliResult result = runCliInProcess(args);
        EXPECT_EQ(result.status, 2) << args.size();
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(CliSteps, RealExecutablePrintsATwoHundredDigitExponentsTable)
{
    const std::string nines(200, '9');
    const CliResult result = runCliExecutable({"steps", "powmod", "3", nines, "1000000007", "--csv"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, steps::toCsv(steps::PowerSteps(3, mpz_class(nines), 1000000007)));
    // What the table comes from and comes to, above it.
    const std::string comment = "# Возведение в степень X^N mod M слева направо: X = 3  N = " + nines
                                + "  M = 1000000007  →  X^N mod M = 926164547\r\nШаг,";
    EXPECT_EQ(result.out.substr(0, comment.size()), comment);
    EXPECT_EQ(result.err, "");
}

} // namespace
