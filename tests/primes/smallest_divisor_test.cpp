#include "gmp_oracle.h"

#include "primes/smallest_divisor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>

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

TEST(SmallestDivisor, RefusesNumbersBelowTwo)
{
    for (const std::int64_t n : {std::int64_t{1}, std::int64_t{0}, std::int64_t{-7}})
        EXPECT_THROW(primes::smallestDivisor(n), std::invalid_argument) << n;
}

} // namespace
