#include "cipher/block_power.h"

#include "longnum/shifproc.h"
#include "support/cipher_test_support.h"
#include "support/gmp_oracle.h"
#include "support/recording_hooks.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using cipher::BlockPower;
using testing_support::gmpPowMod;
using testing_support::plainPowMod;

// What the decimal long arithmetic gives for the same numbers.
std::uint64_t stepenMod(std::uint64_t value, std::uint64_t exponent, std::uint64_t modulus)
{
    longnum::TLongDigits x, n, m, z;
    std::int64_t nX = 0, nN = 0, nM = 0, nZ = 0;
    bool err = false;
    longnum::Vvod_Longi_Win(std::to_string(value), x, nX, err);
    longnum::Vvod_Longi_Win(std::to_string(exponent), n, nN, err);
    longnum::Vvod_Longi_Win(std::to_string(modulus), m, nM, err);
    longnum::Stepen_Mod(x, n, m, z, nX, nN, nM, nZ, err);
    std::string text;
    if (!err)
        longnum::Pokaz(z, nZ, text, err);
    return err ? std::numeric_limits<std::uint64_t>::max() : std::stoull(text);
}

// A modulus anywhere below 2^32, often at the ends of the valid key range, odd and even alike.
std::uint64_t randomModulus(std::mt19937_64& random)
{
    switch (random() % 4) {
    case 0:
        return 0x1000000 + random() % 64;
    case 1:
        return 0xFFFFFFFF - random() % 64;
    case 2:
        return 1 + random() % 0xFFFFFFFF;
    default:
        return 1 + (random() >> (40 + random() % 24)); // small ones too
    }
}

std::uint64_t randomExponent(std::mt19937_64& random)
{
    return std::max<std::uint64_t>(1, random() >> (random() % 64));
}

std::uint32_t randomValue(std::mt19937_64& random, std::uint64_t modulus)
{
    switch (random() % 4) {
    case 0:
        return static_cast<std::uint32_t>(random() % 3); // 0, 1, 2
    case 1:
        return static_cast<std::uint32_t>(modulus - 1 + random() % 3); // around the modulus
    default:
        return static_cast<std::uint32_t>(random());
    }
}

TEST(BlockPower, BoundaryModuliAndValuesMatchPlainPower)
{
    const std::uint64_t moduli[] = {1, 2, 3, 0xFFFFFF, 0x1000000, 0x1000001, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
    const std::uint64_t exponents[] = {1, 2, 3, 65537, 0x7FFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF};
    for (const std::uint64_t modulus : moduli)
        for (const std::uint64_t exponent : exponents) {
            const BlockPower power(modulus, exponent);
            for (const std::uint64_t value : {std::uint64_t{0}, std::uint64_t{1}, modulus - 1, modulus,
                                              std::uint64_t{0xFFFFFF}, std::uint64_t{0xFFFFFFFF}})
                EXPECT_EQ(power(static_cast<std::uint32_t>(value)), plainPowMod(value, exponent, modulus))
                    << value << "^" << exponent << " mod " << modulus;
        }
}

// Spans of every length around the lane width, so partly filled groups are covered too.
TEST(BlockPower, AgreesWithGmpOverRandomKeysAndSpans)
{
    const std::uint64_t seed = testing_support::testSeed(20240601);
    std::mt19937_64 random(seed);
    const int keys = testing_support::soakRequested() ? 200000 : 4000;
    for (int k = 0; k < keys; ++k) {
        const std::uint64_t modulus = randomModulus(random);
        const std::uint64_t exponent = randomExponent(random);
        std::vector<std::uint32_t> values(random() % 40);
        for (std::uint32_t& value : values)
            value = randomValue(random, modulus);
        std::vector<std::uint32_t> powers = values;
        BlockPower(modulus, exponent).apply(powers);
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ(powers[i], gmpPowMod(values[i], exponent, modulus))
                << values[i] << "^" << exponent << " mod " << modulus << " (seed " << seed << ")";
    }
}

TEST(BlockPower, AgreesWithStepenModOverRandomKeysAndBlocks)
{
    const std::uint64_t seed = testing_support::testSeed(77);
    std::mt19937_64 random(seed);
    const testing_support::RecordingHooks hooks;
    const int cases = testing_support::soakRequested() ? 1000000 : 5000;
    for (int i = 0; i < cases; ++i) {
        const std::uint64_t modulus = randomModulus(random);
        // The exponents of real keys: 65537, up to 32 bits, and now and then up to 63 bits.
        const std::uint64_t exponent =
            i % 3 == 0 ? 65537 : std::max<std::uint64_t>(1, random() >> (i % 5 == 0 ? 1 + random() % 63 : 32));
        const std::uint32_t value = randomValue(random, modulus);
        ASSERT_EQ(BlockPower(modulus, exponent)(value), stepenMod(value, exponent, modulus))
            << value << "^" << exponent << " mod " << modulus << " (seed " << seed << ")";
    }
    EXPECT_TRUE(hooks.messages.empty());
}

TEST(BlockPower, RefusesWhatItCannotCompute)
{
    EXPECT_THROW(BlockPower(0, 5), std::invalid_argument);
    EXPECT_THROW(BlockPower(0x100000000, 5), std::invalid_argument);
    EXPECT_THROW(BlockPower(0x1000001, 0), std::invalid_argument);
}

} // namespace
