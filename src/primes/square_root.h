#pragma once

// Integer square roots of 64-bit numbers, exact to the last unit.

#include <cstdint>

namespace primes {

// ⌊√n⌋.
std::uint64_t floorSquareRoot(std::uint64_t n);

// ⌈√n⌉.
std::uint64_t ceilSquareRoot(std::uint64_t n);

// Whether n is a perfect square; its root goes to `root` when it is.
bool isSquare(std::uint64_t n, std::uint64_t& root);

} // namespace primes
