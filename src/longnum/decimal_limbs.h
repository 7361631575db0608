#pragma once

// Internal to the long arithmetic: numbers as groups of nine decimal digits (base 10^9, least significant group
// first), so that products and quotients take one machine operation per nine digits. Conversion to and from the
// one-digit-per-byte form is exact, so the digit arrays, lengths and messages stay those of the byte routines.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace longnum::limbs {

using Limb = std::uint32_t;
inline constexpr Limb Base = 1'000'000'000;
inline constexpr std::size_t DigitsPerLimb = 9;
// 200 decimal digits need 23 groups.
inline constexpr std::size_t MaxLimbs = 23;

// A value of at most 200 decimal digits; size counts groups up to the highest non-zero one (0 for zero).
struct LimbNumber {
    std::array<Limb, MaxLimbs> limb{};
    std::size_t size = 0;
};

// digits: most significant first, each 0..9.
LimbNumber fromDigits(std::span<const std::uint8_t> digits);

// Writes the value right-aligned so that its units digit is the last byte of out. out must hold its significant
// digits; bytes above them are left as they are.
void toDigits(const LimbNumber& value, std::span<std::uint8_t> out);

// Number of significant decimal digits (0 for zero).
std::size_t decimalLength(const LimbNumber& value);

// The product must have at most 200 decimal digits.
LimbNumber multiply(const LimbNumber& a, const LimbNumber& b);

// divisor is not zero.
void divide(const LimbNumber& dividend, const LimbNumber& divisor, LimbNumber& quotient, LimbNumber& remainder);

// Remainders modulo one fixed non-zero modulus. For a modulus of up to MaxLimbs / 2 groups and values below its
// square's group width it uses Barrett's method (two products with a precomputed reciprocal in place of a long
// division); otherwise it divides.
class Reducer {
public:
    explicit Reducer(const LimbNumber& modulus);

    LimbNumber remainder(const LimbNumber& value) const;

private:
    LimbNumber m_modulus;
    LimbNumber m_reciprocal; // floor(Base^(2k) / modulus) for a modulus of k groups
    bool m_barrett;
};

} // namespace longnum::limbs
