#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace primes::detail {

inline constexpr std::uint32_t sievingPrimeLimit = 1 << 16;
inline constexpr std::size_t oddPrimesBelowSievingLimit = 6541;

constexpr std::array<std::uint32_t, oddPrimesBelowSievingLimit> makeOddPrimesBelowSievingLimit()
{
    std::array<bool, sievingPrimeLimit> composite{};
    std::array<std::uint32_t, oddPrimesBelowSievingLimit> primes{};
    std::size_t count = 0;
    for (std::uint32_t n = 3; n < sievingPrimeLimit; n += 2) {
        if (composite[n])
            continue;
        primes[count++] = n;
        for (std::uint32_t multiple = n * n; multiple < sievingPrimeLimit; multiple += 2 * n)
            composite[multiple] = true;
    }
    return primes;
}

// The odd primes below 2^16, computed by the compiler.
inline constexpr std::array<std::uint32_t, oddPrimesBelowSievingLimit> oddSievingPrimes =
    makeOddPrimesBelowSievingLimit();

} // namespace primes::detail
