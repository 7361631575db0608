// The Euclid table: known tables, the recurrences on every row, and the end against Reshenie and GMP.

#include "step_numbers.h"

#include "steps/euclid_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace steps;
using testing_support::RandomNumbers;

namespace {

struct RowValues {
    std::string quotient; // empty: none
    std::string remainder;
    std::string coefficient;
    bool operator==(const RowValues&) const = default;
};

std::vector<RowValues> rowValues(const EuclidSteps& table)
{
    std::vector<RowValues> values;
    for (const EuclidRow& row : table.rows())
        values.push_back(
            {row.hasQuotient ? row.quotient.get_str() : "", row.remainder.get_str(), row.coefficient.get_str()});
    return values;
}

TEST(EuclidSteps, KnownTables)
{
    struct Case {
        int A, M;
        std::vector<RowValues> rows;
        EuclidOutcome outcome;
        int gcd, X;
    };
    const std::vector<Case> cases = {
        {3, 7, {{"", "7", "0"}, {"2", "3", "1"}, {"3", "1", "-2"}, {"", "0", "7"}}, EuclidOutcome::Solved, 1, 5},
        {17,
         120,
         {{"", "120", "0"}, {"7", "17", "1"}, {"17", "1", "-7"}, {"", "0", "120"}},
         EuclidOutcome::Solved,
         1,
         113},
        {1, 5, {{"", "5", "0"}, {"5", "1", "1"}, {"", "0", "-5"}}, EuclidOutcome::Solved, 1, 1},
        // A above M starts from A mod M.
        {100, 3, {{"", "3", "0"}, {"3", "1", "1"}, {"", "0", "-3"}}, EuclidOutcome::Solved, 1, 1},
        {4, 6, {{"", "6", "0"}, {"1", "4", "1"}, {"2", "2", "-1"}, {"", "0", "3"}}, EuclidOutcome::NotCoprime, 2, 5},
        {0, 7, {{"", "7", "0"}, {"", "0", "1"}}, EuclidOutcome::NotCoprime, 7, 0},
        {14, 7, {{"", "7", "0"}, {"", "0", "1"}}, EuclidOutcome::NotCoprime, 7, 0},
        {1, 1, {{"", "1", "0"}, {"", "0", "1"}}, EuclidOutcome::ModulusOne, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.A) + " mod " + std::to_string(c.M));
        const EuclidSteps table(c.A, c.M);
        EXPECT_EQ(rowValues(table), c.rows);
        EXPECT_EQ(table.outcome(), c.outcome);
        EXPECT_EQ(table.gcd(), c.gcd);
        EXPECT_EQ(table.X(), c.X);
    }
}

TEST(EuclidSteps, ZeroModulusIsRefused)
{
    try {
        EuclidSteps(5, 0);
        FAIL() << "no InputError";
    } catch (const InputError& error) {
        EXPECT_STREQ(error.what(), "Модуль M должен быть больше нуля");
    }
}

TEST(EuclidSteps, ConclusionSaysWhyOrChecksAnew)
{
    EXPECT_EQ(EuclidSteps(17, 120).conclusion(),
              (std::vector<std::string>{"НОД(A, M) = 1", "X = -7 mod 120 = 113", "Проверка: A·X mod M = 1"}));
    EXPECT_EQ(EuclidSteps(4000, 6000).conclusion(),
              (std::vector<std::string>{"НОД(A, M) = 2 000 ≠ 1", "Уравнение не имеет решения"}));
    EXPECT_EQ(EuclidSteps(1, 1).conclusion(),
              (std::vector<std::string>{"НОД(A, M) = 1", "При M = 1 остаток A·X mod M всегда равен 0",
                                        "Уравнение не имеет решения"}));
}

