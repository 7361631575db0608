#include "lessons/fixed_blocks.h"

#include "keys/key_weaknesses.h"
#include "lessons/lesson_texts.h"
#include "support/gmp_oracle.h"
#include "support/lesson_test_support.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using lessons::FixedBlocks;

// The residues m mod prime with m^S = m, each tried by GMP.
std::vector<std::uint64_t> gmpFixedResidues(std::uint64_t prime, std::uint64_t s)
{
    std::vector<std::uint64_t> residues;
    for (std::uint64_t m = 0; m < prime; ++m)
        if (testing_support::gmpPowMod(m, s, prime) == m)
            residues.push_back(m);
    return residues;
}

// Every fixed block below 2^24, put together from the residues by the Chinese remainder theorem.
std::vector<std::uint32_t> fixedBlocksBelowBlockLimit(std::uint64_t p, std::uint64_t q, std::uint64_t s)
{
    const std::vector<std::uint64_t> modP = gmpFixedResidues(p, s);
    const std::vector<std::uint64_t> modQ = gmpFixedResidues(q, s);
    const std::uint64_t pInverse = testing_support::gmpPowMod(p, q - 2, q);
    std::vector<std::uint32_t> blocks;
    for (const std::uint64_t a : modP)
        for (const std::uint64_t b : modQ) {
            const std::uint64_t m = a + p * ((b + q - a % q) % q * pInverse % q);
            if (m < (1u << 24))
                blocks.push_back(static_cast<std::uint32_t>(m));
        }
    std::ranges::sort(blocks);
    return blocks;
}

// An S with S − 1 divisible by large parts of P − 1 and Q − 1 that is still a key: S = λ/g + 1 for a divisor g of λ.
std::uint64_t exponentSharingWithPhi(std::uint64_t p, std::uint64_t q, std::uint64_t divisor)
{
    const std::uint64_t lambda = std::lcm(p - 1, q - 1);
    for (std::uint64_t g = divisor;; ++g)
        if (lambda % g == 0 && std::gcd(lambda / g + 1, (p - 1) * (q - 1)) == 1)
            return lambda / g + 1;
}

// The count's formula against GMP's residues on many keys, the usual S and those that share divisors with φ.
TEST(FixedBlocks, TheCountIsTheProductOfTheResiduesGmpFinds)
{
    const std::uint64_t firstSeed = testing_support::testSeed(51);
    const int keys = testing_support::soakRequested() ? 2000 : 40;
    for (int i = 0; i < keys; ++i) {
        const keys::CheckedKey key =
            testing_support::drawnKey(firstSeed + static_cast<std::uint64_t>(i), keys::SmallestModulusBits + i % 3);
        for (const std::uint64_t s :
             {key.s, exponentSharingWithPhi(key.p, key.q, 2), exponentSharingWithPhi(key.p, key.q, 7)}) {
            SCOPED_TRACE("P = " + std::to_string(key.p) + ", Q = " + std::to_string(key.q)
                         + ", S = " + std::to_string(s));
            const std::uint64_t expected = gmpFixedResidues(key.p, s).size() * gmpFixedResidues(key.q, s).size();
            EXPECT_EQ(keys::fixedBlockCount(key.p, key.q, s), expected);
            EXPECT_GE(expected, keys::UnavoidableFixedBlocks);
        }
    }
    EXPECT_EQ(keys::fixedBlockCount(65519, 65521, 1), 65519ull * 65521);
}

// The number of fixed blocks below 2^24.
std::uint64_t expectListing(const cipher::BlockKey& key, std::uint64_t p, std::uint64_t q)
{
    SCOPED_TRACE("R = " + std::to_string(key.modulus) + ", S = " + std::to_string(key.exponent));
    const auto table = FixedBlocks::find(key);
    if (!table) {
        ADD_FAILURE() << "no table";
        return 0;
    }
    EXPECT_EQ(table->count(), keys::fixedBlockCount(p, q, key.exponent));
    const std::vector<std::uint32_t> expected = fixedBlocksBelowBlockLimit(p, q, key.exponent);
    EXPECT_EQ(table->countBelowBlockLimit(), expected.size());
    const std::size_t shown = std::min(expected.size(), FixedBlocks::ShownBlocks);
    EXPECT_EQ(table->shown(), std::vector(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(shown)));
    EXPECT_EQ(table->rowCount(), shown);
    for (std::size_t row = 0; row < std::min(shown, table->rowCount()); ++row) {
        const std::uint64_t m = testing_support::numberCell(*table, row, 1);
        EXPECT_EQ(m, expected[row]);
        EXPECT_EQ(testing_support::numberCell(*table, row, 4),
                  testing_support::gmpPowMod(m, key.exponent, key.modulus));
    }
    return expected.size();
}

// The blocks the scan lists are the smallest of those the residues give, each of them checked by GMP.
TEST(FixedBlocks, ListsTheSmallestBlocksThatStayThemselves)
{
    expectListing({4292870399u, 65537}, 65519, 65521);
    const keys::CheckedKey key = testing_support::drawnKey(testing_support::testSeed(52), 26);
    expectListing({key.r, key.s}, key.p, key.q);
    // Many fixed blocks, more than the table shows.
    EXPECT_GT(expectListing({key.r, exponentSharingWithPhi(key.p, key.q, 3)}, key.p, key.q), FixedBlocks::ShownBlocks);
}

TEST(FixedBlocks, EveryBlockStaysItselfWhenSIsOneAboveLambda)
{
    const std::uint64_t p = 4099;
    const std::uint64_t q = 4111;
    const auto table = FixedBlocks::find({p * q, std::lcm(p - 1, q - 1) + 1});
    ASSERT_TRUE(table);
    EXPECT_EQ(table->count(), p * q);
    EXPECT_EQ(table->countBelowBlockLimit(), 1u << 24);
    EXPECT_EQ(table->shown().size(), FixedBlocks::ShownBlocks);
    EXPECT_EQ(table->shown()[99], 99u);
    EXPECT_EQ(testing_support::textCell(*table, 65, 2), "41 00 00");
    EXPECT_EQ(testing_support::textCell(*table, 65, 3), "A..");
    EXPECT_EQ(testing_support::conclusionLines(*table)[1], lessons::texts::FixedAvoidable);
}

TEST(FixedBlocks, AModulusOfNoTwoPrimesHasNoCountAndAStopGivesNothing)
{
    const auto prime = FixedBlocks::find({4294967291u, 3});
    ASSERT_TRUE(prime);
    EXPECT_EQ(prime->count(), 0u);
    EXPECT_EQ(prime->rowCount(), 0u);
    EXPECT_EQ(prime->conclusion(), std::vector<std::string>{"R = 4 294 967 291 — не произведение двух разных простых: "
                                                            "P и Q не найти"});
    EXPECT_FALSE(FixedBlocks::find({4292870399u, 65537}, [](std::int64_t, std::int64_t) { return false; }));
}

} // namespace
