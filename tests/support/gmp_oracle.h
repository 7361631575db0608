#pragma once

// GMP's answers, the tests' oracle for what the core computes on its own; plain_power.h has a plain loop beside it.

#include <cstdint>

namespace testing_support {

// GMP's answer (BPSW and further rounds: exact below 2^64).
bool gmpIsPrime(std::int64_t n);

// value^exponent mod modulus.
std::uint64_t gmpPowMod(std::uint64_t value, std::uint64_t exponent, std::uint64_t modulus);

} // namespace testing_support
