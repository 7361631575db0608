#pragma once

#include <cstdint>
#include <optional>

namespace primes {

// a^-1 mod modulus in [1, modulus), or nothing when gcd(a, modulus) differs from 1 (or modulus < 2). modulus below
// 2^62, so that extended Euclid's quantities fit a signed 64-bit word.
std::optional<std::uint64_t> inverseModulo(std::uint64_t a, std::uint64_t modulus);

} // namespace primes
