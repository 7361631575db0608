#include "support/gmp_oracle.h"
#include "support/test_environment.h"

#include "longnum/int128.h"
#include "primes/primality.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using testing_support::gmpIsPrime;

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

TEST(IsPrime, MatchesTrialDivisionBelowTwoMillion)
{
    constexpr std::int64_t limit = 2'000'000;
    std::vector<std::int64_t> primesSoFar;
    for (std::int64_t n = 2; n < limit; ++n) {
        bool prime = true;
        for (const std::int64_t p : primesSoFar) {
            if (p * p > n)
                break;
            if (n % p == 0) {
                prime = false;
                break;
            }
        }
        if (prime)
            primesSoFar.push_back(n);
        ASSERT_EQ(primes::isPrime(n), prime) << "n = " << n;
    }
    EXPECT_EQ(primesSoFar.size(), 148933u);
}

TEST(IsPrime, NothingBelowTwo)
{
    for (const std::int64_t n : {std::int64_t{1}, std::int64_t{0}, std::int64_t{-1}, std::int64_t{-2}, std::int64_t{-3},
                                 std::int64_t{-7}, int64Min + 1, int64Min})
        EXPECT_FALSE(primes::isPrime(n)) << "n = " << n;
}

struct KnownComposite {
    const char* kind;
    std::int64_t n;
    std::vector<std::int64_t> factors;
};

// Each row carries its factorisation, so the table checks itself.
const std::vector<KnownComposite> knownComposites = {
    {"strong pseudoprime to base 2", 2047, {23, 89}},
    {"strong pseudoprime to base 2", 3277, {29, 113}},
    {"strong pseudoprime to bases 2, 3", 1373653, {829, 1657}},
    {"strong pseudoprime to bases 2, 3, 5", 25326001, {2251, 11251}},
    {"strong pseudoprime to bases 2, 3, 5, 7", 3215031751, {151, 751, 28351}},
    {"strong pseudoprime to bases 2, 7, 61 (first number past their range)", 4759123141, {48781, 97561}},
    {"strong pseudoprime to bases 2 to 11", 2152302898747, {6763, 10627, 29947}},
    {"strong pseudoprime to bases 2 to 13", 3474749660383, {1303, 16927, 157543}},
    {"strong pseudoprime to bases 2 to 17", 341550071728321, {10670053, 32010157}},
    {"strong pseudoprime to bases 2 to 23", 3825123056546413051, {149491, 747451, 34233211}},
    {"strong pseudoprime to base 2", 2000004547002584401, {1000001137, 2000002273}},
    {"strong pseudoprime to base 2", 2000009827012071241, {1000002457, 2000004913}},
    {"strong pseudoprime to base 2", 7220015479308296701, {1900002037, 3800004073}},
    {"strong pseudoprime to base 2", 9219248030113454521, {2147003497, 4294006993}},
    {"strong pseudoprime to base 2", 9219253285978763653, {2147004109, 4294008217}},
    {"Carmichael", 561, {3, 11, 17}},
    {"Carmichael", 1729, {7, 13, 19}},
    {"Carmichael", 41041, {7, 11, 13, 41}},
    {"Carmichael", 56052361, {211, 421, 631}},
    {"Carmichael", 8801285719310878249, {1136227, 2272453, 3408679}},
    {"Carmichael", 8845279007909222089, {1138117, 2276233, 3414349}},
    {"Carmichael", 8878895925979035529, {1139557, 2279113, 3418669}},
    {"square of a prime below 2^31", 4611686014132420609, {2147483647, 2147483647}},
    {"square of a prime above 2^31", 4611686065672028281, {2147483659, 2147483659}},
    {"square of a prime below 3*10^9", 8999999574000005041, {2999999929, 2999999929}},
    {"square of a prime above 3*10^9", 9000000114000000361, {3000000019, 3000000019}},
    {"square of the smallest prime past the divisor table", 10201, {101, 101}},
    {"largest signed 64-bit number", int64Max, {7, 7, 73, 127, 337, 92737, 649657}},
};

