#include "primes/modular_inverse.h"

#include <stdexcept>
#include <utility>

namespace primes {

std::optional<std::uint64_t> inverseModulo(std::uint64_t a, std::uint64_t modulus)
{
    if (modulus < 2)
        return std::nullopt;
    if (modulus >= std::uint64_t{1} << 62)
        throw std::invalid_argument("inverseModulo: modulus from 2^62 up");
    // Extended Euclid on signed values: every remainder and coefficient stays below the modulus in magnitude.
    std::int64_t oldR = static_cast<std::int64_t>(a % modulus);
    std::int64_t r = static_cast<std::int64_t>(modulus);
    std::int64_t oldT = 1;
    std::int64_t t = 0;
    while (r != 0) {
        const std::int64_t quotient = oldR / r;
        oldR = std::exchange(r, oldR - quotient * r);
        oldT = std::exchange(t, oldT - quotient * t);
    }
    if (oldR != 1)
        return std::nullopt;
    const auto m = static_cast<std::int64_t>(modulus);
    return static_cast<std::uint64_t>(((oldT % m) + m) % m);
}

} // namespace primes
