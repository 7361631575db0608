#include "attacks/factoring.h"

#include "cipher_test_support.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using attacks::factorModulus;
using attacks::SecretMatch;

TEST(Factoring, RecoversTheSecretExponentOfDrawnKeys)
{
    const std::uint64_t seed = testing_support::testSeed(12001);
    std::mt19937_64 random(seed);
    const int keys = testing_support::soakRequested() ? 20000 : 300;
    for (int i = 0; i < keys; ++i) {
        const testing_support::RsaKey key = testing_support::randomRsaKey(random);
        const attacks::ModulusFactors factors = factorModulus(key.encrypt.modulus);
        ASSERT_TRUE(factors.twoDistinctPrimes) << "seed " << seed << ", R = " << key.encrypt.modulus;
        EXPECT_EQ(factors.p * factors.q, key.encrypt.modulus);
        EXPECT_EQ(factors.phi, (factors.p - 1) * (factors.q - 1));
        EXPECT_EQ(attacks::recoverSecretExponent(factors, key.encrypt.exponent), key.decrypt.exponent)
            << "seed " << seed << ", R = " << key.encrypt.modulus << ", S = " << key.encrypt.exponent;
    }
}

TEST(Factoring, ModuliThatAreNoKey)
{
    struct Case {
        std::uint64_t r, p, q, phi;
        bool twoDistinctPrimes;
    };
    const Case cases[] = {
        {4294967291u, 4294967291u, 1, 4294967290u, false}, // the largest 32-bit prime
        {65521ull * 65521, 65521, 65521, 65521ull * 65520, false},
        {2ull * 2147483647, 2, 2147483647, 2147483646, true},
        {3ull * 5 * 7 * 11 * 13 * 17 * 19 * 23, 3, 5 * 7 * 11 * 13 * 17 * 19 * 23, 2 * 4 * 6 * 10 * 12 * 16 * 18 * 22,
         false},
        {4099ull * 4111, 4099, 4111, 4098ull * 4110, true},
        {0xFFFFFFFFu, 3, 0x55555555u, 2147483648u, false}, // 3 · 5 · 17 · 257 · 65537
    };
    for (const Case& c : cases) {
        const attacks::ModulusFactors factors = factorModulus(c.r);
        EXPECT_EQ(factors.p, c.p) << c.r;
        EXPECT_EQ(factors.q, c.q) << c.r;
        EXPECT_EQ(factors.phi, c.phi) << c.r;
        EXPECT_EQ(factors.twoDistinctPrimes, c.twoDistinctPrimes) << c.r;
        if (!c.twoDistinctPrimes) {
            EXPECT_FALSE(attacks::recoverSecretExponent(factors, 65537)) << c.r;
        }
    }
    EXPECT_THROW(factorModulus(1), std::invalid_argument);
    EXPECT_THROW(factorModulus(std::uint64_t{1} << 32), std::invalid_argument);
}

TEST(Factoring, PhiOfSmallNumbersAgreesWithCountingUnits)
{
    for (std::uint64_t n = 2; n < 3000; ++n) {
        std::uint64_t units = 0;
        for (std::uint64_t k = 1; k < n; ++k)
            units += std::gcd(k, n) == 1;
        ASSERT_EQ(factorModulus(n).phi, units) << n;
    }
}

TEST(Factoring, GivenSecretExponentIsComparedModuloLambda)
{
    const attacks::ModulusFactors factors = factorModulus(65521ull * 65519);
    const std::uint64_t s = 65537;
    const std::uint64_t x = *attacks::recoverSecretExponent(factors, s);
    EXPECT_EQ(attacks::compareSecret(factors, s, x, x), SecretMatch::Same);
    EXPECT_EQ(attacks::compareSecret(factors, s, x, x + factors.lambda), SecretMatch::Equivalent);
    EXPECT_EQ(attacks::compareSecret(factors, s, x, x + 1), SecretMatch::Different);
}

} // namespace