TEST(IsPrime, RejectsPseudoprimesCarmichaelNumbersAndSquares)
{
    for (const KnownComposite& row : knownComposites) {
        SCOPED_TRACE(std::string(row.kind) + ": " + std::to_string(row.n));
        longnum::UInt128 product = 1;
        for (const std::int64_t factor : row.factors) {
            product *= static_cast<std::uint64_t>(factor);
            EXPECT_TRUE(primes::isPrime(factor)) << "factor " << factor;
        }
        ASSERT_TRUE(product == static_cast<std::uint64_t>(row.n)) << "the table's factors are wrong";
        EXPECT_FALSE(primes::isPrime(row.n));
    }
}

TEST(IsPrime, AcceptsLargePrimes)
{
    for (const std::int64_t n :
         {std::int64_t{2147483647}, std::int64_t{4294967291}, std::int64_t{4294967311}, std::int64_t{1000000007},
          std::int64_t{999999999989}, std::int64_t{2305843009213693951}, std::int64_t{1000000000000000003},
          std::int64_t{8070450532247928841}, std::int64_t{9223372036854775783}}) {
        EXPECT_TRUE(gmpIsPrime(n)) << "the table is wrong: " << n;
        EXPECT_TRUE(primes::isPrime(n)) << "n = " << n;
    }
}

// Where the method changes (the divisor table, the base sets) and at the top of the range.
TEST(IsPrime, MatchesGmpAroundBoundaries)
{
    const std::int64_t centres[] = {
        10201,
        4759123141,
        std::int64_t{1} << 32,
        std::int64_t{1} << 62,
        primes::SearchLimit,
        1000000000000000000,
        int64Max - 50,
    };
    for (const std::int64_t centre : centres) {
        for (std::int64_t n = centre - 50; n <= centre + 50 && n >= centre - 50; ++n) {
            ASSERT_EQ(primes::isPrime(n), gmpIsPrime(n)) << "n = " << n;
            if (n == int64Max)
                break;
        }
    }
}

TEST(IsPrime, MatchesGmpOnRandomNumbersOfEveryLength)
{
    const std::uint64_t seed = testing_support::testSeed(20240611);
    SCOPED_TRACE("RSADESK_SEED=" + std::to_string(seed));
    std::mt19937_64 random(seed);
    for (int bits = 2; bits <= 63; ++bits) {
        const std::uint64_t top = std::uint64_t{1} << (bits - 1);
        for (int i = 0; i < 2000; ++i) {
            // Odd numbers only in half of the cases, so that the strong tests do most of the work.
            std::uint64_t value = top | (random() & (top - 1));
            if (i % 2 == 0)
                value |= 1;
            const auto n = static_cast<std::int64_t>(value);
            ASSERT_EQ(primes::isPrime(n), gmpIsPrime(n)) << "n = " << n;
        }
    }
}

TEST(IsPrime, RejectsProductsOfTwoLargePrimes)
{
    const std::uint64_t seed = testing_support::testSeed(7);
    SCOPED_TRACE("RSADESK_SEED=" + std::to_string(seed));
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::int64_t> pick(100, 3'000'000'000);
    auto randomPrime = [&] {
        std::int64_t p = pick(random);
        while (!gmpIsPrime(p))
            ++p;
        return p;
    };
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t p = randomPrime();
        const std::int64_t q = randomPrime();
        if (p > int64Max / q)
            continue;
        ASSERT_FALSE(primes::isPrime(p * q)) << p << " * " << q;
    }
}

// Millions of random numbers against GMP; only with RSADESK_SOAK=1.
TEST(IsPrime, SoakAgainstGmp)
{
    if (std::getenv("RSADESK_SOAK") == nullptr)
        GTEST_SKIP() << "set RSADESK_SOAK=1 to run";
    const std::uint64_t seed = testing_support::testSeed(99);
    SCOPED_TRACE("RSADESK_SEED=" + std::to_string(seed));
    std::mt19937_64 random(seed);
    for (int i = 0; i < 20'000'000; ++i) {
        const auto n = static_cast<std::int64_t>((random() >> (random() % 62)) | 1);
        ASSERT_EQ(primes::isPrime(n), gmpIsPrime(n)) << "n = " << n;
    }
}

} // namespace
