#include "keys/key_check.h"
#include "keys/prime_pair.h"

#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "cipher_test_support.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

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

// All valid pairs equally likely: most have a small factor below 100 (a share of about 0.612 by the prime number
// theorem), 2 among them, and either order comes as often.
TEST(PrimePair, DrawsSpreadOverAllPairs)
{
    const keys::RandomBits random = seededBits(testing_support::testSeed(77));
    constexpr int draws = 4000;
    int smallFactor = 0;
    int factorTwo = 0;
    int pFirst = 0;
    std::set<std::pair<std::int64_t, std::int64_t>> distinct;
    for (int i = 0; i < draws; ++i) {
        const auto pair = keys::drawPrimePair(65537, random);
        ASSERT_TRUE(pair);
        const auto [low, high] = std::minmax(pair->p, pair->q);
        smallFactor += low < 100;
        factorTwo += low == 2;
        pFirst += pair->p < pair->q;
        distinct.emplace(low, high);
    }
    EXPECT_NEAR(static_cast<double>(smallFactor) / draws, 0.612, 0.04);
    EXPECT_GT(factorTwo, 0);
    EXPECT_NEAR(static_cast<double>(pFirst) / draws, 0.5, 0.04);
    EXPECT_GT(distinct.size(), draws * 99 / 100);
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
