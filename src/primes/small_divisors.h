#pragma once

#include "primes/montgomery.h"

#include <array>
#include <cstdint>
#include <limits>

namespace primes::detail {

// Divisibility by a fixed odd prime without a division: n * p^-1 mod 2^64 runs through the multiples
// of p exactly when it stays within (2^64 - 1) / p.
struct OddDivisor {
    std::uint64_t prime;
    std::uint64_t inverse;
    std::uint64_t quotientLimit;

    constexpr bool divides(std::uint64_t n) const { return n * inverse <= quotientLimit; }
};

constexpr OddDivisor oddDivisor(std::uint64_t prime)
{
    return {prime, inverseMod2Pow64(prime), std::numeric_limits<std::uint64_t>::max() / prime};
}

// The odd primes below 100, tried before any strong test.
inline constexpr std::array<OddDivisor, 24> smallOddDivisors = {
    oddDivisor(3),  oddDivisor(5),  oddDivisor(7),  oddDivisor(11), oddDivisor(13), oddDivisor(17),
    oddDivisor(19), oddDivisor(23), oddDivisor(29), oddDivisor(31), oddDivisor(37), oddDivisor(41),
    oddDivisor(43), oddDivisor(47), oddDivisor(53), oddDivisor(59), oddDivisor(61), oddDivisor(67),
    oddDivisor(71), oddDivisor(73), oddDivisor(79), oddDivisor(83), oddDivisor(89), oddDivisor(97),
};

// An odd number below 101^2 with none of the divisors above is prime.
inline constexpr std::uint64_t smallDivisorSquareBound = 101 * 101;

} // namespace primes::detail
