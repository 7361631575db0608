#pragma once

#include "longnum/int128.h"

#include <cstdint>

namespace primes::detail {

using longnum::UInt128;

// n^-1 mod 2^64 for odd n, by Newton's iteration (each step doubles the correct low bits).
constexpr std::uint64_t inverseMod2Pow64(std::uint64_t n)
{
    std::uint64_t inverse = (3 * n) ^ 2; // correct to 5 bits
    for (int step = 0; step < 4; ++step)
        inverse *= 2 - n * inverse;
    return inverse;
}

// Arithmetic modulo an odd n below 2^63 on residues in Montgomery form (x stands for x * 2^64 mod n).
// Every residue handed in and out lies in [0, n).
class MontgomeryModulus {
public:
    explicit MontgomeryModulus(std::uint64_t n) : m_n(n), m_inverse(inverseMod2Pow64(n)), m_one((0 - n) % n) {}

    std::uint64_t modulus() const { return m_n; }
    std::uint64_t one() const { return m_one; }
    std::uint64_t minusOne() const { return m_n - m_one; }

    std::uint64_t multiply(std::uint64_t a, std::uint64_t b) const
    {
        const UInt128 product = static_cast<UInt128>(a) * b;
        const auto low = static_cast<std::uint64_t>(product);
        const auto high = static_cast<std::uint64_t>(product >> 64);
        // low - m * n vanishes mod 2^64, so the quotient by 2^64 is the difference of the high halves.
        const std::uint64_t m = low * m_inverse;
        const auto mnHigh = static_cast<std::uint64_t>((static_cast<UInt128>(m) * m_n) >> 64);
        return high >= mnHigh ? high - mnHigh : high - mnHigh + m_n;
    }

    // n < 2^63 keeps a + b inside 64 bits.
    std::uint64_t add(std::uint64_t a, std::uint64_t b) const
    {
        const std::uint64_t sum = a + b;
        return sum >= m_n ? sum - m_n : sum;
    }

    std::uint64_t toMontgomery(std::uint64_t x) const
    {
        return static_cast<std::uint64_t>((static_cast<UInt128>(x % m_n) << 64) % m_n);
    }

private:
    std::uint64_t m_n;
    std::uint64_t m_inverse;
    std::uint64_t m_one;
};

} // namespace primes::detail
