#include "primes/modular_inverse.h"

#include "support/test_environment.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>

namespace {

TEST(ModularInverse, AgreesWithSearch)
{
    for (std::uint64_t m = 0; m < 200; ++m)
        for (std::uint64_t a = 0; a < 2 * m + 3; ++a) {
            std::optional<std::uint64_t> expected;
            for (std::uint64_t x = 1; x < m && !expected; ++x)
                if (a * x % m == 1)
                    expected = x;
            ASSERT_EQ(primes::inverseModulo(a, m), expected) << a << " mod " << m;
        }
}

// Up to the largest modulus taken, where the coefficients come closest to the signed word's limit.
TEST(ModularInverse, AgreesWithGmpForLargeModuli)
{
    const std::uint64_t seed = testing_support::testSeed(62);
    std::mt19937_64 random(seed);
    const std::uint64_t top = (std::uint64_t{1} << 62) - 1;
    std::uniform_int_distribution<std::uint64_t> draw(2, top);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t m = i % 2 == 0 ? draw(random) : top - i;
        const std::uint64_t a = random();
        mpz_class inverse;
        const bool exists = mpz_invert(inverse.get_mpz_t(), mpz_class(a).get_mpz_t(), mpz_class(m).get_mpz_t()) != 0;
        const std::optional<std::uint64_t> expected =
            exists ? std::optional<std::uint64_t>(inverse.get_ui()) : std::nullopt;
        ASSERT_EQ(primes::inverseModulo(a, m), expected) << a << " mod " << m << ", seed " << seed;
    }
}

TEST(ModularInverse, RefusesModuliFromTwoToTheSixtySecond)
{
    EXPECT_THROW(primes::inverseModulo(3, std::uint64_t{1} << 62), std::invalid_argument);
}

} // namespace
