#include "attacks/factoring.h"

#include "support/cipher_test_support.h"

#include <gtest/gtest.h>

#include "wording/russian_numbers.h"

#include <numeric>
#include <optional>
#include <string>
#include <vector>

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

// The divisions of a plain factorisation: each prime factor found by dividing by 2, 3, 5, ... in turn (up to the
// square root), divided out, and the search begun again from 2 for the rest.
std::int64_t divisionsOfAPlainFactorisation(std::uint64_t n)
{
    std::int64_t divisions = 0;
    while (n > 1) {
        std::uint64_t divisor = n;
        for (std::uint64_t d = 2; d == 2 || d * d <= n; d += d == 2 ? 1 : 2) {
            bool prime = true;
            for (std::uint64_t k = 3; k * k <= d && prime; k += 2)
                prime = d % k != 0;
            if (!prime)
                continue;
            ++divisions;
            if (n % d == 0) {
                divisor = d;
                break;
            }
        }
        while (n % divisor == 0)
            n /= divisor;
    }
    return divisions;
}

TEST(Factoring, CountsTheTrialDivisionsOfTheWholeFactorisation)
{
    const std::uint64_t seed = testing_support::testSeed(12013);
    std::mt19937_64 random(seed);
    std::vector<std::uint64_t> moduli{2, 3, 4, 12, 65521ull * 65519, 4294967291u, 0xFFFFFFFFu, 65521ull * 65521};
    for (int i = 0; i < 200; ++i)
        moduli.push_back(2 + random() % (i < 100 ? 5000 : 0xFFFFFFFE));
    for (const std::uint64_t r : moduli)
        EXPECT_EQ(factorModulus(r).trialDivisions, divisionsOfAPlainFactorisation(r))
            << "seed " << seed << ", R = " << r;
}

TEST(Factoring, ReportLines)
{
    struct Case {
        std::uint64_t r;
        std::optional<std::uint64_t> s;
        std::vector<std::string> lines; // without the last, the time
        bool foundKey;
    };
    const std::string trial = "Пробное деление R на простые числа 2, 3, 5, … ";
    const Case cases[] = {
        {4292870399,
         65537,
         {"R = 4292870399 = P · Q, P = 65519, Q = 65521", "φ = (P − 1)·(Q − 1) = 4292739360",
          "X = S⁻¹ mod φ = 1475213633 — секретный ключ по одному открытому",
          trial + "по очереди, не дальше √R ≈ 65520,0: первый делитель 65519"},
         true},
        {4292870399,
         std::nullopt,
         {"R = 4292870399 = P · Q, P = 65519, Q = 65521", "φ = (P − 1)·(Q − 1) = 4292739360",
          trial + "по очереди, не дальше √R ≈ 65520,0: первый делитель 65519"},
         true},
        {15,
         2,
         {"R = 15 = P · Q, P = 3, Q = 5", "φ = (P − 1)·(Q − 1) = 8",
          "У S нет обратного по модулю φ: с таким S блоки не расшифровать",
          trial + "по очереди, не дальше √R ≈ 3,9: первый делитель 3"},
         false},
        {4294967291,
         65537,
         {"R = 4294967291 — простое число, а не произведение двух простых: φ(R) = R − 1 = 4294967290",
          trial + "до √R ≈ 65536,0: делителя меньше R нет, значит, R простое"},
         false},
        {65521ull * 65521,
         65537,
         {"R = 4293001441 — не произведение двух разных простых: наименьший делитель 65521, φ(R) = 4292935920",
          trial + "по очереди, не дальше √R ≈ 65521,0: первый делитель 65521"},
         false},
    };
    for (const Case& c : cases) {
        const attacks::FactorReport report = attacks::factorReport(c.r, c.s);
        std::vector<std::string> lines = attacks::reportLines(report);
        ASSERT_FALSE(lines.empty());
        const std::string work = lines.back();
        lines.pop_back();
        EXPECT_EQ(lines, c.lines) << c.r;
        EXPECT_EQ(work.substr(0, work.find("; время: ")),
                  "Работа: "
                      + wording::countText(static_cast<std::uint64_t>(report.factors.trialDivisions),
                                           {"деление", "деления", "делений"}))
            << work;
        EXPECT_EQ(attacks::foundSecretKey(report), c.foundKey) << c.r;
    }
    EXPECT_TRUE(attacks::reportLines(attacks::factorReport(4292870399, std::nullopt))
                    .back()
                    .starts_with("Работа: 6595 делений; время: "));
}

} // namespace
