#include "lessons/fermat.h"

#include "keys/key_weaknesses.h"
#include "lessons/lesson_texts.h"
#include "support/lesson_test_support.h"
#include "support/test_environment.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using lessons::FermatSearch;
using Outcome = FermatSearch::Outcome;

struct GmpFermat {
    std::uint64_t steps = 0;
    std::uint64_t a = 0;
    std::uint64_t b = 0;
};

// The same walk on GMP's numbers, with its own square root and square test.
GmpFermat gmpFermat(std::uint64_t r)
{
    const mpz_class modulus(static_cast<unsigned long>(r));
    mpz_class a = sqrt(modulus);
    if (a * a < modulus)
        ++a;
    GmpFermat found;
    for (;; ++a) {
        ++found.steps;
        const mpz_class difference = a * a - modulus;
        if (mpz_perfect_square_p(difference.get_mpz_t()) != 0) {
            found.a = a.get_ui();
            found.b = mpz_class(sqrt(difference)).get_ui();
            return found;
        }
    }
}

void expectFactored(std::uint64_t p, std::uint64_t q, bool withOracle)
{
    SCOPED_TRACE("P = " + std::to_string(p) + ", Q = " + std::to_string(q));
    const std::uint64_t r = p * q;
    const auto search = FermatSearch::run(r);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->outcome(), Outcome::Factored);
    EXPECT_EQ(search->p(), std::min(p, q));
    EXPECT_EQ(search->q(), std::max(p, q));
    EXPECT_EQ(keys::fermatStepCount(p, q), search->steps());
    const std::size_t last = search->rowCount() - 1;
    EXPECT_EQ(testing_support::numberCell(*search, last, 0), search->steps());
    if (!withOracle)
        return;
    const GmpFermat oracle = gmpFermat(r);
    EXPECT_EQ(search->steps(), oracle.steps);
    EXPECT_EQ(testing_support::numberCell(*search, last, 1), oracle.a);
    EXPECT_EQ(testing_support::numberCell(*search, last, 2), oracle.a * oracle.a - r);
    EXPECT_EQ(testing_support::textCell(*search, last, 3), "да: b = " + std::to_string(oracle.b));
}

// Balanced keys fall within a few thousand steps; GMP walks the same road.
TEST(Fermat, FactorsDrawnKeysInTheStepsGmpCounts)
{
    const std::uint64_t firstSeed = testing_support::testSeed(31);
    const int keys = testing_support::soakRequested() ? 5000 : 100;
    for (int i = 0; i < keys; ++i) {
        const int bits = keys::SmallestModulusBits + i % 8;
        const keys::CheckedKey key = testing_support::drawnKey(firstSeed + static_cast<std::uint64_t>(i), bits);
        expectFactored(key.p, key.q, true);
    }
}

// Far apart factors take many steps, neighbours one; the closed count agrees with the walk.
TEST(Fermat, CloseAndFarFactors)
{
    struct Pair {
        std::uint64_t p, q;
        bool withOracle;
    };
    for (const Pair& pair :
         {Pair{65519, 65521, true}, Pair{4099, 4111, true}, Pair{257, 16711381, false}, Pair{40009, 40013, true}})
        expectFactored(pair.p, pair.q, pair.withOracle);
}

TEST(Fermat, ATableShowsTheFirstStepsAndTheLast)
{
    const auto search = FermatSearch::run(4099ull * 65521);
    ASSERT_TRUE(search);
    ASSERT_GT(search->steps(), 22u);
    ASSERT_EQ(search->rowCount(), 22u);
    const mpz_class r(4099ul * 65521);
    for (std::size_t row = 0; row < 20; ++row) {
        const std::uint64_t a = testing_support::numberCell(*search, row, 1);
        EXPECT_EQ(testing_support::numberCell(*search, row, 0), row + 1);
        EXPECT_EQ(testing_support::numberCell(*search, row, 2), mpz_class(a * a - r).get_ui());
        EXPECT_EQ(testing_support::textCell(*search, row, 3), "нет");
    }
    EXPECT_EQ(testing_support::textCell(*search, 20, 0), "…");
    EXPECT_EQ(testing_support::conclusionLines(*search).front(), "P = a − b = 4 099, Q = a + b = 65 521");
    EXPECT_TRUE(search->conclusion().back().starts_with("Работа: " + lessons::grouped(search->steps()) + " шаг"));
}

// A prime R gives only 1·R, an R = 2 (mod 4) is no difference of squares at all.
TEST(Fermat, ModuliWhereTheMethodMustFail)
{
    for (const std::uint64_t prime : {1000003ull, 65537ull, 3ull}) {
        const auto search = FermatSearch::run(prime);
        ASSERT_TRUE(search);
        EXPECT_EQ(search->outcome(), Outcome::OnlyTrivial) << prime;
        EXPECT_EQ(search->p(), 1u);
        EXPECT_EQ(search->q(), prime);
        EXPECT_EQ(search->steps(), gmpFermat(prime).steps);
        EXPECT_EQ(testing_support::conclusionLines(*search), std::vector<std::string>{lessons::texts::FermatPrime});
    }
    for (const std::uint64_t even : {2ull, 4294967294ull, 2ull * 65521}) {
        const auto search = FermatSearch::run(even);
        ASSERT_TRUE(search);
        EXPECT_EQ(search->outcome(), Outcome::NoDifferenceOfSquares) << even;
        EXPECT_EQ(search->rowCount(), 0u);
        EXPECT_EQ(search->steps(), 0u);
    }
    EXPECT_FALSE(keys::fermatStepCount(2, 65521));
}

// The method finds a − b and a + b for any R that is a difference of squares; only two different primes make a key.
TEST(Fermat, FactorsThatAreNotTwoDifferentPrimesAreSaidToBeSo)
{
    const std::vector<std::pair<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>>> cases{
        {16, {4, 4}},
        {4ull * 65521, {2, 131042}},
        {4294967295ull, {65535, 65537}},
        {4294836225ull, {65535, 65535}},
        {65521ull * 65521, {65521, 65521}}, // a prime twice: at once, in one step
    };
    for (const auto& [r, factors] : cases) {
        const auto search = FermatSearch::run(r);
        ASSERT_TRUE(search);
        EXPECT_EQ(search->outcome(), Outcome::NotTwoPrimes) << r;
        EXPECT_EQ(std::pair(search->p(), search->q()), factors) << r;
        EXPECT_EQ(testing_support::conclusionLines(*search).back(), lessons::texts::FermatNotTwoPrimes) << r;
    }
    EXPECT_EQ(FermatSearch::run(65519ull * 65521)->outcome(), Outcome::Factored);
}

TEST(Fermat, StopsWhenAskedAndRefusesRBeyondItsRange)
{
    std::int64_t seenTotal = 0;
    const auto stopped = FermatSearch::run(4294967291u, [&](std::int64_t, std::int64_t total) {
        seenTotal = total;
        return false;
    });
    EXPECT_FALSE(stopped);
    EXPECT_EQ(seenTotal, 4294967292 / 2 - 65536 + 1);
    EXPECT_THROW(FermatSearch::run(1), std::invalid_argument);
    EXPECT_THROW(FermatSearch::run(0x100000000u), std::invalid_argument);
}

} // namespace
