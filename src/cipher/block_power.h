#pragma once

// value^exponent mod modulus on native integers for a modulus below 2^32: the value that Stepen_Mod gives for the
// same numbers, many blocks at a time.

#include "cipher/block_kernels.h"

#include <cstdint>
#include <span>

namespace cipher {

class BlockPower {
public:
    // modulus from 1 to 2^32 - 1, exponent at least 1 (std::invalid_argument otherwise).
    BlockPower(std::uint64_t modulus, std::uint64_t exponent);

    // Replaces every value by value^exponent mod modulus; a value may be at or above the modulus.
    void apply(std::span<std::uint32_t> values) const;
    std::uint32_t operator()(std::uint32_t value) const;
    // The same with a given kernel, one that runs here (kernelRuns).
    void apply(std::span<std::uint32_t> values, BlockKernel kernel) const;

    // Replaces every value by value·factor mod modulus: what apply gives for a product, from the powers of its
    // factors, at the cost of one multiplication.
    void multiply(std::span<std::uint32_t> values, std::uint32_t factor) const;
    void multiply(std::span<std::uint32_t> values, std::uint32_t factor, BlockKernel kernel) const;

private:
    void applyPlain(std::span<std::uint32_t> values) const;

    std::uint32_t m_modulus;
    std::uint64_t m_exponent;
    int m_topBit;
    std::uint32_t m_inverse = 0;      // modulus^-1 mod 2^32, for an odd modulus
    std::uint32_t m_radixSquared = 0; // 2^64 mod modulus
};

} // namespace cipher
