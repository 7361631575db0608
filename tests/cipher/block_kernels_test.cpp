#include "cipher/block_kernels.h"
#include "cipher/block_power.h"

#include "support/test_environment.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using cipher::BlockKernel;
using cipher::BlockPower;

// Keys at the ends of the range and random ones; values at the edges (0, 1, around the modulus, 2^32 - 1) and
// random ones, in spans of every length around the vector groups so partly filled groups are covered too.
TEST(BlockKernels, EveryKernelThatRunsHereMatchesThePortableOne)
{
    const std::uint64_t seed = testing_support::testSeed(1313);
    std::mt19937_64 random(seed);
    const int keys = testing_support::soakRequested() ? 100000 : 1500;
    for (int k = 0; k < keys; ++k) {
        const std::uint64_t fixedModuli[] = {3, 0x1000001, 0x80000001, 0xFFFFFFFF};
        const std::uint64_t modulus = k < 4 ? fixedModuli[k] : ((random() >> 32) | 1);
        const std::uint64_t exponent = k % 3 == 0 ? 65537 : std::max<std::uint64_t>(1, random() >> (random() % 64));
        const BlockPower power(modulus, exponent);
        std::vector<std::uint32_t> values(random() % 150);
        for (std::uint32_t& value : values) {
            const std::uint32_t edges[] = {0, 1, static_cast<std::uint32_t>(modulus - 1),
                                           static_cast<std::uint32_t>(modulus), 0xFFFFFFFF};
            value = random() % 3 == 0 ? edges[random() % 5] : static_cast<std::uint32_t>(random());
        }
        std::vector<std::uint32_t> expected = values;
        power.apply(expected, BlockKernel::Portable);
        for (const BlockKernel kernel : cipher::runnableKernels()) {
            std::vector<std::uint32_t> powers = values;
            power.apply(powers, kernel);
            ASSERT_EQ(powers, expected) << cipher::kernelName(kernel) << ": exponent " << exponent << " mod " << modulus
                                        << " (seed " << seed << ")";
        }
    }
}

// The product by a factor against the remainder of the 64-bit product, for odd moduli (Montgomery, every kernel) and
// even ones (plain), any 32-bit values and factors.
TEST(BlockKernels, EveryKernelMultipliesAsTheRemainderOfTheProduct)
{
    const std::uint64_t seed = testing_support::testSeed(1314);
    std::mt19937_64 random(seed);
    for (int k = 0; k < 1500; ++k) {
        const std::uint64_t fixedModuli[] = {1, 2, 3, 0x1000001, 0x80000001, 0xFFFFFFFE, 0xFFFFFFFF};
        const std::uint64_t modulus = k < 7 ? fixedModuli[k] : std::max<std::uint64_t>(random() >> 32, 1);
        const auto factor = static_cast<std::uint32_t>(k % 5 == 0 ? 0xFFFFFFFF : random());
        const BlockPower power(modulus, 65537);
        std::vector<std::uint32_t> values(random() % 150);
        for (std::uint32_t& value : values)
            value = random() % 4 == 0 ? 0xFFFFFFFF : static_cast<std::uint32_t>(random());
        std::vector<std::uint32_t> expected = values;
        for (std::uint32_t& value : expected)
            value = static_cast<std::uint32_t>(std::uint64_t{value} * factor % modulus);
        for (const BlockKernel kernel : cipher::runnableKernels()) {
            std::vector<std::uint32_t> products = values;
            power.multiply(products, factor, kernel);
            ASSERT_EQ(products, expected) << cipher::kernelName(kernel) << ": factor " << factor << " mod " << modulus
                                          << " (seed " << seed << ")";
        }
    }
}

TEST(BlockKernels, NamesRoundTripAndTheChosenKernelRunsHere)
{
    for (const BlockKernel kernel : {BlockKernel::Portable, BlockKernel::Avx2, BlockKernel::Avx512})
        EXPECT_EQ(cipher::kernelFromName(cipher::kernelName(kernel)), kernel);
    EXPECT_FALSE(cipher::kernelFromName("avx"));
    EXPECT_TRUE(cipher::kernelRuns(BlockKernel::Portable));
    EXPECT_TRUE(cipher::kernelRuns(cipher::chosenKernel()));
}

} // namespace
