// The square-and-multiply table: known tables, every step against the one before, the end against Stepen_Mod
// and GMP.

#include "step_numbers.h"

#include "steps/power_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace steps;
using testing_support::RandomNumbers;

namespace {

using BitAndValue = std::pair<bool, std::string>;

std::vector<BitAndValue> rowValues(const PowerSteps& table)
{
    std::vector<BitAndValue> values;
    for (const PowerRow& row : table.rows())
        values.emplace_back(row.bit, row.value.get_str());
    return values;
}

TEST(PowerSteps, KnownTables)
{
    struct Case {
        int X, N, M;
        std::string binary;
        std::vector<BitAndValue> rows;
    };
    const std::vector<Case> cases = {
        {5, 6, 7, "110", {{true, "5"}, {true, "6"}, {false, "1"}}},
        {2, 10, 1000, "1010", {{true, "2"}, {false, "4"}, {true, "32"}, {false, "24"}}},
        {10, 1, 7, "1", {{true, "3"}}}, // X above M is reduced by its first step
        {10, 3, 100, "11", {{true, "10"}, {true, "0"}}},
        {5, 0, 7, "0", {{false, "1"}}}, // X^0 = 1, as the power dialog gives it
        {5, 0, 1, "0", {{false, "0"}}},
        {0, 5, 7, "101", {{true, "0"}, {false, "0"}, {true, "0"}}},
        {3, 4, 1, "100", {{true, "0"}, {false, "0"}, {false, "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + "^" + std::to_string(c.N) + " mod " + std::to_string(c.M));
        const PowerSteps table(c.X, c.N, c.M);
        EXPECT_EQ(table.binaryExponent(), c.binary);
        EXPECT_EQ(rowValues(table), c.rows);
    }
}

TEST(PowerSteps, ZeroModulusIsRefused) { EXPECT_THROW(PowerSteps(5, 3, 0), InputError); }

TEST(PowerSteps, CellsAndTextsAsTheWindowShowsThem)
{
    const PowerSteps table(mpz_class("12345678901"), 3, mpz_class("100000000000000"));
    ASSERT_EQ(table.rowCount(), 2U);
    EXPECT_EQ(table.cell(0, 0, Digits::Grouped), "1");
    EXPECT_EQ(table.cell(0, 1, Digits::Grouped), "1");
    EXPECT_EQ(table.cell(0, 2, Digits::Grouped), "квадрат и умножение на X");
    EXPECT_EQ(table.cell(0, 3, Digits::Grouped), "1 2345678901");
    EXPECT_EQ(table.cell(0, 3, Digits::Bare), "12345678901");
    EXPECT_EQ(PowerSteps(5, 6, 7).cell(2, 2, Digits::Grouped), "квадрат");
    EXPECT_EQ(table.preamble(), (std::vector<std::string>{"X = 1 2345678901", "N = 3", "M = 10000 0000000000",
                                                          "N в двоичной записи: 11"}));
    EXPECT_EQ(PowerSteps(5, 6, 7).conclusion(), std::vector<std::string>{"X^N mod M = 1"});
}

// Each row from the one before it, the bits spelling N, the end against GMP and, where it succeeds, Stepen_Mod.
void checkTable(const std::string& X, const std::string& N, const std::string& M)
{
    SCOPED_TRACE("X = " + X + ", N = " + N + ", M = " + M);
    const mpz_class x(X, 10), n(N, 10), m(M, 10);
    const PowerSteps table(x, n, m);
    mpz_class value = 1;
    mpz_class exponent = 0;
    for (std::size_t i = 0; i < table.rows().size(); ++i) {
        const PowerRow& row = table.rows()[i];
        exponent = 2 * exponent + (row.bit ? 1 : 0);
        value = value * value * (row.bit ? x : mpz_class(1)) % m;
        ASSERT_EQ(row.value, value) << "step " << i + 1;
    }
    EXPECT_EQ(exponent, n);
    EXPECT_TRUE(n == 0 || table.rows().front().bit) << "the first step is the highest set bit";
    mpz_class power;
    mpz_powm(power.get_mpz_t(), x.get_mpz_t(), n.get_mpz_t(), m.get_mpz_t());
    EXPECT_EQ(table.result(), power);
    if (const std::optional<mpz_class> stepen = testing_support::stepenMod(X, N, M)) {
        EXPECT_EQ(table.result(), *stepen);
    }
}

TEST(PowerSteps, EveryStepFollowsFromTheLastAndTheEndAgreesWithStepenModAndGmp)
{
    const std::uint64_t seed = testing_support::testSeed(20261217);
    SCOPED_TRACE("seed " + std::to_string(seed) + " (set RSADESK_SEED to repeat)");
    RandomNumbers random(seed);
    const int rounds = testing_support::soakRequested() ? 100 : 1;
    const mpz_class exponentLimit = mpz_class(1) << 99; // Stepen_Mod takes N below 2^99
    for (int round = 0; round < rounds; ++round) {
        // Every input the power dialog accepts: X and M of up to 99 digits, N below 2^99.
        for (std::size_t digits = 1; digits <= 99; ++digits) {
            const mpz_class n = random.withDigits(random.between(1, 30)) % exponentLimit;
            checkTable(random.withDigits(digits).get_str(), n.get_str(),
                       mpz_class(random.withDigits(random.between(1, 99)) + 1).get_str());
            checkTable(random.withDigits(random.between(1, 99)).get_str(), n.get_str(),
                       mpz_class(random.withDigits(digits) + 1).get_str());
        }
        // Larger N and M than the dialog takes: up to 200 digits each.
        for (std::size_t digits = 100; digits <= 200; digits += 10)
            checkTable(random.withDigits(digits).get_str(), random.withDigits(digits).get_str(),
                       mpz_class(random.withDigits(random.between(1, 200)) + 1).get_str());
    }
    // Typed leading zeros are values, as in the power dialog.
    checkTable("002", "010", "01000");
    checkTable("10", "3", "100");
    checkTable("5", "0", "7");
    checkTable("0", "0", "7");
    checkTable("7", "633825300114114700748351602687", "1000"); // 2^99 - 1: 99 steps
}

} // namespace
