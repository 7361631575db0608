#include "support/gmp_oracle.h"
#include "support/test_environment.h"

#include "primes/smallest_divisor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

std::int64_t divisorByTrialDivision(std::int64_t n)
{
    for (std::int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return d;
    return n;
}

TEST(SmallestDivisor, MatchesTrialDivisionBelowAHundredThousand)
{
    for (std::int64_t n = 2; n < 100'000; ++n)
        ASSERT_EQ(primes::smallestDivisor(n), divisorByTrialDivision(n)) << n;
}

std::int64_t randomPrime(std::mt19937_64& random, std::int64_t low, std::int64_t high)
{
    std::uniform_int_distribution<std::int64_t> draw(low, high);
    for (;;)
        if (const std::int64_t candidate = draw(random); testing_support::gmpIsPrime(candidate))
            return candidate;
}

// Products of two or three primes above 2^16, where trial division would take seconds: the smallest factor.
TEST(SmallestDivisor, FindsTheSmallestOfLargePrimeFactors)
{
    const std::uint64_t seed = testing_support::testSeed(31);
    std::mt19937_64 random(seed);
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", case " + std::to_string(i));
        const std::int64_t a = randomPrime(random, 1 << 16, std::int64_t{1} << 31);
        const std::int64_t b = randomPrime(random, 1 << 16, std::int64_t{1} << 31);
        ASSERT_EQ(primes::smallestDivisor(a * b), std::min(a, b)) << a << " · " << b;
        const std::int64_t c = randomPrime(random, 1 << 16, 1 << 20);
        const std::int64_t d = randomPrime(random, 1 << 16, 1 << 20);
        const std::int64_t e = randomPrime(random, 1 << 16, 1 << 20);
        ASSERT_EQ(primes::smallestDivisor(c * d * e), std::min({c, d, e})) << c << " · " << d << " · " << e;
    }
    constexpr std::int64_t largePrime = 3037000493; // the largest prime below the square root of 2^63
    EXPECT_EQ(primes::smallestDivisor(largePrime * largePrime), largePrime);
    EXPECT_EQ(primes::smallestDivisor(9223372036854775783), 9223372036854775783); // the largest 63-bit prime
}

// The divisions a plain walk over the primes 2, 3, 5, 7, ... makes before it finds a divisor or passes the square
// root, for n below 2^32.
std::int64_t divisionsOfAPlainWalk(std::int64_t n)
{
    static const std::vector<std::int64_t> primesBelow65536 = [] {
        std::vector<std::int64_t> found;
        for (std::int64_t p = 2; p < 65536; ++p)
            if (divisorByTrialDivision(p) == p)
                found.push_back(p);
        return found;
    }();
    std::int64_t divisions = 0;
    for (const std::int64_t p : primesBelow65536) {
        if (p > 2 && p * p > n)
            break;
        ++divisions;
        if (n % p == 0)
            break;
    }
    return divisions;
}

TEST(SmallestDivisor, CountsItsTrialDivisions)
{
    const std::uint64_t seed = testing_support::testSeed(32);
    std::mt19937_64 random(seed);
    std::vector<std::int64_t> numbers{2, 3, 4, 5, 9, 25, 65521ll * 65519, 4294967291, 4294967295, 65521ll * 65521};
    for (int i = 0; i < 3000; ++i)
        numbers.push_back(static_cast<std::int64_t>(random() % (i < 2000 ? 100'000 : 0xFFFFFFFF - 1)) + 2);
    for (const std::int64_t n : numbers)
        ASSERT_EQ(primes::trialDivisionCount(n, primes::smallestDivisor(n)), divisionsOfAPlainWalk(n))
            << "seed " << seed << ", n = " << n;
    EXPECT_EQ(primes::trialDivisionCount(65521ll * 65519, 65519), 6541);
    EXPECT_THROW(primes::trialDivisionCount(std::int64_t{1} << 32, 2), std::invalid_argument);
}

TEST(SmallestDivisor, RefusesNumbersBelowTwo)
{
    for (const std::int64_t n : {std::int64_t{1}, std::int64_t{0}, std::int64_t{-7}})
        EXPECT_THROW(primes::smallestDivisor(n), std::invalid_argument) << n;
}

} // namespace
