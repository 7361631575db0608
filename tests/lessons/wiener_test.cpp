#include "lessons/wiener.h"

#include "keys/key_draw.h"
#include "keys/key_weaknesses.h"
#include "keys/seeded_bits.h"
#include "support/lesson_test_support.h"
#include "support/test_environment.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <tuple>

namespace {

using lessons::WienerAttack;

struct Convergent {
    mpz_class k;
    mpz_class d;
};

// The convergents of S/R from GMP's rationals: each is the continued fraction cut after one more quotient.
std::vector<Convergent> gmpConvergents(std::uint64_t s, std::uint64_t r)
{
    std::vector<mpz_class> quotients;
    mpq_class rest(mpz_class(static_cast<unsigned long>(s)), mpz_class(static_cast<unsigned long>(r)));
    rest.canonicalize();
    for (;;) {
        const mpz_class whole = rest.get_num() / rest.get_den();
        quotients.push_back(whole);
        rest -= whole;
        if (rest == 0)
            break;
        rest = 1 / rest;
    }
    std::vector<Convergent> convergents;
    for (std::size_t length = 1; length <= quotients.size(); ++length) {
        mpq_class value = quotients[length - 1];
        for (std::size_t i = length - 1; i-- > 0;)
            value = quotients[i] + 1 / value;
        convergents.push_back({value.get_num(), value.get_den()});
    }
    return convergents;
}

void expectConvergentsOfGmp(const WienerAttack& attack, std::uint64_t r, std::uint64_t s)
{
    const std::vector<Convergent> convergents = gmpConvergents(s, r);
    ASSERT_LE(attack.rowCount(), convergents.size());
    for (std::size_t row = 0; row < attack.rowCount(); ++row) {
        EXPECT_EQ(testing_support::textCell(attack, row, 2), convergents[row].k.get_str()) << row;
        EXPECT_EQ(testing_support::textCell(attack, row, 3), convergents[row].d.get_str()) << row;
    }
}

// Keys made weak on purpose: the attack finds their X, on the convergents GMP computes.
TEST(Wiener, FindsASmallSecretExponent)
{
    const std::uint64_t firstSeed = testing_support::testSeed(41);
    const int keys = testing_support::soakRequested() ? 20000 : 200;
    for (int i = 0; i < keys; ++i) {
        const int bits = keys::SmallestModulusBits + i % 8;
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
        const keys::CheckedKey key = keys::makeSmallSecretKey(bits, keys::seededRandomBits(seed));
        SCOPED_TRACE("seed " + std::to_string(seed) + ", R = " + std::to_string(key.r)
                     + ", S = " + std::to_string(key.s));
        ASSERT_EQ(std::bit_width(key.r), bits);
        ASSERT_TRUE(keys::checkKey({static_cast<std::int64_t>(key.p), static_cast<std::int64_t>(key.q),
                                    static_cast<std::int64_t>(key.s)})
                        .key);
        ASSERT_GE(key.x, 3u);
        ASSERT_LT(81.0 * std::pow(static_cast<double>(key.x), 4), static_cast<double>(key.r));
        EXPECT_TRUE(keys::isSmallForWiener(key.r, key.x));

        const auto attack = WienerAttack::run(key.r, key.s);
        ASSERT_EQ(attack->secret(), key.x);
        EXPECT_EQ(std::minmax(attack->p(), attack->q()), std::minmax(key.p, key.q));
        EXPECT_EQ(attack->phi(), key.phi);
        expectConvergentsOfGmp(*attack, key.r, key.s);
        EXPECT_EQ(testing_support::textCell(*attack, attack->rowCount() - 1, 3), std::to_string(key.x));
    }
}

// A usual key (S = 65537, X about as large as φ): no convergent gives it, and the answer says so.
TEST(Wiener, GivesUpOnAUsualKey)
{
    const std::uint64_t firstSeed = testing_support::testSeed(43);
    for (int i = 0; i < 200; ++i) {
        const keys::CheckedKey key =
            testing_support::drawnKey(firstSeed + static_cast<std::uint64_t>(i), keys::SmallestModulusBits + i % 8);
        SCOPED_TRACE("R = " + std::to_string(key.r));
        EXPECT_FALSE(keys::isSmallForWiener(key.r, key.x));
        const auto attack = WienerAttack::run(key.r, key.s);
        EXPECT_FALSE(attack->secret());
        EXPECT_EQ(attack->rowCount(), gmpConvergents(key.s, key.r).size());
        expectConvergentsOfGmp(*attack, key.r, key.s);
        EXPECT_TRUE(
            testing_support::conclusionLines(*attack).front().starts_with("Ни одна подходящая дробь не дала ключа"));
    }
}

TEST(Wiener, TheBoundIsEightyOneXToTheFourthBelowR)
{
    struct Row {
        std::uint64_t r, x;
        bool small;
    };
    const Row rows[] = {
        {81ull * 85 * 85 * 85 * 85, 85, false}, // exactly at the bound
        {81ull * 85 * 85 * 85 * 85 + 1, 85, true},
        {4294967295u, 85, true},
        {4294967295u, 86, false},
        {4294967295u, 0x10000, false}, // its fourth power would not fit 64 bits
        {16777216, 21, true},
        {16777216, 22, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(keys::isSmallForWiener(row.r, row.x), row.small) << row.r << ", " << row.x;
    EXPECT_NEAR(keys::wienerBound(4294967295u), 85.33, 0.01);
}

TEST(Wiener, TheSameSeedMakesTheSameWeakKeyAndTheRangeIsChecked)
{
    const keys::CheckedKey first = keys::makeSmallSecretKey(30, keys::seededRandomBits(5));
    const keys::CheckedKey again = keys::makeSmallSecretKey(30, keys::seededRandomBits(5));
    EXPECT_EQ(std::tuple(first.p, first.q, first.s, first.x), std::tuple(again.p, again.q, again.s, again.x));
    EXPECT_THROW(keys::makeSmallSecretKey(24, keys::seededRandomBits(5)), std::invalid_argument);
    EXPECT_THROW(WienerAttack::run(4292870399u, 0), std::invalid_argument);
    EXPECT_THROW(WienerAttack::run(0x100000000u, 3), std::invalid_argument);
}

} // namespace
