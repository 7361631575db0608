#include "keys/key_check.h"
#include "keys/prime_pair.h"
#include "keys/seeded_bits.h"

#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "support/cipher_test_support.h"
#include "support/gmp_oracle.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <set>

namespace {

keys::RandomBits seededBits(std::uint64_t seed)
{
    return [random = std::mt19937_64(seed)]() mutable { return random(); };
}

testing_support::Bytes roundTripThroughFiles(const testing_support::Bytes& plain, const keys::CheckedKey& key)
{
    const testing_support::ScratchDir folder;
    testing_support::writeBytes(folder / "plain", plain);
    testing_support::encryptFileForTest(folder / "plain", folder / "cipher", {key.r, key.s},
                                        cipher::clockSeededRandom());
    return testing_support::decryptFileForTest(folder / "cipher", folder / "decrypted", {key.r, key.x});
}

// Every drawn pair makes a key that passes every check; some of them carry a random file there and back.
TEST(PrimePair, DrawnKeysPassEveryCheckAndCarryAFile)
{
    const std::uint64_t firstSeed = testing_support::testSeed(2024);
    const int seeds = testing_support::soakRequested() ? 100000 : 400;
    for (const std::int64_t s : {std::int64_t{65537}, std::int64_t{3}, std::int64_t{17}, std::int64_t{1} << 31 | 1}) {
        for (int i = 0; i < seeds; ++i) {
            const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
            SCOPED_TRACE("S = " + std::to_string(s) + ", seed " + std::to_string(seed));
            const auto pair = keys::drawPrimePair(s, seededBits(seed));
            ASSERT_TRUE(pair);
            const keys::KeyReport report = keys::checkKey({pair->p, pair->q, s});
            ASSERT_TRUE(report.key) << report.findings.front().text;
            if (i % 40 != 0)
                continue;
            std::mt19937_64 random(seed);
            testing_support::Bytes plain = testing_support::randomBytes(random, 1 + random() % 5000);
            plain.back() |= 1; // a last zero byte would be taken for padding
            EXPECT_EQ(roundTripThroughFiles(plain, *report.key), plain);
        }
    }
}

// Balanced keys of every size: P and Q of the same bit length, R of exactly the asked size, no small factor, all
// pairs met about once and either order as often.
TEST(PrimePair, DrawsBalancedPairsOfTheChosenSize)
{
    const keys::RandomBits random = seededBits(testing_support::testSeed(77));
    const int draws = testing_support::soakRequested() ? 100000 : 1000;
    for (int bits = keys::SmallestModulusBits; bits <= keys::LargestModulusBits; ++bits) {
        SCOPED_TRACE(bits);
        int pFirst = 0;
        std::set<std::pair<std::int64_t, std::int64_t>> distinct;
        for (int i = 0; i < draws; ++i) {
            const auto pair = keys::drawPrimePair(65537, random, bits);
            ASSERT_TRUE(pair);
            const auto p = static_cast<std::uint64_t>(pair->p);
            const auto q = static_cast<std::uint64_t>(pair->q);
            ASSERT_EQ(std::bit_width(p), (bits + 1) / 2) << p;
            ASSERT_EQ(std::bit_width(q), std::bit_width(p)) << q;
            ASSERT_EQ(std::bit_width(p * q), bits) << p << " · " << q;
            ASSERT_TRUE(testing_support::gmpIsPrime(pair->p) && testing_support::gmpIsPrime(pair->q));
            ASSERT_NE(p, q);
            pFirst += p < q;
            distinct.emplace(std::min(p, q), std::max(p, q));
        }
        EXPECT_NEAR(static_cast<double>(pFirst) / draws, 0.5, 0.06);
        EXPECT_GT(distinct.size(), static_cast<std::size_t>(draws) * 97 / 100);
    }
}

TEST(PrimePair, TheSameSeedGivesTheSameKey)
{
    const std::uint64_t firstSeed = testing_support::testSeed(9);
    std::set<std::pair<std::int64_t, std::int64_t>> distinct;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + 50; ++seed) {
        for (const int bits : {keys::SmallestModulusBits, 28, keys::LargestModulusBits}) {
            const auto first = keys::drawPrimePair(65537, keys::seededRandomBits(seed), bits);
            const auto again = keys::drawPrimePair(65537, keys::seededRandomBits(seed), bits);
            ASSERT_TRUE(first && again);
            EXPECT_EQ(std::pair(first->p, first->q), std::pair(again->p, again->q)) << seed;
            distinct.emplace(first->p, first->q);
        }
    }
    EXPECT_EQ(distinct.size(), 150u);
}

TEST(PrimePair, TheModulusSizeMustBeTwentyFiveToThirtyTwoBits)
{
    const keys::RandomBits random = seededBits(1);
    for (const int bits : {0, 24, 33, 64})
        EXPECT_THROW(keys::drawPrimePair(65537, random, bits), std::invalid_argument) << bits;
    EXPECT_TRUE(keys::drawPrimePair(65537, random, 25));
}

TEST(PrimePair, NoPairForAnExponentThatNeverFits)
{
    const keys::RandomBits random = seededBits(testing_support::testSeed(5));
    for (const std::int64_t s : {std::int64_t{-3}, std::int64_t{0}, std::int64_t{1}, std::int64_t{2},
                                 std::int64_t{65536}, std::int64_t{4294967295}}) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(keys::drawPrimePair(s, random));
    }
}

TEST(PrimePair, TheSystemSourceGivesFreshBits)
{
    const keys::RandomBits random = keys::systemRandomBits();
    std::set<std::uint64_t> values;
    for (int i = 0; i < 8; ++i)
        values.insert(random());
    EXPECT_EQ(values.size(), 8u);
}

} // namespace