TEST(EuclidSteps, CellsShowSignedValuesInGroupsOfThree)
{
    const EuclidSteps table(mpz_class("1234570"), mpz_class("98765432101"));
    const std::size_t last = table.rowCount() - 1;
    EXPECT_EQ(table.cell(0, 0, Digits::Grouped), "0");
    EXPECT_EQ(table.cell(0, 1, Digits::Grouped), "");
    EXPECT_EQ(table.cell(0, 2, Digits::Grouped), "98 765 432 101");
    EXPECT_EQ(table.cell(0, 2, Digits::Bare), "98765432101");
    EXPECT_EQ(table.cell(last, 2, Digits::Grouped), "0");
    const mpz_class& x = table.rows()[last].coefficient;
    ASSERT_LT(x, 0); // the last coefficient is ±M/gcd with the alternating sign; this pair gives a negative one
    EXPECT_EQ(table.cell(last, 3, Digits::Grouped), "-98 765 432 101");
    EXPECT_EQ(table.cell(last, 3, Digits::Bare), "-98765432101");
    EXPECT_EQ(table.preamble(), (std::vector<std::string>{"A = 1 234 570", "M = 98 765 432 101"}));
}

// Every row against the two before it and against A, the end against GMP and against Reshenie.
void checkTable(const mpz_class& A, const mpz_class& M)
{
    SCOPED_TRACE("A = " + A.get_str() + ", M = " + M.get_str());
    const EuclidSteps table(A, M);
    const auto& rows = table.rows();
    ASSERT_GE(rows.size(), 2U);
    EXPECT_EQ(rows[0].remainder, M);
    EXPECT_EQ(rows[0].coefficient, 0);
    EXPECT_EQ(rows[1].remainder, A % M);
    EXPECT_EQ(rows[1].coefficient, 1);
    EXPECT_EQ(rows.back().remainder, 0);
    EXPECT_FALSE(rows.front().hasQuotient);
    EXPECT_FALSE(rows.back().hasQuotient);
    for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
        const EuclidRow &previous = rows[i - 1], &current = rows[i], &next = rows[i + 1];
        ASSERT_TRUE(current.hasQuotient) << i;
        EXPECT_EQ(current.quotient, previous.remainder / current.remainder) << i;
        EXPECT_EQ(next.remainder, previous.remainder - current.quotient * current.remainder) << i;
        EXPECT_EQ(next.coefficient, previous.coefficient - current.quotient * current.coefficient) << i;
        EXPECT_LT(next.remainder, current.remainder) << i;
        EXPECT_GE(next.remainder, 0) << i;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const mpz_class difference = rows[i].coefficient * A - rows[i].remainder;
        EXPECT_EQ(mpz_divisible_p(difference.get_mpz_t(), M.get_mpz_t()), 1) << "x(i)·A = r(i) (mod M) on row " << i;
    }
    EXPECT_EQ(table.gcd(), gcd(A, M));

    mpz_class inverse;
    const bool invertible = M > 1 && mpz_invert(inverse.get_mpz_t(), A.get_mpz_t(), M.get_mpz_t()) != 0;
    ASSERT_EQ(table.outcome() == EuclidOutcome::Solved, invertible);
    if (invertible) {
        EXPECT_EQ(table.X(), inverse);
        EXPECT_EQ(table.check(), 1);
    }
    // Reshenie's check holds where its product fits (both lengths together at most 198) and the pair is coprime.
    const std::optional<mpz_class> solved = testing_support::reshenie(A.get_str(), M.get_str());
    if (solved) {
        EXPECT_EQ(table.X(), *solved);
    }
    if (invertible && A.get_str().size() + M.get_str().size() <= 198) {
        EXPECT_TRUE(solved.has_value()) << "Reshenie finds no solution";
    }
}

TEST(EuclidSteps, EveryRowKeepsTheRecurrencesAndTheEndAgreesWithReshenieAndGmp)
{
    const std::uint64_t seed = testing_support::testSeed(20261216);
    SCOPED_TRACE("seed " + std::to_string(seed) + " (set RSADESK_SEED to repeat)");
    RandomNumbers random(seed);
    const int rounds = testing_support::soakRequested() ? 200 : 1;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t mDigits = 1; mDigits <= 200; ++mDigits) {
            const mpz_class M = random.withDigits(mDigits) + 1;
            checkTable(random.withDigits(random.between(1, 200)), M);
            checkTable(random.withDigits(random.between(1, mDigits)), M);
            checkTable(random.withDigits(mDigits) + 1, random.withDigits(random.between(1, 98)) + 1);
        }
    }
    for (int A = 0; A <= 30; ++A)
        for (int M = 1; M <= 30; ++M)
            checkTable(A, M);
}

} // namespace
